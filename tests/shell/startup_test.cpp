#include <gtest/gtest.h>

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
}

TEST(StartUp, NeverWritesIntoAnExistingFolder) {
    TestDrive t("existing");
    t.drive.create_folder("C:\\Program Files\\NUMYOSO\\");
    t.write("C:\\Program Files\\NUMYOSO\\mine.txt", "x");
    app::Program p(t.options());
    p.start();
    EXPECT_FALSE(t.drive.folder_exists(kInstall));
    EXPECT_FALSE(t.drive.file_exists("C:\\Program Files\\NUMYOSO\\LOTOPSW.dat"));
    EXPECT_EQ(caption(p, "Label3"), shell::StartWindow::kNotLoadedMessage);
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

TEST(StartUp, DamagedSettingsDoNotCrashAndAreNeverWrittenBack) {
    struct Case {
        char const* name;
        bool present;
        std::string bytes;
    };
    for (auto const& c : {Case{"missing", false, ""}, Case{"short", true, "\"\"\r\n\"Name\"\r\n\" 99999999\"\r\n"}}) {
        TestDrive t(std::string("damaged-") + c.name);
        t.install();
        if (c.present)
            t.write(kInstall + "LOTOPSW.dat", c.bytes);
        else
            t.drive.delete_file(kInstall + "LOTOPSW.dat");
        t.drive.delete_file(kInstall + "LOTOADOR.dat");
        app::Program p(t.options());
        p.start();
        EXPECT_FALSE(p.state().settings_loaded) << c.name;
        EXPECT_EQ(caption(p, "Label3"), shell::StartWindow::kNotLoadedMessage) << c.name;
        EXPECT_EQ(p.state().settings.size(), 21u);
        EXPECT_EQ(p.state().slot_top[1], 0);
        p.runtime().user_click(p.runtime().form("Form1").control<ui::CommandButton>("Command3"));
        EXPECT_TRUE(p.runtime().ended());
        EXPECT_EQ(t.drive.file_exists(kInstall + "LOTOPSW.dat"), c.present) << c.name;
        if (c.present) {
            EXPECT_EQ(t.read(kInstall + "LOTOPSW.dat"), c.bytes);
        }
        EXPECT_FALSE(t.drive.file_exists("C:\\Program Files (x86)\\LOTOTMP\\LOTOPSW.lot")) << c.name;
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
            t.drive.create_folder(kInstall);
            t.write(kInstall + c.x86_file, "");
        }
        if (c.plain_file) {
            t.drive.create_folder(plain);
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
