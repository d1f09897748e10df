/*
 * Shrinks a control's design font in proportion when the shown number has more characters than its
 * designed digits.
 */
#include "ui/number_fit.hpp"

#include <utility>

#include "platform/text.hpp"

namespace ui {

void fit_number(Control& control, std::string_view shown, int digits) {
    Font font = control.design_font();
    auto const length = static_cast<int>(platform::utf8_length(shown));
    // Integer arithmetic: a 12-point font showing five characters in room for four becomes 12 * 4
    // / 5 = 9 points.
    if (length > digits) font.size = font.size * digits / length;
    control.set_font(std::move(font));
}

}  // namespace ui
