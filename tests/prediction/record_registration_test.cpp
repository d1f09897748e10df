// A registration over the files and the program state, without any window: the record and
// its count on the disk, and every file byte for byte as before whatever step fails.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "fixture.hpp"
#include "install_state.hpp"
#include "prediction/registration.hpp"
#include "shell/config_files.hpp"

namespace prediction_test {
namespace {

using testing_support::PrintTo;  // a failing row prints its name

using prediction::RegisterOutcome;
using shell::Game;
using testing_support::Files;
using testing_support::kInstall;
using testing_support::TestDrive;

// Record k of a prediction file: k as 16 bits, little-endian, then the text.
std::string record(int k, std::string const& text) { return std::string{static_cast<char>(k), '\0'} + text; }

std::string rows(std::string const& row) { return row + row + row + row + row; }

std::string const kMiniText = rows("0307152228");
std::string const kLoto6Text = rows("010710223341");
std::string const kLoto7Text = rows("03071522283537");
std::string const kOldLoto6 = record(1, rows("111111111111")) + record(2, rows("222222222222")) + record(3, rows("333333333333"));
std::string const kOldLoto7 = record(1, rows("01010101010101")) + record(2, rows("02020202020202")) +
                              record(3, rows("03030303030303")) + record(4, rows("04040404040404")) +
                              record(5, rows("05050505050505")) + record(6, rows("06060606060606"));

// The entry of the settings file that counts a game's prediction records.
int count_entry(Game g) {
    switch (g) {
        case Game::Mini: return 15;
        case Game::Loto6: return 16;
        case Game::Loto7: return 17;
    }
    return 0;
}

// The prediction counts (entries 15, 16, 17) as the settings file holds them.
void install(TestDrive& t, std::string const& mini, std::string const& loto6, std::string const& loto7) {
    auto settings = testing_support::default_settings(2, 3, 1);
    settings[14] = mini;
    settings[15] = loto6;
    settings[16] = loto7;
    t.install(settings);
}

struct RegisterRow {
    char const* name;
    Game game;
    std::string text;
    void (*lay_out)(TestDrive&);
    RegisterOutcome outcome;
    int record = 0;                          // k
    std::optional<std::string> file{};       // the record file after; none: as before
    std::string count_on_disk{};             // the count entry after; empty: as before
    void (*prepare)(shell::ProgramState&) = nullptr;
};

RegisterRow const kRegisterRows[] = {
    {.name = "Loto6Appends", .game = Game::Loto6, .text = kLoto6Text,
     .lay_out = [](TestDrive& t) { install(t, " 0", " 3", " 0"); t.write(kInstall + "LotoD6Y.dat", kOldLoto6); },
     .outcome = RegisterOutcome::Registered, .record = 4, .file = kOldLoto6 + record(4, kLoto6Text), .count_on_disk = " 4"},
    {.name = "MiniCreatesTheFile", .game = Game::Mini, .text = kMiniText,
     .lay_out = [](TestDrive& t) { install(t, " 0", " 0", " 0"); },
     .outcome = RegisterOutcome::Registered, .record = 1, .file = record(1, kMiniText), .count_on_disk = " 1"},
    // After 全削除 the count is 0 in memory and 6 on the disk: record 1 is written over.
    {.name = "Loto7AfterDeleteAll", .game = Game::Loto7, .text = kLoto7Text,
     .lay_out = [](TestDrive& t) { install(t, " 0", " 0", " 6"); t.write(kInstall + "LotoD7Y.dat", kOldLoto7); },
     .outcome = RegisterOutcome::Registered, .record = 1, .file = record(1, kLoto7Text) + kOldLoto7.substr(72),
     .count_on_disk = " 1", .prepare = [](shell::ProgramState& s) { s.setting(17) = "0"; }},
    // A count no writer leaves would have the record written over a stored one: the settings
    // holding it are not loaded, and nothing is written.
    {.name = "NegativeCountIsNotLoaded", .game = Game::Loto6, .text = kLoto6Text,
     .lay_out = [](TestDrive& t) { install(t, " 0", "-4", " 0"); t.write(kInstall + "LotoD6Y.dat", kOldLoto6); },
     .outcome = RegisterOutcome::NotSaved},
    {.name = "AtTheLimit", .game = Game::Loto6, .text = kLoto6Text,
     .lay_out = [](TestDrive& t) { install(t, " 0", " 200", " 0"); t.write(kInstall + "LotoD6Y.dat", kOldLoto6); },
     .outcome = RegisterOutcome::AtLimit},
    // A settings file that start-up could not load (a quote left open before its first line
    // ends): the count could never reach the disk, so no record is written either.
    {.name = "SettingsNotLoaded", .game = Game::Loto7, .text = kLoto7Text,
     .lay_out = [](TestDrive& t) {
         install(t, " 0", " 0", " 6");
         t.write(kInstall + "LOTOPSW.dat", "\"\r\n\"Tester\"\r\n");
         t.write(kInstall + "LotoD7Y.dat", kOldLoto7);
     },
     .outcome = RegisterOutcome::NotSaved},
    // A crash left the first 10 bytes of record 4: they are written over, and go back if a
    // later step fails.
    {.name = "Loto6OverATornTail", .game = Game::Loto6, .text = kLoto6Text,
     .lay_out = [](TestDrive& t) { install(t, " 0", " 3", " 0"); t.write(kInstall + "LotoD6Y.dat", kOldLoto6 + "\x04" + std::string(1, '\0') + "44444444"); },
     .outcome = RegisterOutcome::Registered, .record = 4, .file = kOldLoto6 + record(4, kLoto6Text), .count_on_disk = " 4"},
};

class RecordRegistration : public ::testing::TestWithParam<RegisterRow> {};

TEST_P(RecordRegistration, WritesTheRecordThenItsCount) {
    RegisterRow const& c = GetParam();
    TestDrive t("register");
    c.lay_out(t);
    shell::ProgramState state = testing_support::install_state(t.drive, c.game);
    if (c.prepare) c.prepare(state);
    shell::ProgramState const was = state;
    Files const before = testing_support::install_files(t);
    auto const& game = shell::profile(c.game);

    auto const done = prediction::register_prediction(t.drive, state, game, c.text);
    EXPECT_EQ(done.outcome, c.outcome);

    Files expected = before;
    if (c.file) expected[std::string(game.prediction_file)] = *c.file;
    if (!c.count_on_disk.empty()) {
        expected["LOTOPSW.dat"] =
            testing_support::with_entries(before.at("LOTOPSW.dat"), {{count_entry(c.game), c.count_on_disk}});
    }
    EXPECT_EQ(testing_support::install_files(t), expected);

    if (c.outcome == RegisterOutcome::Registered) {
        EXPECT_EQ(done.record, c.record);
        EXPECT_EQ(state.setting(count_entry(c.game)), c.count_on_disk);
        EXPECT_EQ(state.last_registered_text, c.text);
        ASSERT_EQ(state.prediction_record_list.size(), 201u);
        EXPECT_EQ(state.prediction_record_list[static_cast<std::size_t>(c.record)], c.text);
        EXPECT_EQ(state.prediction_record_list[static_cast<std::size_t>(c.record + 1)], "");
    } else {
        EXPECT_EQ(state.settings, was.settings);
        EXPECT_EQ(state.last_registered_text, was.last_registered_text);
        EXPECT_EQ(state.prediction_record_list, was.prediction_record_list);
    }
}

INSTANTIATE_TEST_SUITE_P(Paths, RecordRegistration, ::testing::ValuesIn(kRegisterRows), testing_support::RowName());

// Each write and rename of a registration failed in turn, and a full disk, also after 全削除
// and with settings not loaded: NotSaved, every file byte for byte as before (a record written over gets its old bytes, a record appended
// is cut off, a file created is removed), and the count in memory as before. One more write
// or rename than a registration makes fails nothing.
class RecordRegistrationFailure : public ::testing::TestWithParam<RegisterRow> {};

struct RegisterRun {
    prediction::Registered done;
    Files before, after;
    shell::ProgramState state, state_before;
};

RegisterRun run(RegisterRow const& c, platform::FaultPlan plan) {
    TestDrive t("register-fault");
    c.lay_out(t);
    RegisterRun r{{RegisterOutcome::NotSaved}, {}, {}, testing_support::install_state(t.drive, c.game), {}};
    if (c.prepare) c.prepare(r.state);
    r.state_before = r.state;
    r.before = testing_support::install_files(t);
    t.drive.set_faults(plan);
    r.done = prediction::register_prediction(t.drive, r.state, shell::profile(c.game), c.text);
    t.drive.set_faults({});
    r.after = testing_support::install_files(t);
    return r;
}

TEST_P(RecordRegistrationFailure, LeavesEveryFileAsItWas) {
    RegisterRow const& c = GetParam();
    RegisterRun const reference = run(c, {});
    ASSERT_EQ(reference.done.outcome, c.outcome);
    // The record, then the settings file through a temporary file and a rename.
    int const writes = 2;
    int const renames = 1;
    for (auto const& [what, plan] : testing_support::failure_plans(writes, renames)) {
        SCOPED_TRACE(what);
        RegisterRun const failed = run(c, plan);
        EXPECT_EQ(failed.done.outcome, RegisterOutcome::NotSaved);
        EXPECT_EQ(failed.after, failed.before);
        EXPECT_EQ(failed.state.settings, failed.state_before.settings);
        EXPECT_EQ(failed.state.last_registered_text, failed.state_before.last_registered_text);
        EXPECT_EQ(failed.state.prediction_record_list, failed.state_before.prediction_record_list);
    }
    for (auto plan : {platform::FaultPlan{.fail_write_number = writes + 1}, platform::FaultPlan{.fail_rename_number = renames + 1}}) {
        RegisterRun const extra = run(c, plan);
        EXPECT_EQ(extra.done.outcome, c.outcome);
        EXPECT_EQ(extra.after, reference.after);
    }
}

INSTANTIATE_TEST_SUITE_P(Plans, RecordRegistrationFailure,
                         ::testing::Values(kRegisterRows[0], kRegisterRows[1], kRegisterRows[2], kRegisterRows[5], kRegisterRows[6]),
                         testing_support::RowName());

}  // namespace
}  // namespace prediction_test
