// The number and bonus boxes of the three menus: what they take, what they refuse and say,
// and where the focus goes.

#include "menu_fixture.hpp"
#include "ui/runtime.hpp"

namespace history_test {
namespace {

using testing_support::PrintTo;  // a failing row prints its name

using shell::Game;
using shell::profile;

// Builds n spaces. The expected status texts are padded on the left with these, e.g. blanks(8) +
// "入力ミス" gives eight spaces before the message.
std::string blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

// Shares one fixture for all the row suites below, which reach it through Rows.
class EntryBoxes : public MenuTest {};

// Describes one case: type before and then typed into the menu's entry mode, press Enter if asked,
// then expect the given status, an empty refusing box and the focus left in that box.
struct ARefusedNumberIsEmptiedWithTheBoxMessageRow {
    Game game;
    std::string before;  // typed first, two digits a field
    std::string typed;
    bool enter;
    int field;           // the box that refuses
    std::string focus;   // the box the focus is left in
    std::string message;
};
// Each row is refused for its own reason. Mini "28" is over box 1's cap of 27. Loto6 "0311"
// followed by "5" and Enter is refused because 5 is below box 2's 11. Loto7 "03" followed by "02"
// falls. Mini "0305101520" followed by "05" repeats box 2's number in the bonus box.
ARefusedNumberIsEmptiedWithTheBoxMessageRow const kARefusedNumberIsEmptiedWithTheBoxMessage[] = {
    {Game::Mini, "", "00", false, 1, "Form5.Text2", blanks(8) + "入力ミス"},
    {Game::Mini, "", "28", false, 1, "Form5.Text2", blanks(8) + "入力ミス"},
    {Game::Mini, "03", "03", false, 2, "Form5.Text3", blanks(8) + "入力ミス"},
    {Game::Mini, "", "", true, 1, "Form5.Text2", blanks(8) + "入力ミス"},
    {Game::Mini, "0305101520", "05", false, 6, "Form5.Text7", blanks(12) + "入力ミス"},
    {Game::Loto6, "", "39", false, 1, "Form9.Text2", blanks(8) + "入力ミス"},
    {Game::Loto6, "0311", "5", true, 3, "Form9.Text4", blanks(28) + "入力ミス"},
    {Game::Loto6, "031117253041", "41", false, 7, "Form9.Text8", blanks(12) + "入力ミス"},
    {Game::Loto7, "", "ab", false, 1, "Form24.Text2", blanks(10) + "入力ミス"},
    {Game::Loto7, "03", "02", false, 2, "Form24.Text3", blanks(10) + "入力エラーです？"},
    {Game::Loto7, "03", "2", true, 2, "Form24.Text3", blanks(10) + "入力ミス"},
    {Game::Loto7, "03050709", "08", false, 5, "Form24.Text6", blanks(10) + "入力ミスです？"},
    {Game::Loto7, "03050709111315", "3", true, 8, "Form24.Text9", blanks(10) + "入力エラーです？"},
    {Game::Loto7, "03050709111315", "38", false, 8, "Form24.Text9", blanks(10) + "入力エラーです？"},
    {Game::Loto7, "0305070911131520", "20", false, 9, "Form24.Text10", blanks(10) + "入力エラーです？"},
};

class ARefusedNumberIsEmptiedWithTheBoxMessage
    : public testing_support::Rows<EntryBoxes, ARefusedNumberIsEmptiedWithTheBoxMessageRow> {};

// n is taken before typing as the draw being entered, count + 1. The last check proves that the
// refused value never reached that draw's column of the history.
TEST_P(ARefusedNumberIsEmptiedWithTheBoxMessage, Row) {
    auto const& c = GetParam();
    start();
    SCOPED_TRACE(std::string(profile(c.game).name) + " box " + std::to_string(c.field) + " \"" + c.typed + "\"");
    enter_mode(c.game);
    int const n = state().count(c.game) + 1;
    type(c.before);
    type(c.typed);
    // Rows without Enter type two characters, and the box judges as soon as the second one
    // arrives. A single character is judged only on Enter.
    if (c.enter) enter();
    EXPECT_EQ(status(c.game), c.message);
    EXPECT_EQ(box(c.game, c.field).text(), "");
    EXPECT_EQ(focus(), c.focus);
    EXPECT_EQ(state().history.column(c.field, n), "");
}

// Builds each test name from game, box and typed text, plus _Enter when Enter is pressed. An empty
// typed text becomes "nothing" so that the name still reads.
INSTANTIATE_TEST_SUITE_P(EntryBoxes, ARefusedNumberIsEmptiedWithTheBoxMessage,
                         ::testing::ValuesIn(kARefusedNumberIsEmptiedWithTheBoxMessage),
                         [](auto const& info) {
                             auto const& c = info.param;
                             std::string typed = c.typed.empty() ? "nothing" : c.typed;
                             return std::string(profile(c.game).name) + "_box" + std::to_string(c.field) + "_" +
                                    typed + (c.enter ? "_Enter" : "");
                         });

// Walks Loto7 through a whole draw 4, counting beeps from a baseline because start-up and the mode
// switch may already have beeped.
TEST_F(EntryBoxes, AcceptedNumbersAreShownAsTwoDigitsAndStepOn) {
    start();
    enter_mode(Game::Loto7);
    int const beeps = rt().beeps();
    type("0");
    // A first digit alone waits for the second, so no beep is heard yet.
    EXPECT_EQ(rt().beeps(), beeps);
    type("2");
    EXPECT_EQ(rt().beeps(), beeps + 1);
    EXPECT_EQ(box(Game::Loto7, 1).text(), "02");
    EXPECT_EQ(state().history.column(1, 4), "02");
    EXPECT_EQ(state().game_marker, 77);
    // The prompt gives way to the status line, without the blanks of the game button.
    EXPECT_EQ(status(Game::Loto7), "抽選=金曜  最終入=06-07-2024 20:00:00");
    // Box k is the control Text(k + 1), so after box 1 the focus goes to Text3, which is box 2.
    EXPECT_EQ(focus(), "Form24.Text3");

    // One digit and Enter: two beeps, the Enter check's and the reformatted text's.
    type("7");
    enter();
    // The three beeps are the one from "02" and the two from the Enter.
    EXPECT_EQ(rt().beeps(), beeps + 3);
    EXPECT_EQ(box(Game::Loto7, 2).text(), "07");
    EXPECT_EQ(focus(), "Form24.Text4");

    // A blank and a digit is a two-character text; it is shown as two digits.
    type(" 9");
    EXPECT_EQ(rt().beeps(), beeps + 5);
    EXPECT_EQ(box(Game::Loto7, 3).text(), "09");
    EXPECT_EQ(focus(), "Form24.Text5");

    // These digits fill boxes 4 to 7 two at a time, so the focus ends on box 8, the first bonus
    // box.
    type("15182125");
    EXPECT_EQ(focus(), "Form24.Text9");
    type("31");
    EXPECT_EQ(focus(), "Form24.Text10");
    // Box 9 is the last box, so the focus stays in it. The number 33 is stored under field 9 of
    // draw 4.
    type("33");
    EXPECT_EQ(focus(), "Form24.Text10");
    EXPECT_EQ(state().history.column(9, 4), "33");
}

// Holds what box 1 shows after " 7" and where the focus goes. Mini and Loto6 make it "07" and step
// on, while Loto7 keeps " 7" in box 1.
struct TheFirstBoxOfLoto7IgnoresBlanksRow {
    Game game;
    std::string shown;
    std::string focus;
};
TheFirstBoxOfLoto7IgnoresBlanksRow const kTheFirstBoxOfLoto7IgnoresBlanks[] = {
    {Game::Mini, "07", "Form5.Text3"},
    {Game::Loto6, "07", "Form9.Text3"},
    {Game::Loto7, " 7", "Form24.Text2"},
};

class TheFirstBoxOfLoto7IgnoresBlanks
    : public testing_support::Rows<EntryBoxes, TheFirstBoxOfLoto7IgnoresBlanksRow> {};

TEST_P(TheFirstBoxOfLoto7IgnoresBlanks, Row) {
    auto const& c = GetParam();
    start();
    SCOPED_TRACE(std::string(profile(c.game).name));
    enter_mode(c.game);
    type(" 7");
    EXPECT_EQ(box(c.game, 1).text(), c.shown);
    EXPECT_EQ(focus(), c.focus);
}

INSTANTIATE_TEST_SUITE_P(EntryBoxes, TheFirstBoxOfLoto7IgnoresBlanks,
                         ::testing::ValuesIn(kTheFirstBoxOfLoto7IgnoresBlanks), testing_support::RowName());

struct EnterAfterAnEmptyBoxIsRefusedInLoto6OnlyRow {
    Game game;
    bool accepted;
};
EnterAfterAnEmptyBoxIsRefusedInLoto6OnlyRow const kEnterAfterAnEmptyBoxIsRefusedInLoto6Only[] = {EnterAfterAnEmptyBoxIsRefusedInLoto6OnlyRow{Game::Mini, true}, {Game::Loto6, false}, {Game::Loto7, true}};

class EnterAfterAnEmptyBoxIsRefusedInLoto6Only
    : public testing_support::Rows<EntryBoxes, EnterAfterAnEmptyBoxIsRefusedInLoto6OnlyRow> {};

TEST_P(EnterAfterAnEmptyBoxIsRefusedInLoto6Only, Row) {
    auto const& c = GetParam();
    start();
    SCOPED_TRACE(std::string(profile(c.game).name));
    enter_mode(c.game);
    // Jumping straight to box 2 leaves box 1 empty. Of the three games, only Loto6 then refuses
    // the Enter, empties the box and shows the message.
    focus_on(c.game, 2);
    type("5");
    enter();
    EXPECT_EQ(box(c.game, 2).text(), c.accepted ? "05" : "");
    if (!c.accepted) {
        EXPECT_EQ(status(c.game), blanks(8) + "入力ミス");
    }
}

INSTANTIATE_TEST_SUITE_P(EntryBoxes, EnterAfterAnEmptyBoxIsRefusedInLoto6Only,
                         ::testing::ValuesIn(kEnterAfterAnEmptyBoxIsRefusedInLoto6Only), testing_support::RowName());

struct MousePressesAndMovesRow {
    Game game;
    bool bonus_kept;       // a press on the (last) bonus box leaves its number
    bool move_focuses;     // a move over the first box takes the focus there
    std::string after_last;  // the box after the last bonus box
};
MousePressesAndMovesRow const kMousePressesAndMoves[] = {
    {Game::Mini, true, true, "Text7"}, {Game::Loto6, true, true, "Text8"}, {Game::Loto7, false, false, "Text10"}};

class MousePressesAndMoves
    : public testing_support::Rows<EntryBoxes, MousePressesAndMovesRow> {};

// Outside entry mode, typing 1 and Enter in the draw-number box loads draw 1 into the boxes.
TEST_P(MousePressesAndMoves, Row) {
    auto const& c = GetParam();
    start();
    shell::GameProfile const& game = profile(c.game);
    SCOPED_TRACE(std::string(game.name));
    switch_to(c.game);
    rt().user_click(box(c.game, 0));
    type("1");
    enter();
    // Stops the row if draw 1 did not load, since the presses below need a number to keep or
    // remove.
    ASSERT_EQ(box(c.game, 3).text().size(), 2u);

    rt().user_mouse_down(box(c.game, 3), ui::MouseButton::Right);
    EXPECT_EQ(box(c.game, 3).text(), "");
    // The right press empties box 3 and focuses Text4, which is box 3's own control.
    EXPECT_EQ(focus(), menu_control(c.game, "Text4"));

    // fields() is the index of the last box, e.g. 6 for Mini. Its control Text(fields() + 1) is
    // the after_last value, so the focus lands on that box itself.
    int const last = game.fields();
    mouse_down(c.game, last);
    EXPECT_EQ(box(c.game, last).text().empty(), !c.bonus_kept);
    EXPECT_EQ(focus(), menu_control(c.game, c.after_last));

    rt().user_mouse_move(box(c.game, 1));
    // Only Mini and Loto6 move the focus on a mere mouse move. Loto7 leaves it on the last box.
    EXPECT_EQ(focus(), menu_control(c.game, c.move_focuses ? "Text2" : c.after_last));
}

INSTANTIATE_TEST_SUITE_P(EntryBoxes, MousePressesAndMoves,
                         ::testing::ValuesIn(kMousePressesAndMoves), testing_support::RowName());

}  // namespace
}  // namespace history_test
