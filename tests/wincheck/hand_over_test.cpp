// A draw handed over from the history list to the ticket check window: the prize classes of the
// numbers shown before go (another draw, or the same draw corrected since), the tickets stay, and
// 検索 checks them against the new numbers.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "fixture.hpp"
#include "shell/start_window.hpp"

namespace {

using testing_support::PrintTo;  // a failing row prints its name
using shell::Game;

struct HandOverRow {
    Game game;
    std::vector<char const*> ticket;  // ticket 1, typed cell by cell with Enter
    int first_line;                   // the list line handed over first (from 0)
    char const* first_class;          // ticket 1's result against that draw
    int second_line;                  // then this line
    char const* second_class;         // and ticket 1's result against it
    std::array<char const*, 5> results;  // the ResultLabels of tickets 1 to 5
    // A correction in the menu of the draw handed over first: the number box clicked, the number
    // typed into it, the menu's last box (Enter there stores the draw), and ticket 1's class then.
    char const* corrected_box;
    char const* corrected_number;
    char const* last_box;
    char const* corrected_class;
};

// Draws of the fixture: Mini 1 is 03 09 15 22 30 (07), 2 is 01 05 12 20 28 (11); LOTO6 2 is
// 04 10 18 26 35 40 (02), 4 is 02 08 14 21 38 41 (30); LOTO7 1 is 02 09 15 21 28 33 36 (05 17),
// 3 is 03 06 12 19 25 29 35 (10 22).
HandOverRow const kRows[] = {
    {Game::Mini, {"01", "05", "12", "20", "28"}, 1, " 1等賞", 0, " * * *",
     {"Label7", "Label8", "Label9", "Label10", "Label11"}, "Text6", "29", "Text7", " 3等賞"},
    {Game::Loto6, {"02", "08", "14", "21", "30", "38"}, 3, " 2等賞", 1, " * * *",
     {"Label15", "Label16", "Label17", "Label18", "Label19"}, "Text6", "39", "Text8", " 4等賞"},
    {Game::Loto7, {"03", "06", "12", "19", "25", "29", "35"}, 2, " 1等賞", 0, " * * *",
     {"Label17", "Label18", "Label19", "Label20", "Label21"}, "Text8", "36", "Text10", " 3等賞"},
};

class HandOver : public testing_support::Rows<testing_support::ProgramTest, HandOverRow> {
protected:
    void SetUp() override {
        t.copy_fixture("history_small");
        start();
    }
    // Opens the ticket check, hands it the row's first draw and checks ticket 1 against it.
    void check_first_draw(HandOverRow const& row, std::string const& window, std::string const& list) {
        click("Form1." + std::string(shell::StartWindow::game_button(row.game)));
        click(std::string(shell::profile(row.game).menu_form) + ".Command3");  // 当番号: the history list
        click(list + ".Command4");  // 当選確認: the ticket check window
        rt().user_select_line(control<ui::ListBox>(list + ".List1"), row.first_line);
        rt().user_mouse_down(control(window + ".Text2"), ui::MouseButton::Left);
        for (char const* number : row.ticket) {
            rt().user_type(number);
            rt().user_key(ui::Key::Enter);
        }
        click(window + ".Command1");  // 検索
    }
    std::string results(HandOverRow const& row, std::string const& window) {
        std::string shown;
        for (char const* label : row.results) shown += "[" + caption(window + "." + label) + "]";
        return shown;
    }
};

TEST_P(HandOver, AnotherDrawEmptiesThePrizeClassesAndKeepsTheTickets) {
    HandOverRow const& row = GetParam();
    shell::GameProfile const& game = shell::profile(row.game);
    std::string const window(game.check_form), list(game.history_form);
    check_first_draw(row, window, list);
    auto& lines = control<ui::ListBox>(list + ".List1");
    std::string const dashes = "[ - - -][ - - -][ - - -][ - - -]";
    ASSERT_EQ(results(row, window), "[" + std::string(row.first_class) + "]" + dashes);

    // The same draw again: the classes still belong to it.
    rt().user_select_line(lines, row.first_line);
    EXPECT_EQ(results(row, window), "[" + std::string(row.first_class) + "]" + dashes);

    rt().user_select_line(lines, row.second_line);
    EXPECT_EQ(results(row, window), "[][][][][]");
    for (std::size_t c = 0; c < row.ticket.size(); ++c)
        EXPECT_EQ(control<ui::TextBox>(window + ".Text" + std::to_string(c + 2)).text(), row.ticket[c]);
    click(window + ".Command1");
    EXPECT_EQ(results(row, window), "[" + std::string(row.second_class) + "]" + dashes);
}

// The same draw handed over again after its numbers were corrected in the menu: the classes
// belonged to its old numbers.
TEST_P(HandOver, ACorrectedDrawHandedOverAgainEmptiesThePrizeClasses) {
    HandOverRow const& row = GetParam();
    shell::GameProfile const& game = shell::profile(row.game);
    std::string const window(game.check_form), list(game.history_form), menu(game.menu_form);
    check_first_draw(row, window, list);
    std::string const dashes = "[ - - -][ - - -][ - - -][ - - -]";
    ASSERT_EQ(results(row, window), "[" + std::string(row.first_class) + "]" + dashes);

    // The draw's number into the menu's draw-number box, one number typed anew, Enter in the
    // last box: the correction is stored.
    click(menu + ".Text1");
    rt().user_type(std::to_string(row.first_line + 1));
    rt().user_key(ui::Key::Enter);
    rt().user_mouse_down(control(menu + "." + row.corrected_box), ui::MouseButton::Left);
    rt().user_type(row.corrected_number);
    rt().user_focus(control(menu + "." + row.last_box));
    rt().user_key(ui::Key::Enter);

    rt().user_select_line(control<ui::ListBox>(list + ".List1"), row.first_line);
    EXPECT_EQ(results(row, window), "[][][][][]");
    click(window + ".Command1");
    EXPECT_EQ(results(row, window), "[" + std::string(row.corrected_class) + "]" + dashes);
}

INSTANTIATE_TEST_SUITE_P(Games, HandOver, ::testing::ValuesIn(kRows), testing_support::RowName());

}  // namespace
