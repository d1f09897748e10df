#pragma once
// Small helpers shared by the window layer's sources: UTF-8 caret arithmetic and the
// parsing of property values. Not part of the layer's interface.

#include <functional>
#include <string>
#include <string_view>

#include "ui/property.hpp"
#include "ui/types.hpp"

namespace ui {
class Control;
}

namespace ui::detail {

// The property tables that other kinds build on.
extern PropertyTable<Control> const kControlProperties;
extern PropertyTable<Control> const kEditableTextProperties;

// Runs a handler of `control` as window code through its runtime. It runs a copy, so a
// handler that replaces itself does not pull the code from under its own feet.
void fire(Control& control, std::function<void()> const& handler);

// Number of code points in a UTF-8 text.
int utf8_length(std::string_view text);
// Byte offset of code point `index` (clamped to the text).
std::size_t utf8_offset(std::string_view text, int index);

bool iequals(std::string_view a, std::string_view b);
bool parse_int(std::string_view text, int& out);
// "True"/"False" in any letter case, or a number (0 is false).
bool parse_bool(std::string_view text, bool& out);
bool parse_double(std::string_view text, double& out);
std::string number_text(double value);

// Height of one text line in twips at a font: its em size in whole pixels. The Japanese fonts the
// windows name carry no leading, so a 9.75 point list shows a line every 13 pixels (195 twips):
// a list 2010 twips high shows ten lines, one 8445 twips high all 43 numbers of a game.
int text_line_height(Font const& font);

}  // namespace ui::detail
