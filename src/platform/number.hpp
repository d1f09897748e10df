#pragma once
// Numbers written as text, read the one way every layer reads them: the same in every locale.

#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>
#include <system_error>
#include <type_traits>

namespace platform {

// The number that the whole of `text` spells: digits in `base` after an optional '-' (signed
// types only); for a floating type decimal digits with a decimal point and an exponent as well.
// nullopt for any other text, for a number that `Number` cannot hold, and for infinity and NaN.
template <class Number>
std::optional<Number> parse_number(std::string_view text, int base = 10) {
    char const* const end = text.data() + text.size();
    Number value{};
    std::from_chars_result result;
    if constexpr (std::is_floating_point_v<Number>)
        result = std::from_chars(text.data(), end, value);
    else
        result = std::from_chars(text.data(), end, value, base);
    if (result.ec != std::errc() || result.ptr != end)
        return std::nullopt;
    if constexpr (std::is_floating_point_v<Number>)
        if (!std::isfinite(value))
            return std::nullopt;
    return value;
}

}  // namespace platform
