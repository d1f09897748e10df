/*
 * Paints a sunken, background-filled frame, then the fixed notice centred and word-wrapped within
 * the frame's contents, in the palette's window text colour.
 */
#include "qtview/browser_pane.hpp"

#include <QPainter>

namespace qtview {

BrowserPane::BrowserPane(QWidget* parent) : QFrame(parent) {
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Sunken);
    setAutoFillBackground(true);
}

void BrowserPane::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    QPainter p(this);
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(contentsRect(), Qt::AlignCenter | Qt::TextWordWrap, QString::fromUtf8(kNotice));
}

}  // namespace qtview
