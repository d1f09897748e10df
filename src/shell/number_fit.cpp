/*
 * Scales a control's design font down by digits over length when the shown text is longer than its
 * digit count.
 */
#include "shell/number_fit.hpp"

#include <utility>

#include "platform/text.hpp"

namespace shell {

void fit_number(ui::Control& control, std::string_view shown, ui::FontRow design, int digits) {
    ui::Font font = design.font();
    auto const length = static_cast<int>(platform::utf8_length(shown));
    // Example: size 12, 3 digits, 6 characters gives size 6.
    if (length > digits) font.size = font.size * digits / length;
    control.set_font(std::move(font));
}

}  // namespace shell
