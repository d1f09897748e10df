// A ticket typed the desktop's way: a draw handed over from the history list, then each number
// typed over the last ticket's and Tab to the next cell along the window's tab order. Tab runs
// no test, so each cell keeps its two typed digits, and 検索 gives the class of what was typed.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixture.hpp"
#include "shell/start_window.hpp"

namespace {

using testing_support::PrintTo;  // a failing row prints its name
using shell::Game;

struct TabRow {
    char const* name;
    Game game;
    int first_line;                  // the draw handed over first, by its line in the list
    std::vector<char const*> first;  // its ticket, typed with Enter after each number
    int second_line;                 // the draw handed over next
    // The stops of the window's tab order from the first cell to the last cell of ticket 1,
    // each a cell of that ticket in grid order, with the number typed into it.
    std::vector<std::pair<char const*, char const*>> stops;
    char const* result_label;  // ticket 1's
    char const* result;
};

// history_small: Mini draw 1 is 03 09 15 22 30 (07), draw 2 is 01 05 12 20 28 (11); LOTO6 draw 1
// is 01 07 15 23 31 43 (12), draw 4 is 02 08 14 21 38 41 (30); LOTO7 draw 1 is 02 09 15 21 28 33
// 36 (05 17), draw 3 is 03 06 12 19 25 29 35 (10 22).
TabRow const kRows[] = {
    {"Mini", Game::Mini, 0, {"03", "09", "15", "22", "30"}, 1,
     {{"Text2", "01"}, {"Text3", "05"}, {"Text4", "12"}, {"Text5", "20"}, {"Text6", "28"}},
     "Form27.Label7", " 1等賞"},
    {"LOTO6", Game::Loto6, 0, {"01", "07", "15", "23", "31", "43"}, 3,
     {{"Text2", "02"}, {"Text3", "08"}, {"Text4", "14"}, {"Text5", "21"}, {"Text6", "30"}, {"Text7", "38"}},
     "Form28.Label15", " 2等賞"},
    {"LOTO7", Game::Loto7, 0, {"02", "09", "15", "21", "28", "33", "36"}, 2,
     {{"Text2", "03"}, {"Text3", "06"}, {"Text4", "12"}, {"Text5", "19"}, {"Text6", "25"}, {"Text7", "29"},
      {"Text8", "35"}},
     "Form29.Label17", " 1等賞"},
};

class TicketTypedWithTab : public testing_support::Rows<testing_support::ProgramTest, TabRow> {
protected:
    std::string focus() {
        ui::Control const* c = rt().focused();
        return c ? c->form().name() + "." + c->name() : "";
    }
};

TEST_P(TicketTypedWithTab, OverTheLastTicketGetsTheClassOfWhatWasTyped) {
    auto const& c = GetParam();
    t.copy_fixture("history_small");
    start();
    auto const& game = shell::profile(c.game);
    std::string const window(game.check_form);
    click("Form1." + std::string(shell::StartWindow::game_button(c.game)));
    click(std::string(game.menu_form) + ".Command3");     // 当番号: the history list
    click(std::string(game.history_form) + ".Command4");  // 当選確認: the ticket check window
    auto& list = control<ui::ListBox>(std::string(game.history_form) + ".List1");
    rt().user_select_line(list, c.first_line);
    for (char const* number : c.first) {
        rt().user_type(number);
        rt().user_key(ui::Key::Enter);
    }
    click(window + ".Command1");
    ASSERT_EQ(caption(c.result_label), " 1等賞");

    rt().user_select_line(list, c.second_line);
    for (std::size_t i = 0; i < c.stops.size(); ++i) {
        auto const [stop, typed] = c.stops[i];
        ASSERT_EQ(focus(), window + "." + stop) << "stop " << i;
        rt().user_type(typed);
        if (i + 1 < c.stops.size()) rt().user_key(ui::Key::Tab);
    }
    for (auto const& [stop, typed] : c.stops)
        EXPECT_EQ(control<ui::TextBox>(window + "." + stop).text(), typed) << stop;
    click(window + ".Command1");
    EXPECT_EQ(caption(c.result_label), c.result);
}

INSTANTIATE_TEST_SUITE_P(Tickets, TicketTypedWithTab, ::testing::ValuesIn(kRows), testing_support::RowName());

}  // namespace
