// The controls that hold lists or printed lines: list box, combo box, picture box.

#include <algorithm>

#include "ui/controls.hpp"
#include "ui/detail.hpp"
#include "ui/property_rows.hpp"

namespace ui {

namespace {

using namespace rows;

// Gives a property table the lines of a list control as a plain function; the cast assumes the
// table is used only for controls of kind C, as each instantiation below is.
template <class C>
std::string line_of(Control const& c, int i) {
    return static_cast<C const&>(c).list(i);
}

// ListCount has a reader only, so a write to it finds no setter; ListIndex and TopIndex writes go
// through setters that check and limit the value.
constexpr PropertyRow<Control> kListBoxRows[] = {
    property<Integer, &ListBox::list_index, &ListBox::set_list_index>(Prop::ListIndex),
    property<Integer, &ListBox::list_count>(Prop::ListCount),
    property<Integer, &ListBox::top_index, &ListBox::set_top_index>(Prop::TopIndex),
};

constexpr PropertyRow<Control> kComboBoxRows[] = {
    property<Integer, &ComboBox::list_index, &ComboBox::set_list_index>(Prop::ListIndex),
    property<Integer, &ComboBox::list_count>(Prop::ListCount),
};

// The printed lines answer on one line each, so that a scenario can compare them.
template <class Part>
std::string joined(Control const& c, std::string_view separator, Part part) {
    // The cast holds only because joined is used just by the picture box rows below.
    auto const& lines = static_cast<PictureBox const&>(c).lines();
    std::string out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The separator goes between lines only: lines "a" and "b" give "a | b" for Lines, one
        // line gives its text alone, and no lines give an empty string.
        if (i > 0) out += separator;
        out += part(lines[i]);
    }
    return out;
}

// The three line rows have a null writer, so they can be read but not set; a picture with lines
// printed at y 0 and 195 answers LineTops as "0 195".
constexpr PropertyRow<Control> kPictureBoxRows[] = {
    property<Text, &PictureBox::picture, &PictureBox::set_picture>(Prop::Picture),
    {Prop::Lines, [](Control const& c) { return joined(c, " | ", [](PictureBox::PrintedLine const& l) { return l.text; }); },
     nullptr},
    {Prop::LineColors,
     [](Control const& c) { return joined(c, " ", [](PictureBox::PrintedLine const& l) { return color_text(l.color); }); },
     nullptr},
    {Prop::LineTops,
     [](Control const& c) { return joined(c, " ", [](PictureBox::PrintedLine const& l) { return std::to_string(l.y); }); },
     nullptr},
    property<Integer, &PictureBox::current_x, &PictureBox::set_current_x>(Prop::CurrentX),
    property<Integer, &PictureBox::current_y, &PictureBox::set_current_y>(Prop::CurrentY),
};

}  // namespace

// ---- ListBox ----

std::string ListLines::line(int i) const {
    // An index outside the list answers an empty text instead of failing.
    if (i < 0 || i >= count()) return {};
    if (i < m_made_count) return m_make(i);
    return m_stored[static_cast<std::size_t>(i - m_made_count)];
}

ListBox::ListBox(Form& form, std::string name, Rect geometry)
    : Control(form, std::move(name), Kind::ListBox, geometry), m_lines(std::make_shared<ListLines>()) {}

// Adding keeps the selection and the scroll position; only List is reported.
void ListBox::add_item(std::string text) {
    m_lines->add(std::move(text));
    changed(Prop::List);
}

void ListBox::clear() {
    // Already empty, unselected and at the top: nothing is replaced, counted or reported.
    if (list_count() == 0 && m_list_index == -1 && m_top_index == 0) return;
    replace_lines(std::make_shared<ListLines>());
}

void ListBox::set_items(std::vector<std::string> items) {
    // Routes an empty list through clear so that an already empty box reports nothing.
    if (items.empty()) {
        clear();
        return;
    }
    replace_lines(std::make_shared<ListLines>(std::move(items)));
}

void ListBox::set_lines(int count, ListLines::LineFunction line) {
    // A non-positive count or an empty function also means an empty list.
    if (count <= 0 || !line) {
        clear();
        return;
    }
    replace_lines(std::make_shared<ListLines>(count, std::move(line)));
}

// Every bulk change lands here: the box drops its ListLines for a fresh one rather than editing
// it, counts the replacement and reports all three properties even if the selection and top were
// already -1 and 0.
void ListBox::replace_lines(std::shared_ptr<ListLines> lines) {
    m_lines = std::move(lines);
    ++m_clears;
    m_list_index = -1;
    m_top_index = 0;
    changed(Prop::List);
    changed(Prop::ListIndex);
    changed(Prop::TopIndex);
}

std::vector<std::string> ListBox::items() const {
    std::vector<std::string> all;
    all.reserve(static_cast<std::size_t>(list_count()));
    // Goes through list(i), so function-made lines are produced as text too.
    for (int i = 0; i < list_count(); ++i) all.push_back(list(i));
    return all;
}

// ListIndex := i on a list of `count` lines: -1 clears the selection, a line selects it, any
// other value changes nothing. Answers false for such a value.
bool Control::select_line(int& index, int i, int count) {
    // On an empty list only -1 passes, since no i satisfies 0 <= i < 0.
    if (i != -1 && (i < 0 || i >= count)) return false;
    assign(index, i, Prop::ListIndex);
    return true;
}

void ListBox::set_list_index(int i) {
    // A rejected index leaves both the selection and the scroll position as they were.
    if (!select_line(m_list_index, i, list_count())) return;
    if (i == -1) return;
    // Scrolls just enough to show the selection: with 10 visible lines and top 0, selecting 15
    // sets top 6 so that 15 is the bottom line; a line above the top becomes the top.
    int lines = visible_lines();
    if (i < m_top_index)
        set_top_index(i);
    else if (i >= m_top_index + lines)
        set_top_index(i - lines + 1);
}

void ListBox::set_top_index(int i) {
    // The list cannot scroll past the point where its last line sits at the bottom.
    i = std::clamp(i, 0, std::max(0, list_count() - visible_lines()));
    // With 43 lines and 10 visible the top stops at 33; a list no longer than its window always
    // has top 0.
    assign(m_top_index, i, Prop::TopIndex);
}

// A box lower than one text line still counts one visible line, e.g. 100 twips high with 195-twip
// lines gives 0, raised to 1.
int ListBox::visible_lines() const { return std::max(1, geometry().height / line_height()); }

int ListBox::line_height() const { return detail::text_line_height(font()); }

PropertyTable<Control> const& ListBox::properties() const {
    // List box rows come first, then the common control table; line_of<ListBox> supplies the
    // lines.
    static constexpr PropertyTable<Control> kTable{kListBoxRows, &detail::kControlProperties, line_of<ListBox>};
    return kTable;
}

// ---- ComboBox ----

void ComboBox::add_item(std::string text) {
    // Adding keeps the selection and reports List only.
    m_items.push_back(std::move(text));
    changed(Prop::List);
}

void ComboBox::clear() {
    // Nothing is reported when the list is already empty and unselected.
    if (m_items.empty() && m_list_index == -1) return;
    m_items.clear();
    m_list_index = -1;
    changed(Prop::List);
    changed(Prop::ListIndex);
}

void ComboBox::set_list_index(int i) {
    if (!select_line(m_list_index, i, list_count())) return;
    if (i == -1) return;
    // Selecting a line copies its text into the box's editable text; select_line has already
    // checked that i is a line of the list.
    replace_text_silently(m_items[static_cast<std::size_t>(i)]);
}

PropertyTable<Control> const& ComboBox::properties() const {
    // Combo rows extend the editable text table, not the plain control table.
    static constexpr PropertyTable<Control> kTable{kComboBoxRows, &detail::kEditableTextProperties, line_of<ComboBox>};
    return kTable;
}

// ---- PictureBox ----

void PictureBox::set_picture(std::string name) { assign(m_picture, std::move(name), Prop::Picture); }
// The border is reported as BorderStyle.
void PictureBox::set_border(bool b) { assign(m_border, b, Prop::BorderStyle); }

void PictureBox::cls() {
    // The print position goes back to the top left even with no lines to clear, but Lines is
    // reported only when lines were removed.
    m_current_x = 0;
    m_current_y = 0;
    if (m_lines.empty()) return;
    m_lines.clear();
    changed(Prop::Lines);
}

void PictureBox::print(std::string text) {
    // Each line keeps the fore colour and position current when it was printed, so a later colour
    // change leaves earlier lines as they are.
    m_lines.push_back({std::move(text), fore_color(), m_current_x, m_current_y});
    m_current_x = 0;
    // The next print starts at the left edge one text line lower: from y 0 with 195-twip lines it
    // lands at y 195.
    m_current_y += line_height();
    changed(Prop::Lines);
}

int PictureBox::line_height() const { return detail::text_line_height(font()); }

PropertyTable<Control> const& PictureBox::properties() const {
    // No line function is passed: a picture box offers no list lines.
    static constexpr PropertyTable<Control> kTable{kPictureBoxRows, &detail::kControlProperties};
    return kTable;
}

}  // namespace ui
