#pragma once
// A number in a control made for a given count of digits. Draw numbers show as "000#" (12 as
// 0012), four digits up to draw 9999, but the history keeps draws up to 32767; a search's hit
// count shows as "00#" and passes 999 on a long history. The longer number does not show
// whole in the room its control's design font leaves for the designed digits, so the control
// shows it in that font made smaller in proportion (five digits at four fifths of the size take
// the width of four), and every number within the designed digits in its design font: nothing
// changes for the numbers the design was made for.

#include <string_view>

#include "ui/controls.hpp"

namespace ui {

// The digits of a draw number's control: "000#".
inline constexpr int kDrawNumberDigits = 4;

// Gives the control the font it shows `shown` in, from its design font and the digits it is
// made for. A window calls it on its own control whenever the control's text changes: a text
// box from its Change handler, which runs for typing and for every write from code; a label
// where the window writes its number.
void fit_number(Control& control, std::string_view shown, int digits = kDrawNumberDigits);

}  // namespace ui
