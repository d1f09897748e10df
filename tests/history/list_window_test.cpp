// The history list against the menu: a correction from the list rewrites exactly its record,
// and a store while the list is open refills it (ListRefill).

#include <gtest/gtest.h>

#include "history/tool_placement.hpp"
#include "menu_fixture.hpp"
#include "shell/text_format.hpp"
#include "ui/runtime.hpp"

namespace history_test {
namespace {

using testing_support::PrintTo;  // a failing row prints its name

using shell::Game;

class ListWindowTest : public MenuTest {
public:
    ui::ListBox& list(Game g) { return form(shell::profile(g).history_form).control<ui::ListBox>("List1"); }
    void open_list(Game g) { click(shell::profile(g).menu_form, "Command3"); }
};

class ListWindowGameTest : public ListWindowTest, public ::testing::WithParamInterface<Game> {};

// What each game's test reads, written out: the draws of the fixture, the length of a draw
// record and the WindowSlot of the prediction window.
struct GameFacts {
    int draws;
    std::size_t record_length;
    std::size_t prediction_slot;
};
GameFacts facts(Game g) {
    switch (g) {
        case Game::Mini: return {3, 14, 3};
        case Game::Loto6: return {4, 16, 12};
        case Game::Loto7: return {3, 20, 21};
    }
    return {};
}

INSTANTIATE_TEST_SUITE_P(Games, ListWindowGameTest, ::testing::ValuesIn(shell::kGames),
                         [](auto const& info) { return std::string(shell::profile(info.param).name); });

TEST_P(ListWindowGameTest, CorrectionFromTheListRewritesOneRecordAndItsLine) {
    {
        Game const g = GetParam();
        start();
        shell::GameProfile const& game = shell::profile(g);
        switch_to(g);
        open_list(g);
        std::string const before = file(game.draw_file);
        rt().user_select_line(list(g), 1);
        ui::TextBox& last = box(g, game.fields());
        rt().user_focus(last);
        rt().user_key(ui::Key::Backspace);
        rt().user_key(ui::Key::Backspace);
        // Draw 2's last number in every game is one no other field of the draw holds.
        type("29");
        enter();

        std::string const after = file(game.draw_file);
        ASSERT_EQ(after.size(), before.size()) << game.name;
        std::size_t const length = facts(g).record_length;
        for (std::size_t at = 0; at < after.size(); at += length)
            EXPECT_EQ(after.substr(at, length) == before.substr(at, length), at != length)
                << game.name << " record " << at / length + 1;
        EXPECT_EQ(list(g).list(1).substr(list(g).list(1).size() - 2), "29") << game.name;
        EXPECT_EQ(list(g).list_count(), facts(g).draws) << game.name;
        EXPECT_EQ(state().menu_mode, "") << game.name;
    }
}

TEST_F(ListWindowTest, NewDrawStoredWhileTheListIsOpenIsListedAndSelected) {
    start();
    switch_to(Game::Loto6);
    open_list(Game::Loto6);
    focus_on(Game::Loto6, 1);
    type("030911172530");
    type("08");
    enter();
    ASSERT_EQ(state().count(Game::Loto6), 5);
    EXPECT_EQ(list(Game::Loto6).list_count(), 5);
    EXPECT_EQ(list(Game::Loto6).list(4), "0005) 03 09 11 17 25 30 08");
    EXPECT_EQ(list(Game::Loto6).list_index(), 4);
    EXPECT_EQ(form("Form10").control<ui::TextBox>("Text1").text(), "0005");
}

// 当選確認 places the check window at the slot that the game's prediction window keeps.
TEST_P(ListWindowGameTest, CheckWindowOpensAtThePredictionSlot) {
    {
        Game const g = GetParam();
        start();
        shell::GameProfile const& game = shell::profile(g);
        std::size_t const slot = facts(g).prediction_slot;
        state().slot_top[slot] = 1200;
        state().slot_left[slot] = 2400;
        switch_to(g);
        open_list(g);
        click(game.history_form, "Command4");
        ui::Form& check = form(game.check_form);
        EXPECT_TRUE(check.visible()) << game.name;
        EXPECT_EQ(check.top(), 1200) << game.name;
        EXPECT_EQ(check.left(), 2400) << game.name;
    }
}

// A LOTO6 history of 10,005 draws, made here: draw d holds n, n + 5, ... n + 25 with n = 1 + d mod 7,
// and the bonus 40 + d mod 3. Draw 10004 is 02 07 12 17 22 27 with the bonus 42; draw 1000, whose
// number is the first four characters of 10004's line, is 07 12 17 22 27 32 with the bonus 41.
class LongHistoryTest : public ListWindowTest {
public:
    static constexpr int kDraws = 10005;

    LongHistoryTest() {
        std::string records;
        for (int d = 1; d <= kDraws; ++d) {
            std::string digits;
            for (int k = 0; k < 6; ++k) digits += shell::format_2(1 + d % 7 + 5 * k);
            records += testing_support::record(d, digits + shell::format_2(40 + d % 3));
        }
        t.write(std::string(kInstall) + "LotoD6.dat", records);
        std::string const settings = t.read(std::string(kInstall) + "LOTOPSW.dat");
        t.write(std::string(kInstall) + "LOTOPSW.dat", testing_support::with_entries(settings, {{6, " 10005"}}));
    }

    std::string record_of(int d) {
        return file("LotoD6.dat").substr(static_cast<std::size_t>(d - 1) * 16, 16).substr(2);
    }
    std::vector<std::string> texts(std::string_view window, std::string_view prefix, int first, int last) {
        std::vector<std::string> out;
        for (int i = first; i <= last; ++i) {
            ui::Control& c = *form(window).find_control(std::string(prefix) + std::to_string(i));
            out.push_back(c.kind() == ui::Kind::Label ? static_cast<ui::Label&>(c).caption()
                                                      : static_cast<ui::TextBox&>(c).text());
        }
        return out;
    }
};

// The press takes its draw from the line's place in the list, and the correction its numbers from
// the line after its ") ", so a five-digit draw is corrected and handed over as itself.
TEST_F(LongHistoryTest, APressOnDraw10004StartsItsCorrectionAndHandsItToTheTicketCheck) {
    start();
    switch_to(Game::Loto6);
    open_list(Game::Loto6);
    ASSERT_EQ(list(Game::Loto6).list_count(), kDraws);
    ASSERT_EQ(list(Game::Loto6).list(10003), "10004) 02 07 12 17 22 27 42");

    rt().user_select_line(list(Game::Loto6), 10003);
    EXPECT_EQ(form("Form10").control<ui::TextBox>("Text1").text(), "10004");
    EXPECT_EQ(box(Game::Loto6, 0).text(), "10004");
    EXPECT_EQ(texts("Form9", "Text", 2, 8), (std::vector<std::string>{"02", "07", "12", "17", "22", "27", "42"}));
    EXPECT_EQ(form("Form10").tag(), "10004");
    EXPECT_EQ(state().history.column(1, 1000), "07");
    EXPECT_EQ(focus(), "Form9.Text8");

    // The corrected bonus is written into draw 10004's record; draw 1000's stays.
    rt().user_key(ui::Key::Backspace);
    rt().user_key(ui::Key::Backspace);
    type("43");
    enter();
    EXPECT_EQ(record_of(10004), "02071217222743");
    EXPECT_EQ(record_of(1000), "07121722273241");
    EXPECT_EQ(state().count(Game::Loto6), kDraws);

    click("Form10", "Command4");
    rt().user_select_line(list(Game::Loto6), 10003);
    EXPECT_EQ(form("Form28").control<ui::TextBox>("Text1").text(), "10004");
    EXPECT_EQ(texts("Form28", "Label", 1, 7), (std::vector<std::string>{"02", "07", "12", "17", "22", "27", "43"}));
    EXPECT_EQ(focus(), "Form28.Text2");
}

// The placement table: the history list beside a shown appearance window, else by the
// game's own rule; windows the program does not have yet count as not shown.
TEST_F(ListWindowTest, ToolPlacementOfTheHistoryList) {
    start();
    switch_to(Game::Mini);
    state().slot_top[4] = 777;
    EXPECT_EQ(history::tool_place(rt(), state(), shell::profile(Game::Mini), shell::Role::HistoryList),
              (history::Place{777, 0}));
    state().anchor_left = 90;
    // The start window, moved to Top 45, has the outer Height 3195 (its 2745 twips inside, a
    // 330-twip title bar and 60-twip borders): LOTO6 puts the list at Height + 150, LOTO7 at
    // Top + Height + 150.
    rt().user_move(form("Form1"), 45, 0);
    EXPECT_EQ(history::tool_place(rt(), state(), shell::profile(Game::Loto6), shell::Role::HistoryList),
              (history::Place{3345, 90}));
    EXPECT_EQ(history::tool_place(rt(), state(), shell::profile(Game::Loto7), shell::Role::HistoryList),
              (history::Place{3390, 90}));
    // Beside an open history list, the prediction window stands to its right: the Mini list at
    // slot 4's Top 777 and Left 0, 3405 + 120 wide outside, then 150 apart.
    open_list(Game::Mini);
    EXPECT_EQ(history::tool_place(rt(), state(), shell::profile(Game::Mini), shell::Role::Prediction),
              (history::Place{777, 3675}));
}

}  // namespace
}  // namespace history_test
