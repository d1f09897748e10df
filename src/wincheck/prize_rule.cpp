/*
 * Decides what a ticket wins from the texts of its cells and of the winning labels, and what a
 * ticket cell accepts. Each game's prize table is folded at compile time into a grid indexed by
 * how many winning numbers the ticket lacks and whether it holds a bonus number. ticket_result
 * first checks that every cell holds two characters. It then gives each distinct text a bit
 * through TextBits, builds the winning, bonus and ticket sets, and prize_class reads the grid.
 * draw_chosen and cell_accepted are the checks the window runs before 検索 and on Enter in a cell.
 */
#include "wincheck/prize_rule.hpp"

#include <algorithm>
#include <array>
#include <bit>

#include "shell/text_format.hpp"

namespace wincheck {
namespace {

using shell::Game;

// Which bonus hits a row of the prize table asks for.
enum class Bonus { Any, Hit, Missed };

struct PrizeRow {
    int missing;  // winning numbers the ticket lacks
    Bonus bonus;
    int prize;
};

// Mini has no row for three missing, so a ticket lacking three numbers gets grid value 0: no
// prize.
constexpr PrizeRow kMiniPrizes[] = {
    {.missing = 0, .bonus = Bonus::Any, .prize = 1},
    {.missing = 1, .bonus = Bonus::Hit, .prize = 2},
    {.missing = 1, .bonus = Bonus::Missed, .prize = 3},
    {.missing = 2, .bonus = Bonus::Any, .prize = 4},
};
constexpr PrizeRow kLoto6Prizes[] = {
    {.missing = 0, .bonus = Bonus::Any, .prize = 1},
    {.missing = 1, .bonus = Bonus::Hit, .prize = 2},
    {.missing = 1, .bonus = Bonus::Missed, .prize = 3},
    {.missing = 2, .bonus = Bonus::Any, .prize = 4},
    {.missing = 3, .bonus = Bonus::Any, .prize = 5},
};
// Only the bonus-hit column gets class 6 at four missing; four missing with no bonus hit stays 0.
constexpr PrizeRow kLoto7Prizes[] = {
    {.missing = 0, .bonus = Bonus::Any, .prize = 1},
    {.missing = 1, .bonus = Bonus::Hit, .prize = 2},
    {.missing = 1, .bonus = Bonus::Missed, .prize = 3},
    {.missing = 2, .bonus = Bonus::Any, .prize = 4},
    {.missing = 3, .bonus = Bonus::Any, .prize = 5},
    {.missing = 4, .bonus = Bonus::Hit, .prize = 6},
};

// The rows laid out by the numbers a ticket lacks and whether it hits a bonus number, so that
// checking a ticket is one look-up (0: no prize).
using PrizeGrid = std::array<std::array<std::int8_t, 2>, 8>;

// An Any row fills both bonus columns, and the others fill one. For LOTO6, {1, Hit, 2} sets
// grid[1][1] = 2 and {1, Missed, 3} sets grid[1][0] = 3.
constexpr PrizeGrid grid_of(std::span<PrizeRow const> rows) {
    PrizeGrid grid{};
    for (PrizeRow const& row : rows)
        for (int hit = 0; hit < 2; ++hit)
            if (row.bonus == Bonus::Any || (row.bonus == Bonus::Hit) == (hit == 1))
                grid[static_cast<std::size_t>(row.missing)][static_cast<std::size_t>(hit)] =
                    static_cast<std::int8_t>(row.prize);
    return grid;
}

// prize_class picks a grid by game.index(), so the grids stand in the same order as the prize
// tables.
constexpr std::array<PrizeGrid, 3> kGrids{grid_of(kMiniPrizes), grid_of(kLoto6Prizes), grid_of(kLoto7Prizes)};

// Each distinct text gets a bit of its own, so that texts compare exactly and a repeated
// text counts once.
class TextBits {
public:
    // The bits stand for text positions, not for number values: equal texts share one bit, so "07"
    // on both a ticket and a label meet in the AND.
    NumberSet bit(std::string const& text) {
        for (std::size_t i = 0; i < m_count; ++i)
            if (*m_texts[i] == text) return NumberSet{1} << i;
        // Only a pointer is kept, so each text must live as long as this object; ticket_result's
        // span elements do.
        m_texts[m_count] = &text;
        return NumberSet{1} << m_count++;
    }

private:
    std::array<std::string const*, 32> m_texts{};
    std::size_t m_count = 0;
};

}  // namespace

std::optional<int> prize_class(shell::GameProfile const& game, NumberSet winning, NumberSet bonus, NumberSet ticket) {
    // With main_count 6 and four shared bits, missing is 2. A text typed twice on a ticket is one
    // bit, so it counts once.
    int const missing = game.main_count - std::popcount(winning & ticket);
    if (missing < 0 || missing >= 8) return std::nullopt;
    // The bonus column is 1 when the ticket shares any bonus bit.
    int const prize = kGrids[static_cast<std::size_t>(game.index())][static_cast<std::size_t>(missing)]
                            [(bonus & ticket) != 0 ? 1 : 0];
    if (prize == 0) return std::nullopt;
    return prize;
}

std::string prize_text(std::optional<int> prize_class) {
    if (!prize_class) return std::string(kNoPrize);
    // The leading blank matches the one at the front of kNoPrize; class 3 gives " 3等賞".
    std::string text(" ");
    text += std::to_string(*prize_class);
    text += "等賞";
    return text;
}

std::string ticket_result(shell::GameProfile const& game, std::span<std::string const> winning,
                          std::span<std::string const> ticket) {
    // The ticket's texts make 2N characters only when every cell holds its two.
    auto const two_characters = [](std::string const& cell) {
        // Counts UTF-8 code points by skipping 10xxxxxx continuation bytes: "07" and full-width
        // "０７" both count 2, while "7" or "*" count 1 and make the ticket incomplete.
        return std::count_if(cell.begin(), cell.end(),
                             [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }) == 2;
    };
    if (ticket.size() != static_cast<std::size_t>(game.main_count) ||
        !std::all_of(ticket.begin(), ticket.end(), two_characters))
        return std::string(kIncomplete);

    TextBits bits;
    NumberSet win = 0, bonus = 0, held = 0;
    auto const n = static_cast<std::size_t>(game.main_count);
    // The first main_count winning texts form the winning set and any after them form the bonus
    // set. Comparing texts means "7" and "07" differ.
    for (std::size_t j = 0; j < winning.size(); ++j) (j < n ? win : bonus) |= bits.bit(winning[j]);
    for (std::string const& cell : ticket) held |= bits.bit(cell);
    return prize_text(prize_class(game, win, bonus, held));
}

bool draw_chosen(std::span<std::string const> winning) {
    for (std::string const& text : winning)
        if (text.empty() || text == "-") return false;
    // An empty list of winning texts shows no draw.
    return !winning.empty();
}

std::optional<int> cell_accepted(shell::GameProfile const& game, int c, std::string_view text,
                                 std::string_view previous) {
    int const v = shell::clamp16(shell::text_value(text));
    if (v < 1 || v > game.entry_cap(c)) return std::nullopt;
    // The value must be strictly above the previous cell's: after "12", typing "12" is refused and
    // "13" is taken. A previous value of 0 or less sets no bound, since v is already at least 1.
    if (c >= 2 && v <= shell::clamp16(shell::text_value(previous))) return std::nullopt;
    return v;
}

}  // namespace wincheck
