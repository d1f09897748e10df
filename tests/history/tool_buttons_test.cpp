// The five tool buttons of the three menus against their placements and closes: for each press,
// the windows open before it, where the tool window lands, which windows are shown, hidden
// (created by a shown test or a size read, with their load steps run) or gone afterwards, and
// MenuMode, the beeps and the focus that the press leaves.

#include <optional>

#include "history/tool_placement.hpp"
#include "menu_fixture.hpp"
#include "shell/text_format.hpp"
#include "ui/runtime.hpp"

namespace history_test {
namespace {

using testing_support::PrintTo;  // a failing row prints its name

using shell::Game;
using shell::profile;

// The windows a press reads, opens or closes, as bits.
enum Win : unsigned { S = 1, P = 2, H = 4, T = 8, A = 16, L = 32, C = 64, F = 128 };
constexpr Win kWins[] = {S, P, H, T, A, L, C, F};

std::string_view form_of(Game g, Win w) {
    shell::GameProfile const& game = profile(g);
    switch (w) {
    case S: return game.search_form;
    case P: return game.prediction_form;
    case H: return game.history_form;
    case T: return game.statistics_form;
    case A: return game.appearance_form;
    case L: return game.statistics_list_form;
    case C: return game.check_form;
    case F: return "Form26";
    }
    return {};
}

constexpr int kAnchorTop = 330, kAnchorLeft = 465;

class ToolButtons : public MenuTest {
public:
    Game game = Game::Mini;

    void prepare(Game g) {
        game = g;
        start();
        switch_to(g);
        // The start window has moved since the anchors were taken, and every slot holds a
        // place of its own, so that each rule's source shows in the result.
        rt().user_move(form("Form1"), 45, 90);
        state().anchor_top = kAnchorTop;
        state().anchor_left = kAnchorLeft;
        for (int n = 1; n < static_cast<int>(state().slot_top.size()); ++n) {
            state().slot_top[static_cast<std::size_t>(n)] = static_cast<std::int16_t>(1000 + n);
            state().slot_left[static_cast<std::size_t>(n)] = static_cast<std::int16_t>(2000 + n);
        }
    }
    // Shows the windows at places of their own, as a user would have left them.
    void open(unsigned wins) {
        int i = 0;
        for (Win w : kWins) {
            ++i;
            if ((wins & w) == 0) continue;
            ui::Form& f = form(form_of(game, w));
            f.set_top(60 * i);
            f.set_left(120 * i);
            f.show();
        }
    }
    ui::Form& win(Win w) { return form(form_of(game, w)); }
    ui::Form& start_window() { return form("Form1"); }
    int slot_top(int n) { return state().slot_top[static_cast<std::size_t>(n)]; }
    int slot_left(int n) { return state().slot_left[static_cast<std::size_t>(n)]; }
};

using Where = history::Place const*;

struct Row {
    std::string_view name;
    Game game;
    int button;              // Command1 to Command5 of the menu
    unsigned open_before;    // shown before the press
    Where place;             // where the tool window lands; null when the press closes it
    unsigned shown_after;    // every other window of the list exists hidden or not at all
    unsigned hidden_after;
    std::string_view mode_after;
    int beeps;               // the button's, its handlers' and those of the load steps its tests run
    std::string_view focus;  // the control of the tool window that has the focus; empty: none of it
};

// The placements as the rules give them, in twips. The windows stand where open() puts them
// (the i-th of kWins at Top 60 i, Left 120 i: H at 180, 360, A at 300, 600), the start window at
// Top 45 after the user's move, the anchors at 330, 465 and slot n at 1000 + n, 2000 + n. A size
// is the outer one: the client area plus 2 x 60 across and 330 + 2 x 60 down. The start window's
// Height is 2745 + 450 = 3195; the Widths of A are 3165, 3150, 3135 + 120 (Mini, LOTO6, LOTO7),
// of H 3405, 3750, 4500 + 120, of P 3660, 3810, 4305 + 120; the Height of T is 4560 (LOTO6) or
// 4695 (LOTO7) + 450, the design heights, since the press creates T.
constexpr history::Place search_mini_alone{0, 10830};
constexpr history::Place search_mini_beside{330 + 2920, 10830};
constexpr history::Place search_loto6_alone{2920, 11260};
constexpr history::Place search_loto7_alone{2940, 12500};
// AnchorTop + Height of T + 150; AnchorLeft + Widths of A, H and P + 450.
constexpr history::Place search_loto6_beside{330 + 5010 + 150, 465 + 3270 + 3870 + 3930 + 450};
constexpr history::Place search_loto7_beside{330 + 5145 + 150, 465 + 3255 + 4620 + 4425 + 450};
constexpr history::Place prediction_mini_alone{1003, 2003};   // slot 3
constexpr history::Place prediction_loto6_alone{1012, 2012};  // slot 12
constexpr history::Place prediction_loto7_alone{1021, 465};   // slot 21's Top, AnchorLeft
// Top of H; Left of H + Width of H + 150.
constexpr history::Place prediction_mini_beside_list{180, 360 + 3525 + 150};
constexpr history::Place prediction_loto6_beside_list{180, 360 + 3870 + 150};
constexpr history::Place prediction_loto7_beside_list{180, 360 + 4620 + 150};
constexpr history::Place list_mini_alone{1004, 0};                // slot 4's Top
constexpr history::Place list_loto6_alone{3195 + 150, 465};       // start window's Height + 150
constexpr history::Place list_loto7_alone{45 + 3195 + 150, 465};  // its Top + Height + 150
// Top of A; AnchorLeft (Mini) or Left of A (LOTO6, LOTO7) + Width of A + 150.
constexpr history::Place list_mini_beside{300, 465 + 3285 + 150};
constexpr history::Place list_loto6_beside{300, 600 + 3270 + 150};
constexpr history::Place list_loto7_beside{300, 600 + 3255 + 150};
constexpr history::Place statistics_mini{0, 10810};
constexpr history::Place statistics_loto6{0, 11260};
constexpr history::Place statistics_loto7{0, 12500};
constexpr history::Place appearance{330 + 3195 + 150, 465};  // AnchorTop + start window's Height + 150

constexpr Game kMini = Game::Mini, kLoto6 = Game::Loto6, kLoto7 = Game::Loto7;

// After a game switch MenuMode is "NO".
Row const kRows[] = {
    // 検索: the list window is tested on every press, the appearance window for the place; beside a
    // shown appearance window LOTO6 and LOTO7 read the sizes of the statistics, list and prediction
    // windows, which creates them hidden (the statistics window's load sets "ON").
    {"search_Mini_alone", kMini, 1, C, &search_mini_alone, S, A | L, "NO", 5, "Command1"},
    {"search_LOTO6_alone", kLoto6, 1, C, &search_loto6_alone, S, A | L, "NO", 5, "Command1"},
    {"search_LOTO7_alone", kLoto7, 1, C, &search_loto7_alone, S, A | L, "NO", 5, "Command1"},
    {"search_Mini_beside_appearance", kMini, 1, A, &search_mini_beside, S | A, L, "NO", 3, "Command1"},
    {"search_LOTO6_beside_appearance", kLoto6, 1, A, &search_loto6_beside, S | A, L | T | H | P, "ON", 4, "Command1"},
    {"search_LOTO7_beside_appearance", kLoto7, 1, A, &search_loto7_beside, S | A, L | T | H | P, "ON", 4, "Command1"},
    {"search_Mini_closes_list_window_too", kMini, 1, L, &search_mini_alone, S, A, "NO", 5, "Command1"},
    {"search_Mini_hides_itself", kMini, 1, S | L | C, nullptr, C, S, "NO", 1, ""},
    {"search_LOTO6_closes_itself", kLoto6, 1, S | L | C, nullptr, C, 0, "NO", 1, ""},
    {"search_LOTO7_closes_itself", kLoto7, 1, S | L | C, nullptr, C, 0, "NO", 1, ""},

    // 予想: the list window is tested for the place; Mini and LOTO6 close the prediction history.
    {"predict_Mini_at_its_slot", kMini, 2, F | C, &prediction_mini_alone, P, H, "NO", 1, "Command1"},
    {"predict_LOTO6_at_its_slot", kLoto6, 2, F | C, &prediction_loto6_alone, P, H, "NO", 1, "Command1"},
    {"predict_LOTO7_at_its_slot_top", kLoto7, 2, F | C, &prediction_loto7_alone, P | F, H, "NO", 1, "Command1"},
    {"predict_Mini_beside_list", kMini, 2, H, &prediction_mini_beside_list, P | H, 0, "NO", 1, "Command1"},
    {"predict_LOTO6_beside_list", kLoto6, 2, H, &prediction_loto6_beside_list, P | H, 0, "NO", 1, "Command1"},
    {"predict_LOTO7_beside_list", kLoto7, 2, H, &prediction_loto7_beside_list, P | H, 0, "NO", 1, "Command1"},
    {"predict_closes_silently", kLoto6, 2, P | H, nullptr, H, 0, "NO", 0, ""},

    // 当番号: the appearance window is tested for the place.
    {"list_Mini_alone", kMini, 3, C, &list_mini_alone, H | C, A, "NO", 3, ""},
    {"list_LOTO6_alone", kLoto6, 3, C, &list_loto6_alone, H | C, A, "NO", 3, ""},
    {"list_LOTO7_alone", kLoto7, 3, C, &list_loto7_alone, H | C, A, "NO", 3, ""},
    {"list_Mini_beside_appearance", kMini, 3, A, &list_mini_beside, H | A, 0, "NO", 1, ""},
    {"list_LOTO6_beside_appearance", kLoto6, 3, A, &list_loto6_beside, H | A, 0, "NO", 1, ""},
    {"list_LOTO7_beside_appearance", kLoto7, 3, A, &list_loto7_beside, H | A, 0, "NO", 1, ""},
    {"list_closes_silently", kLoto7, 3, H | A, nullptr, A, 0, "NO", 0, ""},

    // 統計 by MenuMode: "NO" after the switch shows the window; an open one was loaded ("ON") and hides.
    {"statistics_Mini_shows", kMini, 4, C, &statistics_mini, T, 0, "ON", 2, ""},
    {"statistics_LOTO6_shows", kLoto6, 4, C, &statistics_loto6, T, 0, "ON", 2, ""},
    {"statistics_LOTO7_shows", kLoto7, 4, C, &statistics_loto7, T, 0, "ON", 2, ""},
    {"statistics_Mini_hides", kMini, 4, T | C, nullptr, C, T, "", 1, ""},
    {"statistics_LOTO7_hides", kLoto7, 4, T | C, nullptr, C, T, "", 1, ""},

    // 出現数 closes the list and prediction windows, and leaves the ticket check open.
    {"appearance_Mini", kMini, 5, H | P | C, &appearance, A | C, 0, "NO", 5, "VScroll2"},
    {"appearance_LOTO6", kLoto6, 5, H | P | C, &appearance, A | C, 0, "NO", 5, "VScroll2"},
    {"appearance_LOTO7", kLoto7, 5, H | P | C, &appearance, A | C, 0, "NO", 5, "VScroll2"},
    {"appearance_closes_only_itself", kLoto6, 5, A | H, nullptr, H, 0, "NO", 1, ""},
};

class ToolButtonRows : public testing_support::Rows<ToolButtons, Row> {};

Win tool_of(int button) {
    constexpr Win kTools[] = {S, P, H, T, A};
    return kTools[button - 1];
}

TEST_P(ToolButtonRows, PlacesOpensAndCloses) {
    Row const& row = GetParam();
    prepare(row.game);
    open(row.open_before);
    int const beeps = rt().beeps();
    click(profile(game).menu_form, "Command" + std::to_string(row.button));

    for (Win w : kWins) {
        std::string_view const name = form_of(game, w);
        ui::Form const* f = rt().find(name);
        std::string const now = !f ? "gone" : f->visible() ? "shown" : "hidden";
        std::string const wanted = (row.shown_after & w) ? "shown" : (row.hidden_after & w) ? "hidden" : "gone";
        EXPECT_EQ(now, wanted) << name;
    }
    EXPECT_EQ(state().menu_mode, row.mode_after);
    EXPECT_EQ(rt().beeps() - beeps, row.beeps);
    if (row.place) {
        ui::Form& tool = win(tool_of(row.button));
        EXPECT_EQ((history::Place{tool.top(), tool.left()}), *row.place);
    }
    std::string const tool(form_of(game, tool_of(row.button)));
    if (row.focus.empty())
        EXPECT_FALSE(focus().starts_with(tool + ".")) << focus();
    else
        EXPECT_EQ(focus(), tool + "." + std::string(row.focus));
}

INSTANTIATE_TEST_SUITE_P(ToolButtons, ToolButtonRows, ::testing::ValuesIn(kRows), testing_support::RowName{});

// 統計 reads MenuMode, which other windows write: after each writer, two presses. A statistics
// window that a writer left loaded ("ON") but hidden, or closed with "ON" standing, is hidden by
// the first press (the Mini one, created by the press, shows itself in its load step first) and
// shown by the second.
struct WriterRow {
    std::string_view name;
    Game game;
    void (*write)(ToolButtons&);
    std::string_view mode;                 // as the writer leaves it
    std::string_view first, second;        // the statistics window after each press
};

void press(ToolButtons& f, int button) { f.click(profile(f.game).menu_form, "Command" + std::to_string(button)); }
void game_switch(ToolButtons&) {}
void draw_number_box(ToolButtons& f) { f.mouse_down(f.game, 0); }
void list_line(ToolButtons& f) {
    press(f, 3);
    f.rt().user_select_line(f.win(H).control<ui::ListBox>("List1"), 0);
}
void statistics_then_check_button(ToolButtons& f) {
    press(f, 4);
    press(f, 3);
    f.click(form_of(f.game, H), "Command4");
}
void check_clear(ToolButtons& f) {
    f.open(C);
    f.click(form_of(f.game, C), "Command2");
}
void counted_draw_stored(ToolButtons& f) {
    press(f, 4);
    f.click(profile(f.game).menu_form, history::kEnterButton);
    for (int n = 1; n <= profile(f.game).fields(); ++n) f.type(shell::format_2(n));
    f.enter();
    f.click(profile(f.game).menu_form, history::menu_layout(f.game).finish_button);
}
void search_reads_statistics_height(ToolButtons& f) {
    press(f, 5);
    press(f, 1);
}
void entry_mode_closes_statistics(ToolButtons& f) {
    press(f, 4);
    f.click(profile(f.game).menu_form, history::kEnterButton);
    f.click(profile(f.game).menu_form, history::menu_layout(f.game).finish_button);
}
void statistics_hidden(ToolButtons& f) {
    press(f, 4);
    press(f, 4);
}

WriterRow const kWriterRows[] = {
    {"game_switch", kLoto6, &game_switch, "NO", "shown", "hidden"},
    {"draw_number_box", kLoto7, &draw_number_box, "XX", "shown", "hidden"},
    {"history_list_line", kMini, &list_line, "XX", "shown", "hidden"},
    {"check_window_button", kLoto6, &statistics_then_check_button, "NO", "shown", "hidden"},
    {"check_window_clear", kLoto7, &check_clear, "NO", "shown", "hidden"},
    {"counted_draw_stored", kLoto6, &counted_draw_stored, "", "shown", "hidden"},
    {"statistics_button", kMini, &statistics_hidden, "", "shown", "hidden"},
    {"search_size_read_LOTO6", kLoto6, &search_reads_statistics_height, "ON", "hidden", "shown"},
    {"search_size_read_LOTO7", kLoto7, &search_reads_statistics_height, "ON", "hidden", "shown"},
    {"entry_mode_Mini", kMini, &entry_mode_closes_statistics, "ON", "hidden", "shown"},
    {"entry_mode_LOTO6", kLoto6, &entry_mode_closes_statistics, "ON", "hidden", "shown"},
};

class StatisticsAfterWriter : public testing_support::Rows<ToolButtons, WriterRow> {};

TEST_P(StatisticsAfterWriter, ShowsOrHidesByMenuMode) {
    WriterRow const& row = GetParam();
    prepare(row.game);
    row.write(*this);
    ASSERT_EQ(state().menu_mode, row.mode);
    auto const after_press = [this] {
        press(*this, 4);
        ui::Form const* f = rt().find(form_of(game, T));
        return std::string(!f ? "gone" : f->visible() ? "shown" : "hidden");
    };
    EXPECT_EQ(after_press(), row.first);
    EXPECT_EQ(state().menu_mode, row.first == "shown" ? "ON" : "");
    EXPECT_EQ(after_press(), row.second);
}

INSTANTIATE_TEST_SUITE_P(ToolButtons, StatisticsAfterWriter, ::testing::ValuesIn(kWriterRows),
                         testing_support::RowName{});

}  // namespace
}  // namespace history_test
