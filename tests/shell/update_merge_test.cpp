#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "child_process.hpp"
#include "draws.hpp"
#include "fixture.hpp"
#include "shell/config_files.hpp"
#include "shell/start_window.hpp"

using namespace testing_support;

namespace {

struct MergeFixture {
    TestDrive t;
    std::string const mini_old = record(1, "010203040506") + record(2, "020304050607");
    std::string const mini_new = mini_old + record(3, "030405060708");

    explicit MergeFixture(std::string const& name) : t(name) {
        auto s = default_settings(2, 5, 7);
        t.install(s);
        t.write(kInstall + "LotoDm.dat", mini_old);
    }
    void update(std::vector<std::string> const& entries, bool with_mini_copy = true) {
        t.write(kInstall + "LOTOPSW.lot", settings_bytes(entries));
        if (with_mini_copy) t.write(kInstall + "LotoDm.lot", mini_new);
    }
};

}  // namespace

TEST(UpdateMerge, LargerCountReplacesTheDrawFileAndIsSavedAtOnce) {
    MergeFixture f("merge-larger");
    auto u = default_settings(3, 5, 7);
    f.update(u);
    app::Program p(f.t.options());
    p.start();
    EXPECT_EQ(p.state().count(shell::Game::Mini), 3);
    EXPECT_EQ(p.state().setting(5), " 3");
    EXPECT_EQ(f.t.read(kInstall + "LotoDm.dat"), f.mini_new);
    EXPECT_FALSE(f.t.drive.file_exists(kInstall + "LotoDm.lot"));
    EXPECT_EQ(p.runtime().form("Form1").control<ui::Label>("Label4").caption(), "2024/01/02");
    // The version was not newer, so the settings copy stays for END to remove.
    EXPECT_TRUE(f.t.drive.file_exists(kInstall + "LOTOPSW.lot"));
    // The count on disk matches the draw file right away.
    auto on_disk = shell::parse_settings(f.t.read(kInstall + "LOTOPSW.dat"));
    EXPECT_EQ(on_disk.entries[5], " 3");
}

TEST(UpdateMerge, EqualCountsEmptyVersionOrMissingCopyChangeNothing) {
    struct Case {
        char const* name;
        int mini_count;
        std::string version;
        bool copy;
    };
    for (auto const& c : {Case{"equal", 2, "Ver3.70", true}, Case{"no version", 3, "", true},
                          Case{"no copy", 3, "Ver3.70", false}}) {
        MergeFixture f(std::string("merge-") + c.name);
        auto u = default_settings(c.mini_count, 5, 7);
        u[3] = c.version;
        f.update(u, c.copy);
        std::string const settings_before = f.t.read(kInstall + "LOTOPSW.dat");
        app::Program p(f.t.options());
        p.start();
        EXPECT_EQ(p.state().count(shell::Game::Mini), 2) << c.name;
        EXPECT_EQ(f.t.read(kInstall + "LotoDm.dat"), f.mini_old) << c.name;
        EXPECT_EQ(f.t.read(kInstall + "LOTOPSW.dat"), settings_before) << c.name;
        EXPECT_EQ(f.t.drive.file_exists(kInstall + "LotoDm.lot"), c.copy) << c.name;
    }
}

TEST(UpdateMerge, NewerVersionIsTakenAndItsCopyDeleted) {
    MergeFixture f("merge-version");
    auto s = default_settings(2, 5, 7);
    s[3] = "3.70";
    f.t.write(kInstall + "LOTOPSW.dat", settings_bytes(s));
    auto u = default_settings(2, 5, 7);
    u[3] = "3.80 new";
    f.update(u, false);
    app::Program p(f.t.options());
    p.start();
    EXPECT_EQ(p.state().version_text, "3.80 new");
    EXPECT_EQ(p.runtime().form("Form1").control<ui::Label>("Label5").caption(), "3.80 new");
    EXPECT_FALSE(f.t.drive.file_exists(kInstall + "LOTOPSW.lot"));
}

TEST(UpdateMerge, FailedDrawCopyKeepsTheOldCountAndCopy) {
    MergeFixture f("merge-failed");
    f.update(default_settings(3, 5, 7));
    app::Program p(f.t.options());
    p.drive().set_faults({.fail_rename_number = 1});
    p.start();
    EXPECT_EQ(p.state().count(shell::Game::Mini), 2);
    EXPECT_EQ(f.t.read(kInstall + "LotoDm.dat"), f.mini_old);
    EXPECT_TRUE(f.t.drive.file_exists(kInstall + "LotoDm.lot"));
    EXPECT_EQ(p.runtime().form("Form1").control<ui::Label>("Label4").caption(),
              "更新未取込");
}

namespace {

void press_end(app::Program& p) {
    p.runtime().user_click(p.runtime().form("Form1").control<ui::CommandButton>("Command3"));
}

std::string loto6_draws(int count) {
    std::string bytes;
    for (int d = 1; d <= count; ++d) bytes += record(d, "01020304050607");
    return bytes;
}

// A LOTO6 install of 50 draws with an update beside it: a settings copy that counts `counted`
// LOTO6 draws and a draw copy that holds `held`.
void loto6_with_update(TestDrive& t, int counted, int held) {
    t.install(default_settings(0, 50, 0));
    t.write(kInstall + "LotoD6.dat", loto6_draws(50));
    t.write(kInstall + "LOTOPSW.lot", settings_bytes(default_settings(0, counted, 0)));
    t.write(kInstall + "LotoD6.lot", loto6_draws(held));
}

}  // namespace

// A copy that names more draws than it holds is refused, and neither start-up nor END removes it
// or the settings copy beside it: the draws only the copy holds wait for the installer to finish
// the copy, and the start window says so at every start until then.
TEST(UpdateMerge, ARefusedCopyStaysByteForByteUntilALaterStartTakesIt) {
    TestDrive t("merge-refused-stays");
    t.install(default_settings(0, 50, 0));
    t.write(kInstall + "LotoD6.dat", loto6_draws(50));
    std::string const settings_copy = settings_bytes(default_settings(0, 60, 0));
    t.write(kInstall + "LOTOPSW.lot", settings_copy);
    t.write(kInstall + "LotoD6.lot", loto6_draws(55));
    t.write(kInstall + "LotoDm.lot", "not newer");  // the Mini count is not larger: not refused

    for (int start = 1; start <= 2; ++start) {
        SCOPED_TRACE("start " + std::to_string(start));
        app::Program p(t.options());
        p.start();
        EXPECT_EQ(p.state().count(shell::Game::Loto6), 50);
        EXPECT_EQ(p.runtime().form("Form1").control<ui::Label>("Label4").caption(), "更新未取込");
        press_end(p);
        EXPECT_TRUE(p.failures().empty());
        EXPECT_EQ(t.read(kInstall + "LOTOPSW.lot"), settings_copy);
        EXPECT_EQ(t.read(kInstall + "LotoD6.lot"), loto6_draws(55));
        EXPECT_EQ(t.read(kInstall + "LotoD6.dat"), loto6_draws(50));
        EXPECT_FALSE(t.drive.file_exists(kInstall + "LotoDm.lot"));
    }

    // The installer completes the copy: the next start takes it, and END clears the rest.
    t.write(kInstall + "LotoD6.lot", loto6_draws(60));
    app::Program p(t.options());
    p.start();
    EXPECT_EQ(p.state().count(shell::Game::Loto6), 60);
    EXPECT_EQ(t.read(kInstall + "LotoD6.dat"), loto6_draws(60));
    EXPECT_EQ(p.runtime().form("Form1").control<ui::Label>("Label4").caption(), "2024/01/02");
    EXPECT_FALSE(t.drive.file_exists(kInstall + "LotoD6.lot"));
    press_end(p);
    EXPECT_FALSE(t.drive.file_exists(kInstall + "LOTOPSW.lot"));
}

// A copy taken over while the settings could not be written is the only thing that makes the
// next start count its draws: END leaves it while its own settings write fails too.
TEST(UpdateMerge, TakenCopiesStayUntilASettingsWriteCountsTheirDraws) {
    MergeFixture f("merge-unsaved");
    f.update(default_settings(3, 5, 7));
    {
        app::Program p(f.t.options());
        p.drive().set_faults({.fail_write_number = 2});  // the draw file is replaced, the settings write fails
        p.start();
        EXPECT_EQ(f.t.read(kInstall + "LotoDm.dat"), f.mini_new);
        p.drive().set_faults({.fail_write_number = 1});  // END's settings write fails
        press_end(p);
        EXPECT_TRUE(f.t.drive.file_exists(kInstall + "LotoDm.lot"));
        EXPECT_TRUE(f.t.drive.file_exists(kInstall + "LOTOPSW.lot"));
    }
    app::Program p(f.t.options());
    p.start();
    EXPECT_EQ(p.state().count(shell::Game::Mini), 3);
    EXPECT_EQ(f.t.read(kInstall + "LotoDm.dat"), f.mini_new);
}

// Copies an installer leaves while the program runs were never weighed: END leaves them for the
// next start, which takes them.
TEST(UpdateMerge, CopiesLeftWhileTheProgramRunsWaitForTheNextStart) {
    MergeFixture f("merge-while-running");
    {
        app::Program p(f.t.options());
        p.start();
        f.update(default_settings(3, 5, 7));
        press_end(p);
        EXPECT_TRUE(f.t.drive.file_exists(kInstall + "LOTOPSW.lot"));
        EXPECT_EQ(f.t.read(kInstall + "LotoDm.lot"), f.mini_new);
    }
    app::Program p(f.t.options());
    p.start();
    EXPECT_EQ(p.state().count(shell::Game::Mini), 3);
    EXPECT_EQ(f.t.read(kInstall + "LotoDm.dat"), f.mini_new);
}

// Start-up weighed a settings copy that stays (its version and counts not newer) and draw copies
// beside it. While the program runs an update of LOTO6 arrives, and an old draw copy is written
// anew: END removes none of them, and the next start takes the update.
TEST(UpdateMerge, CopiesThatArriveOrChangeWhileTheProgramRunsWaitForTheNextStart) {
    TestDrive t("merge-arrives-while-running");
    t.install(default_settings(0, 50, 0));
    t.write(kInstall + "LotoD6.dat", loto6_draws(50));
    t.write(kInstall + "LOTOPSW.lot", settings_bytes(default_settings(0, 50, 0)));
    t.write(kInstall + "LotoD7.lot", "weighed, then written anew");
    t.write(kInstall + "LotoDm.lot", "weighed and left alone");
    {
        app::Program p(t.options());
        p.start();
        EXPECT_EQ(p.state().count(shell::Game::Loto6), 50);
        t.write(kInstall + "LOTOPSW.lot", settings_bytes(default_settings(0, 70, 0)));
        t.write(kInstall + "LotoD6.lot", loto6_draws(70));
        t.write(kInstall + "LotoD7.lot", "weighed, then written anew");
        press_end(p);
        EXPECT_TRUE(p.failures().empty());
        EXPECT_EQ(t.read(kInstall + "LOTOPSW.lot"), settings_bytes(default_settings(0, 70, 0)));
        EXPECT_EQ(t.read(kInstall + "LotoD6.lot"), loto6_draws(70));
        EXPECT_TRUE(t.drive.file_exists(kInstall + "LotoD7.lot"));
        // The settings copy changed, so the update is not the one start-up weighed: nothing of it goes.
        EXPECT_TRUE(t.drive.file_exists(kInstall + "LotoDm.lot"));
    }
    app::Program p(t.options());
    p.start();
    EXPECT_EQ(p.state().count(shell::Game::Loto6), 70);
    EXPECT_EQ(t.read(kInstall + "LotoD6.dat"), loto6_draws(70));
}

// The draw copy was there at start-up, with a settings copy that did not yet count its draws; the
// settings copy that does arrives while the program runs. The draw copy is unchanged, but the new
// settings copy counts on it: END keeps both.
TEST(UpdateMerge, ADrawCopyStaysWhileASettingsCopyWrittenSinceCountsOnIt) {
    TestDrive t("merge-settings-copy-arrives");
    loto6_with_update(t, 50, 70);
    {
        app::Program p(t.options());
        p.start();
        EXPECT_EQ(p.state().count(shell::Game::Loto6), 50);
        t.write(kInstall + "LOTOPSW.lot", settings_bytes(default_settings(0, 70, 0)));
        press_end(p);
        EXPECT_TRUE(p.failures().empty());
        EXPECT_EQ(t.read(kInstall + "LotoD6.lot"), loto6_draws(70));
    }
    app::Program p(t.options());
    p.start();
    EXPECT_EQ(p.state().count(shell::Game::Loto6), 70);
    EXPECT_EQ(t.read(kInstall + "LotoD6.dat"), loto6_draws(70));
}

// The settings copy goes only once the settings file holds what it brings, as the draw copies
// do: when that write fails (a full disk) and the program then ends without END (a crash), the
// next start takes the update again.
TEST(UpdateMerge, TheSettingsCopyStaysUntilTheSettingsFileHoldsWhatItBrings) {
    struct Case {
        char const* name;
        int loto6;                    // the copy's LOTO6 count; 50 brings no draws
        platform::FaultPlan faults;   // the settings write fails
    };
    Case const cases[] = {
        {"a newer version", 50, {.fail_write_number = 1}},
        {"a newer version on a full disk", 50, {.disk_full = true}},
        {"a newer version and LOTO6 draws", 70, {.fail_write_number = 2}},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        TestDrive t("merge-settings-copy-unsaved");
        auto settings = default_settings(0, 50, 0);
        settings[3] = "3.70";
        t.install(settings);
        t.write(kInstall + "LotoD6.dat", loto6_draws(50));
        auto update = default_settings(0, c.loto6, 0);
        update[3] = "3.80";
        t.write(kInstall + "LOTOPSW.lot", settings_bytes(update));
        t.write(kInstall + "LotoD6.lot", loto6_draws(c.loto6));
        {
            app::Program p(t.options());
            p.drive().set_faults(c.faults);
            p.start();
            EXPECT_TRUE(t.drive.file_exists(kInstall + "LOTOPSW.lot"));
            EXPECT_TRUE(t.drive.file_exists(kInstall + "LotoD6.lot"));
        }
        app::Program p(t.options());
        p.start();
        EXPECT_EQ(p.state().version_text, "3.80");
        EXPECT_EQ(p.state().count(shell::Game::Loto6), c.loto6);
        EXPECT_EQ(shell::parse_settings(t.read(kInstall + "LOTOPSW.dat")).entries[4], "3.80");
        EXPECT_FALSE(t.drive.file_exists(kInstall + "LOTOPSW.lot"));
        // A draw copy not taken stays once the settings copy went, and END leaves it there.
        EXPECT_EQ(t.drive.file_exists(kInstall + "LotoD6.lot"), c.loto6 == 50);
    }
}

// A second update renamed in while start-up takes the first (between its copy of the draw copy and
// its removal of the copies) is not removed with the first: the next start takes it.
TEST(UpdateMerge, CopiesRenamedInWhileStartUpTakesAnUpdateStay) {
    TestDrive t("merge-renamed-in");
    loto6_with_update(t, 60, 60);
    {
        app::Program p(t.options());
        p.drive().set_faults({.before_change = [&t, done = false](std::string_view what) mutable {
            if (done || !what.ends_with("LotoD6.dat")) return;
            done = true;
            t.write(kInstall + "LOTOPSW.lot", settings_bytes(default_settings(0, 70, 0)));
            t.write(kInstall + "LotoD6.lot", loto6_draws(70));
        }});
        p.start();
        EXPECT_EQ(p.state().count(shell::Game::Loto6), 60);
        EXPECT_EQ(t.read(kInstall + "LotoD6.dat"), loto6_draws(60));
        EXPECT_EQ(t.read(kInstall + "LotoD6.lot"), loto6_draws(70));
        press_end(p);
        EXPECT_TRUE(p.failures().empty());
        EXPECT_EQ(t.read(kInstall + "LotoD6.lot"), loto6_draws(70));
        EXPECT_EQ(t.read(kInstall + "LOTOPSW.lot"), settings_bytes(default_settings(0, 70, 0)));
    }
    app::Program p(t.options());
    p.start();
    EXPECT_EQ(p.state().count(shell::Game::Loto6), 70);
    EXPECT_EQ(t.read(kInstall + "LotoD6.dat"), loto6_draws(70));
}

namespace {

std::string loto7_draws(int count) { return draw_file_bytes(shell::profile(shell::Game::Loto7), count); }

// Settings with a version text that compares by its number ("Ver3.80" would not be newer than
// anything: a text that does not begin with a number counts as 0).
std::vector<std::string> settings_with_version(int loto6, int loto7, std::string const& version) {
    auto entries = default_settings(0, loto6, loto7);
    entries[3] = version;
    return entries;
}

// The names in the install folder: an update copy left there, or a file of the program's own, shows.
std::vector<std::string> names_in_install(TestDrive& t) {
    std::vector<std::string> names;
    for (auto const& entry : std::filesystem::directory_iterator(t.root / "Program Files (x86)" / "NUMYOSO"))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> const kInstalled = {"LOTOADOR.dat", "LOTOPSW.dat", "LotoD6.dat", "LotoD7.dat", "LotoDm.dat"};

// A change the drive makes in the install folder whose path ends with `name`.
bool in_install_folder(std::string_view what, std::string_view name) {
    return what.find("NUMYOSO") != std::string_view::npos && what.ends_with(name);
}

}  // namespace

// An installer that writes the draw copy of its update before the settings copy that counts it,
// beside an older settings copy that was never taken: the start takes what the older one counts
// and leaves the longer draw copy, and so does END, whether the older settings copy goes at the
// start (a newer version) or at END; the start after the settings copy arrives counts every draw.
TEST(UpdateMerge, ADrawCopyThatHoldsMoreWaitsForTheSettingsCopyThatCountsIt) {
    for (bool const newer : {true, false}) {
        SCOPED_TRACE(newer ? "a newer version" : "the same version");
        TestDrive t("merge-two-steps");
        loto6_with_update(t, 70, 80);
        t.write(kInstall + "LOTOPSW.dat", settings_bytes(settings_with_version(50, 0, "3.70")));
        t.write(kInstall + "LOTOPSW.lot", settings_bytes(settings_with_version(70, 0, newer ? "3.80" : "3.70")));
        for (int start = 1; start <= 2; ++start) {
            SCOPED_TRACE("start " + std::to_string(start));
            app::Program p(t.options());
            p.start();
            EXPECT_EQ(p.state().count(shell::Game::Loto6), 70);
            EXPECT_EQ(t.read(kInstall + "LotoD6.lot"), loto6_draws(80));
            press_end(p);
            EXPECT_TRUE(p.failures().empty());
            EXPECT_EQ(t.read(kInstall + "LotoD6.lot"), loto6_draws(80));
        }
        t.write(kInstall + "LOTOPSW.lot", settings_bytes(settings_with_version(80, 0, newer ? "3.90" : "3.70")));
        app::Program p(t.options());
        p.start();
        EXPECT_EQ(p.state().count(shell::Game::Loto6), 80);
        EXPECT_EQ(t.read(kInstall + "LotoD6.dat"), loto6_draws(80));
        EXPECT_EQ(p.runtime().form("Form1").control<ui::Label>("Label4").caption(), "2024/01/02");
        press_end(p);
        EXPECT_EQ(names_in_install(t), kInstalled);
    }
}

// An update is one set: when its settings copy is written anew while start-up takes it (at the
// settings write, or at the first removal of a copy), every copy of the set stays for the next
// start, which takes the new set.
TEST(UpdateMerge, ASettingsCopyRewrittenDuringTheMergeKeepsEveryCopy) {
    for (std::string_view const at : {"LOTOPSW.dat", ".lot"}) {
        SCOPED_TRACE(std::string("rewritten at the change of ") + std::string(at));
        TestDrive t("merge-rewritten");
        loto6_with_update(t, 60, 60);
        t.write(kInstall + "LOTOPSW.dat", settings_bytes(settings_with_version(50, 0, "3.70")));
        t.write(kInstall + "LOTOPSW.lot", settings_bytes(settings_with_version(60, 0, "3.80")));
        std::string const rewritten = settings_bytes(settings_with_version(60, 3, "3.80"));
        bool held = false;
        {
            app::Program p(t.options());
            p.drive().set_faults({.before_change = [&, at](std::string_view what) {
                if (held || !in_install_folder(what, at)) return;
                held = true;
                t.write(kInstall + "LOTOPSW.lot", rewritten);
                t.write(kInstall + "LotoD7.lot", loto7_draws(3));
            }});
            p.start();
            ASSERT_TRUE(held);
            EXPECT_EQ(p.state().count(shell::Game::Loto6), 60);
            EXPECT_EQ(t.read(kInstall + "LotoD6.lot"), loto6_draws(60));
            EXPECT_EQ(t.read(kInstall + "LOTOPSW.lot"), rewritten);
            press_end(p);
            EXPECT_TRUE(p.failures().empty());
            EXPECT_EQ(t.read(kInstall + "LotoD6.lot"), loto6_draws(60));
            EXPECT_EQ(t.read(kInstall + "LotoD7.lot"), loto7_draws(3));
        }
        app::Program p(t.options());
        p.start();
        EXPECT_EQ(p.state().version_text, "3.80");
        EXPECT_EQ(p.state().count(shell::Game::Loto7), 3);
        EXPECT_EQ(t.read(kInstall + "LotoD7.dat"), loto7_draws(3));
        press_end(p);
        EXPECT_EQ(names_in_install(t), kInstalled);
    }
}

namespace {

// An installed LOTO6 of 50 draws and LOTO7 of 1, with an update in a version `version` that brings
// LOTO6 to 60: in a newer version it brings LOTO7 to 2 as well, and the merge removes every copy;
// otherwise its LOTO7 copy brings nothing, and END removes it with the settings copy.
void with_first_update(TestDrive& t, std::string const& version) {
    int const loto7 = version == "3.70" ? 1 : 2;
    t.install(settings_with_version(50, 1, "3.70"));
    t.write(kInstall + "LotoD6.dat", loto6_draws(50));
    t.write(kInstall + "LotoD7.dat", loto7_draws(1));
    t.write(kInstall + "LOTOPSW.lot", settings_bytes(settings_with_version(60, loto7, version)));
    t.write(kInstall + "LotoD6.lot", loto6_draws(60));
    t.write(kInstall + "LotoD7.lot", loto7_draws(loto7));
}

}  // namespace

// A second update renamed in while a copy of the first is being removed (the check of a copy and
// its removal held apart, at each of the removal's changes) is not removed with the first: the
// merge's removals and END's leave it, and the next start takes it.
TEST(UpdateMerge, ACopyRenamedInAtARemovalStaysForTheNextStart) {
    struct Case {
        std::string version;  // 3.80 is newer: the merge removes the settings copy
        std::string removed;  // the copy whose removal is held
    };
    Case const cases[] = {{"3.80", "LotoD6.lot"}, {"3.80", "LOTOPSW.lot"}, {"3.70", "LotoD6.lot"},
                          {"3.70", "LotoD7.lot"}, {"3.70", "LOTOPSW.lot"}};
    for (Case const& c : cases) {
        for (int const change : {1, 2}) {
            SCOPED_TRACE(c.version + ", change " + std::to_string(change) + " of the removal of " + c.removed);
            TestDrive t("merge-renamed-in-at-removal");
            with_first_update(t, c.version);
            std::string const second = settings_bytes(settings_with_version(70, 3, "3.90"));
            int seen = 0;
            {
                app::Program p(t.options());
                p.drive().set_faults({.before_change = [&](std::string_view what) {
                    if (!in_install_folder(what, c.removed) || ++seen != change) return;
                    t.write(kInstall + "LOTOPSW.lot", second);
                    t.write(kInstall + "LotoD6.lot", loto6_draws(70));
                    t.write(kInstall + "LotoD7.lot", loto7_draws(3));
                }});
                p.start();
                press_end(p);
                EXPECT_GE(seen, change) << "the removal made fewer changes";
                if (seen < change) continue;
                EXPECT_TRUE(p.failures().empty());
                EXPECT_EQ(t.read(kInstall + "LOTOPSW.lot"), second);
                EXPECT_EQ(t.read(kInstall + "LotoD6.lot"), loto6_draws(70));
                EXPECT_EQ(t.read(kInstall + "LotoD7.lot"), loto7_draws(3));
            }
            app::Program p(t.options());
            p.start();
            EXPECT_EQ(p.state().count(shell::Game::Loto6), 70);
            EXPECT_EQ(p.state().count(shell::Game::Loto7), 3);
            EXPECT_EQ(t.read(kInstall + "LotoD6.dat"), loto6_draws(70));
            EXPECT_EQ(t.read(kInstall + "LotoD7.dat"), loto7_draws(3));
            press_end(p);
            EXPECT_EQ(names_in_install(t), kInstalled);
        }
    }
}

// A start and its END killed at any change they make (within a removal, between the merge's
// removals, between END's): the next start and END take what is left of the update and remove
// it, and no draw is lost.
TEST(UpdateMerge, AKillAnywhereInAStartAndItsEndLeavesNoCopyForGood) {
    for (std::string const version : {"3.80", "3.70"}) {
        int kills = 0;
        for (int n = 1;; ++n) {
            SCOPED_TRACE(version + ", killed at change " + std::to_string(n));
            TestDrive t("merge-killed");
            with_first_update(t, version);
            bool const killed = killed_at_change(n, [&t](platform::FaultPlan plan) {
                app::Program p(t.options());
                p.drive().set_faults(std::move(plan));
                p.start();
                press_end(p);
            });
            if (!killed) break;
            ++kills;
            app::Program p(t.options());
            p.start();
            EXPECT_EQ(p.state().count(shell::Game::Loto6), 60);
            int const loto7 = version == "3.70" ? 1 : 2;
            EXPECT_EQ(p.state().count(shell::Game::Loto7), loto7);
            EXPECT_EQ(t.read(kInstall + "LotoD6.dat"), loto6_draws(60));
            EXPECT_EQ(t.read(kInstall + "LotoD7.dat"), loto7_draws(loto7));
            press_end(p);
            EXPECT_TRUE(p.failures().empty());
            EXPECT_EQ(names_in_install(t), kInstalled);
        }
        // Every change is a point a kill can come at. In 3.80 the merge writes both draw files
        // and the settings and removes three copies (each moved aside, then deleted): 9; END
        // writes the settings, the backup folder, four backups and the positions: 7. In 3.70 the
        // merge writes one draw file and the settings and removes its copy: 4; END removes the
        // other two copies as well: 11.
        EXPECT_EQ(kills, version == "3.80" ? 16 : 15) << version;
    }
}

// An installer still writing the draw copy rewrites it in place (cut back to 30 draws, then
// finished) while the merge reads it. The merge writes the bytes it weighed: a copy read while
// short is refused, and the 50 draws stay; one rewritten once it was read is taken as read, and
// stays beside its settings copy, changed, for the next start to weigh with it. Either way no
// draw the file held is lost, and the finished copy is never left without its settings copy.
TEST(UpdateMerge, ACopyRewrittenWhileTheMergeReadsItIsTakenWholeOrNotAtAll) {
    struct Case {
        char const* name;
        bool at_read;  // rewritten as it is read; else as the draw file is replaced
        int count;     // the LOTO6 count after the first start
    };
    for (Case const& c : {Case{"as it is read", true, 50}, Case{"once it was read", false, 70}}) {
        SCOPED_TRACE(c.name);
        TestDrive t("merge-copy-rewritten");
        loto6_with_update(t, 70, 70);
        bool rewritten = false;
        auto const rewrite = [&](std::string_view what) {
            if (rewritten || !in_install_folder(what, c.at_read ? "LotoD6.lot" : "LotoD6.dat")) return;
            rewritten = true;
            t.write(kInstall + "LotoD6.lot", loto6_draws(30));
        };
        {
            app::Program p(t.options());
            p.drive().set_faults(c.at_read ? platform::FaultPlan{.before_read = rewrite}
                                           : platform::FaultPlan{.before_change = rewrite});
            p.start();
            ASSERT_TRUE(rewritten);
            EXPECT_EQ(p.state().count(shell::Game::Loto6), c.count);
            EXPECT_EQ(t.read(kInstall + "LotoD6.dat"), loto6_draws(c.count));
            EXPECT_EQ(p.runtime().form("Form1").control<ui::Label>("Label4").caption(),
                      c.at_read ? "更新未取込" : "2024/01/02");
            press_end(p);
            EXPECT_TRUE(p.failures().empty());
            EXPECT_TRUE(t.drive.file_exists(kInstall + "LOTOPSW.lot"));
            EXPECT_EQ(t.read(kInstall + "LotoD6.lot"), loto6_draws(30));
        }
        // The installer finishes the copy: the next start takes what it brings, and END clears it.
        t.write(kInstall + "LotoD6.lot", loto6_draws(70));
        app::Program p(t.options());
        p.start();
        EXPECT_EQ(p.state().count(shell::Game::Loto6), 70);
        EXPECT_EQ(t.read(kInstall + "LotoD6.dat"), loto6_draws(70));
        press_end(p);
        EXPECT_EQ(names_in_install(t), kInstalled);
    }
}

// An install folder lost and laid out afresh: its first END keeps the backups of the earlier
// install, which hold the draws. Copied into the install folder, where they carry the update
// copies' names, they bring every draw back at the next start, and END then backs the whole
// install up again.
TEST(UpdateMerge, BackupsKeptBesideAFreshInstallBringItsDrawsBack) {
    TestDrive t("merge-backups-back");
    std::string const backup = "C:\\Program Files (x86)\\LOTOTMP\\";
    std::string const mini = draw_file_bytes(shell::profile(shell::Game::Mini), 20);
    t.install(default_settings(20, 100, 0));
    t.write(kInstall + "LotoDm.dat", mini);
    t.write(kInstall + "LotoD6.dat", loto6_draws(100));
    {
        app::Program p(t.options());
        p.start();
        press_end(p);
    }
    std::filesystem::remove_all(t.root / "Program Files (x86)" / "NUMYOSO");
    {
        app::Program p(t.options());
        p.start();  // a first start: a fresh install, counting no draws
        EXPECT_EQ(p.state().count(shell::Game::Loto6), 0);
        press_end(p);
        EXPECT_TRUE(p.failures().empty());
        EXPECT_EQ(p.notices(),
                  (std::vector<std::string>{
                      "LotoDm.datには、前のバックアップLotoDm.lotにある0001回の当選番号がないので、前のバックアップを残しました",
                      "LotoD6.datには、前のバックアップLotoD6.lotにある0001回の当選番号がないので、前のバックアップを残しました",
                      "設定のバックアップLOTOPSW.lotも、前のものを残しました"}));
        EXPECT_EQ(t.read(backup + "LotoD6.lot"), loto6_draws(100));
    }
    for (auto name : {"LOTOPSW.lot", "LotoDm.lot", "LotoD6.lot", "LotoD7.lot"})
        t.write(kInstall + name, t.read(backup + name));
    app::Program p(t.options());
    p.start();
    EXPECT_EQ(p.state().count(shell::Game::Mini), 20);
    EXPECT_EQ(p.state().count(shell::Game::Loto6), 100);
    EXPECT_EQ(t.read(kInstall + "LotoDm.dat"), mini);
    EXPECT_EQ(t.read(kInstall + "LotoD6.dat"), loto6_draws(100));
    EXPECT_EQ(p.runtime().form("Form1").control<ui::Label>("Label4").caption(), "");  // no name entered yet
    press_end(p);
    EXPECT_TRUE(p.notices().empty());
    EXPECT_EQ(names_in_install(t), (std::vector<std::string>{"LOTOADOR.dat", "LOTOPSW.dat", "LotoD6.dat", "LotoD7.dat",
                                                             "LotoDm.dat", "READMLOTO.msg"}));
    EXPECT_EQ(t.read(backup + "LotoD6.lot"), loto6_draws(100));
    EXPECT_EQ(shell::parse_settings(t.read(backup + "LOTOPSW.lot")).entries[6], " 100");
}
