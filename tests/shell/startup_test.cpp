#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "child_process.hpp"
#include "draws.hpp"
#include "fixture.hpp"
#include "install_state.hpp"
#include "shell/install_folder.hpp"
#include "shell/start_window.hpp"

using namespace testing_support;

namespace {

std::string caption(app::Program& p, char const* label) {
    return p.runtime().form("Form1").control<ui::Label>(label).caption();
}

}  // namespace

TEST(StartUp, FirstStartLaysOutTheInstallFolderAndShowsTheStartWindow) {
    TestDrive t("first-start");
    app::Program p(t.options());
    p.start();
    ui::Form& form1 = p.runtime().form("Form1");
    EXPECT_TRUE(form1.visible());
    EXPECT_EQ(form1.top(), 0);
    EXPECT_EQ(form1.left(), 0);
    EXPECT_EQ(form1.width(), 5050);
    EXPECT_EQ(caption(p, "Label3"), "Name");
    EXPECT_EQ(caption(p, "Label5"), "Ver3.70");
    EXPECT_EQ(p.state().install_folder, kInstall);
    EXPECT_EQ(p.state().backup_folder, "C:\\Program Files (x86)\\LOTOTMP\\");
    for (auto f : {"LOTOPSW.dat", "LOTOADOR.dat", "LotoDm.dat", "LotoD6.dat", "LotoD7.dat", "READMLOTO.msg"})
        EXPECT_TRUE(t.drive.file_exists(kInstall + f)) << f;
    EXPECT_EQ(p.state().count(shell::Game::Loto6), 0);
    EXPECT_TRUE(p.state().settings_loaded);
    EXPECT_TRUE(p.failures().empty());
}

// A first start that could not write everything says what, and the next start finishes it.
TEST(StartUp, WhatTheFirstStartCouldNotWriteIsReportedAndTheNextStartFinishesIt) {
    struct Case {
        char const* name;
        platform::FaultPlan faults;
        char const* failure;
        bool others_laid_out;
    };
    Case const cases[] = {
        // The settings file is the last of the seven writes: the others are in place.
        {"settings file", {.fail_write_number = 7}, "LOTOPSW.dat：書けません", true},
        // Nothing is laid out before the folder can be marked as being laid out.
        {"full disk", {.disk_full = true}, "インストールフォルダ：ディスクがいっぱいです", false},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        TestDrive t("first-start-fails");
        {
            app::Program p(t.options());
            p.drive().set_faults(c.faults);
            p.start();
            ASSERT_EQ(p.failures().size(), 1u);
            EXPECT_EQ(p.failures()[0], c.failure);
            EXPECT_FALSE(t.drive.file_exists(kInstall + "LOTOPSW.dat"));
            for (auto f : {"LOTOADOR.dat", "LotoDm.dat", "READMLOTO.msg"})
                EXPECT_EQ(t.drive.file_exists(kInstall + f), c.others_laid_out) << f;
            EXPECT_EQ(caption(p, "Label3"), "設定未読込");
        }
        app::Program p(t.options());
        p.start();
        EXPECT_TRUE(p.failures().empty());
        EXPECT_EQ(caption(p, "Label3"), "Name");
        for (auto f : {"LOTOPSW.dat", "LOTOADOR.dat", "LotoDm.dat", "LotoD6.dat", "LotoD7.dat", "READMLOTO.msg"})
            EXPECT_TRUE(t.drive.file_exists(kInstall + f)) << f;
    }
}

namespace {

// The names in a folder of the drive.
std::vector<std::string> names_in(TestDrive& t, std::filesystem::path const& host_folder) {
    std::vector<std::string> names;
    for (auto const& entry : std::filesystem::directory_iterator(t.root / host_folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Runs a first start in a process of its own that is killed just before its n-th change of the
// disk; answers whether the kill came (false: the start made fewer changes and ended).
bool first_start_killed_at(TestDrive& t, int n) {
    return killed_at_change(n, [&t](platform::FaultPlan plan) {
        app::Program p(t.options());
        p.drive().set_faults(std::move(plan));
        p.start();
    });
}

}  // namespace

// A first start killed (or its machine switched off) at any change it makes is finished by the
// next start: every install file there, the settings loaded, update copies waiting beside them
// taken, END whole, and nothing of the cut start left behind.
TEST(StartUp, AFirstStartCutShortAnywhereIsFinishedByTheNext) {
    std::string const copies = "update_first_start";
    for (bool const with_copies : {false, true}) {
        int kills = 0;
        for (int n = 1;; ++n) {
            SCOPED_TRACE((with_copies ? "with update copies, killed at change " : "killed at change ") +
                         std::to_string(n));
            TestDrive t("first-start-killed");
            if (with_copies) t.copy_fixture(copies);
            std::string const loto6_copy = with_copies ? t.read(kInstall + "LotoD6.lot") : std::string();
            if (!first_start_killed_at(t, n)) break;
            ++kills;
            app::Program p(t.options());
            p.start();
            EXPECT_EQ(caption(p, "Label3"), "Name");
            EXPECT_EQ(caption(p, "Label5"), "Ver3.70");
            EXPECT_EQ(caption(p, "Label4"), "");  // no name entered yet, and no update refused
            EXPECT_EQ(p.state().install_folder, kInstall);
            EXPECT_FALSE(t.read(kInstall + "READMLOTO.msg").empty());
            EXPECT_EQ(t.read(kInstall + "LOTOADOR.dat").substr(0, 10), "0,0\r\n3300,");
            EXPECT_EQ(p.state().count(shell::Game::Loto6), with_copies ? 3 : 0);
            if (with_copies) {
                EXPECT_EQ(t.read(kInstall + "LotoD6.dat"), loto6_copy);
            }
            p.runtime().user_click(p.runtime().form("Form1").control<ui::CommandButton>("Command3"));
            EXPECT_TRUE(p.failures().empty());
            std::vector<std::string> const expected = {"LOTOADOR.dat", "LOTOPSW.dat", "LotoD6.dat", "LotoD7.dat",
                                                       "LotoDm.dat", "READMLOTO.msg"};
            EXPECT_EQ(names_in(t, "Program Files (x86)/NUMYOSO"), expected);
            EXPECT_FALSE(std::filesystem::exists(t.root / "Program Files" / "NUMYOSO"));
        }
        // Every change is a point a kill can come at. Without copies: the two folders made, the
        // marker, six files, the marker removed. With copies the install folder is there, and the
        // merge adds the LOTO6 draw file, the settings and the draw copy moved aside and deleted.
        EXPECT_EQ(kills, with_copies ? 12 : 10);
    }
}

namespace {

std::string const kMarker = ".numyoso-first-start";
std::string const kBackup = "C:\\Program Files (x86)\\LOTOTMP\\";

// The files a first start lays out, by name, as it lays them out on a drive of their own.
Files fresh_install() {
    TestDrive fresh("fresh-install");
    app::Program p(fresh.options());
    p.start();
    return install_files(fresh);
}

// The stamps of the files of the install folder, by name.
std::map<std::string, platform::FileStamp> stamps_in(TestDrive& t) {
    std::map<std::string, platform::FileStamp> stamps;
    for (platform::FileStamp const& stamp : t.drive.stamp_matching(kInstall, "*").value) stamps[stamp.name] = stamp;
    return stamps;
}

// An install folder that holds the marker a first start lays before its first file, and `held`.
void lay_marked_folder(TestDrive& t, Files const& held) {
    must(t.drive.create_folder(kInstall));
    t.write(kInstall + kMarker, "left by a first start");
    for (auto const& [name, bytes] : held) t.write(kInstall + name, bytes);
}

}  // namespace

// The marker says that a layout was begun, not that the folder holds only what the layout wrote.
// Beside a draw file that holds a draw, or any install file that differs from the one a first
// start writes, the folder has been used and has lost its settings: nothing is laid out, the start
// window says the settings are not loaded, no game opens (so no draw typed can be stored over
// draw 1), END replaces no backup, and the marker that said otherwise goes.
TEST(StartUp, AMarkerBesideAUsedFolderLaysNothingOutAndReplacesNothing) {
    Files const fresh = fresh_install();
    Files fresh_but_mini = fresh;
    fresh_but_mini.erase("LOTOPSW.dat");
    fresh_but_mini["LotoDm.dat"] = record(1, "030915223007");
    struct Case {
        char const* name;
        Files held;
    };
    Case const cases[] = {
        {"a hundred draws and positions, no settings",
         {{"LotoD6.dat", draw_file_bytes(shell::profile(shell::Game::Loto6), 100)}, {"LOTOADOR.dat", positions_bytes()}}},
        {"positions of the user's own", {{"LOTOADOR.dat", positions_bytes()}}},
        {"a short explanation of the user's own", {{"READMLOTO.msg", "my own notes\r\n"}}},
        {"the layout's files beside a draw file with a draw", fresh_but_mini},
        {"the layout's files beside a prediction file", [&] {
             Files held = fresh;
             held.erase("LOTOPSW.dat");
             held["LotoD6Y.dat"] = std::string("\x01\x00", 2) + std::string(60, '1');
             return held;
         }()},
        {"prediction files alone", {{"LotoDmY.dat", "predictions"}, {"LotoD7Y.dat", "predictions"}}},
        {"a short explanation of the layout's size with other bytes", [&] {
             Files held = fresh;
             held.erase("LOTOPSW.dat");
             std::string& text = held.at("READMLOTO.msg");
             text[0] = text[0] == 'X' ? 'Y' : 'X';
             return held;
         }()},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        TestDrive t("marker-beside-used");
        lay_marked_folder(t, c.held);
        must(t.drive.create_folder(kBackup));
        Files backups;
        for (char const* name : {"LOTOPSW.lot", "LotoDm.lot", "LotoD6.lot", "LotoD7.lot"})
            t.write(kBackup + name, backups[name] = std::string("the backup of ") + name);

        app::Program p(t.options());
        p.start();
        EXPECT_EQ(caption(p, "Label3"), "設定未読込");
        EXPECT_EQ(install_files(t), c.held);
        p.runtime().user_click(p.runtime().form("Form1").control<ui::CommandButton>("Command2"));
        EXPECT_EQ(p.runtime().find("Form9"), nullptr);
        p.runtime().user_click(p.runtime().form("Form1").control<ui::CommandButton>("Command3"));
        EXPECT_TRUE(p.runtime().ended());
        EXPECT_EQ(install_files(t), c.held);
        for (auto const& [name, bytes] : backups) EXPECT_EQ(t.read(kBackup + name), bytes) << name;
        EXPECT_FALSE(t.drive.folder_exists("C:\\Program Files\\NUMYOSO\\"));
    }
}

// Beside the marker, a folder that holds only files as a first start writes them is a first start
// cut short: the next start finishes it and rewrites none of them. One that holds its settings is
// used as it stands, whatever else it holds. Either way the marker goes.
TEST(StartUp, AMarkerBesideTheLayoutsOwnFilesOrItsSettings) {
    Files const fresh = fresh_install();
    auto settings = default_settings(0, 2, 0);
    settings[1] = "山田";
    std::string const draws = record(1, "01020304050607") + record(2, "02030405060708");
    struct Case {
        char const* name;
        Files held;
        char const* name_label;
        int loto6;
    };
    Case const cases[] = {
        {"a first start cut short",
         {{"LOTOADOR.dat", fresh.at("LOTOADOR.dat")}, {"READMLOTO.msg", fresh.at("READMLOTO.msg")},
          {"LotoDm.dat", fresh.at("LotoDm.dat")}},
         "Name", 0},
        {"the settings, draws and files of the user's own",
         {{"LOTOPSW.dat", settings_bytes(settings)}, {"LotoD6.dat", draws}, {"LOTOADOR.dat", positions_bytes()},
          {"READMLOTO.msg", "my own notes\r\n"}},
         "山田", 2},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        TestDrive t("marker-beside-own");
        lay_marked_folder(t, c.held);
        auto const before = stamps_in(t);

        app::Program p(t.options());
        p.start();
        EXPECT_TRUE(p.failures().empty());
        EXPECT_EQ(caption(p, "Label3"), c.name_label);
        EXPECT_EQ(p.state().count(shell::Game::Loto6), c.loto6);
        auto const after = stamps_in(t);
        EXPECT_FALSE(after.contains(kMarker));
        for (auto const& [name, bytes] : c.held) {
            EXPECT_EQ(t.read(kInstall + name), bytes) << name;
            EXPECT_EQ(after.at(name), before.at(name)) << name << " was written anew";
        }
        if (c.held.contains("LOTOPSW.dat")) {
            EXPECT_EQ(after.size(), c.held.size());
        } else {
            EXPECT_EQ(install_files(t), fresh);
        }
    }
}

// A folder that holds none of the install files has never been started in: the one that is
// there gets them, and what it holds stays. One that holds any of them has lost its settings,
// and nothing is written into it.
TEST(StartUp, LaysOutOnlyAFolderThatHoldsNoInstallFile) {
    std::string const plain = "C:\\Program Files\\NUMYOSO\\";
    struct Case {
        char const* name;
        std::string folder;
        char const* held;      // a file the folder holds before the start
        bool laid_out;
        char const* name_label;
    };
    Case const cases[] = {
        {"plain folder with a file of the user's", plain, "mine.txt", true, "Name"},
        {"x86 folder with an update copy", kInstall, "LotoD6.lot", true, "Name"},
        {"x86 folder with a draw file", kInstall, "LotoD6.dat", false, "設定未読込"},
        {"plain folder with positions in lower case", plain, "lotoador.dat", false, "設定未読込"},
        {"x86 folder with a prediction file", kInstall, "LotoDmY.dat", false, "設定未読込"},
        {"plain folder with a prediction file", plain, "LotoD7Y.dat", false, "設定未読込"},
    };
    for (Case const& c : cases) {
        TestDrive t("existing");
        must(t.drive.create_folder(c.folder));
        t.write(c.folder + c.held, "x");
        app::Program p(t.options());
        p.start();
        EXPECT_EQ(t.read(c.folder + c.held), "x") << c.name;
        EXPECT_EQ(t.drive.file_exists(c.folder + "LOTOPSW.dat"), c.laid_out) << c.name;
        EXPECT_EQ(t.drive.file_exists(c.folder + "READMLOTO.msg"), c.laid_out) << c.name;
        EXPECT_EQ(caption(p, "Label3"), c.name_label) << c.name;
        if (c.folder == plain) {
            EXPECT_FALSE(t.drive.folder_exists(kInstall)) << c.name;
        }
        EXPECT_TRUE(p.failures().empty()) << c.name;
    }
}

// Two install folders, one used and one empty: a fresh install in the empty one would hide the
// used one's draws behind counts of 0, so nothing is laid out anywhere. A used folder with its
// settings is taken as before.
TEST(StartUp, AnEmptyInstallFolderBesideAUsedOneGetsNoFreshInstall) {
    std::string const plain = "C:\\Program Files\\NUMYOSO\\";
    struct Case {
        char const* name;
        std::string used, empty;
        bool with_settings;
        char const* name_label;
    };
    Case const cases[] = {
        {"used plain folder without settings", plain, kInstall, false, "設定未読込"},
        {"used x86 folder without settings", kInstall, plain, false, "設定未読込"},
        {"plain install beside an empty x86 folder", plain, kInstall, true, "山田"},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        TestDrive t("two-folders");
        must(t.drive.create_folder(c.used));
        must(t.drive.create_folder(c.empty));
        std::string const draws = record(1, "01020304050607") + record(2, "02030405060708");
        t.write(c.used + "LotoD6.dat", draws);
        t.write(c.used + "LOTOADOR.dat", positions_bytes());
        auto settings = default_settings(0, 2, 0);
        settings[1] = "山田";
        if (c.with_settings) t.write(c.used + "LOTOPSW.dat", settings_bytes(settings));
        app::Program p(t.options());
        p.start();
        EXPECT_TRUE(p.failures().empty());
        EXPECT_EQ(caption(p, "Label3"), c.name_label);
        EXPECT_FALSE(t.drive.file_exists(c.empty + "LOTOPSW.dat"));
        EXPECT_FALSE(t.drive.file_exists(c.empty + "READMLOTO.msg"));
        EXPECT_FALSE(t.drive.file_exists(c.used + "READMLOTO.msg"));
        EXPECT_EQ(t.read(c.used + "LotoD6.dat"), draws);
        if (c.with_settings) {
            EXPECT_EQ(p.state().install_folder, c.used);
            EXPECT_EQ(p.state().count(shell::Game::Loto6), 2);
        }
    }
}

TEST(StartUp, ReadsCountsVersionNameAndPositions) {
    TestDrive t("reads");
    auto s = default_settings(12, 345, 6);
    s[1] = "山田";
    s[3] = " Ver 4 ";
    t.install(s);
    app::Program p(t.options());
    p.start();
    EXPECT_EQ(caption(p, "Label3"), "山田");
    EXPECT_EQ(caption(p, "Label4"), "2024/01/02");
    EXPECT_EQ(caption(p, "Label5"), " Ver 4 ");
    EXPECT_EQ(p.state().count(shell::Game::Mini), 12);
    EXPECT_EQ(p.state().count(shell::Game::Loto6), 345);
    EXPECT_EQ(p.state().count(shell::Game::Loto7), 6);
    EXPECT_EQ(p.state().slot_top[40], 400);
    EXPECT_EQ(p.state().slot_left[100], 2000);
}

TEST(StartUp, RemovesWhatKilledWritesLeftBehind) {
    TestDrive t("leftovers");
    t.install();
    std::string const backup = "C:\\Program Files (x86)\\LOTOTMP\\";
    must(t.drive.create_folder(backup));
    pid_t const gone = ::fork();
    if (gone == 0) ::_exit(0);
    ASSERT_GT(gone, 0);
    ::waitpid(gone, nullptr, 0);
    std::string const leftover = ".numyoso-" + std::to_string(gone) + "-1.tmp";
    std::string const running = ".numyoso-" + std::to_string(::getpid()) + "-1.tmp";
    for (std::string const& folder : {kInstall, backup})
        for (std::string const& name : {leftover, running}) t.write(folder + name, "half a file");
    app::Program p(t.options());
    p.start();
    for (std::string const& folder : {kInstall, backup}) {
        EXPECT_FALSE(t.drive.file_exists(folder + leftover)) << folder;
        EXPECT_TRUE(t.drive.file_exists(folder + running)) << folder;
    }
}

TEST(InstallFolderProbe, FormsAndLetterCase) {
    std::string const plain = "C:\\Program Files\\NUMYOSO\\";
    struct Case {
        char const* name;
        char const* x86_file;    // name of the settings file in the (x86) folder, or null
        char const* plain_file;  // the same in the other folder
        bool found_bc;
        std::string folder_a, folder_bc;
    };
    Case const cases[] = {
        {"both", "LOTOPSW.dat", "LOTOPSW.dat", true, kInstall, kInstall},
        {"plain only", nullptr, "LOTOPSW.dat", true, plain, plain},
        {"lower case", "lotopsw.dat", nullptr, false, plain, "unchanged\\"},
        {"neither", nullptr, nullptr, false, plain, "unchanged\\"},
    };
    for (auto const& c : cases) {
        TestDrive t(std::string("probe-") + c.name);
        if (c.x86_file) {
            must(t.drive.create_folder(kInstall));
            t.write(kInstall + c.x86_file, "");
        }
        if (c.plain_file) {
            must(t.drive.create_folder(plain));
            t.write(plain + c.plain_file, "");
        }
        shell::ProgramState s;
        EXPECT_TRUE(shell::probe_install_folder(t.drive, s, shell::Probe::A));
        EXPECT_EQ(s.install_folder, c.folder_a) << c.name;
        for (auto form : {shell::Probe::B, shell::Probe::C}) {
            s.install_folder = "unchanged\\";
            EXPECT_EQ(shell::probe_install_folder(t.drive, s, form), c.found_bc) << c.name;
            EXPECT_EQ(s.install_folder, c.folder_bc) << c.name;
        }
    }
}
