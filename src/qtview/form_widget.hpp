#pragma once
// The widgets of one window: a top-level surface with a child widget per control, built from
// the model and brought up to date from it. The live view and the snapshot both use it; only
// the live view routes input, through an InputHook.

#include <QWidget>
#include <map>
#include <string>
#include <string_view>

#include "ui/form.hpp"

namespace qtview {

// Connects a freshly built control widget to the user's input.
class InputHook {
public:
    virtual ~InputHook() = default;
    virtual void hook_control(QWidget& widget, ui::Control const& control) = 0;
};

// Set on every control widget: the name of the control it stands for.
inline constexpr char kControlNameProperty[] = "numyoso_control";

class FormWidget final : public QWidget {
public:
    // Builds nothing yet: sync() builds the controls' widgets.
    FormWidget(ui::Form const& form, InputHook* hook);

    // Brings the window's caption, colour and client size and every control up to date,
    // building the widgets of controls that have none yet.
    void sync(ui::Form const& form);
    // Brings one control's widget up to date.
    void sync_control(ui::Control const& control);

    // The widget of a control; null for a control without one (a timer) or an unknown name.
    QWidget* control_widget(std::string_view name) const;
    // The widget that takes the keyboard for a control (a combo box's line edit).
    QWidget* focus_widget(std::string_view name) const;

private:
    void build_missing(ui::Form const& form);
    void place(QWidget& widget, ui::Control const& control);

    InputHook* m_hook;
    std::map<std::string, QWidget*, std::less<>> m_widgets;  // children of this widget
};

}  // namespace qtview
