// The controls that hold lists or printed lines: list box, combo box, picture box.

#include <algorithm>

#include "ui/controls.hpp"
#include "ui/detail.hpp"

namespace ui {

using detail::iequals;

namespace {

std::string const& item_or_empty(std::vector<std::string> const& items, int i) {
    static std::string const empty;
    return i >= 0 && i < static_cast<int>(items.size()) ? items[static_cast<std::size_t>(i)] : empty;
}

}  // namespace

// ---- ListBox ----

void ListBox::add_item(std::string text) {
    m_items.push_back(std::move(text));
    changed("List");
}

void ListBox::clear() {
    if (m_items.empty() && m_list_index == -1 && m_top_index == 0) return;
    m_items.clear();
    m_list_index = -1;
    m_top_index = 0;
    changed("List");
    changed("ListIndex");
    changed("TopIndex");
}

std::string const& ListBox::list(int i) const { return item_or_empty(m_items, i); }

// ListIndex := i on a list of `count` lines: -1 clears the selection, a line selects it, any
// other value changes nothing. Answers false for such a value.
bool Control::select_line(int& index, int i, int count) {
    if (i != -1 && (i < 0 || i >= count)) return false;
    if (i != index) {
        index = i;
        changed("ListIndex");
    }
    return true;
}

void ListBox::set_list_index(int i) {
    if (!select_line(m_list_index, i, list_count())) return;
    if (i == -1) return;
    int lines = visible_lines();
    if (i < m_top_index)
        set_top_index(i);
    else if (i >= m_top_index + lines)
        set_top_index(i - lines + 1);
}

void ListBox::set_top_index(int i) {
    // The list cannot scroll past the point where its last line sits at the bottom.
    i = std::clamp(i, 0, std::max(0, list_count() - visible_lines()));
    if (i == m_top_index) return;
    m_top_index = i;
    changed("TopIndex");
}

int ListBox::visible_lines() const { return std::max(1, geometry().height / detail::text_line_height(font())); }

std::optional<std::string> ListBox::property(std::string_view name) const {
    if (iequals(name, "ListIndex")) return std::to_string(m_list_index);
    if (iequals(name, "ListCount")) return std::to_string(list_count());
    if (iequals(name, "TopIndex")) return std::to_string(m_top_index);
    if (int i = detail::list_item_index(name); i >= 0) return list(i);
    return Control::property(name);
}

bool ListBox::set_property(std::string_view name, std::string_view value) {
    int n = 0;
    if (iequals(name, "ListIndex")) return detail::parse_int(value, n) && (set_list_index(n), true);
    if (iequals(name, "TopIndex")) return detail::parse_int(value, n) && (set_top_index(n), true);
    return Control::set_property(name, value);
}

// ---- ComboBox ----

void ComboBox::add_item(std::string text) {
    m_items.push_back(std::move(text));
    changed("List");
}

void ComboBox::clear() {
    if (m_items.empty() && m_list_index == -1) return;
    m_items.clear();
    m_list_index = -1;
    changed("List");
    changed("ListIndex");
}

void ComboBox::set_list_index(int i) {
    if (!select_line(m_list_index, i, list_count())) return;
    if (i == -1) return;
    replace_text_silently(m_items[static_cast<std::size_t>(i)]);
}

std::optional<std::string> ComboBox::property(std::string_view name) const {
    if (iequals(name, "ListIndex")) return std::to_string(m_list_index);
    if (iequals(name, "ListCount")) return std::to_string(list_count());
    if (int i = detail::list_item_index(name); i >= 0) return item_or_empty(m_items, i);
    return EditableText::property(name);
}

bool ComboBox::set_property(std::string_view name, std::string_view value) {
    int n = 0;
    if (iequals(name, "ListIndex")) return detail::parse_int(value, n) && (set_list_index(n), true);
    return EditableText::set_property(name, value);
}

// ---- PictureBox ----

void PictureBox::set_picture(std::string name) {
    if (name == m_picture) return;
    m_picture = std::move(name);
    changed("Picture");
}

void PictureBox::set_border(bool b) {
    if (b == m_border) return;
    m_border = b;
    changed("BorderStyle");
}

void PictureBox::cls() {
    m_current_x = 0;
    m_current_y = 0;
    if (m_lines.empty()) return;
    m_lines.clear();
    changed("Lines");
}

void PictureBox::print(std::string text) {
    m_lines.push_back({std::move(text), fore_color(), m_current_x, m_current_y});
    m_current_x = 0;
    m_current_y += line_height();
    changed("Lines");
}

int PictureBox::line_height() const { return detail::text_line_height(font()); }

std::optional<std::string> PictureBox::property(std::string_view name) const {
    // The printed lines answer on one line each, so that a scenario can compare them.
    auto joined = [&](std::string_view separator, auto part) {
        std::string out;
        for (std::size_t i = 0; i < m_lines.size(); ++i) {
            if (i > 0) out += separator;
            out += part(m_lines[i]);
        }
        return out;
    };
    if (iequals(name, "Picture")) return m_picture;
    if (iequals(name, "Lines")) return joined(" | ", [](PrintedLine const& l) { return l.text; });
    if (iequals(name, "LineColors")) return joined(" ", [](PrintedLine const& l) { return color_text(l.color); });
    if (iequals(name, "LineTops")) return joined(" ", [](PrintedLine const& l) { return std::to_string(l.y); });
    if (iequals(name, "CurrentX")) return std::to_string(m_current_x);
    if (iequals(name, "CurrentY")) return std::to_string(m_current_y);
    return Control::property(name);
}

bool PictureBox::set_property(std::string_view name, std::string_view value) {
    int n = 0;
    if (iequals(name, "Picture")) return set_picture(std::string(value)), true;
    if (iequals(name, "CurrentX")) return detail::parse_int(value, n) && (set_current_x(n), true);
    if (iequals(name, "CurrentY")) return detail::parse_int(value, n) && (set_current_y(n), true);
    return Control::set_property(name, value);
}

}  // namespace ui
