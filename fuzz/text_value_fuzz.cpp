// The value of a text and the number forms built on it: any text has a value, and the forms
// print any value.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz_check.hpp"
#include "shell/text_format.hpp"

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size) {
    std::string_view const text(reinterpret_cast<char const*>(data), size);
    double const number = shell::text_number(text);
    fuzz_support::check(!std::isnan(number), "a number is never NaN");
    std::int64_t const value = shell::text_value(text);
    fuzz_support::check(value == shell::round_half_even(number), "the value is the rounded number");
    // Up to 2^53 every whole number is exact in a double, so the forms must read back exactly.
    bool const exact = std::isfinite(number) && std::fabs(number) < 9.0e15;
    if (exact)
        fuzz_support::check(std::fabs(static_cast<double>(value) - number) <= 0.5, "rounding moves at most a half");

    std::int16_t const small = shell::clamp16(value);
    fuzz_support::check(small == value || (value > 32767 && small == 32767) || (value < -32768 && small == -32768),
                        "clamping keeps what fits and stops at the ends");
    fuzz_support::check(!shell::format_2(value).empty() && !shell::format_4(value).empty(), "the forms print");
    if (exact) fuzz_support::check(shell::text_value(shell::count_form(value)) == value, "the count form reads back");
    fuzz_support::check(shell::text_value(shell::format_4(small)) == small, "the four-digit form reads back");
    std::string_view const trimmed = shell::trim_blanks(text);
    fuzz_support::check(trimmed.empty() || (trimmed.front() != ' ' && trimmed.back() != ' '), "trim removes blanks");
    return 0;
}
