// A prize class stands beside the ticket it was checked for only: whatever changes the text of a
// ticket's cell empties that ticket's class, the other tickets keep theirs, and 検索 fills them
// again.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "fixture.hpp"
#include "shell/start_window.hpp"

namespace {

using testing_support::PrintTo;  // a failing row prints its name
using shell::Game;

// How ticket 2's cells change after the check.
enum class Change {
    Typed,          // its second cell: End, Backspace, and the digit typed again
    OverSelection,  // Tab from its first cell selects the second; its two digits typed over them
    Click,          // a click empties its second cell
    EnterBefore,    // Enter in its first cell empties its second
    EnterAbove,     // Enter in the last cell of ticket 1 empties its first
};

struct GameTickets {
    Game game;
    int line;                                         // the history line handed over (from 0)
    std::array<std::vector<char const*>, 3> tickets;  // tickets 1 to 3, typed with Enter
    std::array<char const*, 3> classes;               // their classes against that draw
    std::array<char const*, 5> results;               // the ResultLabels of tickets 1 to 5
};

// history_small: Mini draw 2 is 01 05 12 20 28 (11); LOTO6 draw 4 is 02 08 14 21 38 41 (30);
// LOTO7 draw 3 is 03 06 12 19 25 29 35 (10 22).
GameTickets const kGames[] = {
    {Game::Mini, 1,
     {{{"01", "05", "12", "20", "28"}, {"01", "05", "11", "12", "20"}, {"01", "05", "12", "21", "22"}}},
     {" 1等賞", " 2等賞", " 4等賞"},
     {"Label7", "Label8", "Label9", "Label10", "Label11"}},
    {Game::Loto6, 3,
     {{{"02", "08", "14", "21", "38", "41"}, {"02", "08", "14", "21", "30", "38"}, {"02", "08", "14", "21", "39", "40"}}},
     {" 1等賞", " 2等賞", " 4等賞"},
     {"Label15", "Label16", "Label17", "Label18", "Label19"}},
    {Game::Loto7, 2,
     {{{"03", "06", "12", "19", "25", "29", "35"},
       {"03", "06", "10", "12", "19", "25", "29"},
       {"03", "06", "12", "19", "25", "30", "31"}}},
     {" 1等賞", " 2等賞", " 4等賞"},
     {"Label17", "Label18", "Label19", "Label20", "Label21"}},
};

struct ClassRow {
    std::string name;
    GameTickets const* game;
    Change change;
    bool same_numbers;  // ticket 2 holds its numbers again, so 検索 gives it its class back
};

std::vector<ClassRow> rows() {
    struct Way {
        char const* name;
        Change change;
        bool same_numbers;
    };
    Way const ways[] = {{"typed", Change::Typed, true},
                        {"over_a_selection", Change::OverSelection, true},
                        {"click", Change::Click, false},
                        {"enter_in_the_cell_before", Change::EnterBefore, false},
                        {"enter_in_the_last_cell_above", Change::EnterAbove, false}};
    std::vector<ClassRow> out;
    for (GameTickets const& g : kGames)
        for (Way const& w : ways)
            out.push_back({std::string(shell::profile(g.game).name) + "_" + w.name, &g, w.change, w.same_numbers});
    return out;
}

class TicketClass : public testing_support::Rows<testing_support::ProgramTest, ClassRow> {
protected:
    std::string window;
    std::string results() {
        std::string shown;
        for (char const* label : GetParam().game->results) shown += "[" + caption(window + "." + label) + "]";
        return shown;
    }
    ui::TextBox& cell(int number) { return control<ui::TextBox>(window + ".Text" + std::to_string(number)); }
};

TEST_P(TicketClass, AChangedCellEmptiesItsTicketsClassOnly) {
    ClassRow const& row = GetParam();
    GameTickets const& g = *row.game;
    shell::GameProfile const& game = shell::profile(g.game);
    window = game.check_form;
    t.copy_fixture("history_small");
    start();
    click("Form1." + std::string(shell::StartWindow::game_button(g.game)));
    click(std::string(game.menu_form) + ".Command3");     // 当番号: the history list
    click(std::string(game.history_form) + ".Command4");  // 当選確認: the ticket check window
    auto& lines = control<ui::ListBox>(std::string(game.history_form) + ".List1");
    rt().user_select_line(lines, g.line);
    rt().user_mouse_down(cell(2), ui::MouseButton::Left);
    for (auto const& ticket : g.tickets)
        for (char const* number : ticket) {
            rt().user_type(number);
            rt().user_key(ui::Key::Enter);
        }
    click(window + ".Command1");  // 検索
    std::string const below = "[ - - -][ - - -]";
    std::string const checked =
        "[" + std::string(g.classes[0]) + "][" + g.classes[1] + "][" + g.classes[2] + "]" + below;
    ASSERT_EQ(results(), checked);

    int const n = static_cast<int>(g.tickets[0].size());
    int const first = 2 + n;  // ticket 2's first cell
    std::string const second_number = g.tickets[1][1];
    // Moving the focus and the caret changes no text and keeps every class.
    switch (row.change) {
    case Change::Typed:
        rt().user_focus(cell(first + 1));
        rt().user_key(ui::Key::End);
        EXPECT_EQ(results(), checked);
        rt().user_key(ui::Key::Backspace);
        rt().user_type(second_number.substr(1));
        break;
    case Change::OverSelection:
        rt().user_focus(cell(first));
        rt().user_key(ui::Key::Tab);
        EXPECT_EQ(results(), checked);
        rt().user_type(second_number);
        break;
    case Change::Click:
        rt().user_mouse_down(cell(first + 1), ui::MouseButton::Left);
        break;
    case Change::EnterBefore:
        rt().user_focus(cell(first));
        EXPECT_EQ(results(), checked);
        rt().user_key(ui::Key::Enter);
        break;
    case Change::EnterAbove:
        rt().user_focus(cell(first - 1));
        rt().user_key(ui::Key::Enter);
        EXPECT_EQ(cell(first - 1).text(), g.tickets[0].back());
        break;
    }
    EXPECT_EQ(results(), "[" + std::string(g.classes[0]) + "][][" + g.classes[2] + "]" + below);

    click(window + ".Command1");
    char const* const second = row.same_numbers ? g.classes[1] : " - - -";
    EXPECT_EQ(results(), "[" + std::string(g.classes[0]) + "][" + second + "][" + g.classes[2] + "]" + below);
}

INSTANTIATE_TEST_SUITE_P(Changes, TicketClass, ::testing::ValuesIn(rows()), testing_support::RowName());

}  // namespace
