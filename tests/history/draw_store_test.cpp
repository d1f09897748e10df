// The draw store over the files and the program state, without any window: what reaches the
// disk for each path, and that every failure leaves every file byte for byte as it was.

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "fixture.hpp"
#include "history/draw_store.hpp"
#include "install_state.hpp"
#include "shell/config_files.hpp"

namespace history_test {
namespace {

using testing_support::PrintTo;  // a failing row prints its name

using history::StoreOutcome;
using shell::Game;
using testing_support::Files;
using testing_support::kInstall;
using testing_support::record;
using testing_support::TestDrive;

constexpr std::string_view kStamp = "06-14-2024 19:05:33";

platform::DateTime now() {
    platform::DateTime t;
    t.parse("2024-06-14 19:05:33");
    return t;
}

// Mini holds two draws, LOTO6 three, LOTO7 one; each count saved in the settings file.
std::string const kMiniDraws = record(1, "010203040506") + record(2, "020304050607");
std::string const kLoto6Draws = record(1, "01020304050607") + record(2, "02030405060708") + record(3, "03040506070809");
std::string const kLoto7Draws = record(1, "010203040506070809");
// LOTO6 with its second record zero bytes, never written.
std::string const kLoto6SecondZero = kLoto6Draws.substr(0, 16) + std::string(16, '\0') + kLoto6Draws.substr(32);

void install(TestDrive& t) {
    t.install(testing_support::default_settings(2, 3, 1));
    t.write(kInstall + "LotoDm.dat", kMiniDraws);
    t.write(kInstall + "LotoD6.dat", kLoto6Draws);
    t.write(kInstall + "LotoD7.dat", kLoto7Draws);
}

std::vector<std::string> settings_on_disk(Files const& files, std::string const& name = "LOTOPSW.dat") {
    auto it = files.find(name);
    return it == files.end() ? std::vector<std::string>() : shell::parse_settings(it->second).entries;
}

struct Slot {
    int slot = 0;
    bool top = true;
};

struct StoreRow {
    char const* name;
    Game game;
    int n;
    std::vector<int> values;
    StoreOutcome outcome;
    std::string mode = "";  // MenuMode before the store
    void (*lay_out)(TestDrive&) = nullptr;
    void (*prepare)(shell::ProgramState&) = nullptr;
    std::optional<std::string> draws{};         // the draw file after; none: as before
    std::map<int, std::string> settings{};      // the settings entries written anew
    int count = -1;                             // DrawCount after; -1: as before
    std::string mode_after = "";
    Slot slot{};                                // the slot that receives n when the draw counts
};

std::string draw_file(Game g) { return std::string(shell::profile(g).draw_file); }

StoreRow const kStoreRows[] = {
    {.name = "MiniNewDraw", .game = Game::Mini, .n = 3, .values = {4, 10, 17, 23, 29, 12},
     .outcome = StoreOutcome::Stored, .draws = kMiniDraws + record(3, "041017232912"),
     .settings = {{5, " 3"}, {18, std::string(kStamp)}}, .count = 3, .slot = {18, true}},
    {.name = "Loto6NewDraw", .game = Game::Loto6, .n = 4, .values = {3, 11, 17, 25, 30, 41, 8},
     .outcome = StoreOutcome::Stored, .draws = kLoto6Draws + record(4, "03111725304108"),
     .settings = {{6, " 4"}, {19, std::string(kStamp)}}, .count = 4, .slot = {19, false}},
    {.name = "Loto7NewDraw", .game = Game::Loto7, .n = 2, .values = {2, 7, 13, 19, 26, 31, 35, 4, 22},
     .outcome = StoreOutcome::Stored, .draws = kLoto7Draws + record(2, "020713192631350422"),
     .settings = {{7, " 2"}, {20, std::string(kStamp)}}, .count = 2, .slot = {19, true}},
    // A span chosen in the statistics window is kept in memory and goes with the next draw.
    {.name = "Loto6NewDrawCarriesTheSpan", .game = Game::Loto6, .n = 4, .values = {3, 11, 17, 25, 30, 41, 8},
     .outcome = StoreOutcome::Stored, .prepare = [](shell::ProgramState& s) { s.setting(11) = "30000"; },
     .draws = kLoto6Draws + record(4, "03111725304108"),
     .settings = {{6, " 4"}, {11, "30000"}, {19, std::string(kStamp)}}, .count = 4, .slot = {19, false}},
    {.name = "Loto7FirstDrawCreatesTheFile", .game = Game::Loto7, .n = 1, .values = {2, 7, 13, 19, 26, 31, 35, 4, 22},
     .outcome = StoreOutcome::Stored,
     .lay_out = [](TestDrive& t) {
         t.write(kInstall + "LOTOPSW.dat", testing_support::settings_bytes(testing_support::default_settings(2, 3, 0)));
         testing_support::must(t.drive.delete_file(kInstall + "LotoD7.dat"));
     },
     .draws = record(1, "020713192631350422"), .settings = {{7, " 1"}, {20, std::string(kStamp)}}, .count = 1,
     .slot = {19, true}},
    // Under a correction, a draw stored at the next number is on the disk, so it is counted.
    {.name = "Loto6NextDrawUnderCorrection", .game = Game::Loto6, .n = 4, .values = {3, 11, 17, 25, 30, 41, 8},
     .outcome = StoreOutcome::Stored, .mode = "XX", .draws = kLoto6Draws + record(4, "03111725304108"),
     .settings = {{6, " 4"}, {19, std::string(kStamp)}}, .count = 4, .mode_after = "XX", .slot = {19, false}},
    {.name = "MiniCorrection", .game = Game::Mini, .n = 1, .values = {1, 5, 12, 20, 28, 11},
     .outcome = StoreOutcome::Corrected, .mode = "XX", .draws = record(1, "010512202811") + record(2, "020304050607")},
    // Mini and LOTO7 correct their latest draw; LOTO6 stores it as a new draw, stamped, never
    // counted again.
    {.name = "MiniLatestCorrection", .game = Game::Mini, .n = 2, .values = {2, 6, 13, 19, 27, 30},
     .outcome = StoreOutcome::Corrected, .mode = "XX", .draws = record(1, "010203040506") + record(2, "020613192730")},
    {.name = "Loto6LatestStampedNotCounted", .game = Game::Loto6, .n = 3, .values = {2, 8, 14, 21, 38, 41, 29},
     .outcome = StoreOutcome::Stored, .mode = "XX",
     .draws = record(1, "01020304050607") + record(2, "02030405060708") + record(3, "02081421384129"),
     .settings = {{19, std::string(kStamp)}}, .mode_after = "XX"},
    {.name = "Loto7LatestCorrection", .game = Game::Loto7, .n = 1, .values = {3, 6, 12, 19, 25, 29, 35, 10, 23},
     .outcome = StoreOutcome::Corrected, .mode = "XX", .draws = record(1, "030612192529351023")},
    // A file that lost draw 3 takes it back in place, but no new draw.
    {.name = "Loto6LostDrawStoredInPlace", .game = Game::Loto6, .n = 3, .values = {1, 2, 3, 4, 5, 6, 7},
     .outcome = StoreOutcome::Stored, .mode = "XX",
     .lay_out = [](TestDrive& t) { t.write(kInstall + "LotoD6.dat", kLoto6Draws.substr(0, 2 * 16 + 5)); },
     .draws = kLoto6Draws.substr(0, 32) + record(3, "01020304050607"), .settings = {{19, std::string(kStamp)}},
     .mode_after = "XX"},
    {.name = "Loto6DrawFileShort", .game = Game::Loto6, .n = 4, .values = {3, 11, 17, 25, 30, 41, 8},
     .outcome = StoreOutcome::DrawFileShort,
     .lay_out = [](TestDrive& t) { t.write(kInstall + "LotoD6.dat", kLoto6Draws.substr(0, 2 * 16 + 5)); }},
    // Nor a record past the first draw the file lacks, on either path: the draws between would
    // be zero bytes, and the file would look whole.
    {.name = "MiniCorrectionPastTheGap", .game = Game::Mini, .n = 2, .values = {2, 6, 13, 19, 27, 30},
     .outcome = StoreOutcome::DrawFileShort, .mode = "XX",
     .lay_out = [](TestDrive& t) { t.write(kInstall + "LotoDm.dat", ""); }, .mode_after = "XX"},
    {.name = "Loto6LatestPastTheGap", .game = Game::Loto6, .n = 3, .values = {2, 8, 14, 21, 38, 41, 29},
     .outcome = StoreOutcome::DrawFileShort, .mode = "XX",
     .lay_out = [](TestDrive& t) { t.write(kInstall + "LotoD6.dat", kLoto6Draws.substr(0, 16)); }, .mode_after = "XX"},
    // A counted draw whose record is zero bytes, as a file grows when a record is written past
    // its end, is lacking as well, and is itself stored in place; but the file's length covers
    // the count, so a new draw goes at its end, and a later draw is corrected in place.
    {.name = "Loto6NewDrawPastAZeroRecord", .game = Game::Loto6, .n = 4, .values = {3, 11, 17, 25, 30, 41, 8},
     .outcome = StoreOutcome::Stored,
     .lay_out = [](TestDrive& t) { t.write(kInstall + "LotoD6.dat", kLoto6SecondZero); },
     .draws = kLoto6SecondZero + record(4, "03111725304108"), .settings = {{6, " 4"}, {19, std::string(kStamp)}},
     .count = 4, .slot = {19, false}},
    {.name = "MiniCorrectionPastAZeroRecord", .game = Game::Mini, .n = 2, .values = {2, 6, 13, 19, 27, 30},
     .outcome = StoreOutcome::Corrected, .mode = "XX",
     .lay_out = [](TestDrive& t) { t.write(kInstall + "LotoDm.dat", std::string(14, '\0') + kMiniDraws.substr(14)); },
     .draws = std::string(14, '\0') + record(2, "020613192730")},
    {.name = "Loto6ZeroRecordStoredInPlace", .game = Game::Loto6, .n = 2, .values = {2, 8, 14, 21, 38, 41, 29},
     .outcome = StoreOutcome::Corrected, .mode = "XX",
     .lay_out = [](TestDrive& t) { t.write(kInstall + "LotoD6.dat", kLoto6SecondZero); },
     .draws = kLoto6Draws.substr(0, 16) + record(2, "02081421384129") + kLoto6Draws.substr(32)},
    // A settings file cut short is not loaded: nothing may replace it, so the draw waits.
    {.name = "SettingsNotLoaded", .game = Game::Mini, .n = 3, .values = {4, 10, 17, 23, 29, 12},
     .outcome = StoreOutcome::NotSaved,
     .lay_out = [](TestDrive& t) { t.write(kInstall + "LOTOPSW.dat", "\"\"\r\n\"Tester\"\r\n\"\"\r\n\"Ver3.70\"\r\n\" 2\"\r\n"); }},
    // Numbers the store refuses.
    {.name = "MiniBonusRepeatsAMainNumber", .game = Game::Mini, .n = 3, .values = {1, 5, 12, 20, 28, 12},
     .outcome = StoreOutcome::Refused},
    {.name = "MiniBonusNegative", .game = Game::Mini, .n = 3, .values = {1, 5, 12, 20, 28, -1},
     .outcome = StoreOutcome::Refused},
    {.name = "MiniFifthNumberEmpty", .game = Game::Mini, .n = 3, .values = {1, 5, 12, 20, 0, 11},
     .outcome = StoreOutcome::Refused},
    {.name = "Loto6BonusZero", .game = Game::Loto6, .n = 4, .values = {3, 11, 17, 25, 30, 41, 0},
     .outcome = StoreOutcome::Refused},
    {.name = "Loto6BonusAbove43", .game = Game::Loto6, .n = 4, .values = {3, 11, 17, 25, 30, 41, 44},
     .outcome = StoreOutcome::Refused},
    {.name = "Loto6SixthNumberEmpty", .game = Game::Loto6, .n = 4, .values = {3, 11, 17, 25, 30, 0, 8},
     .outcome = StoreOutcome::Refused},
    {.name = "Loto6NumbersOutOfOrder", .game = Game::Loto6, .n = 4, .values = {12, 11, 17, 25, 30, 41, 8},
     .outcome = StoreOutcome::Refused},
    {.name = "Loto7BonusesEqual", .game = Game::Loto7, .n = 2, .values = {2, 7, 13, 19, 26, 31, 35, 5, 5},
     .outcome = StoreOutcome::Refused},
    // A refused correction puts the stored draw's columns back.
    {.name = "MiniRefusedCorrection", .game = Game::Mini, .n = 2, .values = {9, 5, 12, 20, 28, 11},
     .outcome = StoreOutcome::Refused, .mode = "XX", .mode_after = "XX"},
    {.name = "Loto6DrawNumber0", .game = Game::Loto6, .n = 0, .values = {3, 11, 17, 25, 30, 41, 8},
     .outcome = StoreOutcome::WrongDrawNumber},
    {.name = "Loto6DrawNumberBeyondTheNext", .game = Game::Loto6, .n = 5, .values = {3, 11, 17, 25, 30, 41, 8},
     .outcome = StoreOutcome::WrongDrawNumber},
    // Another game's history is in memory: this menu stores nothing.
    {.name = "AnotherGameChosen", .game = Game::Loto6, .n = 4, .values = {3, 11, 17, 25, 30, 41, 8},
     .outcome = StoreOutcome::Refused, .prepare = [](shell::ProgramState& s) { s.current_game = Game::Mini; }},
    // Every draw number taken: 32768 is no draw number, and there is no next draw to name.
    {.name = "FullHistory", .game = Game::Mini, .n = 0, .values = {3, 9, 15, 22, 30, 7},
     .outcome = StoreOutcome::Refused, .prepare = [](shell::ProgramState& s) { s.count(Game::Mini) = 32767; },
     .count = 32767},
};

class DrawStore : public ::testing::TestWithParam<StoreRow> {};

TEST_P(DrawStore, WritesWhatThePathMeansAndNothingElse) {
    StoreRow const& c = GetParam();
    TestDrive t("store");
    install(t);
    if (c.lay_out) c.lay_out(t);
    shell::ProgramState state = testing_support::install_state(t.drive, c.game);
    state.menu_mode = c.mode;
    state.game_marker = 66;
    if (c.prepare) c.prepare(state);
    int const count_before = state.count(c.game);
    auto const slot_top = state.slot_top;
    auto const slot_left = state.slot_left;
    Files const before = testing_support::install_files(t);

    EXPECT_EQ(history::store_draw(t.drive, state, shell::profile(c.game), c.n, c.values, now()).outcome, c.outcome);

    Files after = testing_support::install_files(t);
    Files expected = before;
    if (c.draws) expected[draw_file(c.game)] = *c.draws;
    if (!c.settings.empty()) {
        expected["LOTOPSW.dat"] = testing_support::with_entries(before.at("LOTOPSW.dat"), c.settings);
    }
    EXPECT_EQ(after, expected);

    // Memory and disk agree; a draw not counted leaves the count and the slots alone.
    if (state.settings_loaded) {
        EXPECT_EQ(state.settings, settings_on_disk(after));
    }
    EXPECT_EQ(state.count(c.game), c.count >= 0 ? c.count : count_before);
    EXPECT_EQ(state.menu_mode, c.mode_after);
    EXPECT_EQ(state.game_marker, c.outcome == StoreOutcome::Stored ? 0 : 66);
    auto expected_top = slot_top;
    auto expected_left = slot_left;
    if (c.slot.slot) (c.slot.top ? expected_top : expected_left)[static_cast<std::size_t>(c.slot.slot)] = static_cast<std::int16_t>(c.n);
    EXPECT_EQ(state.slot_top, expected_top);
    EXPECT_EQ(state.slot_left, expected_left);
    // The history of every stored draw equals its record, live columns included.
    if (state.current_game == c.game) {
        for (int d = 1; d <= state.count(c.game) && d <= state.history.max_index(); ++d) {
            std::string const digits = state.history.record_text(d);
            for (int k = 1; k <= static_cast<int>(digits.size() / 2); ++k)
                EXPECT_EQ(state.history.column(k, d), digits.substr(static_cast<std::size_t>(2 * k - 2), 2)) << d << "/" << k;
        }
        if (c.draws) {
            auto const at = static_cast<std::size_t>((c.n - 1) * shell::profile(c.game).record_length + 2);
            EXPECT_EQ(state.history.record_text(c.n), c.draws->substr(at, c.values.size() * 2));
        }
        if (c.outcome == StoreOutcome::Stored) {
            EXPECT_TRUE(state.history.has_index(c.n + 1));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Paths, DrawStore, ::testing::ValuesIn(kStoreRows), testing_support::RowName());

// The draw number the menu names when it refuses one.
TEST(DrawStoreTransaction, NamesTheNextDrawNumber) {
    EXPECT_EQ(history::next_draw_text(0), "次は0001回です");
    EXPECT_EQ(history::next_draw_text(2124), "次は2125回です");
}

// Two draws in a row: the second is counted after the first.
TEST(DrawStoreTransaction, TheNextDrawAfterAStoreIsCountedAgain) {
    TestDrive t("store");
    install(t);
    shell::ProgramState state = testing_support::install_state(t.drive, Game::Loto6);
    auto const& game = shell::profile(Game::Loto6);
    ASSERT_EQ(history::store_draw(t.drive, state, game, 4, std::vector<int>{3, 11, 17, 25, 30, 41, 8}, now()).outcome, StoreOutcome::Stored);
    ASSERT_EQ(history::store_draw(t.drive, state, game, 5, std::vector<int>{1, 2, 3, 4, 5, 6, 7}, now()).outcome, StoreOutcome::Stored);
    EXPECT_EQ(t.read(kInstall + "LotoD6.dat"), kLoto6Draws + record(4, "03111725304108") + record(5, "01020304050607"));
    EXPECT_EQ(settings_on_disk(testing_support::install_files(t))[6], " 5");
    EXPECT_EQ(state.slot_left[19], 5);
    EXPECT_EQ(state.history.draw_line(5), "01 02 03 04 05 06 07");
}

// Without "LOTOPSW.dat" the settings go to "LOTOPSW.txt", and the draw is still written.
TEST(DrawStoreTransaction, WithoutTheSettingsFileTheSettingsGoToTheOtherName) {
    TestDrive t("store");
    install(t);
    shell::ProgramState state = testing_support::install_state(t.drive, Game::Mini);
    testing_support::must(t.drive.delete_file(kInstall + "LOTOPSW.dat"));
    ASSERT_EQ(history::store_draw(t.drive, state, shell::profile(Game::Mini), 3, std::vector<int>{4, 10, 17, 23, 29, 12}, now()).outcome,
              StoreOutcome::Stored);
    Files const files = testing_support::install_files(t);
    EXPECT_EQ(files.count("LOTOPSW.dat"), 0u);
    EXPECT_EQ(settings_on_disk(files, "LOTOPSW.txt")[5], " 3");
    EXPECT_EQ(files.at("LotoDm.dat"), kMiniDraws + record(3, "041017232912"));
}

// Each write and rename of a store failed in turn, and a full disk: the store says NotSaved,
// every file is byte for byte as before, and memory is as before. One more write or rename
// than the store makes fails nothing.
struct FailureRow {
    char const* name;
    Game game;
    int n;
    std::vector<int> values;
    std::string mode;
    int writes;
    int renames;
    void (*lay_out)(TestDrive&) = nullptr;
};

FailureRow const kFailureRows[] = {
    {"Loto6NewDraw", Game::Loto6, 4, {3, 11, 17, 25, 30, 41, 8}, "", 2, 1},
    {"Loto6LatestUnderCorrection", Game::Loto6, 3, {2, 8, 14, 21, 38, 41, 29}, "XX", 2, 1},
    {"MiniCorrection", Game::Mini, 1, {1, 5, 12, 20, 28, 11}, "XX", 1, 0},
    {"Loto7FirstDrawCreatesTheFile", Game::Loto7, 1, {2, 7, 13, 19, 26, 31, 35, 4, 22}, "", 2, 1,
     [](TestDrive& t) {
         t.write(kInstall + "LOTOPSW.dat", testing_support::settings_bytes(testing_support::default_settings(2, 3, 0)));
         testing_support::must(t.drive.delete_file(kInstall + "LotoD7.dat"));
     }},
    // A crash left the first 10 bytes of record 4: a failed store gives them back.
    {"Loto6NewDrawOverATornTail", Game::Loto6, 4, {3, 11, 17, 25, 30, 41, 8}, "", 2, 1,
     [](TestDrive& t) { t.write(kInstall + "LotoD6.dat", kLoto6Draws + "\x04" + std::string(1, '\0') + "04050607"); }},
};

class DrawStoreFailure : public ::testing::TestWithParam<FailureRow> {};

struct StoreRun {
    StoreOutcome outcome;
    Files before, after;
    shell::ProgramState state;
    shell::ProgramState state_before;
};

StoreRun run(FailureRow const& c, platform::FaultPlan plan) {
    TestDrive t("store-fault");
    install(t);
    if (c.lay_out) c.lay_out(t);
    StoreRun r{StoreOutcome::Refused, {}, {}, testing_support::install_state(t.drive, c.game), {}};
    r.state.menu_mode = c.mode;
    r.state.game_marker = 66;
    // A span chosen since start-up: a failed store keeps it in memory and the old one on disk.
    r.state.setting(shell::profile(c.game).settings_draw_range) = "30000";
    r.state_before = r.state;
    r.before = testing_support::install_files(t);
    t.drive.set_faults(plan);
    r.outcome = history::store_draw(t.drive, r.state, shell::profile(c.game), c.n, c.values, now()).outcome;
    t.drive.set_faults({});
    r.after = testing_support::install_files(t);
    return r;
}

TEST_P(DrawStoreFailure, LeavesEveryFileAsItWas) {
    FailureRow const& c = GetParam();
    StoreRun const reference = run(c, {});
    ASSERT_NE(reference.after, reference.before);
    for (auto const& [what, plan] : testing_support::failure_plans(c.writes, c.renames)) {
        SCOPED_TRACE(what);
        StoreRun const failed = run(c, plan);
        EXPECT_EQ(failed.outcome, StoreOutcome::NotSaved);
        EXPECT_EQ(failed.after, failed.before);
        shell::ProgramState const& was = failed.state_before;
        EXPECT_EQ(failed.state.settings, was.settings);
        EXPECT_EQ(failed.state.count(c.game), was.count(c.game));
        EXPECT_EQ(failed.state.slot_top, was.slot_top);
        EXPECT_EQ(failed.state.slot_left, was.slot_left);
        EXPECT_EQ(failed.state.menu_mode, c.mode);
        EXPECT_EQ(failed.state.game_marker, 66);
        EXPECT_EQ(failed.state.history.record_text(c.n), was.history.record_text(c.n));
        EXPECT_EQ(failed.state.history.column(1, c.n), was.history.column(1, c.n));
    }
    for (auto plan : {platform::FaultPlan{.fail_write_number = c.writes + 1}, platform::FaultPlan{.fail_rename_number = c.renames + 1}}) {
        StoreRun const extra = run(c, plan);
        EXPECT_EQ(extra.outcome, reference.outcome);
        EXPECT_EQ(extra.after, reference.after);
    }
}

INSTANTIATE_TEST_SUITE_P(Plans, DrawStoreFailure, ::testing::ValuesIn(kFailureRows), testing_support::RowName());

}  // namespace
}  // namespace history_test
