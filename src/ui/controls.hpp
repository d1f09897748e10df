#pragma once
// The controls of the window layer. They are plain objects with properties and event
// callbacks; no control knows how it is drawn. A window creates its controls with
// Form::add and sets their callbacks to its handlers.
//
// Every setter that changes a value tells the runtime (and through it the view) which
// property changed. Setters that the forms model ties to an event (a text box's Text,
// an option's Value, a scroll bar's Value) run that event at once, nested, before they
// return.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/property.hpp"
#include "ui/types.hpp"

namespace ui {

class Form;

class Control {
public:
    Control(Form& form, std::string name, Kind kind, Rect geometry);
    virtual ~Control() = default;
    Control(Control const&) = delete;
    Control& operator=(Control const&) = delete;

    std::string const& name() const { return m_name; }
    Kind kind() const { return m_kind; }
    Form& form() const { return m_form; }

    // The frame that holds this control ("" for the window itself). Geometry is relative to it.
    std::string const& container() const { return m_container; }
    void set_container(std::string frame_name) { m_container = std::move(frame_name); }

    Rect geometry() const { return m_geometry; }
    int left() const { return m_geometry.left; }
    int top() const { return m_geometry.top; }
    int width() const { return m_geometry.width; }
    int height() const { return m_geometry.height; }
    void set_geometry(Rect r);
    void set_left(int v) { set_geometry({v, m_geometry.top, m_geometry.width, m_geometry.height}); }
    void set_top(int v) { set_geometry({m_geometry.left, v, m_geometry.width, m_geometry.height}); }
    void set_width(int v) { set_geometry({m_geometry.left, m_geometry.top, v, m_geometry.height}); }
    void set_height(int v) { set_geometry({m_geometry.left, m_geometry.top, m_geometry.width, v}); }

    bool visible() const { return m_visible; }
    void set_visible(bool v);
    bool enabled() const { return m_enabled; }
    void set_enabled(bool v);

    Color back_color() const { return m_back; }
    void set_back_color(Color c);
    Color fore_color() const { return m_fore; }
    void set_fore_color(Color c);
    Font const& font() const { return m_font; }
    void set_font(Font f);
    // The font the window's design gives the control, which a font set later changes nothing of;
    // setting it sets the font too.
    Font const& design_font() const { return m_design_font; }
    void set_design_font(Font f);
    std::string const& tooltip() const { return m_tooltip; }
    void set_tooltip(std::string t);

    int tab_index() const { return m_tab_index; }
    void set_tab_index(int i) { m_tab_index = i; }

    // Whether the control can hold the focus at all (labels, frames, lines, timers cannot).
    virtual bool can_focus() const { return false; }
    // Whether it can take the focus now: it can focus, is visible and enabled (with its
    // frame), and its window is shown.
    bool focusable_now() const;
    // Whether the user can reach it now: visible and enabled (with its frames), in a window
    // that exists and is shown. An unreachable control gets no user events.
    bool reachable() const;
    bool has_focus() const;
    void set_focus();  // SetFocus: does nothing when the control cannot take it now

    // Mouse events, for every control that the user can point at.
    std::function<void(MouseButton button, int shift, int x, int y)> on_mouse_down;
    std::function<void(MouseButton button, int shift, int x, int y)> on_mouse_move;

    // The Click handler of a kind that has one; null for the others.
    virtual std::function<void()> const* click_handler() const { return nullptr; }

    // The properties of this kind by property name ("Caption", "Text", "BackColor", ...).
    virtual PropertyTable<Control> const& properties() const;
    // Access by name, for the scenario runner. `property` answers nullopt for a name the
    // control does not have; `set_property` answers false for such a name, a property that
    // cannot be written or a value that does not parse.
    std::optional<std::string> property(std::string_view name) const { return read_property(properties(), *this, name); }
    bool set_property(std::string_view name, std::string_view value) {
        return write_property(properties(), *this, name, value);
    }

protected:
    void changed(Prop property);
    // Stores a new value and tells the view, when it differs; answers whether it did.
    template <class T, class U>
    bool assign(T& field, U&& value, Prop property) {
        return store(field, std::forward<U>(value)) && (changed(property), true);
    }
    // The selection rule that list and combo boxes share (see ListBox::set_list_index).
    bool select_line(int& index, int i, int count);

private:
    Form& m_form;
    std::string m_name;
    Kind m_kind;
    std::string m_container;
    Rect m_geometry;
    bool m_visible = true;
    bool m_enabled = true;
    Color m_back = 0x00FFFFFF;
    Color m_fore = 0x00000000;
    Font m_font;
    Font m_design_font;
    std::string m_tooltip;
    int m_tab_index = 0;
};

class Label final : public Control {
public:
    Label(Form& form, std::string name, Rect geometry) : Control(form, std::move(name), Kind::Label, geometry) {}

    std::string const& caption() const { return m_caption; }
    void set_caption(std::string text);
    Align alignment() const { return m_align; }
    void set_alignment(Align a);
    bool transparent() const { return m_transparent; }  // BackStyle 0
    void set_transparent(bool t);
    bool border() const { return m_border; }             // BorderStyle 1: a single line
    void set_border(bool b);

    std::function<void()> on_click;
    std::function<void()> const* click_handler() const override { return &on_click; }

    PropertyTable<Control> const& properties() const override;

private:
    std::string m_caption;
    Align m_align = Align::Left;
    bool m_transparent = false;
    bool m_border = false;
};

// The text and caret that typing edits, shared by text boxes and combo boxes.
class EditableText : public Control {
public:
    std::string const& text() const { return m_text; }
    // A write from code: when the text differs, the caret goes to the start, nothing stays
    // selected, and Change runs at once, to its end, before this returns. Writing the same
    // text runs nothing.
    void set_text(std::string text);
    // Caret position in characters (code points), 0..length; with a selection, its start.
    // Moving the caret ends the selection.
    int sel_start() const { return m_sel_start; }
    void set_sel_start(int pos);
    // How many characters from SelStart are selected (0: none). A typed character replaces
    // the selection, Backspace and Delete remove it, a caret key, a press into the box or the
    // focus going to another control of its window ends it.
    int sel_length() const { return m_sel_length; }
    void set_sel_length(int n);
    void select_all();  // SelStart 0, SelLength the whole text
    int max_length() const { return m_max_length; }  // 0: no limit; limits typing only
    void set_max_length(int n) { m_max_length = n; }
    int length() const;  // in characters

    std::function<void()> on_change;
    std::function<void(int& key_ascii)> on_key_press;

    bool can_focus() const override { return true; }
    PropertyTable<Control> const& properties() const override;

protected:
    EditableText(Form& form, std::string name, Kind kind, Rect geometry)
        : Control(form, std::move(name), kind, geometry) {}
    // Shows another text without running Change (a combo box's picked line).
    void replace_text_silently(std::string text);

private:
    friend class Runtime;  // typing edits the text at the caret
    // Puts the caret at `pos` with nothing selected; the view hears of what of the two changed.
    void caret_to(int pos);

    std::string m_text;
    int m_sel_start = 0;
    int m_sel_length = 0;
    int m_max_length = 0;
};

class TextBox final : public EditableText {
public:
    TextBox(Form& form, std::string name, Rect geometry) : EditableText(form, std::move(name), Kind::TextBox, geometry) {}

    Align alignment() const { return m_align; }
    void set_alignment(Align a);
    // IMEMode 3 (off): a box that takes numbers switches the input method off while it has
    // the focus, so that typed digits arrive as they are; 0 leaves it as the user has it.
    bool input_method_off() const { return m_input_method_off; }
    void set_input_method_off(bool off);

    PropertyTable<Control> const& properties() const override;

private:
    Align m_align = Align::Left;
    bool m_input_method_off = false;
};

// A command button. Most of the system's buttons show a picture of their word instead of a
// caption; `face` says what the picture shows and in which colours.
class CommandButton final : public Control {
public:
    CommandButton(Form& form, std::string name, Rect geometry)
        : Control(form, std::move(name), Kind::CommandButton, geometry) {}

    struct Face {
        std::string word;
        Color letters = 0x00000000;
        Color ground = 0x00C0C0C0;
        bool operator==(Face const&) const = default;
    };

    std::string const& caption() const { return m_caption; }
    void set_caption(std::string text);
    std::optional<Face> const& face() const { return m_face; }
    void set_face(Face f);

    std::function<void()> on_click;
    std::function<void()> const* click_handler() const override { return &on_click; }

    bool can_focus() const override { return true; }
    PropertyTable<Control> const& properties() const override;

private:
    std::string m_caption;
    std::optional<Face> m_face;
};

// Option buttons form one group per container (a frame, or the window itself).
class OptionButton final : public Control {
public:
    OptionButton(Form& form, std::string name, Rect geometry)
        : Control(form, std::move(name), Kind::OptionButton, geometry) {}

    std::string const& caption() const { return m_caption; }
    void set_caption(std::string text);
    bool value() const { return m_value; }
    // From code: turning it on while it was off turns the others of its group off silently,
    // then runs Click at once. Turning it on while on, or off, runs nothing.
    void set_value(bool on);
    // Sets the value without running anything (design state).
    void set_value_silently(bool on);
    // How often it went from off to on, by any of the above.
    std::uint64_t times_turned_on() const { return m_times_turned_on; }

    std::function<void()> on_click;
    std::function<void()> const* click_handler() const override { return &on_click; }

    bool can_focus() const override { return true; }
    PropertyTable<Control> const& properties() const override;

private:
    std::string m_caption;
    bool m_value = false;
    std::uint64_t m_times_turned_on = 0;
};

class Frame final : public Control {
public:
    Frame(Form& form, std::string name, Rect geometry) : Control(form, std::move(name), Kind::Frame, geometry) {}

    std::string const& caption() const { return m_caption; }
    void set_caption(std::string text);
    bool border() const { return m_border; }
    void set_border(bool b);

    PropertyTable<Control> const& properties() const override;

private:
    std::string m_caption;
    bool m_border = true;
};

// The lines of a list box: a count of lines made on demand by a function, then lines stored
// as they were added. A list whose lines follow from data the program keeps anyway (the
// history) holds only the function, so it costs the same at 10 lines and at 32,767; a line
// is made when someone reads it. The lines only grow at the end; a clear starts a new set,
// so that a reader holding the old set keeps reading what it had.
class ListLines {
public:
    using LineFunction = std::function<std::string(int index)>;

    ListLines() = default;
    ListLines(int count, LineFunction line) : m_made_count(count), m_make(std::move(line)) {}
    explicit ListLines(std::vector<std::string> stored) : m_stored(std::move(stored)) {}

    int count() const { return m_made_count + static_cast<int>(m_stored.size()); }
    std::string line(int i) const;  // "" outside the lines
    void add(std::string text) { m_stored.push_back(std::move(text)); }

private:
    int m_made_count = 0;
    LineFunction m_make;
    std::vector<std::string> m_stored;
};

class ListBox final : public Control {
public:
    ListBox(Form& form, std::string name, Rect geometry);

    void add_item(std::string text);
    void clear();
    // Clear, then AddItem of every line, told to the listeners as one change of the lines: a
    // list of 32,767 lines refilled while shown is laid out once, not once a line.
    void set_items(std::vector<std::string> items);
    // Clear, then `count` lines whose line i is line(i), made each time it is read and never
    // stored; told as one change. The function must stay valid while the list shows it.
    void set_lines(int count, ListLines::LineFunction line);
    int list_count() const { return m_lines->count(); }
    std::string list(int i) const { return m_lines->line(i); }  // "" outside the list
    std::vector<std::string> items() const;  // every line, made now
    // The current lines, shared with a reader (the view) that reads them when it needs them.
    std::shared_ptr<ListLines const> lines() const { return m_lines; }
    // Lines change only by being added at the end or all cleared; this counts the clears, so
    // that a listener which saw the same count of clears knows its lines are still a prefix.
    std::uint64_t clears() const { return m_clears; }
    int list_index() const { return m_list_index; }
    // -1 clears the selection; a line selects and scrolls into view; on an empty list, or
    // outside the list, nothing happens. No event runs.
    void set_list_index(int i);
    int top_index() const { return m_top_index; }
    void set_top_index(int i);
    int visible_lines() const;  // how many lines the box shows at its height and font
    int line_height() const;    // twips of one line at the box's font

    std::function<void()> on_click;
    std::function<void()> const* click_handler() const override { return &on_click; }

    bool can_focus() const override { return true; }
    PropertyTable<Control> const& properties() const override;

private:
    // Replaces the lines as one change: the selection cleared, back to the top.
    void replace_lines(std::shared_ptr<ListLines> lines);

    std::shared_ptr<ListLines> m_lines;
    std::uint64_t m_clears = 0;
    int m_list_index = -1;
    int m_top_index = 0;
};

// A picture box shows a picture (named; the view knows how to draw each name) and the text
// printed into it, line by line, each in the colour that was current when it was printed.
class PictureBox final : public Control {
public:
    PictureBox(Form& form, std::string name, Rect geometry)
        : Control(form, std::move(name), Kind::PictureBox, geometry) {}

    struct PrintedLine {
        std::string text;
        Color color;
        int x, y;  // twips within the box
    };

    std::string const& picture() const { return m_picture; }
    void set_picture(std::string name);
    bool border() const { return m_border; }
    void set_border(bool b);

    void cls();                      // clears the printed text, back to the top-left
    void print(std::string text);    // prints one line at CurrentX/CurrentY and moves down
    std::vector<PrintedLine> const& lines() const { return m_lines; }
    int current_x() const { return m_current_x; }
    int current_y() const { return m_current_y; }
    void set_current_x(int v) { m_current_x = v; }
    void set_current_y(int v) { m_current_y = v; }
    int line_height() const;         // twips of one printed line at the current font

    std::function<void()> on_click;
    std::function<void()> const* click_handler() const override { return &on_click; }

    bool can_focus() const override { return m_tab_stop; }
    void set_tab_stop(bool t) { m_tab_stop = t; }
    PropertyTable<Control> const& properties() const override;

private:
    std::string m_picture;
    bool m_border = true;
    bool m_tab_stop = false;
    std::vector<PrintedLine> m_lines;
    int m_current_x = 0;
    int m_current_y = 0;
};

// A vertical scroll bar. Min may be above Max (the bar then counts downwards).
class VScrollBar final : public Control {
public:
    VScrollBar(Form& form, std::string name, Rect geometry)
        : Control(form, std::move(name), Kind::VScrollBar, geometry) {}

    int min() const { return m_min; }
    int max() const { return m_max; }
    int value() const { return m_value; }
    int small_change() const { return m_small; }
    int large_change() const { return m_large; }
    void set_min(int v);
    void set_max(int v);
    // Runs Change when the value differs; the value is kept within Min..Max.
    void set_value(int v);
    void set_small_change(int v) { assign(m_small, v, Prop::SmallChange); }
    void set_large_change(int v) { assign(m_large, v, Prop::LargeChange); }

    std::function<void()> on_change;

    bool can_focus() const override { return true; }
    PropertyTable<Control> const& properties() const override;

private:
    int clamp(int v) const;
    int m_min = 0, m_max = 32767, m_value = 0, m_small = 1, m_large = 1;
};

// A line shape from (x1, y1) to (x2, y2), in twips of its container. Its geometry is the
// bounding box of the two points.
class Line final : public Control {
public:
    Line(Form& form, std::string name, int x1, int y1, int x2, int y2);

    int x1() const { return m_x1; }
    int y1() const { return m_y1; }
    int x2() const { return m_x2; }
    int y2() const { return m_y2; }
    void set_points(int x1, int y1, int x2, int y2);
    Color border_color() const { return fore_color(); }

    PropertyTable<Control> const& properties() const override;

private:
    int m_x1, m_y1, m_x2, m_y2;
};

// A window timer: ticks every Interval ms on the runtime's clock while Enabled, also while its
// window is hidden; it dies with its window.
class Timer final : public Control {
public:
    Timer(Form& form, std::string name, int interval_ms, bool enabled);

    int interval() const { return m_interval; }
    void set_interval(int ms);        // restarts the count when running
    bool enabled_timer() const { return m_enabled; }
    void set_enabled_timer(bool on);  // enabling a running timer does not restart it
    std::int64_t next_due() const { return m_next_due; }

    std::function<void()> on_timer;

    PropertyTable<Control> const& properties() const override;

private:
    friend class Runtime;
    void restart();
    int m_interval;
    bool m_enabled;
    std::int64_t m_next_due = 0;  // runtime clock ms of the next tick
};

// A combo box: a text box with a drop-down list of choices.
class ComboBox final : public EditableText {
public:
    ComboBox(Form& form, std::string name, Rect geometry)
        : EditableText(form, std::move(name), Kind::ComboBox, geometry) {}

    void add_item(std::string text);
    void clear();
    std::vector<std::string> const& items() const { return m_items; }
    int list_count() const { return static_cast<int>(m_items.size()); }
    std::string list(int i) const { return i >= 0 && i < list_count() ? m_items[static_cast<std::size_t>(i)] : std::string(); }
    int list_index() const { return m_list_index; }
    void set_list_index(int i);       // also sets the text; no event

    std::function<void()> on_click;   // the user picked a line of the list

    PropertyTable<Control> const& properties() const override;

private:
    std::vector<std::string> m_items;
    int m_list_index = -1;
};

}  // namespace ui
