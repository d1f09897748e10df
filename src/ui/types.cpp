#include "ui/types.hpp"

#include <cctype>
#include <cstdio>

#include "ui/detail.hpp"

#include "platform/number.hpp"
#include "platform/text.hpp"

namespace ui {
namespace {

// Stores a number that was read; false when there is none.
template <class Number>
bool store(std::optional<Number> const& value, Number& out) {
    if (value) out = *value;
    return value.has_value();
}

// A property value may carry a '+' of its own before the digits.
std::string_view without_plus(std::string_view text) {
    return text.starts_with('+') && !text.substr(1).starts_with('-') ? text.substr(1) : text;
}

}  // namespace

std::string color_text(Color c) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "&H%08X", static_cast<unsigned>(c));
    return buffer;
}

bool parse_color(std::string const& text, Color& out) {
    std::string_view s = text;
    int base = 10;
    if (s.size() >= 2 && s[0] == '&' && (s[1] == 'H' || s[1] == 'h')) {
        s.remove_prefix(2);
        // A trailing '&' marks a long literal in the hexadecimal notation.
        if (!s.empty() && s.back() == '&') s.remove_suffix(1);
        base = 16;
    }
    return store(platform::parse_number<Color>(s, base), out);
}

namespace detail {

// The characters are counted as the platform reads UTF-8, which keeps a broken byte as a
// character of its own, so the caret arithmetic and the text agree byte for byte.
int utf8_length(std::string_view text) { return static_cast<int>(platform::utf8_length(text)); }

std::size_t utf8_offset(std::string_view text, int index) {
    return platform::utf8_offset(text, static_cast<std::size_t>(std::max(index, 0)));
}

bool iequals(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
    return true;
}

bool parse_int(std::string_view text, int& out) {
    return store(platform::parse_number<int>(without_plus(text)), out);
}

bool parse_bool(std::string_view text, bool& out) {
    if (iequals(text, "True")) {
        out = true;
        return true;
    }
    if (iequals(text, "False")) {
        out = false;
        return true;
    }
    int number = 0;
    if (!parse_int(text, number)) return false;
    out = number != 0;
    return true;
}

bool parse_double(std::string_view text, double& out) {
    return store(platform::parse_number<double>(without_plus(text)), out);
}

int list_item_index(std::string_view name) {
    if (name.size() < 7 || !iequals(name.substr(0, 5), "List(") || name.back() != ')') return -1;
    int index = 0;
    if (!parse_int(name.substr(5, name.size() - 6), index) || index < 0) return -1;
    return index;
}

std::string number_text(double value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", value);
    return buffer;
}

int text_line_height(Font const& font) {
    double twips = font.size * 20;
    int pixels = static_cast<int>(twips / kTwipsPerPixel + 0.5);
    return (pixels < 1 ? 1 : pixels) * kTwipsPerPixel;
}

}  // namespace detail
}  // namespace ui
