#include <gtest/gtest.h>

#include <map>

#include "fixture.hpp"
#include "install_state.hpp"
#include "shell/config_files.hpp"
#include "shell/text_format.hpp"

using namespace testing_support;

namespace {

std::string const kBackup = "C:\\Program Files (x86)\\LOTOTMP\\";

void press_end(app::Program& p) {
    p.runtime().user_click(p.runtime().form("Form1").control<ui::CommandButton>("Command3"));
}

}  // namespace

TEST(End, WritesSettingsAndPositionsAndBacksUp) {
    TestDrive t("end-main");
    auto s = default_settings(2, 0, 1);
    s[4] = "12";        // a count without its blank is written back in the count form
    s[14] = " 7";       // prediction counts: Mini 7, LOTO6 "0", LOTO7 none registered yet
    s[15] = "0";
    s[16] = "";
    t.install(s);
    std::string mini;  // the twelve draws the settings count
    for (int d = 1; d <= 12; ++d) mini += record(d, "010203040506");
    t.write(kInstall + "LotoDm.dat", mini);
    t.write(kInstall + "LotoD7.dat", record(1, "010203040506070809"));
    t.write(kInstall + "LOTOPSW.lot", settings_bytes(default_settings()));
    t.write(kInstall + "LotoD6.lot", "old copy");
    t.write(kInstall + "lotoxx.LOT", "stray copy");
    must(t.drive.create_folder("C:\\TEMP\\LOTO\\"));
    t.write("C:\\TEMP\\LOTO\\setup.exe", "x");
    t.write("C:\\TEMP\\LOTO\\data.cab", "y");

    app::Program p(t.options());
    p.start();
    p.state().slot_left[40] = 555;
    press_end(p);

    EXPECT_TRUE(p.runtime().ended());
    EXPECT_TRUE(p.runtime().forms().empty());
    EXPECT_TRUE(p.failures().empty());
    auto expected = s;
    expected[4] = " 12";
    expected[5] = " 0";
    expected[6] = " 1";
    EXPECT_EQ(t.read(kInstall + "LOTOPSW.dat"), settings_bytes(expected));

    std::string const positions = t.read(kInstall + "LOTOADOR.dat");
    EXPECT_NE(positions.find("\r\n7,555\r\n0,820\r\n0,840\r\n"), std::string::npos);
    EXPECT_EQ(positions.substr(0, 7), "10,20\r\n");

    EXPECT_TRUE(t.drive.folder_exists(kBackup));
    EXPECT_EQ(t.read(kBackup + "LOTOPSW.lot"), settings_bytes(expected));
    EXPECT_EQ(t.read(kBackup + "LotoDm.lot"), mini);
    EXPECT_EQ(t.read(kBackup + "LotoD6.lot"), "");
    EXPECT_EQ(t.read(kBackup + "LotoD7.lot"), record(1, "010203040506070809"));

    for (auto f : {"LOTOPSW.lot", "LotoD6.lot", "lotoxx.LOT"}) EXPECT_FALSE(t.drive.file_exists(kInstall + f)) << f;
    EXPECT_FALSE(t.drive.file_exists("C:\\TEMP\\LOTO\\setup.exe"));
    EXPECT_FALSE(t.drive.file_exists("C:\\TEMP\\LOTO\\data.cab"));
    EXPECT_TRUE(t.drive.folder_exists("C:\\TEMP\\LOTO\\"));
}

TEST(End, CopiesAndInstallerStayWithoutTheirExactMarkers) {
    TestDrive t("end-markers");
    t.install();
    t.write(kInstall + "lotopsw.LOT", "settings copy under another case");
    t.write(kInstall + "LotoDm.lot", "draw copy");
    must(t.drive.create_folder("C:\\TEMP\\LOTO\\"));
    t.write("C:\\TEMP\\LOTO\\SETUP.EXE", "x");
    app::Program p(t.options());
    p.start();
    press_end(p);
    EXPECT_TRUE(t.drive.file_exists(kInstall + "LotoDm.lot"));
    EXPECT_TRUE(t.drive.file_exists("C:\\TEMP\\LOTO\\SETUP.EXE"));
}

TEST(End, NeverReplacesABackupWithLessThanItShouldHold) {
    TestDrive t("end-keeps-backup");
    t.install(default_settings(2, 3, 0));
    must(t.drive.create_folder(kBackup));
    t.write(kBackup + "LotoDm.lot", "older mini backup");
    t.write(kBackup + "LotoD6.lot", "older loto6 backup");
    must(t.drive.delete_file(kInstall + "LotoDm.dat"));  // missing draw file
    // LotoD6.dat is empty although three draws are counted.
    app::Program p(t.options());
    p.start();
    press_end(p);
    EXPECT_EQ(t.read(kBackup + "LotoDm.lot"), "older mini backup");
    EXPECT_EQ(t.read(kBackup + "LotoD6.lot"), "older loto6 backup");
    EXPECT_TRUE(t.drive.file_exists(kBackup + "LotoD7.lot"));
    EXPECT_TRUE(t.drive.file_exists(kInstall + "LOTOADOR.dat"));
    // Kept on purpose, not a write that failed.
    EXPECT_EQ(p.failures(), std::vector<std::string>());
    EXPECT_EQ(p.state().end_notices,
              (std::vector<std::string>{"LotoDm.datに当選番号が欠けているので、前のバックアップを残しました",
                                        "LotoD6.datに当選番号が欠けているので、前のバックアップを残しました",
                                        "設定はバックアップしませんでした"}));
}

// A run that loaded no settings stores nothing: END writes no file, the window positions
// included, and ends as a success, for nothing failed to write. A positions file made in an empty
// "C:\Program Files\NUMYOSO\" would make that folder look used.
TEST(End, WithoutSettingsWritesNoFile) {
    std::string const plain = "C:\\Program Files\\NUMYOSO\\";
    struct Case {
        char const* name;
        bool plain_folder;       // an empty "C:\Program Files\NUMYOSO\" is there
        char const* settings;    // LOTOPSW.dat in the (x86) folder; null: none
    };
    Case const cases[] = {
        {"no settings and no plain folder", false, nullptr},
        {"no settings beside an empty plain folder", true, nullptr},
        {"damaged settings", false, "\"\"\r\n\"Name\"\r\n"},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        TestDrive t("end-without-settings");
        t.install(default_settings(0, 2, 0));
        t.write(kInstall + "LotoD6.dat", record(1, "01020304050607") + record(2, "02030405060708"));
        if (c.settings)
            t.write(kInstall + "LOTOPSW.dat", c.settings);
        else
            must(t.drive.delete_file(kInstall + "LOTOPSW.dat"));
        if (c.plain_folder) must(t.drive.create_folder(plain));
        auto const before = install_files(t);

        app::Program p(t.options());
        p.start();
        ASSERT_FALSE(p.state().settings_loaded);
        press_end(p);
        EXPECT_TRUE(p.runtime().ended());
        EXPECT_EQ(p.failures(), std::vector<std::string>());
        EXPECT_EQ(install_files(t), before);
        EXPECT_FALSE(t.drive.folder_exists(kBackup));
        EXPECT_EQ(t.drive.folder_exists(plain), c.plain_folder);
        if (c.plain_folder) {
            EXPECT_TRUE(t.drive.stamp_matching(plain, "*").value.empty());
        }
    }
}

TEST(End, FailedStepsDoNotStopTheLaterOnes) {
    TestDrive t("end-failures");
    t.install(default_settings(1, 0, 0));
    t.write(kInstall + "LotoDm.dat", record(1, "010203040506"));
    std::string const settings_before = t.read(kInstall + "LOTOPSW.dat");
    app::Program p(t.options());
    p.start();
    p.state().slot_top[1] = 999;
    p.drive().set_faults({.fail_write_number = 1});  // the settings write fails
    press_end(p);
    EXPECT_EQ(t.read(kInstall + "LOTOPSW.dat"), settings_before);
    EXPECT_EQ(t.read(kBackup + "LotoDm.lot"), record(1, "010203040506"));
    EXPECT_EQ(t.read(kInstall + "LOTOADOR.dat").substr(0, 7), "999,20\r");
    EXPECT_TRUE(p.runtime().ended());
    // The failed step is reported, and only that one.
    ASSERT_EQ(p.failures().size(), 1u);
    EXPECT_EQ(p.failures()[0], "設定ファイル：書けません");
}

TEST(End, EscAndTheTitleBarCloseBothPressEnd) {
    for (bool esc : {true, false}) {
        TestDrive t(esc ? "end-esc" : "end-close");
        t.install();
        app::Program p(t.options());
        p.start();
        if (esc) {
            p.runtime().user_focus(p.runtime().form("Form1").control<ui::CommandButton>("Command4"));
            p.runtime().user_key(ui::Key::Escape);
        }
        else
            p.runtime().user_close(p.runtime().form("Form1"));
        EXPECT_TRUE(p.runtime().ended());
        EXPECT_TRUE(t.drive.file_exists(kBackup + "LOTOPSW.lot"));
    }
}

// Whatever write of END fails (as a kill or a full disk would stop it), the backup of the
// settings never counts a draw that the backup of its draw file lacks.
TEST(End, BackupSetAgreesWhicheverWriteFails) {
    constexpr int kEndWrites = 6;  // settings, three draw copies, settings copy, positions
    for (int n = 1; n <= kEndWrites + 1; ++n) {
        SCOPED_TRACE("write " + std::to_string(n) + " fails");
        TestDrive t("end-agrees-" + std::to_string(n));
        t.install(default_settings(2, 3, 1));
        std::string const d6 = record(1, "01020304050607") + record(2, "02030405060708");
        t.write(kInstall + "LotoDm.dat", record(1, "010203040506") + record(2, "020304050607"));
        t.write(kInstall + "LotoD6.dat", d6 + record(3, "03040506070809"));
        t.write(kInstall + "LotoD7.dat", record(1, "010203040506070809"));
        must(t.drive.create_folder(kBackup));
        t.write(kBackup + "LOTOPSW.lot", settings_bytes(default_settings(1, 2, 1)));
        t.write(kBackup + "LotoDm.lot", record(1, "010203040506"));
        t.write(kBackup + "LotoD6.lot", d6);
        t.write(kBackup + "LotoD7.lot", record(1, "010203040506070809"));

        app::Program p(t.options());
        p.start();
        p.drive().set_faults({.fail_write_number = n});
        press_end(p);
        // Every failed write is reported; with none failing (the last round), none is.
        EXPECT_EQ(p.failures().empty(), n > kEndWrites);
        auto const counted = shell::parse_settings(t.read(kBackup + "LOTOPSW.lot")).entries;
        for (shell::Game g : shell::kGames) {
            auto const& game = shell::profile(g);
            auto const held = t.read(kBackup + std::string(game.draw_copy)).size() / static_cast<std::size_t>(game.record_length);
            EXPECT_LE(shell::text_value(counted[static_cast<std::size_t>(game.settings_draw_count)]),
                      static_cast<std::int64_t>(held))
                << game.name;
        }
    }
}

namespace {

using testing_support::PrintTo;  // a failing row prints its name

// What END backs up, and copies into slots 40 to 42, by whether start-up loaded the settings and
// what the LOTO6 draw file holds (the settings count 3 draws). Settings that were not loaded
// replace no backup, whatever the draw files hold, and write no file at all. A draw file that
// lacks a counted draw replaces neither its backup nor the settings' backup, which would count
// the draw. Neither is a write that failed: END fails nothing, and says why it kept a backup.
// The backups of an earlier END hold draw 1 of each game.
struct EndRow {
    char const* name;
    bool settings_loaded;  // else a stray empty line after entry 10 keeps them from loading
    int loto6_draws;       // in LotoD6.dat
    bool others_backed_up; // the Mini and LOTO7 backups replaced by the files they copy
    bool loto6_backed_up;  // the LOTO6 and the settings backups replaced by the files they copy
    char const* slots;     // lines 40 to 42 of LOTOADOR.dat after END
    std::vector<std::string> notices = {};  // what END says of the backups it kept
};
constexpr char kLoto6Kept[] = "LotoD6.datに当選番号が欠けているので、前のバックアップを残しました";
constexpr char kSettingsKept[] = "設定のバックアップLOTOPSW.lotも、前のものを残しました";
EndRow const kEndRows[] = {
    {"loaded", true, 3, true, true, "7,800\r\n0,820\r\n0,840\r\n"},
    {"loaded_draw_file_one_short", true, 2, true, false, "7,800\r\n0,820\r\n0,840\r\n", {kLoto6Kept, kSettingsKept}},
    {"loaded_draw_file_emptied", true, 0, true, false, "7,800\r\n0,820\r\n0,840\r\n", {kLoto6Kept, kSettingsKept}},
    {"not_loaded", false, 3, false, false, "400,800\r\n410,820\r\n420,840\r\n"},
    {"not_loaded_draw_file_cut", false, 1, false, false, "400,800\r\n410,820\r\n420,840\r\n"},
    {"not_loaded_draw_file_emptied", false, 0, false, false, "400,800\r\n410,820\r\n420,840\r\n"},
};

class EndBackups : public testing::TestWithParam<EndRow> {};

TEST_P(EndBackups, ReplaceOnlyWhatLoadedSettingsCountWhole) {
    EndRow const& c = GetParam();
    TestDrive t(std::string("end-backups-") + c.name);
    auto s = default_settings(2, 3, 1);
    s[14] = " 7";  // the Mini prediction count
    t.install(s);
    if (!c.settings_loaded) {
        std::string bytes = settings_bytes(s);
        t.write(kInstall + "LOTOPSW.dat", bytes.insert(bytes.find("\"50000\"\r\n\"50000\"\r\n") + 9, "\r\n"));
    }
    std::string const mini = record(1, "010203040506") + record(2, "020304050607");
    std::string loto6;
    for (int d = 1; d <= c.loto6_draws; ++d) loto6 += record(d, "01020304050607");
    std::string const loto7 = record(1, "010203040506070809");
    t.write(kInstall + "LotoDm.dat", mini);
    t.write(kInstall + "LotoD6.dat", loto6);
    t.write(kInstall + "LotoD7.dat", loto7);
    must(t.drive.create_folder(kBackup));
    std::map<std::string, std::string> const earlier = {
        {"LOTOPSW.lot", "backup of an earlier END: LOTOPSW.lot"},
        {"LotoDm.lot", record(1, "010203040506")},
        {"LotoD6.lot", record(1, "01020304050607")},
        {"LotoD7.lot", record(1, "010203040506070809")},
    };
    for (auto const& [name, bytes] : earlier) t.write(kBackup + name, bytes);
    std::string const settings = t.read(kInstall + "LOTOPSW.dat");

    app::Program p(t.options());
    p.start();
    ASSERT_EQ(p.state().settings_loaded, c.settings_loaded);
    press_end(p);

    auto const backup = [&](bool replaced, std::string const& name, std::string const& copied) {
        return replaced ? copied : earlier.at(name);
    };
    bool const all = c.others_backed_up && c.loto6_backed_up;
    EXPECT_EQ(t.read(kBackup + "LOTOPSW.lot"), backup(all, "LOTOPSW.lot", t.read(kInstall + "LOTOPSW.dat")));
    EXPECT_EQ(t.read(kBackup + "LotoDm.lot"), backup(c.others_backed_up, "LotoDm.lot", mini));
    EXPECT_EQ(t.read(kBackup + "LotoD6.lot"), backup(c.loto6_backed_up, "LotoD6.lot", loto6));
    EXPECT_EQ(t.read(kBackup + "LotoD7.lot"), backup(c.others_backed_up, "LotoD7.lot", loto7));
    if (!c.settings_loaded) {
        EXPECT_EQ(t.read(kInstall + "LOTOPSW.dat"), settings);
        EXPECT_EQ(t.read(kInstall + "LOTOADOR.dat"), positions_bytes());
    }
    std::string const positions = t.read(kInstall + "LOTOADOR.dat");
    EXPECT_NE(positions.find("\r\n390,780\r\n" + std::string(c.slots) + "430,860\r\n"), std::string::npos) << positions;
    EXPECT_EQ(p.failures(), std::vector<std::string>());
    EXPECT_EQ(p.state().end_notices, c.notices);
}

INSTANTIATE_TEST_SUITE_P(End, EndBackups, testing::ValuesIn(kEndRows), RowName());

}  // namespace
