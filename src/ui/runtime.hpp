#pragma once
// The runtime owns every window that exists, the virtual clock, the focus, the beep counter,
// the program-wide mouse pointer and the random source. It is the one door for user input:
// the Qt view and the scenario runner call its user_* functions, which run the handlers as
// the forms model orders them.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clock.hpp"
#include "platform/drive.hpp"
#include "ui/form.hpp"

namespace ui {

// What the view listens to. Every call comes after the model changed.
class Observer {
public:
    virtual ~Observer() = default;
    virtual void form_created(Form&) {}
    virtual void form_destroyed(std::string const& /*name*/) {}
    // `control` is null when the property belongs to the window itself.
    virtual void changed(Form&, Control* /*control*/, Prop /*property*/) {}
    virtual void focus_changed() {}
    virtual void beeped() {}
    virtual void pointer_changed() {}
    virtual void program_ended() {}
};

class Runtime {
public:
    using Factory = std::function<std::unique_ptr<Form>(Runtime&)>;

    Runtime(platform::Drive& drive, platform::DateTime start, std::uint32_t seed = 1);
    ~Runtime();
    Runtime(Runtime const&) = delete;
    Runtime& operator=(Runtime const&) = delete;

    // Windows by name. A name must be registered before it can be created; form() throws
    // std::invalid_argument for a name that is not.
    void register_form(std::string name, Factory factory);
    bool is_registered(std::string_view name) const;
    std::vector<std::string> registered() const;  // every name a window can be created by

    // The window, created hidden with its load step run when it does not exist (ImplicitLoad).
    Form& form(std::string_view name);
    template <class F>
    F& form_as(std::string_view name) {
        return dynamic_cast<F&>(form(name));
    }
    // The window when it exists; never creates.
    Form* find(std::string_view name) const;
    // Whether the window is shown; a missing window is created (ImplicitLoad) and is not shown.
    bool is_shown(std::string_view name);
    // Destroys the window with its controls and timers; none of its code runs. A missing
    // window: nothing happens. The object itself lives on until the outermost event in
    // progress has ended, so a handler may close its own window and go on with other windows.
    void close(std::string_view name);
    // The windows that exist, in window-number order ("Form1", "Form9", "Form17", "frmBrowser").
    std::vector<Form*> forms() const;

    // Focus: one focused control for the whole program.
    Control* focused() const;
    void set_focus(Control& control);  // nothing when the control cannot take it now
    void clear_focus();
    void forget_focus_in(Form& form);  // the focused control's window closed or hid
    // The user turns to a shown window while the focus lies in another one (or nowhere): the
    // focus goes back to the control that last had it there, else to the first control of its
    // tab order that can take it. Every press into a window does this first.
    void activate(Form& form);

    void beep();
    int beeps() const { return m_beeps; }
    Pointer pointer() const { return m_pointer; }
    void set_pointer(Pointer p);

    platform::Drive& drive() { return m_drive; }
    platform::Clock& clock() { return m_clock; }
    platform::Random& random() { return m_random; }

    // Advances the clock by `ms`, firing every due timer tick in time order.
    void advance(std::int64_t ms);
    std::int64_t now_ms() const { return m_clock.elapsed_ms(); }

    // END: every window is closed and the program is over.
    void end_program();
    bool ended() const { return m_ended; }

    // User input. Each runs as one event: a handler runs to its end before the next.
    // MouseDown, then Click. An option turns on at completion, unless MouseDown turned it on
    // already (its Click then ran there, once).
    void user_click(Control& control);
    void user_mouse_down(Control& control, MouseButton button, int shift = 0, int x = 0, int y = 0);
    void user_mouse_move(Control& control, int x = 0, int y = 0);
    void user_mouse_move(Form& form, int x, int y);
    // A press of `button` on line `index` of a list box: a left press selects that line
    // (a press below the last line selects nothing new), then MouseDown, then Click
    // (left only).
    void user_select_line(ListBox& list, int index, MouseButton button = MouseButton::Left);
    // The user picks line `index` of a combo box's list: its text becomes the line, then Click.
    void user_pick(ComboBox& combo, int index);
    // A press on the window's own surface or its frame: it becomes the active window.
    void user_press(Form& form);
    // `active` is the window the keys were pressed in, when the caller knows it (the view does:
    // the one the desktop made active). When the focus lies in another window, or nothing has
    // it, that window becomes the active one first (activate), so the keys act there; a window
    // with no control that can take the focus gets Enter and Esc at its default and cancel
    // buttons.
    void user_type(std::string_view utf8, Form* active = nullptr);  // key by key into the focused control
    void user_key(Key key, Form* active = nullptr);
    void user_focus(Control& control);      // keyboard navigation: no mouse events
    void user_scroll(VScrollBar& bar, int value);
    // A press on one of the bar's arrows: the value moves by SmallChange towards the end of
    // that arrow, Min at the top and Max at the bottom, whichever of the two is larger.
    void user_scroll_arrow(VScrollBar& bar, ScrollArrow arrow);
    void user_move(Form& form, int top, int left);
    void user_resize(Form& form, int client_width, int client_height);  // a sizable window only
    void user_close(Form& form);            // the title-bar close

    void set_observer(Observer* observer) { m_observer = observer; }
    Observer* observer() const { return m_observer; }

    // Called by forms and controls.
    void notify_changed(Form& form, Control* control, Prop property);
    // Whether this very window object exists (it was created and not closed).
    bool alive(Form const& form) const;
    // Runs window code (a handler, a load step) as part of the event in progress, or as one
    // when none is: a window it closes stays alive until the outermost event has ended.
    void run_event(std::function<void()> const& code);

private:
    class EventScope;
    struct Editor;  // the text and caret of a text or combo box, as typing edits them
    void type_char(char32_t c);
    void flush_graveyard();

    platform::Drive& m_drive;
    platform::Clock m_clock;
    platform::Random m_random;
    std::map<std::string, Factory, std::less<>> m_factories;
    std::vector<std::unique_ptr<Form>> m_forms;      // existing windows
    std::vector<std::unique_ptr<Form>> m_graveyard;  // closed during the current event
    int m_event_depth = 0;
    Form* m_focus_form = nullptr;
    std::string m_focus_control;
    int m_beeps = 0;
    Pointer m_pointer = Pointer::Default;
    bool m_ended = false;
    Observer* m_observer = nullptr;
};

}  // namespace ui
