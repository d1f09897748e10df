// The prediction window: the animation on the virtual clock, pair entry and the modes.

#include "prediction_fixture.hpp"

namespace prediction_test {
namespace {

using testing_support::PrintTo;  // a failing row prints its name

using prediction::prediction_layout;
using shell::Game;

// Each game's row of main numbers, the digits it shows and where row 2's first cell is saved.
struct AnimationRow {
    Game game;
    int main_numbers;        // cells in a row
    std::size_t digits;      // two a cell
    std::size_t first_of_row_2;  // element M (r - 1) + c for r = 2, c = 1
};

class Animation : public testing_support::Rows<PredictionTest, AnimationRow> {};

TEST_P(Animation, SelectsOnTheFortySecondTickAndASecondRunDoesNotLengthenIt) {
    AnimationRow const& r = GetParam();
    Game const g = r.game;
    auto const& layout = prediction_layout(g);
    auto const& form = game(g).prediction_form;
    start_with();
    open(g);
    click(form, "Command1");
    // Rows 2 and 4 in the blink colour (the banner of row 3 is pinned game by game elsewhere).
    EXPECT_EQ(window(g).cell(2, 1).back_color(), 0x00FFC0FFu);
    rt().advance(20 * layout.timer3_interval);
    click(form, "Command1");  // halfway: the count of shows goes on
    rt().advance(21 * layout.timer3_interval);
    EXPECT_EQ(row(g, 2), "");
    EXPECT_FALSE(window(g).cell(2, 1).visible());
    rt().advance(layout.timer3_interval);
    EXPECT_EQ(row(g, 2).size(), r.digits);
    EXPECT_TRUE(window(g).cell(4, 1).visible());
    EXPECT_FALSE(control<ui::Timer>(form, "Timer3").enabled_timer());
    for (int c = 1; c <= r.main_numbers; ++c) {
        EXPECT_EQ(window(g).cell(3, c).fore_color(), 0x00000000u);
        EXPECT_EQ(window(g).cell(2, c).back_color(), 0x00C0FFFFu);
    }
    // The grid is saved for mode A, element M (r - 1) + c.
    auto const& saved = state().saved_predictions[static_cast<std::size_t>(game(g).index())][0];
    EXPECT_EQ(saved[r.first_of_row_2], window(g).cell(2, 1).caption());
}

INSTANTIATE_TEST_SUITE_P(Games, Animation,
                         ::testing::Values(AnimationRow{Game::Mini, 5, 10, 6}, AnimationRow{Game::Loto6, 6, 12, 7},
                                           AnimationRow{Game::Loto7, 7, 14, 8}),
                         testing_support::RowName{});

// Typing into a pair box and Enter: what the box, row 1, the message line and the focus show.
struct PairCase {
    const char* name;
    Game game;
    bool mode_c;
    std::string first, second;  // typed; second empty: Enter in the first box only
    std::string box;            // the text of the box Enter was pressed in afterwards
    std::string cells;          // row 1, cells 1 and 2
    std::string message;
    int beeps;                  // beeps of the Enter
};

class PairEntry : public PredictionTest, public ::testing::WithParamInterface<PairCase> {};

TEST_P(PairEntry, ChecksTheTypedNumber) {
    auto const& c = GetParam();
    auto const& layout = prediction_layout(c.game);
    auto const& boxes = c.mode_c ? layout.mode_c : layout.mode_b;
    std::string const form(game(c.game).prediction_form);
    start_with();
    open(c.game);
    auto& first = control<ui::TextBox>(form, boxes.first);
    auto& second = control<ui::TextBox>(form, boxes.second);
    rt().user_mouse_down(first, ui::MouseButton::Left);
    rt().user_type(c.first);
    ui::TextBox* entered = &first;
    if (!c.second.empty()) {
        rt().user_focus(second);
        rt().user_type(c.second);
        entered = &second;
    }
    int const beeps = rt().beeps();
    rt().user_key(ui::Key::Enter);
    EXPECT_EQ(entered->text(), c.box);
    EXPECT_EQ(window(c.game).cell(1, 1).caption() + window(c.game).cell(1, 2).caption(), c.cells);
    EXPECT_EQ(message(c.game), c.message);
    EXPECT_EQ(rt().beeps() - beeps, c.beeps);
    bool const refused = c.message == "入力エラー";
    std::string const next = refused ? entered->name() : entered == &first ? second.name() : "Command1";
    EXPECT_EQ(focus(), form + "." + next);
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, PairEntry,
    ::testing::Values(PairCase{"FirstSeven", Game::Mini, false, "7", "", "07", "07", "", 0},
                      PairCase{"FirstBlankInside", Game::Loto6, true, "1 0", "", "10", "10", "", 0},
                      PairCase{"FirstHalfToEven", Game::Loto6, false, "2.5", "", "02", "02", "", 0},
                      PairCase{"FirstEleven", Game::Loto6, false, "11", "", "", "", "入力エラー", 0},
                      PairCase{"FirstLetters", Game::Mini, true, "ab", "", "", "", "入力エラー", 1},
                      PairCase{"FirstNegative", Game::Loto7, true, "-3", "", "", "", "入力エラー", 1},
                      PairCase{"Loto7ModeBTen", Game::Loto7, false, "10", "", "", "", "入力エラー", 0},
                      PairCase{"Loto6TwelveDigits", Game::Loto6, true, "123456789012", "", "", "", "入力エラー", 1},
                      PairCase{"SecondFourteen", Game::Loto7, false, "13", "14", "14", "1314", "", 0},
                      PairCase{"SecondFifteen", Game::Mini, false, "3", "15", "", "", "入力エラー", 1},
                      PairCase{"SecondEqual", Game::Mini, true, "5", "5", "", "", "入力エラー", 1},
                      PairCase{"SecondWithoutFirst", Game::Loto6, false, "", "5", "05", "0005", "", 0},
                      PairCase{"SecondBeyond16Bits", Game::Loto6, false, "99999", "9", "", "", "入力エラー", 1}),
    [](auto const& info) { return std::string(info.param.name); });

class Modes : public PredictionTest {};

// A run in each mode is saved for that mode; a press on an option shows its grid again.
TEST_F(Modes, EachModeRecallsItsOwnGrid) {
    start_with();
    open(Game::Loto6);
    predict(Game::Loto6);
    std::string const grid_a = row(Game::Loto6, 1) + row(Game::Loto6, 5);
    auto& first = control<ui::TextBox>("Form12", "Text1");
    rt().user_mouse_down(first, ui::MouseButton::Left);
    EXPECT_TRUE(control<ui::OptionButton>("Form12", "Option2").value());
    rt().user_type("3");
    rt().user_key(ui::Key::Enter);
    rt().user_type("5");
    rt().user_key(ui::Key::Enter);
    predict(Game::Loto6);
    EXPECT_LE(std::stoi(window(Game::Loto6).cell(1, 1).caption()), 3);
    EXPECT_LE(std::stoi(window(Game::Loto6).cell(1, 2).caption()), 5);
    std::string const grid_b = row(Game::Loto6, 1) + row(Game::Loto6, 5);

    click("Form12", "Option1");
    EXPECT_EQ(row(Game::Loto6, 1) + row(Game::Loto6, 5), grid_a);
    EXPECT_EQ(control("Form12", "Label3").caption(), "予想１");
    EXPECT_EQ(window(Game::Loto6).cell(1, 1).back_color(), 0x00C0FFFFu);
    click("Form12", "Option2");
    EXPECT_EQ(row(Game::Loto6, 1) + row(Game::Loto6, 5), grid_b);
    EXPECT_EQ(control("Form12", "Label3").caption(), "＜＝番");
    EXPECT_EQ(window(Game::Loto6).cell(1, 2).back_color(), 0x00C0E0FFu);
    click("Form12", "Option3");  // no run in mode C yet
    EXPECT_EQ(row(Game::Loto6, 1) + row(Game::Loto6, 5), "");
    EXPECT_EQ(control("Form12", "Label3").caption(), "予想１");  // mode C without a pair
}

// The pair of a run that no pool can meet ends the run at once, with both boxes emptied.
TEST_F(Modes, AnImpossiblePairIsRefusedWithoutAnAnimation) {
    start_with();
    open(Game::Mini);
    control<ui::TextBox>("Form2", "Text28").set_text("3");
    control<ui::TextBox>("Form2", "Text29").set_text("5");
    click("Form2", "Option3");
    predict(Game::Mini);
    std::string const before = row(Game::Mini, 1);
    ASSERT_EQ(before.substr(0, 4), "0305");
    // A pair typed without Enter: no pool can hold 1 and 12 as its two smallest numbers.
    control<ui::TextBox>("Form2", "Text28").set_text("1");
    control<ui::TextBox>("Form2", "Text29").set_text("12");
    int const beeps = rt().beeps();
    click("Form2", "Command1");
    EXPECT_EQ(rt().beeps() - beeps, 2);
    EXPECT_EQ(control<ui::TextBox>("Form2", "Text28").text(), "");
    EXPECT_EQ(control<ui::TextBox>("Form2", "Text29").text(), "");
    EXPECT_FALSE(control<ui::Timer>("Form2", "Timer3").enabled_timer());
    EXPECT_EQ(row(Game::Mini, 1), before);
    EXPECT_EQ(control("Form2", "Label2").caption(), "＝ 番");
}

}  // namespace
}  // namespace prediction_test
