#include "ui/types.hpp"

#include <cctype>
#include <cstdio>
#include <cstdlib>

#include "ui/detail.hpp"

#include "platform/text.hpp"

namespace ui {

std::string color_text(Color c) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "&H%08X", static_cast<unsigned>(c));
    return buffer;
}

bool parse_color(std::string const& text, Color& out) {
    std::string_view s = text;
    if (s.size() >= 2 && s[0] == '&' && (s[1] == 'H' || s[1] == 'h')) {
        s.remove_prefix(2);
        // A trailing '&' marks a long literal in the classic notation.
        if (!s.empty() && s.back() == '&') s.remove_suffix(1);
        if (s.empty() || s.size() > 8) return false;
        Color value = 0;
        for (char ch : s) {
            if (!std::isxdigit(static_cast<unsigned char>(ch))) return false;
            int digit = std::isdigit(static_cast<unsigned char>(ch)) ? ch - '0'
                                                                     : std::toupper(static_cast<unsigned char>(ch)) - 'A' + 10;
            value = value * 16 + static_cast<Color>(digit);
        }
        out = value;
        return true;
    }
    if (s.empty() || s.size() > 10) return false;
    unsigned long long value = 0;
    for (char ch : s) {
        if (!std::isdigit(static_cast<unsigned char>(ch))) return false;
        value = value * 10 + static_cast<unsigned>(ch - '0');
    }
    if (value > 0xFFFFFFFFull) return false;
    out = static_cast<Color>(value);
    return true;
}

namespace detail {

// The characters come from the platform's UTF-8 reading, which keeps a broken byte as a
// character of its own, so the caret arithmetic and the text agree byte for byte.
int utf8_length(std::string_view text) { return static_cast<int>(platform::utf8_to_u32(text).size()); }

std::size_t utf8_offset(std::string_view text, int index) {
    std::u32string const chars = platform::utf8_to_u32(text);
    std::size_t const count = std::clamp<std::size_t>(static_cast<std::size_t>(std::max(index, 0)), 0, chars.size());
    return platform::u32_to_utf8(std::u32string_view(chars).substr(0, count)).size();
}

bool iequals(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
    return true;
}

bool parse_int(std::string_view text, int& out) {
    bool negative = false;
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    if (text.empty() || text.size() > 10) return false;
    long long value = 0;
    for (char ch : text) {
        if (!std::isdigit(static_cast<unsigned char>(ch))) return false;
        value = value * 10 + (ch - '0');
    }
    if (negative) value = -value;
    if (value < -2147483648LL || value > 2147483647LL) return false;
    out = static_cast<int>(value);
    return true;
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
    if (text.empty()) return false;
    std::string copy(text);
    char* end = nullptr;
    double value = std::strtod(copy.c_str(), &end);
    if (end != copy.c_str() + copy.size()) return false;
    out = value;
    return true;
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
    double twips = font.size * 20 * 1.25;
    int pixels = static_cast<int>(twips / kTwipsPerPixel + 0.5);
    return (pixels < 1 ? 1 : pixels) * kTwipsPerPixel;
}

}  // namespace detail
}  // namespace ui
