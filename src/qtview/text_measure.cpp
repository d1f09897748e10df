#include "qtview/text_measure.hpp"

#include <QFontMetrics>
#include <QWidget>
#include <algorithm>

#include "qtview/control_adapter.hpp"
#include "qtview/convert.hpp"

namespace qtview {

namespace {

ui::TextSize twips(QSize pixels) {
    return {pixels.width() * ui::kTwipsPerPixel, pixels.height() * ui::kTwipsPerPixel};
}

}  // namespace

ViewTextMeasure::ViewTextMeasure() : m_parent(std::make_unique<QWidget>()) {}

ViewTextMeasure::~ViewTextMeasure() = default;

ui::TextSize ViewTextMeasure::text_size(ui::Font const& font, std::string_view text, int wrap_width) const {
    QFontMetrics const metrics(to_qfont(font));
    // The same layout the widgets draw with: wrapped at word boundaries (and between Japanese
    // characters) where a width is given.
    int flags = Qt::AlignLeft | Qt::AlignTop;
    int width = 1 << 20;
    if (wrap_width > 0) {
        flags |= Qt::TextWordWrap;
        width = std::max(1, px(wrap_width));
    }
    QString const lines = caption_text(text);
    QRect const r = metrics.boundingRect(QRect(0, 0, width, 1 << 20), flags, lines);
    ui::TextSize size = twips(r.size());
    // The letters' own extent, from the baseline: a line's box holds blank rows above the
    // tallest letter and below the deepest one.
    QString flat = lines;
    flat.replace(QChar('\n'), QChar(' '));
    QRect const ink = metrics.tightBoundingRect(flat);
    if (!ink.isEmpty()) {
        size.blank_above = std::max(0, metrics.ascent() + ink.top()) * ui::kTwipsPerPixel;
        size.blank_below = std::max(0, metrics.descent() - 1 - ink.bottom()) * ui::kTwipsPerPixel;
    }
    return size;
}

ui::TextSize ViewTextMeasure::text_room(ui::Control const& control) const {
    ControlAdapter const* adapter = adapter_for(control.kind());
    if (!adapter) return twips(px_rect(control.geometry()).size());
    // The widget the view would show for the control, made and brought up to date by its
    // own adapter, so its frame, style and font are the ones on the screen.
    std::unique_ptr<QWidget> widget(adapter->create(m_parent.get()));
    adapter->sync(*widget, control, Changed::all());
    return twips(adapter->text_room(*widget, control).expandedTo(QSize(0, 0)));
}

}  // namespace qtview
