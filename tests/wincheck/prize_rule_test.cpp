/*
 * Tests the prize rules of wincheck by calling them directly with the game parameters from
 * shell::profile. prize_class is run over every possible ticket of each game against one fixed
 * draw, and the number of tickets landing in each class is checked. ticket_result is checked on
 * the texts of ticket cells, including blank, short and repeated ones. draw_chosen and
 * cell_accepted are checked on tables of cases.
 */
#include "wincheck/prize_rule.hpp"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "rows.hpp"

namespace {

using testing_support::PrintTo;  // a failing row prints its name

using shell::Game;
using wincheck::NumberSet;

// Number v is bit v, so bit 0 stays clear; {2, 9} gives 0x204.
NumberSet set_of(std::initializer_list<int> numbers) {
    NumberSet s = 0;
    for (int v : numbers) s |= NumberSet{1} << v;
    return s;
}

// Every ticket of the game against one fixed draw, counted per prize class, against the
// published numbers of winning combinations.
struct Exhaustive {
    Game game;
    NumberSet winning, bonus;
    // expected[k] is the count for class k + 1; tickets is the number of distinct tickets of
    // main_count numbers, e.g. 169911 = C(31, 5) for the Mini case.
    std::vector<long> expected;  // classes 1.. in order
    long tickets;
};

class PrizeRuleExhaustive : public ::testing::TestWithParam<Exhaustive> {};

TEST_P(PrizeRuleExhaustive, CountsEveryTicketOnce) {
    Exhaustive const& c = GetParam();
    shell::GameProfile const& game = shell::profile(c.game);
    // Indexed by prize class: slot 0 stays unused, and the slots past the last expected class must
    // end at zero.
    std::array<long, 8> counts{};
    long tickets = 0;
    // Number v is bit v - 1 of t; the next set of as many bits comes from carrying the lowest
    // run up, so no ticket is built twice and nothing is allocated.
    NumberSet const last = ((NumberSet{1} << game.main_count) - 1) << (game.highest - game.main_count);
    // Starts at the lowest main_count bits, the ticket 1 to main_count.
    for (NumberSet t = (NumberSet{1} << game.main_count) - 1;;) {
        ++tickets;
        // Shifting by one moves number v from bit v - 1 to bit v, the layout set_of uses; an empty
        // result means the ticket wins no class.
        if (auto prize = wincheck::prize_class(game, c.winning, c.bonus, t << 1))
            ++counts[static_cast<std::size_t>(*prize)];
        if (t == last) break;
        // The next larger value with as many bits set: for t = 0b0111 (numbers 1 2 3), low = 1 and
        // carried = 0b1000, then (0b1111 >> 2) / 1 = 0b11, so t becomes 0b1011, the ticket 1 2 4.
        NumberSet const low = t & (~t + 1);
        NumberSet const carried = t + low;
        t = (((carried ^ t) >> 2) / low) | carried;
    }
    EXPECT_EQ(tickets, c.tickets);
    for (std::size_t k = 0; k < c.expected.size(); ++k) EXPECT_EQ(counts[k + 1], c.expected[k]) << "class " << k + 1;
    for (std::size_t k = c.expected.size() + 1; k < counts.size(); ++k) EXPECT_EQ(counts[k], 0) << "class " << k;
}

INSTANTIATE_TEST_SUITE_P(
    Games, PrizeRuleExhaustive,
    ::testing::Values(Exhaustive{Game::Mini, set_of({2, 9, 15, 22, 30}), set_of({11}), {1, 5, 125, 3250}, 169911},
                      Exhaustive{Game::Loto6, set_of({3, 11, 19, 27, 35, 42}), set_of({8}),
                                 {1, 6, 216, 9990, 155400}, 6096454},
                      Exhaustive{Game::Loto7, set_of({4, 9, 13, 21, 27, 30, 35}), set_of({6, 18}),
                                 {1, 14, 196, 9135, 142100, 242550}, 10295472}),
    [](auto const& info) { return std::string(shell::profile(info.param.game).name); });

// The texts the 検索 button writes for a ticket, compared as texts.
struct TextCase {
    // winning lists the main numbers and then the bonus numbers as the draw labels show them;
    // expected is the result text, with " * * *" for no class and " - - -" where a cell is blank,
    // "*" or one digit long.
    char const* name;
    Game game;
    std::vector<std::string> winning;
    std::vector<std::string> ticket;
    std::string expected;
};

class TicketResult : public ::testing::TestWithParam<TextCase> {};

TEST_P(TicketResult, WritesTheClassOfTheTicket) {
    TextCase const& c = GetParam();
    EXPECT_EQ(wincheck::ticket_result(shell::profile(c.game), c.winning, c.ticket), c.expected);
}

using V = std::vector<std::string>;
// The same draws as the exhaustive cases, main numbers followed by bonus numbers.
V const kLoto6Draw{"03", "11", "19", "27", "35", "42", "08"};
V const kMiniDraw{"02", "09", "15", "22", "30", "11"};
V const kLoto7Draw{"04", "09", "13", "21", "27", "30", "35", "06", "18"};

// A repeated number matches only once, "7 " reads as 7, and a draw of "-" labels gives " * * *"
// rather than " - - -".
INSTANTIATE_TEST_SUITE_P(
    Texts, TicketResult,
    ::testing::Values(
        TextCase{"Loto6First", Game::Loto6, kLoto6Draw, {"03", "11", "19", "27", "35", "42"}, " 1等賞"},
        TextCase{"Loto6FirstInAnyOrder", Game::Loto6, kLoto6Draw, {"42", "03", "11", "19", "27", "35"}, " 1等賞"},
        TextCase{"Loto6Second", Game::Loto6, kLoto6Draw, {"03", "08", "11", "19", "27", "35"}, " 2等賞"},
        TextCase{"Loto6Third", Game::Loto6, kLoto6Draw, {"03", "11", "19", "27", "35", "40"}, " 3等賞"},
        TextCase{"Loto6FourthBonusNoMatch", Game::Loto6, kLoto6Draw, {"03", "08", "11", "19", "27", "40"}, " 4等賞"},
        TextCase{"Loto6Fifth", Game::Loto6, kLoto6Draw, {"01", "02", "03", "11", "19", "40"}, " 5等賞"},
        TextCase{"Loto6None", Game::Loto6, kLoto6Draw, {"01", "02", "03", "04", "11", "40"}, " * * *"},
        TextCase{"RepeatedNumberCountsOnce", Game::Loto6, kLoto6Draw, {"03", "03", "03", "03", "03", "03"}, " * * *"},
        TextCase{"RepeatsBelowTheClass", Game::Loto6, kLoto6Draw, {"03", "11", "19", "27", "27", "27"}, " 4等賞"},
        TextCase{"OneDigitCell", Game::Loto6, kLoto6Draw, {"3", "11", "19", "27", "35", "42"}, " - - -"},
        TextCase{"EmptyCell", Game::Loto6, kLoto6Draw, {"03", "", "19", "27", "35", "42"}, " - - -"},
        TextCase{"DesignCells", Game::Loto6, kLoto6Draw, {"*", "*", "*", "*", "*", "*"}, " - - -"},
        TextCase{"SevenIsNotZeroSeven", Game::Mini, kMiniDraw, {"02", "09", "15", "22", "7 "}, " 3等賞"},
        TextCase{"NoDrawShown", Game::Mini, {"-", "-", "-", "-", "-", "-"}, {"02", "09", "15", "22", "30"}, " * * *"},
        TextCase{"MiniSecond", Game::Mini, kMiniDraw, {"02", "09", "11", "15", "22"}, " 2等賞"},
        TextCase{"MiniThreeIgnoreBonus", Game::Mini, kMiniDraw, {"02", "09", "11", "12", "15"}, " 4等賞"},
        TextCase{"Loto7Sixth", Game::Loto7, kLoto7Draw, {"01", "02", "04", "09", "13", "18", "20"}, " 6等賞"},
        TextCase{"Loto7ThreeNoBonus", Game::Loto7, kLoto7Draw, {"01", "02", "04", "09", "13", "19", "20"}, " * * *"},
        TextCase{"Loto7SecondBonus1", Game::Loto7, kLoto7Draw, {"04", "06", "09", "13", "21", "27", "30"}, " 2等賞"},
        TextCase{"Loto7SecondBonus2", Game::Loto7, kLoto7Draw, {"04", "09", "13", "18", "21", "27", "30"}, " 2等賞"},
        TextCase{"Loto7Third", Game::Loto7, kLoto7Draw, {"04", "09", "13", "21", "27", "30", "36"}, " 3等賞"}),
    [](auto const& info) { return std::string(info.param.name); });

TEST(DrawChosen, OnlyWhenEveryLabelShowsANumber) {
    struct Case {
        V labels;
        bool chosen;
    };
    // The message prints labels 0 and 2, which tell the four cases apart.
    for (auto const& [labels, chosen] : {Case{kMiniDraw, true}, Case{{"-", "-", "-", "-", "-", "-"}, false},
                                         Case{{"", "", "", "", "", ""}, false}, Case{{"02", "09", "", "", "", ""}, false}})
        EXPECT_EQ(wincheck::draw_chosen(labels), chosen) << labels[0] << labels[2];
}

// Enter in a cell: the range of its column, and above the same ticket's cell before it.
TEST(CellAccepted, RangeAndTheTicketsPreviousCell) {
    struct Case {
        Game game;
        int column;
        char const* text;
        char const* previous;
        std::optional<int> value;
    };
    // Loto6 column 1 takes up to 38 and column 6 takes 43, Mini column 1 up to 27; a number must
    // exceed the previous cell unless that cell is empty or "*"; ".6" rounds to 1, while ".5",
    // "00" and "-3" are refused.
    Case const cases[] = {
        {Game::Loto6, 1, "7", "", 7},      {Game::Loto6, 1, "38", "", 38},  {Game::Loto6, 1, "39", "", std::nullopt},
        {Game::Loto6, 2, "40", "", std::nullopt}, {Game::Loto6, 6, "43", "42", 43},
        {Game::Mini, 1, "27", "", 27},     {Game::Mini, 1, "28", "", std::nullopt}, {Game::Loto7, 7, "37", "36", 37},
        {Game::Loto6, 2, "05", "05", std::nullopt}, {Game::Loto6, 2, "06", "05", 6},
        {Game::Loto6, 2, "12", "", 12},    {Game::Loto6, 2, "12", "*", 12},  {Game::Loto6, 1, "*", "", std::nullopt},
        {Game::Loto6, 1, "", "", std::nullopt}, {Game::Loto6, 1, "-3", "", std::nullopt},
        {Game::Loto6, 1, "00", "", std::nullopt}, {Game::Loto6, 1, ".6", "", 1}, {Game::Loto6, 1, ".5", "", std::nullopt},
        {Game::Loto6, 1, "+5", "", 5},     {Game::Loto6, 1, "a1", "", std::nullopt},
    };
    for (Case const& c : cases)
        EXPECT_EQ(wincheck::cell_accepted(shell::profile(c.game), c.column, c.text, c.previous), c.value)
            << shell::profile(c.game).name << " column " << c.column << " '" << c.text << "' after '" << c.previous
            << "'";
}

}  // namespace
