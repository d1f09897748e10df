// What every adapter does alike, and the table of the adapters by kind.

#include "qtview/control_adapter.hpp"

#include <QEvent>
#include <array>
#include <utility>

#include "qtview/adapters.hpp"
#include "qtview/convert.hpp"
#include "ui/runtime.hpp"

namespace qtview {

using ui::Prop;

ControlAdapter const* adapter_for(ui::Kind kind) {
    // The table is searched by a linear scan, which is cheap for eleven entries; a kind listed
    // twice would resolve to its first entry.
    static std::array<std::pair<ui::Kind, ControlAdapter const*>, 11> const kAdapters = {{
        {ui::Kind::Label, &label_adapter},
        {ui::Kind::TextBox, &text_box_adapter},
        {ui::Kind::CommandButton, &command_button_adapter},
        {ui::Kind::OptionButton, &option_button_adapter},
        {ui::Kind::Frame, &frame_adapter},
        {ui::Kind::ListBox, &list_box_adapter},
        {ui::Kind::PictureBox, &picture_box_adapter},
        {ui::Kind::VScrollBar, &scroll_bar_adapter},
        {ui::Kind::Line, &line_adapter},
        {ui::Kind::ComboBox, &combo_box_adapter},
        {ui::Kind::Browser, &browser_adapter},
    }};
    for (auto const& [k, adapter] : kAdapters)
        if (k == kind) return adapter;
    // Null for any kind not in the table.
    return nullptr;
}

void ControlAdapter::sync(QWidget& widget, ui::Control const& control, Changed what) const {
    // Geometry goes first and Visible last, so a widget this call shows is already placed, styled
    // and given its kind's own properties.
    sync_geometry(widget, control, what);
    if (what.any({Prop::FontName, Prop::FontSize, Prop::FontBold})) {
        QFont const font = to_qfont(control.font());
        // Setting the font only on a real difference spares Qt a relayout and repaint when
        // Changed::all() touches every property.
        if (widget.font() != font) widget.setFont(font);
    }
    if (what.any({Prop::ToolTipText})) {
        QString const tooltip = qstr(control.tooltip());
        if (widget.toolTip() != tooltip) widget.setToolTip(tooltip);
    }
    if (what.any({Prop::Enabled})) widget.setEnabled(control.enabled());
    sync_own(widget, control, what);
    if (what.any({Prop::Visible})) widget.setVisible(control.visible());
}

void ControlAdapter::sync_geometry(QWidget& widget, ui::Control const& control, Changed what) const {
    // A change to any one of the four moves and resizes the widget together, from the control's
    // whole rectangle in twips, rounded to pixels.
    if (!what.any({Prop::Left, Prop::Top, Prop::Width, Prop::Height})) return;
    QRect const geometry = px_rect(control.geometry());
    if (widget.geometry() != geometry) widget.setGeometry(geometry);
}

void ControlAdapter::hook(QWidget& widget, ui::Control const&, ViewLink& view) const {
    view.listen(widget);
    // Mouse tracking lets the filter see moves with no button held, not only drags.
    widget.setMouseTracking(true);
}

// By default the text gets the whole widget; kinds with frames, bevels or margins override this.
QSize ControlAdapter::text_room(QWidget& widget, ui::Control const&) const { return widget.size(); }

Route ControlAdapter::route(QWidget&, QObject*, QEvent const& event) const {
    // Wheel events stay with Qt so that widgets scroll themselves; every other event becomes model
    // input unless a kind overrides this.
    return event.type() == QEvent::Wheel ? Route::Qt : Route::Model;
}

bool ControlAdapter::press(Press const& press) const {
    // A control with a Click waits for the release; a MouseDown alone comes at the press,
    // with the place pressed.
    auto const* click = press.control.click_handler();
    // For example, a Left press on a control whose Click is set returns true and waits; a Right
    // press, or one with no Click, runs MouseDown now and returns false.
    if (press.button == ui::MouseButton::Left && click && *click) return true;
    press.runtime.user_mouse_down(press.control, press.button, press.shift, press.x, press.y);
    return false;
}

Qt::Alignment to_alignment(ui::Align a) {
    switch (a) {
        case ui::Align::Right: return Qt::AlignRight;
        case ui::Align::Center: return Qt::AlignHCenter;
        case ui::Align::Left: break;
    }
    return Qt::AlignLeft;
}

void set_colors(QWidget& widget, QPalette::ColorRole ground_role, QColor ground, QPalette::ColorRole text_role,
                QColor text) {
    // The copy is compared before it is set, so an unchanged palette causes no repaint.
    QPalette palette = widget.palette();
    palette.setColor(ground_role, ground);
    palette.setColor(text_role, text);
    // Disabled text is always mid grey, whatever the fore colour.
    palette.setColor(QPalette::Disabled, text_role, QColor(128, 128, 128));
    if (palette != widget.palette()) widget.setPalette(palette);
}

void sync_colors(QWidget& widget, ui::Control const& control, Changed what, QPalette::ColorRole ground_role,
                 QPalette::ColorRole text_role) {
    // Either property alone rebuilds both colours from the control.
    if (what.any({Prop::BackColor, Prop::ForeColor}))
        set_colors(widget, ground_role, to_qcolor(control.back_color()), text_role, to_qcolor(control.fore_color()));
}

}  // namespace qtview
