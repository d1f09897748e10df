// The base control and the controls that show or take a caption or a text.

#include "ui/controls.hpp"

#include <algorithm>

#include "ui/detail.hpp"
#include "ui/form.hpp"
#include "ui/runtime.hpp"

namespace ui {

using detail::iequals;

namespace {

std::optional<Align> align_from(std::string_view text) {
    int n = 0;
    if (!detail::parse_int(text, n)) return std::nullopt;
    switch (n) {
    case 0: return Align::Left;
    case 1: return Align::Right;
    case 2: return Align::Center;
    default: return std::nullopt;
    }
}

std::string align_text(Align a) {
    return a == Align::Left ? "0" : a == Align::Right ? "1" : "2";
}

}  // namespace

void detail::fire(Control& control, std::function<void()> const& handler) {
    if (!handler) return;
    auto copy = handler;
    control.form().runtime().run_event(copy);
}

// ---- Control ----

Control::Control(Form& form, std::string name, Kind kind, Rect geometry)
    : m_form(form), m_name(std::move(name)), m_kind(kind), m_geometry(geometry) {}

void Control::set_geometry(Rect r) {
    Rect old = m_geometry;
    if (r == old) return;
    m_geometry = r;
    if (r.left != old.left) changed("Left");
    if (r.top != old.top) changed("Top");
    if (r.width != old.width) changed("Width");
    if (r.height != old.height) changed("Height");
}

void Control::set_visible(bool v) {
    if (v == m_visible) return;
    // A control that disappears cannot keep the keyboard.
    if (!v && has_focus()) m_form.runtime().clear_focus();
    m_visible = v;
    changed("Visible");
}

void Control::set_enabled(bool v) {
    if (v == m_enabled) return;
    if (!v && has_focus()) m_form.runtime().clear_focus();
    m_enabled = v;
    changed("Enabled");
}

void Control::set_back_color(Color c) {
    if (c == m_back) return;
    m_back = c;
    changed("BackColor");
}

void Control::set_fore_color(Color c) {
    if (c == m_fore) return;
    m_fore = c;
    changed("ForeColor");
}

void Control::set_font(Font f) {
    Font old = m_font;
    if (f == old) return;
    m_font = std::move(f);
    if (m_font.name != old.name) changed("FontName");
    if (m_font.size != old.size) changed("FontSize");
    if (m_font.bold != old.bold) changed("FontBold");
}

void Control::set_tooltip(std::string t) {
    if (t == m_tooltip) return;
    m_tooltip = std::move(t);
    changed("ToolTipText");
}

bool Control::reachable() const {
    if (!m_visible || !m_enabled) return false;
    // Walk up the frames; the bound guards against a frame that names itself as container.
    std::string const* container = &m_container;
    std::size_t const most_hops = m_form.controls().size();
    for (std::size_t hops = 0; !container->empty() && hops <= most_hops; ++hops) {
        Control const* frame = m_form.find_control(*container);
        if (!frame) break;
        if (!frame->visible() || !frame->enabled()) return false;
        container = &frame->container();
    }
    return m_form.visible() && m_form.runtime().alive(m_form);
}

bool Control::focusable_now() const { return can_focus() && reachable(); }

bool Control::has_focus() const { return m_form.runtime().focused() == this; }

void Control::set_focus() { m_form.runtime().set_focus(*this); }

void Control::changed(std::string_view property) { m_form.control_changed(*this, property); }

std::optional<std::string> Control::property(std::string_view name) const {
    if (iequals(name, "Left")) return std::to_string(m_geometry.left);
    if (iequals(name, "Top")) return std::to_string(m_geometry.top);
    if (iequals(name, "Width")) return std::to_string(m_geometry.width);
    if (iequals(name, "Height")) return std::to_string(m_geometry.height);
    if (iequals(name, "Visible")) return bool_text(m_visible);
    if (iequals(name, "Enabled")) return bool_text(m_enabled);
    if (iequals(name, "BackColor")) return color_text(m_back);
    if (iequals(name, "ForeColor")) return color_text(m_fore);
    if (iequals(name, "ToolTipText")) return m_tooltip;
    if (iequals(name, "TabIndex")) return std::to_string(m_tab_index);
    if (iequals(name, "FontName")) return m_font.name;
    if (iequals(name, "FontSize")) return detail::number_text(m_font.size);
    if (iequals(name, "FontBold")) return bool_text(m_font.bold);
    return std::nullopt;
}

bool Control::set_property(std::string_view name, std::string_view value) {
    int n = 0;
    bool b = false;
    Color c = 0;
    auto integer = [&] { return detail::parse_int(value, n); };
    auto boolean = [&] { return detail::parse_bool(value, b); };
    auto color = [&] { return parse_color(std::string(value), c); };
    if (iequals(name, "Left")) return integer() && (set_left(n), true);
    if (iequals(name, "Top")) return integer() && (set_top(n), true);
    if (iequals(name, "Width")) return integer() && (set_width(n), true);
    if (iequals(name, "Height")) return integer() && (set_height(n), true);
    if (iequals(name, "Visible")) return boolean() && (set_visible(b), true);
    if (iequals(name, "Enabled")) return boolean() && (set_enabled(b), true);
    if (iequals(name, "BackColor")) return color() && (set_back_color(c), true);
    if (iequals(name, "ForeColor")) return color() && (set_fore_color(c), true);
    if (iequals(name, "ToolTipText")) return set_tooltip(std::string(value)), true;
    if (iequals(name, "TabIndex")) return integer() && (set_tab_index(n), true);
    Font f = m_font;
    if (iequals(name, "FontName")) {
        f.name = std::string(value);
        set_font(f);
        return true;
    }
    if (iequals(name, "FontSize")) {
        double size = 0;
        if (!detail::parse_double(value, size) || size <= 0) return false;
        f.size = size;
        set_font(f);
        return true;
    }
    if (iequals(name, "FontBold")) {
        if (!boolean()) return false;
        f.bold = b;
        set_font(f);
        return true;
    }
    return false;
}

// ---- Label ----

void Label::set_caption(std::string text) {
    if (text == m_caption) return;
    m_caption = std::move(text);
    changed("Caption");
}

void Label::set_alignment(Align a) {
    if (a == m_align) return;
    m_align = a;
    changed("Alignment");
}

void Label::set_transparent(bool t) {
    if (t == m_transparent) return;
    m_transparent = t;
    changed("BackStyle");
}

void Label::set_border(bool b) {
    if (b == m_border) return;
    m_border = b;
    changed("BorderStyle");
}

std::optional<std::string> Label::property(std::string_view name) const {
    if (iequals(name, "Caption")) return m_caption;
    if (iequals(name, "Alignment")) return align_text(m_align);
    if (iequals(name, "BackStyle")) return m_transparent ? "0" : "1";
    if (iequals(name, "BorderStyle")) return m_border ? "1" : "0";
    return Control::property(name);
}

bool Label::set_property(std::string_view name, std::string_view value) {
    int n = 0;
    if (iequals(name, "Caption")) return set_caption(std::string(value)), true;
    if (iequals(name, "Alignment")) {
        auto a = align_from(value);
        return a && (set_alignment(*a), true);
    }
    if (iequals(name, "BackStyle"))
        return detail::parse_int(value, n) && (n == 0 || n == 1) && (set_transparent(n == 0), true);
    if (iequals(name, "BorderStyle"))
        return detail::parse_int(value, n) && (n == 0 || n == 1) && (set_border(n == 1), true);
    return Control::set_property(name, value);
}

// ---- EditableText ----

void EditableText::set_text(std::string text) {
    if (text == m_text) return;
    m_text = std::move(text);
    bool caret_moved = m_sel_start != 0;
    m_sel_start = 0;
    changed("Text");
    if (caret_moved) changed("SelStart");
    detail::fire(*this, on_change);
}

void EditableText::replace_text_silently(std::string text) {
    if (text == m_text) return;
    m_text = std::move(text);
    m_sel_start = 0;
    changed("Text");
    changed("SelStart");
}

void EditableText::set_sel_start(int pos) {
    pos = std::clamp(pos, 0, length());
    if (pos == m_sel_start) return;
    m_sel_start = pos;
    changed("SelStart");
}

int EditableText::length() const { return detail::utf8_length(m_text); }

std::optional<std::string> EditableText::property(std::string_view name) const {
    if (iequals(name, "Text")) return m_text;
    if (iequals(name, "SelStart")) return std::to_string(m_sel_start);
    if (iequals(name, "MaxLength")) return std::to_string(m_max_length);
    return Control::property(name);
}

bool EditableText::set_property(std::string_view name, std::string_view value) {
    int n = 0;
    if (iequals(name, "Text")) return set_text(std::string(value)), true;
    if (iequals(name, "SelStart")) return detail::parse_int(value, n) && (set_sel_start(n), true);
    if (iequals(name, "MaxLength")) return detail::parse_int(value, n) && n >= 0 && (set_max_length(n), true);
    return Control::set_property(name, value);
}

// ---- TextBox ----

void TextBox::set_alignment(Align a) {
    if (a == m_align) return;
    m_align = a;
    changed("Alignment");
}

std::optional<std::string> TextBox::property(std::string_view name) const {
    if (iequals(name, "Alignment")) return align_text(m_align);
    return EditableText::property(name);
}

bool TextBox::set_property(std::string_view name, std::string_view value) {
    if (iequals(name, "Alignment")) {
        auto a = align_from(value);
        return a && (set_alignment(*a), true);
    }
    return EditableText::set_property(name, value);
}

// ---- CommandButton ----

void CommandButton::set_caption(std::string text) {
    if (text == m_caption) return;
    m_caption = std::move(text);
    changed("Caption");
}

void CommandButton::set_face(Face f) {
    if (m_face && *m_face == f) return;
    m_face = std::move(f);
    changed("Face");
}

std::optional<std::string> CommandButton::property(std::string_view name) const {
    if (iequals(name, "Caption")) return m_caption.empty() && m_face ? m_face->word : m_caption;
    return Control::property(name);
}

bool CommandButton::set_property(std::string_view name, std::string_view value) {
    if (iequals(name, "Caption")) return set_caption(std::string(value)), true;
    return Control::set_property(name, value);
}

// ---- OptionButton ----

void OptionButton::set_caption(std::string text) {
    if (text == m_caption) return;
    m_caption = std::move(text);
    changed("Caption");
}

void OptionButton::set_value(bool on) {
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
            if (option.m_value) {
                option.m_value = false;
                option.changed("Value");
            }
        }
    }
    m_value = on;
    changed("Value");
}

std::optional<std::string> OptionButton::property(std::string_view name) const {
    if (iequals(name, "Caption")) return m_caption;
    if (iequals(name, "Value")) return bool_text(m_value);
    return Control::property(name);
}

bool OptionButton::set_property(std::string_view name, std::string_view value) {
    bool b = false;
    if (iequals(name, "Caption")) return set_caption(std::string(value)), true;
    if (iequals(name, "Value")) return detail::parse_bool(value, b) && (set_value(b), true);
    return Control::set_property(name, value);
}

// ---- Frame ----

void Frame::set_caption(std::string text) {
    if (text == m_caption) return;
    m_caption = std::move(text);
    changed("Caption");
}

void Frame::set_border(bool b) {
    if (b == m_border) return;
    m_border = b;
    changed("BorderStyle");
}

std::optional<std::string> Frame::property(std::string_view name) const {
    if (iequals(name, "Caption")) return m_caption;
    return Control::property(name);
}

bool Frame::set_property(std::string_view name, std::string_view value) {
    if (iequals(name, "Caption")) return set_caption(std::string(value)), true;
    return Control::set_property(name, value);
}

}  // namespace ui
