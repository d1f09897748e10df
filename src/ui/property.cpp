/*
 * Maps each Prop to its property name and compares names without regard to letter case, which is
 * how find_property matches a name.
 */
#include "ui/property.hpp"

#include <array>

#include "ui/detail.hpp"

namespace ui {

namespace {

// In the order of Prop.
constexpr std::array<std::string_view, static_cast<std::size_t>(Prop::Busy) + 1> kNames = {
    "Left", "Top", "Width", "Height", "ScaleWidth", "ScaleHeight",
    "Visible", "Enabled", "BackColor", "ForeColor", "FontName", "FontSize", "FontBold", "ToolTipText", "TabIndex", "Tag",
    "Caption", "Alignment", "BackStyle", "BorderStyle", "Face",
    "Text", "SelStart", "SelLength", "MaxLength", "IMEMode",
    "List", "ListIndex", "ListCount", "TopIndex",
    "Picture", "Lines", "LineColors", "LineTops", "CurrentX", "CurrentY",
    "Min", "Max", "Value", "SmallChange", "LargeChange",
    "X1", "Y1", "X2", "Y2", "BorderColor",
    "Interval",
    "LocationName", "LocationURL", "Busy",
};
// The array has one slot per Prop, and any slot without a listed name is left empty, so a missing
// name leaves the last entry empty and fails the build.
static_assert(!kNames.back().empty(), "every property has its name");

}  // namespace

// Indexes by the enum's value, so kNames must keep Prop's order.
std::string_view prop_name(Prop p) { return kNames[static_cast<std::size_t>(p)]; }

bool detail::is_named(Prop p, std::string_view name) { return iequals(prop_name(p), name); }

}  // namespace ui
