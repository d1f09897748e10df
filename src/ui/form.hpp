#pragma once
// A window. It owns its controls by name; a window class of a subsystem derives from it,
// creates its controls with add() and wires their callbacks to its handlers.

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ui/controls.hpp"

namespace ui {

class Runtime;

// The row of that name in a design table; throws std::invalid_argument naming it when the table
// has none.
DesignRow const& design_row(std::span<DesignRow const> table, std::string_view name);

// The program's small logo in a corner: a borderless picture box on the window's ground.
constexpr DesignRow logo_row(std::string_view name, Rect place, Color ground) {
    return {.name = name, .text = "icon", .rect = place, .kind = Kind::PictureBox, .back = ground};
}

class Form {
public:
    Form(Runtime& runtime, std::string name);
    virtual ~Form();
    Form(Form const&) = delete;
    Form& operator=(Form const&) = delete;

    std::string const& name() const { return m_name; }
    Runtime& runtime() const { return m_runtime; }

    // The load step: runs once, right after the window is created (also by ImplicitLoad).
    virtual void Form_Load() {}
    // Runs after the client size changed (a user resize, or code setting Width or Height).
    virtual void Form_Resize() {}
    // A mouse move over the window's own surface, in client twips.
    virtual void Form_MouseMove(MouseButton, int /*shift*/, int /*x*/, int /*y*/) {}
    // The title-bar close: destroys the window, like a close from code, unless a window
    // gives it another meaning.
    virtual void title_bar_close();

    // Outer geometry in twips (the frame included, FrameMetrics). Top and Left count from the
    // top-left corner of the screen's work area.
    int top() const { return m_top; }
    int left() const { return m_left; }
    int width() const { return m_client_width + frame().extra_width(); }
    int height() const { return m_client_height + frame().extra_height(); }
    // A place the program gives a window keeps its title bar in reach: a Top above the work
    // area puts the window just inside it; a Left past the work area's left edge is kept while
    // most of the window's width (and so of its title bar) stays on the work area, and puts
    // the window just inside otherwise.
    void set_top(int v);
    void set_left(int v);
    // Where the user dragged the window, taken as it is: the desktop decides how far a frame
    // may go past the edge of the screen.
    void move_by_user(int top, int left);
    void set_width(int v);   // outer width
    void set_height(int v);  // outer height
    int client_width() const { return m_client_width; }    // ScaleWidth
    int client_height() const { return m_client_height; }  // ScaleHeight
    // Sets the client size as the window's design does; Form_Resize does not run.
    void set_client_size(int width, int height);

    // The frame: fixed unless the design says otherwise. Only a sizable window takes a resize
    // by the user. Set by the design; the client size stays as it is.
    FormBorder border_style() const { return m_border; }
    void set_border_style(FormBorder style) { m_border = style; }
    FrameMetrics frame() const { return FrameMetrics::of(m_border); }

    std::string const& caption() const { return m_caption; }
    void set_caption(std::string text);
    Color back_color() const { return m_back; }
    void set_back_color(Color c);
    std::string const& tag() const { return m_tag; }
    void set_tag(std::string t) { m_tag = std::move(t); }

    bool visible() const { return m_visible; }
    // Whether the window has been shown since it was created, even when hidden again since. A
    // window created hidden only to be measured has not, and its place is none the user saw.
    bool has_been_shown() const { return m_has_been_shown; }
    // Modeless. When nothing in the program has the focus, the first control of the tab
    // order that can take it gets it, so that the keyboard reaches the window at once.
    void show();
    void hide();

    // The button that Esc presses (the cancel button) and the one Enter presses (the default
    // button) when the focus is not in a control that takes Enter itself; empty for none.
    std::string cancel_button;
    std::string default_button;

    // The control of this window that last had the focus (its name; empty before any did): a
    // press into the window while the focus lies in another gives the focus back to it.
    std::string const& last_focused() const { return m_last_focused; }
    void remember_focused(std::string name) { m_last_focused = std::move(name); }

    Control* find_control(std::string_view name) const;
    // The control of that name and kind; throws std::invalid_argument naming the window and
    // the control when the window has no such control, or one of another kind.
    template <class C>
    C& control(std::string_view name) const {
        if (auto* found = dynamic_cast<C*>(find_control(name))) return *found;
        throw_no_control(name);
    }
    std::vector<Control*> controls() const;  // in creation order
    std::vector<Control*> tab_order() const;  // by TabIndex, creation order among equals

    // The window's properties by property name, and access by name for the scenario runner
    // (as for controls).
    static PropertyTable<Form> const& properties();
    std::optional<std::string> property(std::string_view name) const { return read_property(properties(), *this, name); }
    bool set_property(std::string_view name, std::string_view value) {
        return write_property(properties(), *this, name, value);
    }

    // Called by controls when a property changed.
    void control_changed(Control& control, Prop property);

protected:
    // add<Label>("Label1", {left, top, width, height}) and the like.
    template <class C>
    C& add(std::string name, Rect geometry) {
        return add_owned<C>(std::move(name), geometry);
    }
    template <class C, class... Args>
    C& add(std::string name, Args&&... args) {
        return add_owned<C>(std::move(name), std::forward<Args>(args)...);
    }
    // The controls of a design table, in its order.
    void add_rows(std::span<DesignRow const> rows);
    // One control of a design table, of the kind the row names.
    Control& add_row(DesignRow const& row);
    template <class C>
    C& add_row(DesignRow const& row) {
        return dynamic_cast<C&>(add_row(row));
    }
    void changed(Prop property);

private:
    [[noreturn]] void throw_no_control(std::string_view name) const;
    template <class T, class U>
    void assign(T& field, U&& value, Prop property) {
        if (store(field, std::forward<U>(value))) changed(property);
    }
    template <class C, class... Args>
    C& add_owned(std::string name, Args&&... args) {
        auto owned = std::make_unique<C>(*this, std::move(name), std::forward<Args>(args)...);
        C& ref = *owned;
        m_controls.push_back(std::move(owned));
        ref.set_tab_index(static_cast<int>(m_controls.size()) - 1);
        return ref;
    }

    Runtime& m_runtime;
    std::string m_name;
    int m_top = 0;
    int m_left = 0;
    int m_client_width = 3000;
    int m_client_height = 2000;
    std::string m_caption;
    Color m_back = 0x00C0C0C0;
    std::string m_tag;
    bool m_visible = false;
    bool m_has_been_shown = false;
    std::string m_last_focused;
    FormBorder m_border = FormBorder::FixedSingle;
    std::vector<std::unique_ptr<Control>> m_controls;
};

}  // namespace ui
