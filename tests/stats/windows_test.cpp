// The search and appearance windows driven as a user would: span options with their
// fallbacks at short and long histories, the slot entry's refusals, the appearance count's
// first number outside the game's numbers and its total.

#include <gtest/gtest.h>

#include "fixture.hpp"
#include "stats/appearance_window.hpp"
#include "stats/statistics_window.hpp"
#include "stats_fixture.hpp"

namespace stats_test {
namespace {

using testing_support::PrintTo;  // a failing row prints its name

using shell::Game;
using testing_support::ProgramTest;
using testing_support::RowName;
using testing_support::Rows;

class StatsWindowTest : public ProgramTest {
public:
    // The program on the fixture of 1000 draws per game, with `draws` of them counted, in game g.
    void open_game(Game g, int draws) {
        t.copy_fixture("history_1000");
        start();
        // The count and the stored draw-count entry are overwritten after start() and before the
        // game button is clicked, so that click sees draws instead of the fixture's 1000.
        program().state().count(g) = static_cast<std::int16_t>(draws);
        // The stored entry carries a leading blank, in the same form as the " 401" the persistence
        // test expects.
        program().state().setting(game(g).settings_draw_count) = " " + std::to_string(draws);
        // The start window's buttons are Command1 for Mini, Command2 for LOTO6 and Command5 for
        // LOTO7.
        click(std::string("Form1.Command") + std::to_string(g == Game::Mini ? 1 : g == Game::Loto6 ? 2 : 5));
    }
    shell::GameProfile const& game(Game g) { return shell::profile(g); }
    std::string target(std::string_view form, std::string_view control) { return std::string(form) + "." + std::string(control); }
    bool option_on(std::string_view form, int i) { return control<ui::OptionButton>(target(form, "Option" + std::to_string(i))).value(); }
};

struct SpanRow {
    std::string name;
    Game game;
    int draws, option;
    std::string label;
    int selected;        // the frame option that ends selected
    // Only the search test checks Option5, and every row leaves this false.
    bool on_3000 = false;
};

using SearchSpans = Rows<StatsWindowTest, SpanRow>;

TEST_P(SearchSpans, OptionChoosesItsSpanOrFallsBack) {
    SpanRow const& row = GetParam();
    open_game(row.game, row.draws);
    std::string_view const s = game(row.game).search_form;
    // Command1 on the game's menu opens its search window.
    click(target(game(row.game).menu_form, "Command1"));
    click(target(s, "Option" + std::to_string(row.option)));
    // Mini's search window shows its span in Label11, the other games' windows in Label5.
    std::string const span_label = row.game == Game::Mini ? "Label11" : "Label5";
    EXPECT_EQ(caption(target(s, span_label)), row.label);
    EXPECT_TRUE(option_on(s, row.selected));
    EXPECT_EQ(option_on(s, 5), row.on_3000);
}

// Search labels carry no blanks. LOTO6 300 of 99 keeps option 2 on and shows 1-99, 300 of 101
// falls to option 1 from draw 2, and zero draws shows 1-0.
INSTANTIATE_TEST_SUITE_P(
    Table, SearchSpans,
    ::testing::Values(SpanRow{"Mini_100_of_50_starts_at_1", Game::Mini, 50, 1, "1-50", 1},
                      SpanRow{"LOTO6_100_of_none", Game::Loto6, 0, 1, "1-0", 1},
                      SpanRow{"LOTO6_300_of_99_keeps_the_span", Game::Loto6, 99, 2, "1-99", 2},
                      SpanRow{"LOTO6_100_of_100", Game::Loto6, 100, 1, "1-100", 1},
                      SpanRow{"LOTO6_300_of_101_falls_to_100", Game::Loto6, 101, 2, "2-101", 1},
                      SpanRow{"LOTO6_300_of_300_falls_to_100", Game::Loto6, 300, 2, "201-300", 1},
                      SpanRow{"LOTO6_300_of_301", Game::Loto6, 301, 2, "2-301", 2},
                      SpanRow{"Mini_500_of_500_falls_to_300", Game::Mini, 500, 3, "201-500", 2},
                      SpanRow{"LOTO7_500_of_500", Game::Loto7, 500, 3, "1-500", 3},
                      SpanRow{"LOTO7_3000_of_500_falls_to_300", Game::Loto7, 500, 5, "201-500", 2},
                      SpanRow{"Mini_3000_of_1000_falls_to_500", Game::Mini, 1000, 5, "501-1000", 3},
                      SpanRow{"LOTO7_1000_of_1000_falls_to_500", Game::Loto7, 1000, 4, "501-1000", 3},
                      SpanRow{"LOTO6_all_of_1000", Game::Loto6, 1000, 6, "1-1000", 6}),
    RowName{});

using AppearanceSpans = Rows<StatsWindowTest, SpanRow>;

TEST_P(AppearanceSpans, OptionChoosesItsSpanOrFallsBack) {
    SpanRow const& row = GetParam();
    open_game(row.game, row.draws);
    std::string_view const a = game(row.game).appearance_form;
    // Command5 on the game's menu opens the appearance window, whose span label is Label4 in every
    // game.
    click(target(game(row.game).menu_form, "Command5"));
    click(target(a, "Option" + std::to_string(row.option)));
    EXPECT_EQ(caption(target(a, "Label4")), row.label);
    EXPECT_TRUE(option_on(a, row.selected));
}

// Appearance labels begin with one blank; LOTO6 500 of 99 keeps option 3 and shows 1-99.
INSTANTIATE_TEST_SUITE_P(
    Table, AppearanceSpans,
    ::testing::Values(SpanRow{"Mini_100_of_50_starts_at_1", Game::Mini, 50, 1, " 1-50", 1},
                      SpanRow{"LOTO6_500_of_99_keeps_the_span", Game::Loto6, 99, 3, " 1-99", 3},
                      SpanRow{"LOTO6_300_of_300_falls_to_100", Game::Loto6, 300, 2, " 201-300", 1},
                      SpanRow{"LOTO6_1000_of_1000", Game::Loto6, 1000, 4, " 1-1000", 4},
                      SpanRow{"Mini_1000_of_1000_falls_to_500", Game::Mini, 1000, 4, " 501-1000", 3},
                      SpanRow{"LOTO7_1000_of_1000_falls_to_500", Game::Loto7, 1000, 4, " 501-1000", 3}),
    RowName{});

// A click whose span does not fit falls back to a shorter one, whose handler runs inside the
// clicked one's: the clicked handler runs once, so the beeps are those of the two handlers and
// their searches or counts, and the window ends on the shorter span.
struct FallbackRow {
    std::string name;
    shell::Role window;
    Game game;
    int option;
    std::string label;
    // Beeps the click adds after the window has opened.
    int beeps;
};
using FallbackClicks = Rows<StatsWindowTest, FallbackRow>;

TEST_P(FallbackClicks, RunTheClickedHandlerOnce) {
    FallbackRow const& row = GetParam();
    // Every clicked span here is longer than the 150 draws, so each row ends on option 1 alone,
    // covering 150 - 100 + 1 = 51 to 150.
    open_game(row.game, 150);
    shell::GameProfile const& g = game(row.game);
    std::string_view const w = row.window == shell::Role::Search       ? g.search_form
                               : row.window == shell::Role::Appearance ? g.appearance_form
                                                                       : g.statistics_form;
    std::string const opener = row.window == shell::Role::Search       ? "Command1"
                               : row.window == shell::Role::Appearance ? "Command5"
                                                                       : "Command4";
    click(target(g.menu_form, opener));
    // Beeps are counted from after the window opened, so only the click's handlers and their work
    // add to them.
    int const before = rt().beeps();
    click(target(w, "Option" + std::to_string(row.option)));
    EXPECT_EQ(rt().beeps() - before, row.beeps);
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(option_on(w, i), i == 1) << "Option" << i;
    std::string_view const span_label = row.window != shell::Role::Search ? "Label4"
                                        : row.game == Game::Mini          ? "Label11"
                                                                          : "Label5";
    EXPECT_EQ(caption(target(w, span_label)), row.label);
}

// Statistics clicks add two beeps in each game and search clicks four, while appearance clicks add
// three to five by game and option.
INSTANTIATE_TEST_SUITE_P(
    Table, FallbackClicks,
    ::testing::Values(FallbackRow{"Appearance_LOTO6_300", shell::Role::Appearance, Game::Loto6, 2, " 51-150", 5},
                      FallbackRow{"Appearance_LOTO7_300", shell::Role::Appearance, Game::Loto7, 2, " 51-150", 4},
                      FallbackRow{"Appearance_LOTO7_1000", shell::Role::Appearance, Game::Loto7, 4, " 51-150", 5},
                      FallbackRow{"Appearance_Mini_300", shell::Role::Appearance, Game::Mini, 2, " 51-150", 3},
                      FallbackRow{"Search_LOTO6_300", shell::Role::Search, Game::Loto6, 2, "51-150", 4},
                      FallbackRow{"Search_LOTO7_3000", shell::Role::Search, Game::Loto7, 5, "51-150", 4},
                      FallbackRow{"Search_Mini_500", shell::Role::Search, Game::Mini, 3, "51-150", 4},
                      FallbackRow{"Statistics_LOTO6_300", shell::Role::Statistics, Game::Loto6, 2, " 51 - 150", 2},
                      FallbackRow{"Statistics_LOTO7_1000", shell::Role::Statistics, Game::Loto7, 4, " 51 - 150", 2},
                      FallbackRow{"Statistics_Mini_300", shell::Role::Statistics, Game::Mini, 2, " 51 - 150", 2}),
    RowName{});

// 出現数 and 統計 each count once per press: the window's load step leaves the count to the
// option its opener or its stored span selects, whose handler counts what the window shows.
TEST_F(StatsWindowTest, EachOpeningPressCountsOnce) {
    open_game(Game::Loto6, 1000);
    click("Form9.Command5");
    // passes() tells how many times the window counted; one press must give exactly 1.
    EXPECT_EQ(rt().form_as<stats::AppearanceWindow>("Form13").passes(), 1);
    EXPECT_EQ(caption("Form13.Label4"), " 1-1000");
    click("Form9.Command4");
    EXPECT_EQ(rt().form_as<stats::StatisticsWindow>("Form15").passes(), 1);
    EXPECT_EQ(caption("Form15.Label4"), " 1 - 1000");
}

// Enter in a slot: accepted numbers become two digits and move the focus on; refused ones are wiped.
struct SlotRow {
    std::string name;
    Game game;
    int slot;
    std::string earlier;  // typed into slot 1 first ("" for none)
    // The typed text, the text the slot shows after Enter, and the control focused afterwards.
    std::string typed, shown, focus;
};
using SlotEntry = Rows<StatsWindowTest, SlotRow>;

TEST_P(SlotEntry, EnterAcceptsOrWipes) {
    SlotRow const& row = GetParam();
    open_game(row.game, 100);
    std::string_view const s = game(row.game).search_form;
    click(target(game(row.game).menu_form, "Command1"));
    // The earlier entry goes into slot 1 by click, typing and Enter, so the later slot is judged
    // against it.
    if (!row.earlier.empty()) {
        click(target(s, "Text1"));
        rt().user_type(row.earlier);
        rt().user_key(ui::Key::Enter);
    }
    auto& box = control<ui::TextBox>(target(s, "Text" + std::to_string(row.slot)));
    rt().user_mouse_down(box, ui::MouseButton::Left);
    rt().user_type(row.typed);
    rt().user_key(ui::Key::Enter);
    EXPECT_EQ(box.text(), row.shown);
    // Focus is compared by form and control name; with nothing focused the actual side is empty
    // and cannot match.
    EXPECT_EQ(rt().focused() ? rt().focused()->form().name() + "." + rt().focused()->name() : "", target(s, row.focus));
}

// Mini slot 1 takes 28 but wipes 29 and 00; 7x keeps its leading 7 as 07 while x7 is wiped. LOTO6
// slot 3 takes 40 but not 41, and after slot 6 the focus moves to Command1. A number not above
// slot 1's, and a full-width digit, are wiped and keep the focus.
INSTANTIATE_TEST_SUITE_P(
    Table, SlotEntry,
    ::testing::Values(SlotRow{"Mini_28_in_slot_1", Game::Mini, 1, "", "28", "28", "Text2"},
                      SlotRow{"Mini_29_in_slot_1", Game::Mini, 1, "", "29", "", "Text1"},
                      SlotRow{"Mini_00", Game::Mini, 1, "", "00", "", "Text1"},
                      SlotRow{"Mini_7x", Game::Mini, 1, "", "7x", "07", "Text2"},
                      SlotRow{"Mini_x7", Game::Mini, 1, "", "x7", "", "Text1"},
                      SlotRow{"LOTO6_43_in_slot_6", Game::Loto6, 6, "", "43", "43", "Command1"},
                      SlotRow{"LOTO6_40_in_slot_3", Game::Loto6, 3, "", "40", "40", "Text4"},
                      SlotRow{"LOTO6_41_in_slot_3", Game::Loto6, 3, "", "41", "", "Text3"},
                      SlotRow{"LOTO6_not_above_slot_1", Game::Loto6, 3, "05", "05", "", "Text3"},
                      SlotRow{"LOTO7_32_in_slot_1", Game::Loto7, 1, "", "32", "", "Text1"},
                      SlotRow{"LOTO7_full_width_digit", Game::Loto7, 2, "", "１", "", "Text2"}),
    RowName{});

// A first number outside the game's numbers counts nothing; the total adds whole counts.
TEST_F(StatsWindowTest, AppearanceCountsNothingOutsideTheGameAndTotalsWholeCounts) {
    open_game(Game::Mini, 1000);
    // Here Command5 of Form5 leads to Form6, whose controls are read below.
    click("Form5.Command5");
    // -5 and 40000 both lie outside Mini's numbers: the list stays empty, the total reads 0, and
    // the span still reads the last 100 draws, 901 to 1000.
    for (std::string const text : {"-5", "40000"}) {
        control<ui::TextBox>("Form6.Text1").set_text(text);
        click("Form6.Option1");
        EXPECT_EQ(control<ui::ListBox>("Form6.List1").list_count(), 0) << text;
        EXPECT_EQ(caption("Form6.Label7"), "0") << text;
        EXPECT_EQ(caption("Form6.Label4"), " 901-1000") << text;
    }
    // 150 draws with 01 first and 02 second: a count of three digits.
    for (int d = 1; d <= 150; ++d) {
        // Draws 1 to 150 get 01 in column 1 and 02 in column 2, so that pair's count reaches three
        // digits.
        program().state().history.set_column(1, d, "01");
        program().state().history.set_column(2, d, "02");
    }
    // The list and total below are read after a mouse down in Text1, with no option clicked.
    rt().user_mouse_down(control("Form6.Text1"), ui::MouseButton::Left);
    auto& list = control<ui::ListBox>("Form6.List1");
    int total = 0;
    // Each line's count follows its last '-': "01) 01=02--150" yields 150, and the label must
    // equal the sum of these whole counts.
    for (int i = 0; i < list.list_count(); ++i) total += std::stoi(list.list(i).substr(list.list(i).rfind('-') + 1));
    // The first line is no shorter than one holding a three-digit count, so that count is not cut
    // to two digits.
    EXPECT_GE(list.list(0).size(), std::string("01) 01=02--150").size());
    EXPECT_EQ(caption("Form6.Label7"), std::to_string(total));
    EXPECT_GT(total, 150);
}

}  // namespace
}  // namespace stats_test
