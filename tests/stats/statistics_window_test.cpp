// The statistics windows and their list windows of the three games, driven as a user would:
// the span options with their fit rules, the load step from DrawRange, the lines of both
// windows, and the span kept in the settings file across a restart.

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "draws.hpp"
#include "fixture.hpp"
#include "shell/start_window.hpp"
#include "stats/position_count.hpp"
#include "stats/statistics_window.hpp"

namespace {

using testing_support::PrintTo;  // a failing row prints its name

using shell::Game;
using testing_support::kInstall;
using testing_support::ProgramTest;
using testing_support::RowName;
using testing_support::Rows;

class StatisticsTest : public ProgramTest {
protected:
    // An install with `draws` draws of every game and each game's DrawRange entry.
    void lay_out(std::array<int, 3> draws, std::array<std::string, 3> const& ranges = {"50000", "50000", "50000"}) {
        auto settings = testing_support::default_settings(draws[0], draws[1], draws[2]);
        for (Game g : shell::kGames) {
            shell::GameProfile const& game = shell::profile(g);
            settings[static_cast<std::size_t>(game.settings_draw_range - 1)] = ranges[static_cast<std::size_t>(g)];
        }
        t.install(settings);
        for (Game g : shell::kGames) {
            shell::GameProfile const& game = shell::profile(g);
            t.write(kInstall + std::string(game.draw_file),
                    testing_support::draw_file_bytes(game, draws[static_cast<std::size_t>(g)]));
        }
    }
    // The game's button on the start window, then 統計 on its menu.
    stats::StatisticsWindow& open(shell::GameProfile const& game) {
        rt().user_click(form("Form1").control<ui::CommandButton>(shell::StartWindow::game_button(game.game)));
        click(std::string(game.menu_form) + ".Command4");
        return rt().form_as<stats::StatisticsWindow>(game.statistics_form);
    }
    std::string option(shell::GameProfile const& game, int n) {
        return std::string(game.statistics_form) + ".Option" + std::to_string(n);
    }
    // The one option that is on, 0 for none.
    int selected(shell::GameProfile const& game) {
        int on = 0;
        for (int n = 1; n <= 5; ++n)
            if (control<ui::OptionButton>(option(game, n)).value()) on = on == 0 ? n : -1;
        return on;
    }
    std::string entry(shell::GameProfile const& game) { return program().state().setting(game.settings_draw_range); }
    std::string span_label(shell::GameProfile const& game) { return caption(std::string(game.statistics_form) + ".Label4"); }
    ui::ListBox& list(std::string_view form_name) { return form(form_name).control<ui::ListBox>("List1"); }
};

// What the window shows after its load step and one click.
struct SpanRow {
    std::string name;
    Game game;
    int draws;
    std::string stored;  // the DrawRange entry at start-up
    int click;           // 0: no click after opening
    int selected;        // the option shown on
    std::string entry, label;
    int start;
    bool wide;
    std::string line10, last;  // the lines of number 10 and of the highest number over the span
};

// The numbers a game draws from: one line each.
int numbers(Game g) {
    switch (g) {
        case Game::Mini: return 31;
        case Game::Loto6: return 43;
        case Game::Loto7: return 37;
    }
    return 0;
}

class StatisticsSpan : public Rows<StatisticsTest, SpanRow> {};

TEST_P(StatisticsSpan, ShowsTheSpanTheFitRulesApply) {
    SpanRow const& row = GetParam();
    shell::GameProfile const& game = shell::profile(row.game);
    std::array<int, 3> draws{3, 3, 3};
    std::array<std::string, 3> ranges{"50000", "50000", "50000"};
    draws[static_cast<std::size_t>(row.game)] = row.draws;
    ranges[static_cast<std::size_t>(row.game)] = row.stored;
    lay_out(draws, ranges);
    start();
    stats::StatisticsWindow& window = open(game);
    if (row.click != 0) click(option(game, row.click));

    EXPECT_EQ(selected(game), row.selected);
    EXPECT_EQ(entry(game), row.entry);
    EXPECT_EQ(span_label(game), row.label);
    EXPECT_EQ(window.start_draw(), row.start);
    // Every draw of the span has one number in each column.
    stats::PositionCountTable const& table = window.table();
    for (int k = 1; k <= table.columns(); ++k) {
        int sum = 0;
        for (int n = 1; n <= numbers(row.game); ++n) sum += table.cell(n, k);
        EXPECT_EQ(sum, row.draws - row.start + 1) << "column " << k;
    }
    ui::ListBox const& lines = list(game.statistics_form);
    ASSERT_EQ(lines.list_count(), numbers(row.game));
    EXPECT_EQ(lines.list(9), row.line10);
    EXPECT_EQ(lines.list(numbers(row.game) - 1), row.last);
    EXPECT_EQ(lines.list_index(), 9);
    EXPECT_EQ(program().state().menu_mode, "ON");
}

INSTANTIATE_TEST_SUITE_P(
    Edges, StatisticsSpan,
    ::testing::Values(
        // Clicks at the edges of the fit rules.
        SpanRow{"Mini100_300FallsTo100", Game::Mini, 100, "50000", 2, 1, "10000", " 1 - 100", 1, false,
                "10) 04 07 04 02 00 02", "31) 00 00 00 00 13 04"},
        SpanRow{"Mini100_1000FallsTo100", Game::Mini, 100, "50000", 4, 1, "10000", " 1 - 100", 1, false,
                "10) 04 07 04 02 00 02", "31) 00 00 00 00 13 04"},
        SpanRow{"Mini99_100KeepsAllDraws", Game::Mini, 99, "50000", 1, 1, "50000", " 1 - 99", 1, true,
                "010) 004 007 004 002 000 002", "031) 000 000 000 000 013 004"},
        SpanRow{"Loto6_100_100KeepsAllDraws", Game::Loto6, 100, "50000", 1, 1, "50000", " 1 - 100", 1, true,
                "010) 003 006 003 002 000 000 003", "043) 000 000 000 000 000 019 000"},
        SpanRow{"Loto6_101_100StartsAt2", Game::Loto6, 101, "50000", 1, 1, "10000", " 2 - 101", 2, false,
                "10) 03 06 02 02 00 00 03", "43) 00 00 00 00 00 20 00"},
        SpanRow{"Loto7_100_100", Game::Loto7, 100, "50000", 1, 1, "10000", " 1 - 100", 1, false,
                "10) 03 08 05 01 01 00 00 04 01", "37) 00 00 00 00 00 00 15 02 02"},
        SpanRow{"Loto7_100_300KeepsAllDraws", Game::Loto7, 100, "50000", 2, 2, "50000", " 1 - 100", 1, true,
                "010) 003 008 005 001 001 000 000 004 001", "037) 000 000 000 000 000 000 015 002 002"},
        SpanRow{"Loto7_480_500FallsTo300", Game::Loto7, 480, "50000", 3, 2, "20000", " 181 - 480", 181, false,
                "10) 05 34 20 05 01 02 00 10 05", "37) 00 00 00 00 00 00 63 08 13"},
        SpanRow{"Loto7_480_AllDraws", Game::Loto7, 480, "10000", 5, 5, "50000", " 1 - 480", 1, true,
                "010) 009 047 029 009 002 002 000 016 009", "037) 000 000 000 000 000 000 090 013 017"},
        // The load step from the stored entry.
        SpanRow{"LoadMini150_500FallsTo100", Game::Mini, 150, "30000", 0, 1, "10000", " 51 - 150", 51, false,
                "10) 03 10 04 01 00 01", "31) 00 00 00 00 10 04"},
        SpanRow{"LoadMini50_500NeverBeforeDraw1", Game::Mini, 50, "30000", 0, 3, "30000", " 1 - 50", 1, false,
                "10) 03 02 01 01 00 01", "31) 00 00 00 00 08 02"},
        SpanRow{"LoadLoto6_301_300", Game::Loto6, 301, "20000", 0, 2, "20000", " 2 - 301", 2, false,
                "10) 12 15 10 02 00 00 08", "43) 00 00 00 00 00 53 06"},
        SpanRow{"LoadLoto7_1000_1000KeepsAll", Game::Loto7, 1000, "40000", 0, 3, "30000", " 501 - 1000", 501, false,
                "10) 14 29 29 11 01 01 00 10 17", "37) 00 00 00 00 00 00 94 17 13"},
        SpanRow{"LoadEmptyEntryAsAllDraws", Game::Mini, 120, "", 0, 5, "50000", " 1 - 120", 1, true,
                "010) 004 009 004 002 000 002", "031) 000 000 000 000 015 004"},
        SpanRow{"LoadDamagedEntryAsAllDraws", Game::Loto6, 120, "7x", 0, 5, "50000", " 1 - 120", 1, true,
                "010) 003 006 006 002 000 000 003", "043) 000 000 000 000 000 023 002"},
        SpanRow{"LoadShortEntryAsAllDraws", Game::Loto7, 120, "1", 0, 5, "50000", " 1 - 120", 1, true,
                "010) 003 010 006 002 001 000 000 005 001", "037) 000 000 000 000 000 000 017 004 003"}),
    RowName{});

// The lines of the small fixture's draws, in both layouts, in the statistics window and, after
// its list button, in the list window.
struct LinesRow {
    std::string name;
    Game game;
    std::string stored;  // "10000" does not fit the few draws: compact over all of them
    std::array<std::pair<int, std::string>, 2> lines;
    std::string heading, bonus;
};

class StatisticsLines : public Rows<StatisticsTest, LinesRow> {};

TEST_P(StatisticsLines, BothWindowsListTheSameLines) {
    LinesRow const& row = GetParam();
    shell::GameProfile const& game = shell::profile(row.game);
    t.copy_fixture("history_small");
    auto settings = testing_support::default_settings(3, 4, 3);
    settings[static_cast<std::size_t>(game.settings_draw_range - 1)] = row.stored;
    t.write(kInstall + "LOTOPSW.dat", testing_support::settings_bytes(settings));
    start();
    open(game);
    std::string const heading = row.game == Game::Mini ? ".Label2" : ".Label3";
    for (auto const& [n, line] : row.lines) EXPECT_EQ(list(game.statistics_form).list(n - 1), line);
    EXPECT_EQ(caption(std::string(game.statistics_form) + heading), row.heading);
    EXPECT_EQ(caption(std::string(game.statistics_form) + ".Label5"), row.bonus);

    std::vector<std::string> const shown = list(game.statistics_form).items();
    click(std::string(game.statistics_form) + ".Command3");
    EXPECT_FALSE(form(game.statistics_form).visible());
    EXPECT_TRUE(form(game.statistics_list_form).visible());
    EXPECT_EQ(list(game.statistics_list_form).items(), shown);
    EXPECT_EQ(caption(std::string(game.statistics_list_form) + heading), row.heading);
    EXPECT_EQ(caption(std::string(game.statistics_list_form) + ".Label4"), row.bonus);
}

INSTANTIATE_TEST_SUITE_P(
    SmallFixture, StatisticsLines,
    ::testing::Values(
        LinesRow{"MiniCompact", Game::Mini, "10000",
                 {{{3, "03) 01 00 00 00 00 00"}, {7, "07) 00 00 00 00 00 01"}}}, "1  2  3  4  5", "Bn"},
        LinesRow{"MiniWide", Game::Mini, "50000",
                 {{{12, "012) 000 000 001 000 000 000"}, {31, "031) 000 000 000 000 000 001"}}},
                 " 1   2   3   4   5", "Bn"},
        LinesRow{"Loto6Compact", Game::Loto6, "10000",
                 {{{2, "02) 01 00 00 00 00 00 01"}, {43, "43) 00 00 00 00 00 01 00"}}}, "1  2  3  4  5  6", "Bn"},
        LinesRow{"Loto6Wide", Game::Loto6, "50000",
                 {{{2, "002) 001 000 000 000 000 000 001"}, {30, "030) 000 000 000 000 000 000 001"}}},
                 " 1   2   3   4   5   6", "Bn"},
        LinesRow{"Loto7Compact", Game::Loto7, "10000",
                 {{{5, "05) 00 00 00 00 00 00 00 01 00"}, {31, "31) 00 00 00 00 00 00 00 00 01"}}},
                 "1  2  3  4  5  6  7", "B1 B2"},
        LinesRow{"Loto7Wide", Game::Loto7, "50000",
                 {{{1, "001) 001 000 000 000 000 000 000 000 000"}, {37, "037) 000 000 000 000 000 000 001 000 000"}}},
                 "1   2   3   4   5   6   7", "Bn1 Bn2"}),
    RowName{});

// A span chosen, END, a new start: the window opens with that span, and the settings file
// holds the entry exactly as its other lines.
class StatisticsPersistence : public Rows<StatisticsTest, Game> {};

TEST_P(StatisticsPersistence, TheChosenSpanComesBackAfterARestart) {
    shell::GameProfile const& game = shell::profile(GetParam());
    lay_out({400, 400, 400});
    std::string const before = t.read(kInstall + "LOTOPSW.dat");
    start();
    open(game);
    click(option(game, 2));
    click("Form1.Command3");  // END
    ASSERT_TRUE(rt().ended());

    auto entries = testing_support::default_settings(400, 400, 400);
    // The span is entry 10, 11 or 12 (Mini, LOTO6, LOTO7); the game button notes the next draw
    // in entry 9.
    int const span_entry = GetParam() == Game::Mini ? 10 : GetParam() == Game::Loto6 ? 11 : 12;
    entries[static_cast<std::size_t>(span_entry - 1)] = "20000";
    entries[9 - 1] = " 401";
    EXPECT_EQ(t.read(kInstall + "LOTOPSW.dat"), testing_support::settings_bytes(entries));
    EXPECT_NE(before, testing_support::settings_bytes(entries));

    start();
    open(game);
    EXPECT_EQ(selected(game), 2);
    EXPECT_EQ(span_label(game), " 101 - 400");
}

INSTANTIATE_TEST_SUITE_P(Games, StatisticsPersistence, ::testing::ValuesIn(shell::kGames),
                         [](auto const& info) { return std::string(shell::profile(info.param).name); });

}  // namespace
