#pragma once
// One adapter per kind of control: it builds the kind's widget, brings the widget up to date
// when a property of the control changed, connects it to the user's input and says where
// the user's input on it goes. Everything the view does for one kind is in its adapter.

#include <QPoint>
#include <QWidget>
#include <initializer_list>
#include <optional>
#include <string>

#include "ui/controls.hpp"

class QEvent;

namespace ui {
class Runtime;
}

namespace qtview {

// What changed in the model: one property, or everything (a widget just built or moved into
// another frame, a window that appears).
class Changed {
public:
    Changed(ui::Prop property) : m_property(property) {}
    static Changed all() { return Changed(); }

    bool everything() const { return !m_property; }
    bool any(std::initializer_list<ui::Prop> properties) const {
        if (!m_property) return true;
        for (ui::Prop p : properties)
            if (p == *m_property) return true;
        return false;
    }

private:
    Changed() = default;
    std::optional<ui::Prop> m_property;
};

// The live view, as adapters see it when they connect a widget to the user's input.
class ViewLink {
public:
    virtual ~ViewLink() = default;
    virtual ui::Runtime& runtime() = 0;
    // Puts the view's event filter on a widget, or on a part of one.
    virtual void listen(QWidget& widget) = 0;
    // The object that owns the connections to the widgets' signals.
    virtual QObject* context() = 0;
    // The control when its window still exists and has it; input may come after a close.
    virtual ui::Control* find(std::string const& form, std::string const& control) = 0;
    // Shows what the model holds now, where Qt has shown something of its own.
    virtual void resync(std::string const& form, std::string const& control) = 0;
};

// Where an event on a control's widget goes.
enum class Route {
    Model,    // the view turns it into user input of the model
    Qt,       // the widget handles it itself (it reports back through a signal)
    Nowhere,  // nobody: the event is swallowed
};

// A press of a mouse button that goes to the model.
struct Press {
    ui::Runtime& runtime;
    ui::Control& control;
    QWidget& widget;    // the control's widget
    QObject* watched;   // the part of it that was pressed
    QPoint at;          // pixels within `watched`
    ui::MouseButton button;
    int shift;
    int x, y;           // twips within `widget`
};

class ControlAdapter {
public:
    virtual ~ControlAdapter() = default;

    virtual QWidget* create(QWidget* parent) const = 0;
    // Brings the widget up to date with what changed.
    void sync(QWidget& widget, ui::Control const& control, Changed what) const;
    // Connects the widget to the user's input: the view's event filter, and the signals of
    // widgets that handle some input themselves.
    virtual void hook(QWidget& widget, ui::Control const& control, ViewLink& view) const;
    // Where an event that landed on `watched` (the widget or a part of it) goes.
    virtual Route route(QWidget& widget, QObject* watched, QEvent const& event) const;
    // Runs a press in the model; answers true when the press waits for its release to run
    // as one click (MouseDown, then Click) instead.
    virtual bool press(Press const& press) const;
    // The widget that takes the keyboard for the control.
    virtual QWidget& keyboard_widget(QWidget& widget) const { return widget; }
    // Whether the kind lies under every other control, drawn on the window itself.
    virtual bool drawn_under() const { return false; }
    // The pixels the widget leaves for the control's text inside its frame, bevel and
    // margins: for a list, the room of one line; for a picture box, where lines are printed.
    virtual QSize text_room(QWidget& widget, ui::Control const& control) const;

protected:
    virtual void sync_geometry(QWidget& widget, ui::Control const& control, Changed what) const;
    virtual void sync_own(QWidget& widget, ui::Control const& control, Changed what) const = 0;
};

// The adapter of a kind; null for a kind that has no widget (a timer).
ControlAdapter const* adapter_for(ui::Kind kind);

}  // namespace qtview
