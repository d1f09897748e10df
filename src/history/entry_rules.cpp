/*
 * Turns the text of the entry boxes into numbers and tests a typed draw against a game's rules,
 * naming the first group of fields that fails. It also builds the record digits and the history
 * list line for a draw.
 */
#include "history/entry_rules.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

#include "platform/text.hpp"
#include "shell/text_format.hpp"

namespace history {

int box_value(std::string_view text) { return shell::clamp16(shell::text_value(text)); }

int draw_number_value(std::string_view text) {
    std::int64_t const n = shell::text_value(text);
    bool const fits = n >= std::numeric_limits<std::int16_t>::min() && n <= std::numeric_limits<std::int16_t>::max();
    // A number beyond the 16-bit range becomes 0, which check_draw then refuses as a draw number
    // below 1.
    return fits ? static_cast<int>(n) : 0;
}

bool two_characters(std::string_view utf8) { return platform::utf8_length(utf8) == 2; }

bool number_accepted(shell::GameProfile const& game, int k, int value, int previous) {
    // A value below 1 is no lottery number; the boxes refuse negative numbers as well as 0.
    if (value < 1 || value > game.entry_cap(k)) return false;
    // Main numbers must rise strictly: after 12, only 13 or more is taken; the first main number
    // needs only to be at least 1.
    return k == 1 || value > previous;
}

// entered is indexed by field from 1 with slot 0 unused, as check_draw fills it.
bool bonus_accepted(shell::GameProfile const& game, int field, int value, std::span<int const, 10> entered) {
    if (value < 1 || value > game.highest) return false;
    for (int k = 1; k <= game.main_count; ++k)
        if (entered[static_cast<std::size_t>(k)] == value) return false;
    // The second bonus number may not repeat the first.
    for (int b = game.main_count + 1; b < field; ++b)
        if (entered[static_cast<std::size_t>(b)] == value) return false;
    return true;
}

// The tests run in the order draw number, field count, main numbers, bonus, and the first failure
// names the fault; with draw_count 5, n may be 1 to 6.
DrawFault check_draw(shell::GameProfile const& game, int n, int draw_count, std::span<int const> values) {
    // The draw number is a 16-bit value in the record and in the count: a full history takes
    // no further draw.
    if (n < 1 || n > draw_count + 1 || n > std::numeric_limits<std::int16_t>::max()) return DrawFault::DrawNumber;
    if (static_cast<int>(values.size()) != game.fields()) return DrawFault::MainNumber;
    for (int k = 1; k <= game.main_count; ++k) {
        int const previous = k > 1 ? values[static_cast<std::size_t>(k - 2)] : 0;
        if (!number_accepted(game, k, values[static_cast<std::size_t>(k - 1)], previous)) return DrawFault::MainNumber;
    }
    std::array<int, 10> entered{};
    // Shifted by one so that entered[field] matches the field numbers bonus_accepted walks.
    std::copy(values.begin(), values.end(), entered.begin() + 1);
    for (int field = game.main_count + 1; field <= game.fields(); ++field)
        if (!bonus_accepted(game, field, values[static_cast<std::size_t>(field - 1)], entered)) return DrawFault::Bonus;
    return DrawFault::None;
}

std::string record_digits(std::span<int const> values) {
    std::string digits;
    for (int v : values) digits += shell::format_2(v);
    return digits;
}

std::string history_list_line(int d, std::string_view draw_line) {
    std::string const number = shell::format_4(d);
    std::string_view const draw = shell::trim_blanks(draw_line);
    std::string line;
    line.reserve(number.size() + 2 + draw.size());
    // The draw number loses any blanks and takes ") " after it: draw 1 starts "0001) ".
    line.append(shell::trim_blanks(number)).append(") ").append(draw);
    return line;
}

}  // namespace history
