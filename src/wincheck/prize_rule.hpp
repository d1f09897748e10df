#pragma once
// The prize rule and the ticket rules of the ticket check windows, free of any window: what a
// ticket wins against a draw, what the 検索 button writes for it, and what a ticket cell
// accepts on Enter.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "shell/game_profile.hpp"

namespace wincheck {

// A set of numbers, bit v standing for number v (1..63).
using NumberSet = std::uint64_t;

// The prize class (1..6) of a ticket against a draw, or nullopt for no prize. The ticket's
// distinct numbers that are winning numbers are counted; a bonus number only decides between
// two classes where the game's table says so and never adds to the count.
std::optional<int> prize_class(shell::GameProfile const& game, NumberSet winning, NumberSet bonus, NumberSet ticket);

// What the 検索 button writes for each ticket.
inline constexpr std::string_view kNoPrize = " * * *";
inline constexpr std::string_view kIncomplete = " - - -";
inline constexpr std::string_view kNotReady = "エラー";  // the grid or the draw is not ready
std::string prize_text(std::optional<int> prize_class);  // " 1等賞" .. " 6等賞", or kNoPrize

// The result of one ticket whose cells hold `ticket` (N texts) against the winning labels
// `winning` (N numbers, then the bonus numbers), compared as texts, exactly: a ticket whose
// texts do not make 2N characters is incomplete.
std::string ticket_result(shell::GameProfile const& game, std::span<std::string const> winning,
                          std::span<std::string const> ticket);

// Whether the winning labels show a draw: none of them shows the design "-" or nothing.
bool draw_chosen(std::span<std::string const> winning);

// Enter in the cell of column c (1..N): the value the cell takes, or nullopt when it is
// refused. `previous` is the text of the same ticket's cell before it (ignored in column 1);
// a previous cell that reads no number above 0 (empty, "*") sets no bound.
std::optional<int> cell_accepted(shell::GameProfile const& game, int c, std::string_view text,
                                 std::string_view previous);

}  // namespace wincheck
