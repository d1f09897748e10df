// A number typed into a ticket cell of the check window and Enter: what the cell then shows and
// where the focus goes.

#include <gtest/gtest.h>

#include <string>

#include "fixture.hpp"
#include "shell/start_window.hpp"

namespace {

using testing_support::PrintTo;  // a failing row prints its name
using shell::Game;

struct CellRow {
    char const* name;
    Game game;
    char const* cell;   // the cell typed into, emptied first by a click
    char const* typed;
    char const* shown;  // the cell's text after Enter
    char const* focus;  // the control that has the focus then
};

CellRow const kCells[] = {
    {"seven_is_07", Game::Loto6, "Text2", "7", "07", "Text3"},
    {"nine_is_09", Game::Loto6, "Text2", "9", "09", "Text3"},
    {"ten_as_typed", Game::Loto6, "Text2", "10", "10", "Text3"},
    {"blank_before_a_digit", Game::Loto6, "Text2", " 5", "05", "Text3"},
    {"plus_before_a_digit", Game::Loto6, "Text2", "+5", "05", "Text3"},
    {"point_six_is_01", Game::Loto6, "Text2", ".6", "01", "Text3"},
    {"point_five_is_refused", Game::Loto6, "Text2", ".5", "", "Text2"},
    {"top_of_column_1", Game::Loto6, "Text2", "38", "38", "Text3"},
    {"beyond_column_1", Game::Loto6, "Text2", "39", "", "Text2"},
    {"column_6_to_the_next_ticket", Game::Loto6, "Text7", "43", "43", "Text8"},
    {"last_cell_to_the_search_button", Game::Loto6, "Text31", "9", "09", "Command1"},
    {"Mini_nine_is_09", Game::Mini, "Text2", "9", "09", "Text3"},
    {"Mini_beyond_column_1", Game::Mini, "Text2", "28", "", "Text2"},
    {"LOTO7_nine_is_09", Game::Loto7, "Text2", "9", "09", "Text3"},
    {"LOTO7_column_7_takes_37", Game::Loto7, "Text8", "37", "37", "Text9"},
};

class TicketCell : public testing_support::Rows<testing_support::ProgramTest, CellRow> {};

TEST_P(TicketCell, EnterShowsTheNumberWithTwoDigitsOrEmptiesTheCell) {
    auto const& c = GetParam();
    t.install();
    start();
    auto const& game = shell::profile(c.game);
    click("Form1." + std::string(shell::StartWindow::game_button(c.game)));
    click(std::string(game.menu_form) + ".Command3");     // 当番号: the history list
    click(std::string(game.history_form) + ".Command4");  // 当選確認: the ticket check window
    std::string const window(game.check_form);
    auto& cell = control<ui::TextBox>(window + "." + c.cell);
    rt().user_mouse_down(cell, ui::MouseButton::Left);
    rt().user_type(c.typed);
    rt().user_key(ui::Key::Enter);

    EXPECT_EQ(cell.text(), c.shown);
    ASSERT_NE(rt().focused(), nullptr);
    EXPECT_EQ(rt().focused()->form().name() + "." + rt().focused()->name(), window + "." + c.focus);
}

INSTANTIATE_TEST_SUITE_P(Cells, TicketCell, ::testing::ValuesIn(kCells), testing_support::RowName());

}  // namespace
