#pragma once
// The text forms and the value of a text, as every window uses them.

#include <cstdint>
#include <string>
#include <string_view>

namespace shell {

// The number a text begins with: leading blanks skipped, an optional sign, digits and one
// decimal point, taken up to the first character that cannot belong to the number. A text
// that does not begin with a number gives 0.
double text_number(std::string_view text);

// text_number rounded to the nearest whole number, a half to the even neighbour.
std::int64_t text_value(std::string_view text);

// Round to nearest, half to even.
std::int64_t round_half_even(double v);

// A wide value stored into a 16-bit value: clamped to -32768..32767.
std::int16_t clamp16(std::int64_t v);

std::string format_2(std::int64_t n);       // "0#":   7 -> "07", 0 -> "00", -7 -> "-07"
std::string format_4(std::int64_t n);       // "000#": 12 -> "0012", 0 -> "0000"
std::string count_form(std::int64_t n);     // 12 -> " 12", 0 -> " 0", -3 -> "-3"

// "mm-dd-yyyy hh:mm:ss" and "yyyy/mm/dd".
struct Stamp {
    int year, month, day, hour, minute, second;
};
std::string entry_stamp(Stamp const& s);
std::string name_date(Stamp const& s);

// Blanks removed from both ends (Trim).
std::string_view trim_blanks(std::string_view text);

}  // namespace shell
