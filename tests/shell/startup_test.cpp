#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "fixture.hpp"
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

TEST(StartUp, AnInstallFileThatCannotBeWrittenIsReportedAndTheOthersAreStillLaidOut) {
    TestDrive t("first-start-fails");
    app::Program p(t.options());
    p.drive().set_faults({.fail_write_number = 2});  // the settings file, second of the install files
    p.start();
    ASSERT_EQ(p.failures().size(), 1u);
    EXPECT_EQ(p.failures()[0], "LOTOPSW.dat：書けません");
    EXPECT_FALSE(t.drive.file_exists(kInstall + "LOTOPSW.dat"));
    for (auto f : {"LOTOADOR.dat", "LotoDm.dat", "READMLOTO.msg"}) EXPECT_TRUE(t.drive.file_exists(kInstall + f)) << f;
    EXPECT_EQ(caption(p, "Label3"), "設定未読込");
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
        if (c.folder == plain) EXPECT_FALSE(t.drive.folder_exists(kInstall)) << c.name;
        EXPECT_TRUE(p.failures().empty()) << c.name;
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
