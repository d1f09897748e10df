// The value of a text and the number forms built on it: any text has a value, and the forms
// print any value. The boxes that read a number from a typed text (the search slots, the pair
// boxes, the ticket cells) take only what their rules allow, whatever the text.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_check.hpp"
#include "prediction/pair_rule.hpp"
#include "shell/text_format.hpp"
#include "stats/search_rule.hpp"
#include "wincheck/prize_rule.hpp"

namespace {

void check_boxes(std::string_view text) {
    // A search slot: a whole number gets its two digits, any other text stays as typed.
    std::string const form = stats::slot_form(text);
    fuzz_support::check(form == text || text.size() > 15 || shell::text_value(form) == shell::text_value(text), "slot_form keeps the value");
    std::vector<std::string> const earlier{"03", std::string(text)};
    for (int maximum : {31, 43}) {
        auto const slot = stats::slot_accepted(text, maximum, std::span(earlier).first(1));
        fuzz_support::check(!slot || (*slot > 3 && *slot <= maximum && !text.empty() && text[0] >= '0' && text[0] <= '9'),
                            "a slot takes a number above the earlier slots and within the game");
        fuzz_support::check(!stats::slot_accepted(text, maximum, earlier), "a slot never takes its own value twice");
    }

    // A pair box: the number typed, blanks anywhere.
    std::int64_t const a = prediction::pair_number(text);
    fuzz_support::check(prediction::first_pair_accepted(a, 14) == (a >= 1 && a <= 14), "the first box takes 1 to its limit");
    for (std::int64_t b : {a + 1, std::int64_t{14}, a})
        if (prediction::pair_accepted(a, b))
            fuzz_support::check(a < b && b >= 2 && b <= 14 && a == shell::clamp16(a), "the second box takes 2 to 14 above the first");

    // A ticket cell, and a ticket of this text against a draw.
    for (shell::Game g : shell::kGames) {
        shell::GameProfile const& game = shell::profile(g);
        for (int c : {1, 2, game.main_count}) {
            auto const v = wincheck::cell_accepted(game, c, text, "05");
            fuzz_support::check(!v || (*v >= 1 && *v <= game.entry_cap(c) && (c == 1 || *v > 5)),
                                "a cell takes a number within its column above the cell before");
        }
        std::vector<std::string> winning, ticket;
        for (int k = 1; k <= game.fields(); ++k) winning.push_back(shell::format_2(k));
        for (int k = 1; k <= game.main_count; ++k) ticket.push_back(k == 1 ? std::string(text) : shell::format_2(k));
        std::string const result = wincheck::ticket_result(game, winning, ticket);
        fuzz_support::check(result == wincheck::kIncomplete || result == wincheck::kNoPrize ||
                                result.find("等賞") != std::string::npos,
                            "a ticket has a prize, none, or is incomplete");
    }
}

}  // namespace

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
    check_boxes(text);
    return 0;
}
