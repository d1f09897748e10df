#include "qtview/text_measure.hpp"

#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <algorithm>

#include "qtview/control_adapter.hpp"
#include "qtview/control_widgets.hpp"
#include "qtview/convert.hpp"

namespace qtview {

namespace {

ui::TextSize twips(QSize pixels) {
    return {pixels.width() * ui::kTwipsPerPixel, pixels.height() * ui::kTwipsPerPixel};
}

// A label's text sits inside its frame and margin and, with a frame, half an x further in on
// the side it is aligned to (QLabel's own indent).
QSize label_room(QLabel const& label) {
    QRect r = label.contentsRect();
    int const margin = label.margin();
    r.adjust(margin, margin, -margin, -margin);
    int indent = label.indent();
    if (indent < 0 && label.frameWidth() > 0) indent = label.fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - margin;
    if (indent > 0) {
        Qt::Alignment const align = label.alignment();
        if (align & Qt::AlignLeft) r.setLeft(r.left() + indent);
        if (align & Qt::AlignRight) r.setRight(r.right() - indent);
        if (align & Qt::AlignTop) r.setTop(r.top() + indent);
    }
    return r.size();
}

// A line edit draws its text inside the style's contents area, its text margins and two
// pixels each side.
constexpr int kEditMargin = 2;

QSize line_edit_room(QLineEdit const& edit) {
    QStyleOptionFrame option;
    option.initFrom(&edit);
    option.rect = edit.contentsRect();
    option.lineWidth = edit.hasFrame() ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    QRect r = edit.style()->subElementRect(QStyle::SE_LineEditContents, &option, &edit);
    r = r.marginsRemoved(edit.textMargins());
    return {r.width() - 2 * kEditMargin, r.height()};
}

QSize combo_room(QComboBox const& combo) {
    QStyleOptionComboBox option;
    option.initFrom(&combo);
    option.editable = combo.isEditable();
    option.frame = combo.hasFrame();
    option.subControls = QStyle::SC_All;
    QRect const r = combo.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &combo);
    return {r.width() - 2 * kEditMargin, r.height()};
}

QSize radio_room(QRadioButton const& radio) {
    QStyleOptionButton option;
    option.initFrom(&radio);
    option.text = radio.text();
    return radio.style()->subElementRect(QStyle::SE_RadioButtonContents, &option, &radio).size();
}

// One line of a list: from the item's text margin to the right of the viewport, which is
// narrower by the scroll bar when the lines do not all show; as tall as the model's line.
QSize list_room(ListWidget const& list, ui::ListBox const& box) {
    QStyle const* style = list.style();
    int width = list.width() - 2 * list.frameWidth();
    if (box.list_count() > box.visible_lines()) width -= style->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &list);
    int const text_margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &list) + 1;
    return {width - text_margin, box.line_height() / ui::kTwipsPerPixel};
}

QSize room_of(QWidget& widget, ui::Control const& control) {
    switch (control.kind()) {
        case ui::Kind::Label: return label_room(static_cast<QLabel&>(widget));
        case ui::Kind::TextBox: return line_edit_room(static_cast<QLineEdit&>(widget));
        case ui::Kind::ComboBox: return combo_room(static_cast<QComboBox&>(widget));
        case ui::Kind::CommandButton: return static_cast<FaceButton&>(widget).text_rect().size();
        case ui::Kind::OptionButton: return radio_room(static_cast<QRadioButton&>(widget));
        case ui::Kind::Frame: return {widget.width() - FrameWidget::kCaptionLeft, widget.height()};
        case ui::Kind::ListBox: return list_room(static_cast<ListWidget&>(widget), static_cast<ui::ListBox const&>(control));
        case ui::Kind::PictureBox: return static_cast<PictureWidget&>(widget).inner_rect().size();
        default: return widget.size();
    }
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
    return twips(room_of(*widget, control).expandedTo(QSize(0, 0)));
}

}  // namespace qtview
