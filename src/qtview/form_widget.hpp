#pragma once
// The widget of one window and the widgets of its controls, built and brought up to date by
// the adapter of each control's kind. Used by the live view and by snapshots; only the live
// view connects the widgets to the user's input, through a ViewLink.

#include <QWidget>
#include <map>
#include <string>
#include <string_view>

#include "qtview/control_adapter.hpp"
#include "ui/form.hpp"

namespace qtview {

// Set on every control widget: the name of the control it stands for.
inline constexpr char kControlNameProperty[] = "numyoso_control";

class FormWidget final : public QWidget {
public:
    // Builds nothing yet: sync() builds the controls' widgets. `view` is null for a window
    // that takes no input.
    FormWidget(ui::Form const& form, ViewLink* view);

    // Brings the window up to date with what changed; on a change of everything, also every
    // control, building the widgets of controls that have none yet.
    void sync(ui::Form const& form, Changed what = Changed::all());
    // Gives the window its size and puts its frame at `frame_place` in one step, so that the
    // desktop gets both in one request: a resize on its own would carry the client area's
    // place as Qt last knew it, and the desktop would put the window there.
    void set_frame_geometry(QPoint frame_place, ui::Form const& form);
    // Brings one control's widget up to date with what changed.
    void sync_control(ui::Control const& control, Changed what);

    // The widget of a control; null for a control without one (a timer) or an unknown name.
    QWidget* control_widget(std::string_view name) const;
    // The widget that takes the keyboard for a control (a combo box's line edit).
    QWidget* focus_widget(std::string_view name) const;

private:
    struct Built {
        QWidget* widget;
        ControlAdapter const* adapter;
    };

    void build_missing(ui::Form const& form);
    // The client size the window has in the model, and the sizes a fixed window allows.
    static QSize client_size(ui::Form const& form);
    void fix_size(QSize size);
    // Puts the widget into its control's frame; answers whether it moved.
    bool place(QWidget& widget, ui::Control const& control);

    ViewLink* m_view;
    bool m_sizable;
    std::map<std::string, Built, std::less<>> m_widgets;  // children of this widget
};

}  // namespace qtview
