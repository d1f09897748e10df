// One running program per data folder: a second copy, of either program, leaves at once with
// a clear message and touches no file, and the lock goes with the process that held it.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "child_process.hpp"
#include "fixture.hpp"

using namespace testing_support;

namespace {

namespace fs = std::filesystem;

std::string host_bytes(fs::path const& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Every file and folder of the drive with its bytes and its change time.
std::map<std::string, std::string> everything(fs::path const& root) {
    std::map<std::string, std::string> files;
    for (auto const& entry : fs::recursive_directory_iterator(root)) {
        std::string const name = fs::relative(entry.path(), root).string();
        auto const stamp = std::to_string(fs::last_write_time(entry.path()).time_since_epoch().count());
        files[name] = entry.is_regular_file() ? host_bytes(entry.path()) + "@" + stamp : "dir@" + stamp;
    }
    return files;
}

struct SecondCopy {
    char const* name;
    char const* program;
    int exit_code;
};

}  // namespace

TEST(SingleCopy, ASecondCopyOnTheSameFolderLeavesWithoutTouchingAFile) {
    TestDrive t("single-copy");
    std::string const root = t.root.string();

    // The first copy: the scenario runner, started and waiting for more of its script.
    Child first = spawn({NUMYOSO_SCENARIO_RUNNER, "--drive-c", root}, false);
    ASSERT_GT(first.pid, 0);
    ASSERT_TRUE(send(first, "start\nprint state DrawCount(Mini)\n"));
    ASSERT_EQ(read_line(first.out), "state DrawCount(Mini)=\"0\"");

    // The lock holds whatever happens to the lock file: deleted from outside while the first
    // copy runs, it lets no second copy in either.
    for (bool lock_file_deleted : {false, true}) {
        if (lock_file_deleted) {
            ASSERT_TRUE(fs::remove(t.root / ".numyoso.lock"));
        }
        auto const before = everything(t.root);
        for (auto const& c : {SecondCopy{"runner", NUMYOSO_SCENARIO_RUNNER, 2}, SecondCopy{"program", NUMYOSO_PROGRAM, 1}}) {
            SCOPED_TRACE(std::string(c.name) + (lock_file_deleted ? ", lock file deleted" : ""));
            Child second = spawn({c.program, "--drive-c", root}, false);
            ::close(second.in);
            read_all(second.out);
            std::string const message = read_all(second.err);
            EXPECT_EQ(wait_exit(second.pid), c.exit_code);
            // In the program's own words, the folder on a line of its own.
            EXPECT_NE(message.find(": このデータフォルダでは、すでに numyoso が動いています。\n" + root +
                                   "\n二つ目の numyoso は、どのファイルにも触れずに終わります。\n"),
                      std::string::npos)
                << message;
        }
        EXPECT_EQ(everything(t.root), before);
    }

    // A first copy that is killed leaves the folder free for the next.
    ::kill(first.pid, SIGKILL);
    wait_exit(first.pid);
    Child next = spawn({NUMYOSO_SCENARIO_RUNNER, "--drive-c", root}, false);
    Ended const again = finish(next, "start\nexpect state SettingsLoaded True\n");
    EXPECT_EQ(again.status, 0) << again.err;
    ::close(first.in);
    ::close(first.out);
    ::close(first.err);
}

// The data folder renamed while a program runs on it, and a second program started on a new
// folder under the old name: the first one goes on with its own folder to its END, and writes
// nothing into the second one's.
TEST(SingleCopy, AProgramWhoseFolderIsRenamedWritesOnlyIntoThatFolder) {
    TestDrive t("renamed-folder");
    fs::path const renamed = t.root.string() + ".renamed";
    struct Removed {
        fs::path path;
        ~Removed() {
            std::error_code ignored;
            fs::remove_all(path, ignored);
        }
    } const removed{renamed};
    std::string const root = t.root.string();

    // The first program, on a fresh folder: nothing stored yet.
    Child first = spawn({NUMYOSO_SCENARIO_RUNNER, "--drive-c", root}, false);
    ASSERT_GT(first.pid, 0);
    ASSERT_TRUE(send(first, "start\nprint state DrawCount(LOTO6)\n"));
    ASSERT_EQ(read_line(first.out), "state DrawCount(LOTO6)=\"0\"");

    fs::rename(t.root, renamed);

    // The second program starts on the old name, a first start, and stores LOTO6 draw 1.
    Child second = spawn({NUMYOSO_SCENARIO_RUNNER, "--drive-c", root}, false);
    Ended const stored = finish(
        second, "start\nclick Form1.Command2\nclick Form9.Command6\ntype 01\ntype 02\ntype 03\ntype 04\ntype 05\n"
                "type 06\ntype 07\nkey Enter\nexpect state DrawCount(LOTO6) 1\nclick Form1.Command3\nexpect ended True\n");
    ASSERT_EQ(stored.status, 0) << stored.err;
    auto const second_folder = everything(t.root);
    ASSERT_EQ(host_bytes(t.root / "Program Files (x86)/NUMYOSO/LotoD6.dat").size(), 16u);

    // The first program ends: its settings, positions and backups go to its own folder.
    Ended const ended = finish(first, "click Form1.Command3\nexpect ended True\n");
    EXPECT_EQ(ended.status, 0) << ended.err;
    EXPECT_EQ(everything(t.root), second_folder);
    EXPECT_TRUE(fs::exists(renamed / "Program Files (x86)/LOTOTMP/LOTOPSW.lot"));
    EXPECT_EQ(host_bytes(renamed / "Program Files (x86)/LOTOTMP/LOTOPSW.lot"),
              host_bytes(renamed / "Program Files (x86)/NUMYOSO/LOTOPSW.dat"));
}

// A draw file that lacks counted draws, as a data folder copied from another install may hold:
// END makes no backup of it on purpose (an old one is kept), says so, and ends as a success, for
// nothing failed to write. What an END said before a restart is said with the rest when the run
// ends. LOTO6 counts three draws.
namespace {

struct EndBesideADrawFileThatLacksDrawsRow {
    char const* name;
    std::string draws;        // LotoD6.dat
    std::string old_backup;   // LotoD6.lot in the backup folder; empty: none
    char const* script;
    char const* err;
    std::string backup;       // LotoD6.lot after the run; empty: none
};

std::string const kD6First = record(1, "01020304050607") + record(2, "02030405060708");
std::string const kD6Whole = kD6First + record(3, "03040506070809");

EndBesideADrawFileThatLacksDrawsRow const kEndBesideADrawFileThatLacksDraws[] = {
    {"short_of_its_count", kD6First, "", "start\nclick Form1.Command3\nexpect ended True\n",
     "numyoso-scenario: LotoD6.datに当選番号が欠けているので、バックアップしませんでした\n"
     "numyoso-scenario: 設定はバックアップしませんでした\n", ""},
    {"a_record_of_zero_bytes", record(1, "01020304050607") + std::string(16, '\0') + record(3, "03040506070809"), kD6Whole,
     "start\nclick Form1.Command3\nexpect ended True\n",
     "numyoso-scenario: LotoD6.datには、前のバックアップLotoD6.lotにある0002回の当選番号がないので、前のバックアップを残しました\n"
     "numyoso-scenario: 設定はバックアップしませんでした\n", kD6Whole},
    // The draw is typed after a restart: the second END backs the file up and says nothing.
    {"short_then_typed_after_a_restart", kD6First, "",
     "start\nclick Form1.Command3\nrestart\nclick Form1.Command2\nclick Form9.Text1\ntype 3\nkey Enter\n"
     "type 03040506070809\nkey Enter\nclick Form1.Command3\nexpect ended True\n",
     "numyoso-scenario: LotoD6.datに当選番号が欠けているので、バックアップしませんでした\n"
     "numyoso-scenario: 設定はバックアップしませんでした\n", kD6Whole},
};

}  // namespace

TEST(SingleCopy, EndBesideADrawFileThatLacksDrawsSaysWhyItKeptTheBackupAndSucceeds) {
    for (auto const& c : kEndBesideADrawFileThatLacksDraws) {
        SCOPED_TRACE(c.name);
        TestDrive t(std::string("end-lacking-") + c.name);
        t.install(default_settings(0, 3, 0));
        t.write(kInstall + "LotoD6.dat", c.draws);
        std::string const backup = "C:\\Program Files (x86)\\LOTOTMP\\LotoD6.lot";
        if (!c.old_backup.empty()) {
            must(t.drive.create_folder("C:\\Program Files (x86)\\LOTOTMP\\"));
            t.write(backup, c.old_backup);
        }
        Child runner = spawn({NUMYOSO_SCENARIO_RUNNER, "--drive-c", t.root.string()}, false);
        ASSERT_GT(runner.pid, 0);
        Ended const ended = finish(runner, c.script);
        EXPECT_EQ(ended.status, 0);
        EXPECT_EQ(ended.err, c.err);
        EXPECT_EQ(t.drive.file_exists(backup), !c.backup.empty());
        if (!c.backup.empty()) {
            EXPECT_EQ(t.read(backup), c.backup);
        }
    }
}
