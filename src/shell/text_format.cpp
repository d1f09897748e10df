#include "shell/text_format.hpp"

#include <cmath>
#include <cstdio>
#include <limits>

namespace shell {

double text_number(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // The first fifteen digits are gathered in an integer: below 2^53 every step of the double
    // arithmetic below is exact, so the value is the same, and most texts end here.
    std::uint64_t whole = 0;
    std::size_t const first = i;
    for (; i < text.size() && i - first < 15 && text[i] >= '0' && text[i] <= '9'; ++i)
        whole = whole * 10 + static_cast<std::uint64_t>(text[i] - '0');
    double value = static_cast<double>(whole);
    bool any_digit = i > first;
    bool seen_point = false;
    double scale = 1;
    for (; i < text.size(); ++i) {
        char c = text[i];
        if (c >= '0' && c <= '9') {
            any_digit = true;
            if (seen_point) {
                scale /= 10;
                value += (c - '0') * scale;
            } else {
                value = value * 10 + (c - '0');
            }
        } else if (c == '.' && !seen_point) {
            seen_point = true;
        } else {
            break;
        }
    }
    if (!any_digit) return 0;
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
std::string padded(std::int64_t n, int width) {
    char buf[32];
    if (n < 0)
        std::snprintf(buf, sizeof buf, "-%0*lld", width, static_cast<long long>(-n));
    else
        std::snprintf(buf, sizeof buf, "%0*lld", width, static_cast<long long>(n));
    return buf;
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
