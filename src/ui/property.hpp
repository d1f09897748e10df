#pragma once
// Properties by their names in the forms model. A change notification carries the property that changed,
// so that a listener updates only that; and every kind of control (and the window) has one
// table of the properties code can read and write by name, which the scenario runner uses.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace ui {

enum class Prop {
    Left, Top, Width, Height, ScaleWidth, ScaleHeight,
    Visible, Enabled, BackColor, ForeColor, FontName, FontSize, FontBold, ToolTipText, TabIndex, Tag,
    Caption, Alignment, BackStyle, BorderStyle, Face,
    Text, SelStart, SelLength, MaxLength, IMEMode,
    List, ListIndex, ListCount, TopIndex,
    Picture, Lines, LineColors, LineTops, CurrentX, CurrentY,
    Min, Max, Value, SmallChange, LargeChange,
    X1, Y1, X2, Y2, BorderColor,
    Interval,
    LocationName, LocationURL, Busy,
};

std::string_view prop_name(Prop p);

// Stores `value` into `field`; answers whether it differed, that is, whether to tell the view.
template <class T, class U>
bool store(T& field, U&& value) {
    if (field == value) return false;
    field = std::forward<U>(value);
    return true;
}

// One property of an `Owner` (a control or a window): how it reads as text and how a text is
// parsed and written (null for a property that cannot be written).
template <class Owner>
struct PropertyRow {
    Prop prop;
    std::string (*read)(Owner const&);
    bool (*write)(Owner&, std::string_view);
};

// The properties of one kind: its own rows, then those of the kind it builds on.
template <class Owner>
struct PropertyTable {
    std::span<PropertyRow<Owner> const> rows;
    PropertyTable const* base = nullptr;
    // The line N of a kind that holds lines, read as "List(N)".
    std::string (*line)(Owner const&, int) = nullptr;
};

namespace detail {
bool is_named(Prop p, std::string_view name);  // the name in any letter case
// The N of "List(N)", or -1 when the name is not of that form.
int list_item_index(std::string_view name);
}  // namespace detail

// The row of a property name in any letter case; null for a name the table does not have.
template <class Owner>
PropertyRow<Owner> const* find_property(PropertyTable<Owner> const& table, std::string_view name) {
    for (auto const* t = &table; t; t = t->base)
        for (auto const& row : t->rows)
            if (detail::is_named(row.prop, name)) return &row;
    return nullptr;
}

// The value of a property by name; nullopt for a name the table does not have.
template <class Owner>
std::optional<std::string> read_property(PropertyTable<Owner> const& table, Owner const& owner,
                                         std::string_view name) {
    if (auto const* row = find_property(table, name)) return row->read(owner);
    for (auto const* t = &table; t; t = t->base)
        if (int const i = t->line ? detail::list_item_index(name) : -1; i >= 0) return t->line(owner, i);
    return std::nullopt;
}

// Writes a property by name as code would; false for a name the table does not have, a
// property that cannot be written or a value that does not parse.
template <class Owner>
bool write_property(PropertyTable<Owner> const& table, Owner& owner, std::string_view name, std::string_view value) {
    auto const* row = find_property(table, name);
    return row && row->write && row->write(owner, value);
}

}  // namespace ui
