// The base control and the controls that show or take a caption or a text.

#include "ui/controls.hpp"

#include <algorithm>

#include "ui/detail.hpp"
#include "ui/form.hpp"
#include "ui/property_rows.hpp"
#include "ui/runtime.hpp"

namespace ui {

// An empty handler runs nothing. The handler runs from a copy, so a handler that replaces or
// clears its own callback while it runs does not destroy the function being run.
void detail::fire(Control& control, std::function<void()> const& handler) {
    if (!handler) return;
    auto copy = handler;
    control.form().runtime().run_event(copy);
}

// ---- Control ----

Control::Control(Form& form, std::string name, Kind kind, Rect geometry)
    : m_form(form), m_name(std::move(name)), m_kind(kind), m_geometry(geometry) {}

// Equal geometry tells nothing; otherwise there is one change per edge that differs, in the order
// left, top, width, height. For example, set_left(500) on a control at left 100 tells only Left.
void Control::set_geometry(Rect r) {
    Rect old = m_geometry;
    if (r == old) return;
    m_geometry = r;
    if (r.left != old.left) changed(Prop::Left);
    if (r.top != old.top) changed(Prop::Top);
    if (r.width != old.width) changed(Prop::Width);
    if (r.height != old.height) changed(Prop::Height);
}

void Control::set_visible(bool v) {
    if (v == m_visible) return;
    // A control that disappears cannot keep the keyboard.
    if (!v && has_focus()) m_form.runtime().clear_focus();
    m_visible = v;
    changed(Prop::Visible);
}

void Control::set_enabled(bool v) {
    if (v == m_enabled) return;
    if (!v && has_focus()) m_form.runtime().clear_focus();
    m_enabled = v;
    changed(Prop::Enabled);
}

void Control::set_back_color(Color c) { assign(m_back, c, Prop::BackColor); }

void Control::set_fore_color(Color c) { assign(m_fore, c, Prop::ForeColor); }

void Control::set_font(Font f) {
    // The old font is copied before the new one is moved in, so each field can be compared and
    // only the ones that differ are told.
    Font old = m_font;
    if (f == old) return;
    m_font = std::move(f);
    if (m_font.name != old.name) changed(Prop::FontName);
    if (m_font.size != old.size) changed(Prop::FontSize);
    if (m_font.bold != old.bold) changed(Prop::FontBold);
}

void Control::set_design_font(Font f) {
    // Stored first as a copy, because set_font then moves the argument.
    m_design_font = f;
    set_font(std::move(f));
}

void Control::set_tooltip(std::string t) { assign(m_tooltip, std::move(t), Prop::ToolTipText); }

bool Control::reachable() const {
    if (!m_visible || !m_enabled) return false;
    // Walk up the frames; the bound guards against a frame that names itself as container.
    std::string const* container = &m_container;
    // Allows one hop more than the window has controls, so a frame that names itself as its
    // container stops the walk there instead of looping. A container name that finds no control
    // ends the walk as if it had reached the window.
    std::size_t const most_hops = m_form.controls().size();
    for (std::size_t hops = 0; !container->empty() && hops <= most_hops; ++hops) {
        Control const* frame = m_form.find_control(*container);
        if (!frame) break;
        if (!frame->visible() || !frame->enabled()) return false;
        container = &frame->container();
    }
    // With every frame passed, what remains is the window itself: it must be shown and still alive
    // in the runtime.
    return m_form.visible() && m_form.runtime().alive(m_form);
}

bool Control::focusable_now() const { return can_focus() && reachable(); }

bool Control::has_focus() const { return m_form.runtime().focused() == this; }

void Control::set_focus() { m_form.runtime().set_focus(*this); }

void Control::changed(Prop property) { m_form.control_changed(*this, property); }

namespace {

using namespace rows;

// Copies the current font and changes one field, so set_font tells only that field's change.
Font with_font(Control const& c, auto change) {
    Font f = c.font();
    change(f);
    return f;
}

constexpr PropertyRow<Control> kControlRows[] = {
    property<Integer, &Control::left, &Control::set_left>(Prop::Left),
    property<Integer, &Control::top, &Control::set_top>(Prop::Top),
    property<Integer, &Control::width, &Control::set_width>(Prop::Width),
    property<Integer, &Control::height, &Control::set_height>(Prop::Height),
    property<Boolean, &Control::visible, &Control::set_visible>(Prop::Visible),
    property<Boolean, &Control::enabled, &Control::set_enabled>(Prop::Enabled),
    property<Colour, &Control::back_color, &Control::set_back_color>(Prop::BackColor),
    property<Colour, &Control::fore_color, &Control::set_fore_color>(Prop::ForeColor),
    property<Text, &Control::tooltip, &Control::set_tooltip>(Prop::ToolTipText),
    property<Integer, &Control::tab_index, &Control::set_tab_index>(Prop::TabIndex),
    {Prop::FontName, [](Control const& c) { return c.font().name; },
     [](Control& c, std::string_view v) {
         c.set_font(with_font(c, [&](Font& f) { f.name = std::string(v); }));
         return true;
     }},
    {Prop::FontSize, [](Control const& c) { return detail::number_text(c.font().size); },
     [](Control& c, std::string_view v) {
         double size = 0;
         // A size that does not parse, or is zero or negative, is refused and the font stays as it
         // was.
         if (!detail::parse_double(v, size) || size <= 0) return false;
         c.set_font(with_font(c, [&](Font& f) { f.size = size; }));
         return true;
     }},
    {Prop::FontBold, [](Control const& c) -> std::string { return bool_text(c.font().bold); },
     [](Control& c, std::string_view v) {
         bool bold = false;
         // A value that is not a Boolean is refused, and the font is left untouched.
         if (!detail::parse_bool(v, bold)) return false;
         c.set_font(with_font(c, [&](Font& f) { f.bold = bold; }));
         return true;
     }},
};

constexpr PropertyRow<Control> kLabelRows[] = {
    property<Text, &Label::caption, &Label::set_caption>(Prop::Caption),
    property<Alignment, &Label::alignment, &Label::set_alignment>(Prop::Alignment),
    property<Style<0>, &Label::transparent, &Label::set_transparent>(Prop::BackStyle),
    property<Style<1>, &Label::border, &Label::set_border>(Prop::BorderStyle),
};

constexpr PropertyRow<Control> kEditableTextRows[] = {
    property<Text, &EditableText::text, &EditableText::set_text>(Prop::Text),
    property<Integer, &EditableText::sel_start, &EditableText::set_sel_start>(Prop::SelStart),
    property<Integer, &EditableText::sel_length, &EditableText::set_sel_length>(Prop::SelLength),
    property<Count, &EditableText::max_length, &EditableText::set_max_length>(Prop::MaxLength),
};

// IMEMode as a flag that is on at 3 (off); 0 is the only other mode a box takes.
struct InputMethodMode {
    using type = bool;
    static std::string show(bool off) { return off ? "3" : "0"; }
    static bool parse(std::string_view text, type& off) {
        int n = 0;
        // Any other number, for example 2, and any text that is not a number are refused.
        if (!detail::parse_int(text, n) || (n != 0 && n != 3)) return false;
        off = n == 3;
        return true;
    }
};

constexpr PropertyRow<Control> kTextBoxRows[] = {
    property<Alignment, &TextBox::alignment, &TextBox::set_alignment>(Prop::Alignment),
    property<InputMethodMode, &TextBox::input_method_off, &TextBox::set_input_method_off>(Prop::IMEMode),
};

constexpr PropertyRow<Control> kCommandButtonRows[] = {
    // A button that shows a picture face answers with the face's word.
    {Prop::Caption,
     [](Control const& c) {
         auto const& button = static_cast<CommandButton const&>(c);
         // The face's word answers only when the caption is empty and a face is set; a non-empty
         // caption answers instead. Writing sets the caption only and always succeeds.
         return button.caption().empty() && button.face() ? button.face()->word : button.caption();
     },
     [](Control& c, std::string_view v) { return static_cast<CommandButton&>(c).set_caption(std::string(v)), true; }},
};

constexpr PropertyRow<Control> kOptionButtonRows[] = {
    property<Text, &OptionButton::caption, &OptionButton::set_caption>(Prop::Caption),
    property<Boolean, &OptionButton::value, &OptionButton::set_value>(Prop::Value),
};

constexpr PropertyRow<Control> kFrameRows[] = {
    property<Text, &Frame::caption, &Frame::set_caption>(Prop::Caption),
};

}  // namespace

// The base table; the other kinds' tables name it as their second argument.
constexpr PropertyTable<Control> detail::kControlProperties{kControlRows};

PropertyTable<Control> const& Control::properties() const { return detail::kControlProperties; }

// ---- Label ----

void Label::set_caption(std::string text) { assign(m_caption, std::move(text), Prop::Caption); }
void Label::set_alignment(Align a) { assign(m_align, a, Prop::Alignment); }
void Label::set_transparent(bool t) { assign(m_transparent, t, Prop::BackStyle); }
void Label::set_border(bool b) { assign(m_border, b, Prop::BorderStyle); }

PropertyTable<Control> const& Label::properties() const {
    static constexpr PropertyTable<Control> kTable{kLabelRows, &detail::kControlProperties};
    return kTable;
}

// ---- EditableText ----

void EditableText::set_text(std::string text) {
    // Writing the same text returns before Change; otherwise the text is stored and the caret
    // reset, and then Change runs nested.
    if (text == m_text) return;
    replace_text_silently(std::move(text));
    detail::fire(*this, on_change);
}

void EditableText::replace_text_silently(std::string text) {
    if (text == m_text) return;
    m_text = std::move(text);
    changed(Prop::Text);
    // After the text is told, the caret goes to 0 and any selection ends, since the old positions
    // may lie past the new text.
    caret_to(0);
}

void EditableText::caret_to(int pos) {
    // Both flags are taken before the fields change, so the view hears only of what moved.
    bool const moved = pos != m_sel_start, deselected = m_sel_length != 0;
    m_sel_start = pos;
    m_sel_length = 0;
    if (moved) changed(Prop::SelStart);
    if (deselected) changed(Prop::SelLength);
}

// Clamped to 0..length in characters; for "abc", set_sel_start(7) puts the caret at 3 and ends the
// selection.
void EditableText::set_sel_start(int pos) { caret_to(std::clamp(pos, 0, length())); }

void EditableText::set_sel_length(int n) {
    // Limited to the characters after SelStart: with 5 characters and SelStart 3,
    // set_sel_length(10) selects 2, and a negative length selects none.
    assign(m_sel_length, std::clamp(n, 0, length() - m_sel_start), Prop::SelLength);
}

void EditableText::select_all() {
    // SelStart comes first, which ends any selection, so the length that follows is clamped from 0
    // and covers the whole text.
    set_sel_start(0);
    set_sel_length(length());
}

// Counts UTF-8 code points, not bytes, so every position is in characters.
int EditableText::length() const { return detail::utf8_length(m_text); }

// The shared base of the editable kinds; TextBox's table chains its own rows onto this one.
constexpr PropertyTable<Control> detail::kEditableTextProperties{kEditableTextRows, &detail::kControlProperties};

PropertyTable<Control> const& EditableText::properties() const { return detail::kEditableTextProperties; }

// ---- TextBox ----

void TextBox::set_alignment(Align a) { assign(m_align, a, Prop::Alignment); }
void TextBox::set_input_method_off(bool off) { assign(m_input_method_off, off, Prop::IMEMode); }

PropertyTable<Control> const& TextBox::properties() const {
    static constexpr PropertyTable<Control> kTable{kTextBoxRows, &detail::kEditableTextProperties};
    return kTable;
}

// ---- CommandButton ----

void CommandButton::set_caption(std::string text) { assign(m_caption, std::move(text), Prop::Caption); }
void CommandButton::set_face(Face f) { assign(m_face, std::move(f), Prop::Face); }

PropertyTable<Control> const& CommandButton::properties() const {
    static constexpr PropertyTable<Control> kTable{kCommandButtonRows, &detail::kControlProperties};
    return kTable;
}

// ---- OptionButton ----

void OptionButton::set_caption(std::string text) { assign(m_caption, std::move(text), Prop::Caption); }

void OptionButton::set_value(bool on) {
    // The same value runs nothing. Only the turn from off to on runs Click, after the group has
    // been updated.
    if (on == m_value) return;
    set_value_silently(on);
    if (on) detail::fire(*this, on_click);
}

void OptionButton::set_value_silently(bool on) {
    if (on == m_value) return;
    if (on) {
        // One option of a group is on: the others of the same container go off.
        for (Control* other : form().controls()) {
            if (other == this || other->kind() != Kind::OptionButton || other->container() != container()) continue;
            auto& option = static_cast<OptionButton&>(*other);
            option.assign(option.m_value, false, Prop::Value);
        }
        // Counted only on a real turn from off to on, since an unchanged value returned above.
        ++m_times_turned_on;
    }
    assign(m_value, on, Prop::Value);
}

PropertyTable<Control> const& OptionButton::properties() const {
    static constexpr PropertyTable<Control> kTable{kOptionButtonRows, &detail::kControlProperties};
    return kTable;
}

// ---- Frame ----

void Frame::set_caption(std::string text) { assign(m_caption, std::move(text), Prop::Caption); }
void Frame::set_border(bool b) { assign(m_border, b, Prop::BorderStyle); }

PropertyTable<Control> const& Frame::properties() const {
    static constexpr PropertyTable<Control> kTable{kFrameRows, &detail::kControlProperties};
    return kTable;
}

}  // namespace ui
