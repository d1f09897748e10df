// Entry mode and back: 入力, 取消 and 入終 of the three menus, and the history lists that the
// store and the Mini 入終 refill.

#include <fstream>

#include "history/menu_layout.hpp"
#include "menu_fixture.hpp"
#include "shell/draw_file.hpp"
#include "shell/text_format.hpp"
#include "ui/runtime.hpp"

namespace history_test {
namespace {

using testing_support::PrintTo;  // a failing row prints its name

using shell::Game;
using shell::profile;

class MenuModes : public MenuTest {};

// Each step starts from a planted mark, so a step that leaves it shows it unchanged.
struct NextDrawMarkIsWrittenByEachGamesOwnButtonsRow {
    Game game;
    std::string after_enter, after_clear;
};
NextDrawMarkIsWrittenByEachGamesOwnButtonsRow const kNextDrawMarkIsWrittenByEachGamesOwnButtons[] = {
    {Game::Mini, "0004", " 4"},
    {Game::Loto6, "0005", "planted"},
    {Game::Loto7, "planted", " 4"},
};

class NextDrawMarkIsWrittenByEachGamesOwnButtons
    : public testing_support::Rows<MenuModes, NextDrawMarkIsWrittenByEachGamesOwnButtonsRow> {};

TEST_P(NextDrawMarkIsWrittenByEachGamesOwnButtons, Row) {
    auto const& c = GetParam();
    start();
    SCOPED_TRACE(std::string(profile(c.game).name));
    switch_to(c.game);
    state().setting(9) = "planted";
    click(profile(c.game).menu_form, "Command6");
    EXPECT_EQ(state().setting(9), c.after_enter);
    state().setting(9) = "planted";
    click(profile(c.game).menu_form, history::menu_layout(c.game).clear_button);
    EXPECT_EQ(state().setting(9), c.after_clear);
}

INSTANTIATE_TEST_SUITE_P(MenuModes, NextDrawMarkIsWrittenByEachGamesOwnButtons,
                         ::testing::ValuesIn(kNextDrawMarkIsWrittenByEachGamesOwnButtons), testing_support::RowName());

struct EntryModeSitsBelowTheStartWindowWithoutToolButtonsRow {
    Game game;
    int left;  // with the start window's Left at 900; LOTO7's strip lies past the screen's edge
    std::string prompt;
    std::string next_draw, latest_draw;  // the draw-number box and the latest-draw label
};
EntryModeSitsBelowTheStartWindowWithoutToolButtonsRow const kEntryModeSitsBelowTheStartWindowWithoutToolButtons[] = {
    {Game::Mini, 830, "当選番号を入力して下さい(入力後(CR))", "0004", "0003"},
    {Game::Loto6, 350, std::string(7, ' ') + "当選番号を入力して下さい(入力後(CR)）", "0005", "0004"},
    {Game::Loto7, -200, std::string(14, ' ') + "当選番号を入力して下さい(入力後 (CR)）", "0004", "0003"},
};

class EntryModeSitsBelowTheStartWindowWithoutToolButtons
    : public testing_support::Rows<MenuModes, EntryModeSitsBelowTheStartWindowWithoutToolButtonsRow> {};

TEST_P(EntryModeSitsBelowTheStartWindowWithoutToolButtons, Row) {
    auto const& c = GetParam();
    start();
    shell::GameProfile const& game = profile(c.game);
    SCOPED_TRACE(std::string(game.name));
    switch_to(c.game);
    rt().user_move(form("Form1"), 600, 900);
    click(game.menu_form, "Command6");

    ui::Form& menu = form(game.menu_form);
    EXPECT_TRUE(menu.visible());
    EXPECT_EQ(menu.top(), 3195);  // the start window's outer Height: 2745 inside, 330 + 2 x 60 of frame
    EXPECT_EQ(menu.left(), c.left);
    for (int i = 1; i <= 5; ++i) EXPECT_FALSE(menu.find_control("Command" + std::to_string(i))->visible());
    EXPECT_EQ(status(c.game), c.prompt);
    EXPECT_EQ(control<ui::Label>(status_label(c.game)).fore_color(), 0x00FF0000u);
    EXPECT_EQ(box(c.game, 0).text(), c.next_draw);
    EXPECT_EQ(caption(game.menu_form, "Label1"), c.latest_draw);
    EXPECT_EQ(focus(), menu_control(c.game, "Text2"));
}

INSTANTIATE_TEST_SUITE_P(MenuModes, EntryModeSitsBelowTheStartWindowWithoutToolButtons,
                         ::testing::ValuesIn(kEntryModeSitsBelowTheStartWindowWithoutToolButtons), testing_support::RowName());

// 入終 places the menu beside the start window where the player left it, not where start-up put
// it: Top at the start window's Top, Left at its Left + its Width 5050 + 360 (LOTO7 540).
struct FinishPlacesTheMenuBesideTheMovedStartWindowRow {
    Game game;
    std::string finish;  // the 入終 button
    int left;
};
FinishPlacesTheMenuBesideTheMovedStartWindowRow const kFinishPlacesTheMenuBesideTheMovedStartWindow[] = {
    {Game::Mini, "Command8", 6310},
    {Game::Loto6, "Command7", 6310},
    {Game::Loto7, "Command7", 6490},
};

class FinishPlacesTheMenuBesideTheMovedStartWindow
    : public testing_support::Rows<MenuModes, FinishPlacesTheMenuBesideTheMovedStartWindowRow> {};

TEST_P(FinishPlacesTheMenuBesideTheMovedStartWindow, Row) {
    auto const& c = GetParam();
    start();
    shell::GameProfile const& game = profile(c.game);
    switch_to(c.game);
    rt().user_move(form("Form1"), 600, 900);
    click(game.menu_form, "Command6");
    click(game.menu_form, c.finish);
    EXPECT_EQ(menu(c.game).top(), 600);
    EXPECT_EQ(menu(c.game).left(), c.left);
    EXPECT_EQ(state().anchor_top, 600);
    EXPECT_EQ(state().anchor_left, 900);
}

INSTANTIATE_TEST_SUITE_P(MenuModes, FinishPlacesTheMenuBesideTheMovedStartWindow,
                         ::testing::ValuesIn(kFinishPlacesTheMenuBesideTheMovedStartWindow), testing_support::RowName());

TEST_F(MenuModes, ClearEmptiesTheBoxesAndKeepsTheStatusLine) {
    start();
    switch_to(Game::Loto6);
    rt().user_click(box(Game::Loto6, 0));
    type("2");
    enter();
    std::string const status_before = status(Game::Loto6);
    click("Form9", "Command8");
    for (int field = 1; field <= 7; ++field) EXPECT_EQ(box(Game::Loto6, field).text(), "");
    EXPECT_EQ(box(Game::Loto6, 0).text(), "0005");
    EXPECT_EQ(caption("Form9", "Label1"), "0004");
    EXPECT_EQ(caption("Form9", "Label8"), "30");
    EXPECT_EQ(status(Game::Loto6), status_before);
    EXPECT_EQ(state().menu_mode, "XX");
    EXPECT_EQ(focus(), "Form9.Text2");
}

TEST_F(MenuModes, FinishReadsTheDrawFileUnlessNothingCanHaveChanged) {
    start();
    switch_to(Game::Loto6);
    // Draw 4 changed on disk behind the program's back shows whether 入終 read the file.
    ASSERT_TRUE(program().drive().write_record(std::string(kInstall) + "LotoD6.dat", 4,
                                               shell::encode_draw_record(profile(Game::Loto6), 4, "01020304050607")).ok());

    click("Form9", "Command7");  // right after the switch: at the top, the mark unchanged
    EXPECT_EQ(state().history.draw_line(4), "02 08 14 21 38 41 30");
    // The start window's Top 0; AnchorLeft 0 + its Width 5050 + 360.
    EXPECT_EQ(form("Form9").top(), 0);
    EXPECT_EQ(form("Form9").left(), 5410);

    click("Form9", "Command6");
    click("Form9", "Command7");  // from entry mode, below the start window
    EXPECT_EQ(state().history.draw_line(4), "01 02 03 04 05 06 07");
    EXPECT_EQ(caption("Form9", "Label2"), "01");
    EXPECT_EQ(status(Game::Loto6), "抽選=月/木曜  最終入=06-13-2024 20:00:00");
    EXPECT_TRUE(form("Form9").find_control("Command1")->visible());
    // The menu is made anew; with nothing focused, its first box takes the focus.
    EXPECT_EQ(focus(), "Form9.Text1");
}

// Stands in for a game's history list window where none is registered yet: the store and
// the Mini 入終 only fill its list and its draw-number box.
class ListStandIn final : public ui::Form {
public:
    ListStandIn(ui::Runtime& rt, std::string name) : ui::Form(rt, std::move(name)) {}
    ui::ListBox& List1 = add<ui::ListBox>("List1", {120, 840, 3500, 2010});
    ui::TextBox& Text1 = add<ui::TextBox>("Text1", {120, 3000, 615, 290});
};

ui::ListBox& open_list(ui::Runtime& rt, std::string const& name) {
    if (!rt.is_registered(name))
        rt.register_form(name, [name](ui::Runtime& r) { return std::make_unique<ListStandIn>(r, name); });
    ui::Form& list = rt.form(name);
    list.show();
    auto& list1 = list.control<ui::ListBox>("List1");
    list1.add_item("a line of before");
    return list1;
}

TEST_F(MenuModes, AStoreRefillsTheOpenHistoryList) {
    start();
    switch_to(Game::Loto6);
    ui::ListBox& list = open_list(rt(), "Form10");
    state().menu_mode = "XX";
    focus_on(Game::Loto6, 1);
    type("03111725304108");
    enter();
    EXPECT_EQ(state().count(Game::Loto6), 5);
    ASSERT_EQ(list.list_count(), 5);
    EXPECT_EQ(list.list(0), "0001) 01 07 15 23 31 43 12");
    EXPECT_EQ(list.list(4), "0005) 03 11 17 25 30 41 08");
    EXPECT_EQ(list.list_index(), 4);
    EXPECT_EQ(form("Form10").control<ui::TextBox>("Text1").text(), "0005");
    EXPECT_EQ(state().menu_mode, "");
}

TEST_F(MenuModes, MiniFinishRebuildsItsOpenHistoryList) {
    start();
    switch_to(Game::Mini);
    ui::ListBox& list = open_list(rt(), "Form4");
    retype_draw_number(Game::Mini, "2");  // another number than the mark: 入終 reads the file
    click("Form5", "Command8");
    ASSERT_EQ(list.list_count(), 3);
    EXPECT_EQ(list.list(2), "0003) 02 06 13 19 27 31");
    EXPECT_EQ(list.list_index(), -1);
    EXPECT_EQ(focus(), "Form5.Command4");
}

}  // namespace
}  // namespace history_test
