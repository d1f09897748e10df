/*
 * Checks the entry rules as plain functions, without a running program. Each test builds a table
 * of cases and runs every case through the rule with the game's profile from profile(game). A
 * failure prints the game and the value that went wrong. The cases pin the caps, the rising order,
 * the bonus rules, the whole-draw check and the text helpers at their edges.
 */
#include "history/entry_rules.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace history {
namespace {

using shell::Game;
using shell::profile;

// The caps fit the game's top number less the boxes still to follow: Mini box 1 takes up to 31 − 4
// = 27, Loto6 box 1 up to 43 − 5 = 38, Loto7 box 1 up to 37 − 6 = 31. A value must be above
// previous, so 12 after 12 is refused. A previous of 0 lets Loto6 box 2 take 1.
TEST(EntryRules, NumberBoxesTakeOnlyRisingNumbersUpToTheirCap) {
    struct Case {
        Game game;
        int k, value, previous;
        bool accepted;
    };
    Case const cases[] = {
        {Game::Mini, 1, 27, 0, true},   {Game::Mini, 1, 28, 0, false},  {Game::Mini, 1, 0, 0, false},
        {Game::Mini, 1, -5, 0, false},  {Game::Mini, 5, 31, 30, true},  {Game::Mini, 3, 12, 12, false},
        {Game::Mini, 3, 11, 12, false}, {Game::Loto6, 1, 38, 0, true},  {Game::Loto6, 1, 39, 0, false},
        {Game::Loto6, 6, 43, 42, true}, {Game::Loto6, 2, 1, 0, true},   {Game::Loto7, 1, 31, 0, true},
        {Game::Loto7, 1, 32, 0, false}, {Game::Loto7, 7, 37, 36, true}, {Game::Loto7, 7, 38, 36, false},
    };
    for (auto const& c : cases)
        EXPECT_EQ(number_accepted(profile(c.game), c.k, c.value, c.previous), c.accepted)
            << profile(c.game).name << " box " << c.k << " value " << c.value;
}

// A bonus must lie from 1 up to the game's top number and match no other field of the draw. For
// Mini, 15 repeats field 3 and 32 is over the cap. Loto7 field 8 may take the 5 already held at
// its own index, but field 9 may not.
TEST(EntryRules, BonusBoxesTakeNoNumberOfTheDrawAgain) {
    // Fields 1..9 at indexes 1..9.
    std::array<int, 10> const mini{0, 3, 9, 15, 22, 30};
    std::array<int, 10> const loto7{0, 2, 9, 15, 21, 28, 33, 36, 5};
    struct Case {
        Game game;
        std::array<int, 10> const& entered;
        int field, value;
        bool accepted;
    };
    Case const cases[] = {
        {Game::Mini, mini, 6, 7, true},   {Game::Mini, mini, 6, 15, false},  {Game::Mini, mini, 6, 31, true},
        {Game::Mini, mini, 6, 32, false}, {Game::Mini, mini, 6, 0, false},   {Game::Mini, mini, 6, -1, false},
        {Game::Loto7, loto7, 8, 5, true}, {Game::Loto7, loto7, 8, 38, false}, {Game::Loto7, loto7, 8, 36, false},
        {Game::Loto7, loto7, 9, 5, false}, {Game::Loto7, loto7, 9, 37, true},
    };
    for (auto const& c : cases)
        EXPECT_EQ(bonus_accepted(profile(c.game), c.field, c.value, c.entered), c.accepted)
            << profile(c.game).name << " field " << c.field << " value " << c.value;
}

// With count 3, draws 1 through 4 (count + 1) pass, while 0, 5 and −1 fail. Main numbers fail on
// 0, on being over the cap (44 in Loto6), on falling (16 before 9) and on a repeat (9, 9). Bonuses
// fail on a repeat and on 0 or −1.
TEST(EntryRules, TheStoreRefusesEveryDrawThatIsNotWhole) {
    struct Case {
        Game game;
        int n, count;
        std::vector<int> values;
        DrawFault fault;
    };
    Case const cases[] = {
        {Game::Mini, 4, 3, {3, 9, 15, 22, 30, 7}, DrawFault::None},
        {Game::Mini, 1, 3, {3, 9, 15, 22, 30, 7}, DrawFault::None},
        {Game::Mini, 0, 3, {3, 9, 15, 22, 30, 7}, DrawFault::DrawNumber},
        {Game::Mini, 5, 3, {3, 9, 15, 22, 30, 7}, DrawFault::DrawNumber},
        {Game::Mini, -1, 3, {3, 9, 15, 22, 30, 7}, DrawFault::DrawNumber},
        // A full history: the next draw number would not fit the record's 16 bits.
        {Game::Mini, 32768, 32767, {3, 9, 15, 22, 30, 7}, DrawFault::DrawNumber},
        {Game::Mini, 32767, 32767, {3, 9, 15, 22, 30, 7}, DrawFault::None},
        {Game::Mini, 4, 3, {3, 9, 15, 22, 0, 7}, DrawFault::MainNumber},
        {Game::Mini, 4, 3, {16, 9, 15, 22, 30, 7}, DrawFault::MainNumber},
        {Game::Mini, 4, 3, {3, 9, 9, 22, 30, 7}, DrawFault::MainNumber},
        {Game::Mini, 4, 3, {3, 9, 15, 22, 30, 15}, DrawFault::Bonus},
        {Game::Mini, 4, 3, {3, 9, 15, 22, 30, -1}, DrawFault::Bonus},
        {Game::Loto6, 5, 4, {1, 7, 15, 23, 31, 43, 12}, DrawFault::None},
        {Game::Loto6, 5, 4, {1, 7, 15, 23, 31, 0, 12}, DrawFault::MainNumber},
        {Game::Loto6, 5, 4, {1, 7, 15, 23, 31, 44, 12}, DrawFault::MainNumber},
        {Game::Loto6, 5, 4, {1, 7, 15, 23, 31, 43, 44}, DrawFault::Bonus},
        {Game::Loto7, 4, 3, {2, 9, 15, 21, 28, 33, 36, 5, 17}, DrawFault::None},
        {Game::Loto7, 4, 3, {2, 9, 15, 21, 28, 33, 0, 5, 17}, DrawFault::MainNumber},
        {Game::Loto7, 4, 3, {2, 9, 15, 21, 28, 33, 36, 5, 5}, DrawFault::Bonus},
        {Game::Loto7, 4, 3, {2, 9, 15, 21, 28, 33, 36, 5, 0}, DrawFault::Bonus},
    };
    for (auto const& c : cases)
        EXPECT_EQ(check_draw(profile(c.game), c.n, c.count, c.values), c.fault)
            << profile(c.game).name << " draw " << c.n << " value " << ::testing::PrintToString(c.values);
}

// record_digits joins the two-digit form of every value. history_list_line pads the draw number to
// four digits, adds ") " and trims the blanks around the text, so " 02 09 " becomes "02 09".
// two_characters counts characters rather than bytes, which makes the full-width "１２" two.
// box_value keeps the leading whole number, so "2.5" gives 2 and "ab" gives 0.
TEST(EntryRules, TextsOfADraw) {
    EXPECT_EQ(record_digits(std::vector<int>{3, 9, 15, 22, 30, 7}), "030915223007");
    EXPECT_EQ(record_digits(std::vector<int>{2, 9, 15, 21, 28, 33, 36, 7, 31}), "020915212833360731");
    EXPECT_EQ(history_list_line(12, "01 05 12 20 28 07"), "0012) 01 05 12 20 28 07");
    EXPECT_EQ(history_list_line(1234, " 02 09 "), "1234) 02 09");

    struct Case {
        std::string_view text;
        bool two;
    };
    for (auto [text, two] : {Case{"07", true}, {"7", false}, {"", false}, {" 7", true}, {"１２", true}, {"123", false}})
        EXPECT_EQ(two_characters(text), two) << text;
    EXPECT_EQ(box_value("7."), 7);
    EXPECT_EQ(box_value("2.5"), 2);
    EXPECT_EQ(box_value("ab"), 0);

    // A draw number beyond 16 bits names no draw; it is not clamped onto the last one.
    struct Number {
        std::string_view text;
        int n;
    };
    // Only the leading digits are read, so "12ab" gives 12. The sign is kept down to −32768, while
    // "−32769", "99999" and the empty text all give 0.
    for (auto [text, n] : {Number{"0004", 4}, {"12ab", 12}, {"32767", 32767}, {"32768", 0}, {"-32768", -32768},
                           {"-32769", 0}, {"99999", 0}, {"", 0}})
        EXPECT_EQ(draw_number_value(text), n) << text;
}

}  // namespace
}  // namespace history
