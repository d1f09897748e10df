#include "shell/text_format.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace shell {

double text_number(std::string_view text) {
    std::size_t start = std::min(text.find_first_not_of(" \t"), text.size());
    bool const negative = start < text.size() && text[start] == '-';
    if (start < text.size() && (text[start] == '+' || text[start] == '-')) ++start;
    std::size_t end = start;
    bool seen_point = false;
    for (; end < text.size(); ++end) {
        if (text[end] == '.' && !seen_point)
            seen_point = true;
        else if (text[end] < '0' || text[end] > '9')
            break;
    }
    std::string_view const number = text.substr(start, end - start);
    if (number.find_first_of("0123456789") == std::string_view::npos) return 0;
    double value = 0;
    if (std::from_chars(number.data(), number.data() + number.size(), value, std::chars_format::fixed).ec ==
        std::errc::result_out_of_range) {
        // More digits than a double holds: too large when a digit before the point is not 0,
        // else too small.
        bool const large = number.substr(0, number.find('.')).find_first_not_of('0') != std::string_view::npos;
        value = large ? HUGE_VAL : 0.0;
    }
    return negative ? -value : value;
}

std::int64_t round_half_even(double v) {
    if (!std::isfinite(v)) return 0;
    constexpr double kLimit = 9.0e18;
    if (v > kLimit) return static_cast<std::int64_t>(kLimit);
    if (v < -kLimit) return -static_cast<std::int64_t>(kLimit);
    double r = std::nearbyint(v);  // the default rounding mode: to nearest, ties to even
    return static_cast<std::int64_t>(r);
}

std::int64_t text_value(std::string_view text) { return round_half_even(text_number(text)); }

std::int16_t clamp16(std::int64_t v) {
    if (v > std::numeric_limits<std::int16_t>::max()) return std::numeric_limits<std::int16_t>::max();
    if (v < std::numeric_limits<std::int16_t>::min()) return std::numeric_limits<std::int16_t>::min();
    return static_cast<std::int16_t>(v);
}

namespace {
// Digits without the formatting machinery of the C library: the history list prints four
// numbers a line for up to 32,767 lines at once. The magnitude is taken unsigned, so that the
// lowest value has one too.
std::string padded(std::int64_t n, int width) {
    std::uint64_t const magnitude = n < 0 ? 0 - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
    char digits[24];
    char* const end = std::to_chars(digits, digits + sizeof digits, magnitude).ptr;
    auto const length = static_cast<std::size_t>(end - digits);
    auto const padding = static_cast<std::size_t>(width) > length ? static_cast<std::size_t>(width) - length : 0;
    std::string text;
    text.reserve(1 + padding + length);
    if (n < 0) text += '-';
    text.append(padding, '0');
    text.append(digits, length);
    return text;
}
std::string two(int v) { return padded(v, 2); }
}  // namespace

std::string format_2(std::int64_t n) { return padded(n, 2); }
std::string format_4(std::int64_t n) { return padded(n, 4); }

std::string count_form(std::int64_t n) {
    return n < 0 ? std::to_string(n) : " " + std::to_string(n);
}

std::string entry_stamp(Stamp const& s) {
    return two(s.month) + "-" + two(s.day) + "-" + padded(s.year, 4) + " " + two(s.hour) + ":" +
           two(s.minute) + ":" + two(s.second);
}

std::string name_date(Stamp const& s) {
    return padded(s.year, 4) + "/" + two(s.month) + "/" + two(s.day);
}

std::string_view trim_blanks(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

}  // namespace shell
