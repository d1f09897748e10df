/*
 * Exercises platform::Drive, which maps Windows-style paths onto a host folder serving as drive
 * C:, using a fresh scratch folder for each test. Paths resolve without regard to case and keep
 * the names already stored; writes, copies and record writes leave the target unchanged and no
 * temporary behind when a real or injected fault hits. Deletions by wildcard or by stamp spare
 * folders and files that changed since, and recovery after a killed process removes its
 * temporaries and puts back files it moved aside. A FaultPlan given to set_faults counts writes
 * and renames from the moment it is set.
 */
#include "platform/drive.hpp"
#include "scratch_folder.hpp"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <set>
#include <vector>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using platform::Drive;
using platform::FaultPlan;
using Code = platform::Status::Code;

// The pid of a process that has ended, for the files a process that is gone left behind.
pid_t process_gone() {
    // fork returns 0 in the child, which exits at once; the parent reaps it with waitpid, so the
    // pid returned names a process that no longer runs. On failure fork returns -1, which the
    // callers assert against.
    pid_t const gone = ::fork();
    if (gone == 0)
        ::_exit(0);
    if (gone > 0)
        ::waitpid(gone, nullptr, 0);
    return gone;
}

// A fresh folder that plays C: for one test, removed afterwards.
class PlatformDrive : public testing::Test {
protected:
    // Writes raw bytes straight under the root, creating parent folders first, so a test can set
    // up exact host names without going through Drive.
    void put(fs::path const& rel, std::string const& bytes) {
        fs::create_directories((root / rel).parent_path());
        std::ofstream(root / rel, std::ios::binary) << bytes;
    }
    // Reads a host file's bytes directly from disk, bypassing Drive, so results are checked
    // independently of the code under test.
    std::string host(fs::path const& rel) const {
        std::ostringstream s;
        s << std::ifstream(root / rel, std::ios::binary).rdbuf();
        return s.str();
    }
    // Lists the exact host names in a folder, which shows which case a file was stored under and
    // whether any temporary was left.
    std::set<std::string> names(fs::path const& rel = {}) const {
        std::set<std::string> out;
        for (auto const& e : fs::directory_iterator(root / rel))
            out.insert(e.path().filename().string());
        return out;
    }

    // Declaration order matters: root is initialised from folder.path and drive from root, so the
    // folder must come first.
    testing_support::ScratchFolder folder{"drive"};
    fs::path root = folder.path;
    Drive drive{root};
};

// The install folder in Windows form with a trailing backslash, so file names can be appended
// directly.
constexpr char const* kInstall = R"(C:\Program Files (x86)\NUMYOSO\)";

TEST_F(PlatformDrive, ResolvesEveryNameWithoutRegardToCase) {
    put("Program Files (x86)/NUMYOSO/LOTOPSW.DAT", "x");
    fs::path const file = root / "Program Files (x86)/NUMYOSO/LOTOPSW.DAT";
    // Drive letter case, slash direction, a leading backslash with no letter, and . and ..
    // segments all resolve to the same stored host file.
    for (char const* path : {R"(C:\Program Files (x86)\NUMYOSO\LOTOPSW.dat)",
                             R"(c:\PROGRAM FILES (X86)\numyoso\lotopsw.DAT)",
                             "C:/program files (x86)/NumYoso/LotoPSW.dat",
                             R"(\Program Files (x86)\NUMYOSO\.\..\NUMYOSO\lotopsw.dat)"})
        EXPECT_EQ(drive.resolve(path), file) << path;
    // The bare drive maps to the root itself.
    EXPECT_EQ(drive.resolve("C:\\"), root);
    // Only C: exists; another letter, a folder that is not there, or a path continuing through a
    // file all give nullopt.
    EXPECT_EQ(drive.resolve(R"(D:\Program Files (x86)\NUMYOSO\LOTOPSW.dat)"), std::nullopt);
    EXPECT_EQ(drive.resolve(R"(C:\Program Files\NUMYOSO\LOTOPSW.dat)"), std::nullopt);
    EXPECT_EQ(drive.resolve(R"(C:\Program Files (x86)\NUMYOSO\LOTOPSW.dat\x)"), std::nullopt);
    EXPECT_TRUE(drive.file_exists(R"(C:\program files (x86)\numyoso\lotopsw.dat)"));
    // A file is not a folder, though a folder path with a trailing backslash is.
    EXPECT_FALSE(drive.folder_exists(R"(C:\program files (x86)\numyoso\lotopsw.dat)"));
    EXPECT_TRUE(drive.folder_exists(R"(C:\program files (x86)\numyoso\)"));
}

TEST_F(PlatformDrive, LookupAnswersTheNameAsStored) {
    put("Program Files (x86)/NUMYOSO/LOTOPSW.DAT", "");
    put("Program Files (x86)/NUMYOSO/setup.exe", "");
    put("Program Files (x86)/NUMYOSO/Twin.txt", "");
    put("Program Files (x86)/NUMYOSO/TWIN.TXT", "");
    struct Case { char const* name; std::optional<std::string> stored; };
    // Where two names differ only in case, an exact match is preferred; otherwise the one stored
    // name is returned in its stored case. An extension that differs and an empty name both find
    // nothing.
    for (auto const& [name, stored] : {Case{"LOTOPSW.dat", "LOTOPSW.DAT"},
                                       {"setup.exe", "setup.exe"},
                                       {"SETUP.EXE", "setup.exe"},
                                       {"Twin.txt", "Twin.txt"},  // the exact match wins
                                       {"TWIN.TXT", "TWIN.TXT"},
                                       {"LOTOPSW.lot", std::nullopt},
                                       {"", std::nullopt}})
        EXPECT_EQ(drive.lookup(R"(c:\program files (x86)\numyoso\)", name), stored) << name;
    // A folder that does not exist gives nullopt rather than an error.
    EXPECT_EQ(drive.lookup(R"(C:\Program Files\NUMYOSO\)", "LOTOPSW.dat"), std::nullopt);
}

TEST_F(PlatformDrive, WritesIntoTheExistingFolderAndKeepsStoredOrGivenNames) {
    put("Program Files (x86)/NUMYOSO/LOTOPSW.DAT", "old");
    // Writing through a differently cased path replaces the stored file and keeps its name
    // LOTOPSW.DAT, while a new file gets the name exactly as given.
    ASSERT_TRUE(drive.write_file(R"(C:\program files (X86)\numyoso\lotopsw.dat)", "new").ok());
    ASSERT_TRUE(drive.write_file(R"(C:\PROGRAM FILES (X86)\NUMYOSO\LotoD6.dat)", "d6").ok());
    EXPECT_EQ(names("Program Files (x86)/NUMYOSO"),
              (std::set<std::string>{"LOTOPSW.DAT", "LotoD6.dat"}));
    EXPECT_EQ(host("Program Files (x86)/NUMYOSO/LOTOPSW.DAT"), "new");
    // Reading back in upper case finds the file stored as LotoD6.dat.
    auto const read = drive.read_file(std::string(kInstall) + "LOTOD6.DAT");
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read.value, "d6");

    // write_file does not create missing folders: both writing and reading there report NotFound.
    EXPECT_EQ(drive.write_file(R"(C:\Missing\x.dat)", "x").code, Code::NotFound);
    EXPECT_EQ(drive.read_file(R"(C:\Missing\x.dat)").status.code, Code::NotFound);
}

TEST_F(PlatformDrive, CopiesOverTheTargetAndDeletesWithoutRegardToCase) {
    put("NUMYOSO/LotoD6.dat", std::string("\0\1d6", 4));
    put("LOTOTMP/LOTOD6.LOT", "older");
    // The copy lands on the existing target under its stored name, so no second file differing
    // only in case appears, and the zero and one bytes in the source survive intact.
    ASSERT_TRUE(drive.copy_file(R"(C:\numyoso\lotod6.dat)", R"(C:\lototmp\LotoD6.lot)").ok());
    EXPECT_EQ(host("LOTOTMP/LOTOD6.LOT"), std::string("\0\1d6", 4));
    EXPECT_EQ(names("LOTOTMP"), std::set<std::string>{"LOTOD6.LOT"});
    // A missing source reports NotFound.
    EXPECT_EQ(drive.copy_file(R"(C:\numyoso\none.dat)", R"(C:\lototmp\x)").code, Code::NotFound);

    ASSERT_TRUE(drive.delete_file(R"(C:\Lototmp\lotod6.lot)").ok());
    EXPECT_TRUE(names("LOTOTMP").empty());
    // A second delete of the same file reports NotFound.
    EXPECT_EQ(drive.delete_file(R"(C:\Lototmp\lotod6.lot)").code, Code::NotFound);
    EXPECT_FALSE(drive.delete_file(R"(C:\NUMYOSO)").ok());  // a folder is no file
}

TEST_F(PlatformDrive, DeletesByWildcardIgnoringCaseAndSparingFolders) {
    struct Case { char const* pattern; std::set<std::string> left; std::vector<std::string> keep = {}; };
    // Each case starts from the same five files plus a folder named Loto.lot, which no pattern
    // removes. Loto*.lot takes LOTODM.LOT and lotod6.lot but not LOTOD7.lotx, as the extension
    // must end there; the keep list then spares lotod6.lot without regard to case; *.* also takes
    // setup, which has no dot, and so does setup.*.
    for (auto const& [pattern, left, keep] :
         {Case{"Loto*.lot", {"LotoD6.dat", "setup", "Loto.lot", "LOTOD7.lotx"}},
          {"Loto*.lot", {"lotod6.lot", "LotoD6.dat", "setup", "Loto.lot", "LOTOD7.lotx"}, {"LotoD6.lot", "LotoD7.lot"}},
          {"LOTOD?.DAT", {"LOTODM.LOT", "lotod6.lot", "setup", "Loto.lot", "LOTOD7.lotx"}},
          {"*.*", {"Loto.lot"}},
          {"setup.*", {"LOTODM.LOT", "lotod6.lot", "LotoD6.dat", "Loto.lot", "LOTOD7.lotx"}},
          {"nothing*", {"LOTODM.LOT", "lotod6.lot", "LotoD6.dat", "setup", "Loto.lot",
                        "LOTOD7.lotx"}}}) {
        for (char const* f : {"LOTODM.LOT", "lotod6.lot", "LotoD6.dat", "setup", "LOTOD7.lotx"})
            put(fs::path("TEMP/LOTO") / f, "x");
        // A folder whose name matches the pattern must survive every case.
        fs::create_directories(root / "TEMP/LOTO/Loto.lot");
        EXPECT_TRUE(drive.delete_matching(R"(C:\temp\loto\)", pattern, keep).ok()) << pattern;
        EXPECT_EQ(names("TEMP/LOTO"), left) << pattern;
    }
    // A missing folder is NotFound rather than an empty success.
    EXPECT_EQ(drive.delete_matching(R"(C:\none\)", "*.*").code, Code::NotFound);
}

// A file is deleted only while it stands as it was stamped: one written anew since (even with the
// same bytes), one that arrived since, and one named to keep stay.
TEST_F(PlatformDrive, DeletesOnlyFilesThatStillStandAsStamped) {
    for (char const* f : {"LOTOPSW.lot", "LotoDm.lot", "LotoD6.lot", "LotoD7.lot", "LotoD6.dat"})
        put(fs::path("NUMYOSO") / f, f);
    // Only the four .lot files match the pattern; LotoD6.dat is not stamped.
    auto const stamps = drive.stamp_matching(R"(C:\numyoso\)", "Loto*.lot");
    ASSERT_TRUE(stamps.ok());
    EXPECT_EQ(stamps.value.size(), 4u);
    // Rewriting LotoD6.lot with the very same bytes still changes its stamp, so it must stay.
    ASSERT_TRUE(drive.write_file(R"(C:\numyoso\LotoD6.lot)", "LotoD6.lot").ok());
    put("NUMYOSO/LOTOPSW.lot", "a newer update");
    // LotoD5.lot was never stamped, so it stays even though it matches the pattern.
    put("NUMYOSO/LotoD5.lot", "arrived");
    // The keep list names lotod7.LOT in another case and still spares LotoD7.lot; only LotoDm.lot,
    // unchanged and not kept, goes.
    ASSERT_TRUE(drive.delete_unchanged(R"(C:\numyoso\)", stamps.value, {"lotod7.LOT"}).ok());
    EXPECT_EQ(names("NUMYOSO"), (std::set<std::string>{"LOTOPSW.lot", "LotoD6.lot", "LotoD7.lot", "LotoD6.dat", "LotoD5.lot"}));
    // A stamped file that is gone is no failure.
    EXPECT_TRUE(drive.delete_unchanged(R"(C:\numyoso\)", stamps.value).ok());
    // Without the keep list, LotoD7.lot, still as stamped, goes on the second call.
    EXPECT_EQ(names("NUMYOSO").count("LotoD7.lot"), 0u);
}

// The check of a file and its removal are one step: a file renamed in under the name after the
// check, before the checked file is moved aside or after, stays, and only the file checked goes.
// When the file moved aside is not the one checked and another one took the name meanwhile, the
// file moved aside goes: the rename that brought the other one would have replaced it.
TEST_F(PlatformDrive, RemovesOnlyTheFileItChecked) {
    struct Case {
        char const* name;
        std::set<int> renamed_in_at;  // the changes of the removal before which a new file is renamed in
        char const* left;
    };
    Case const cases[] = {
        {"before the move", {1}, "new 1"}, {"after the move", {2}, "new 2"}, {"before and after", {1, 2}, "new 2"}};
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a folder holding only the checked file, so files from the previous
        // case cannot mix in.
        fs::remove_all(root / "NUMYOSO");
        put("NUMYOSO/LotoD6.lot", "weighed");
        auto const stamps = drive.stamp_matching(R"(C:\numyoso\)", "Loto*.lot");
        ASSERT_TRUE(stamps.ok());
        int changes = 0;
        // The hook runs before each change the removal makes, counted from 1; at the chosen counts
        // it renames a new file over the name, as another writer replacing it atomically would.
        drive.set_faults({.before_change = [&](std::string_view) {
            if (!c.renamed_in_at.contains(++changes)) return;
            put("NUMYOSO/new", "new " + std::to_string(changes));
            fs::rename(root / "NUMYOSO/new", root / "NUMYOSO/LotoD6.lot");
        }});
        EXPECT_TRUE(drive.delete_unchanged(R"(C:\numyoso\)", stamps.value).ok());
        // Clearing the plan stops the hook, which captures this iteration's locals by reference,
        // from running in later calls.
        drive.set_faults({});
        // The removal must reach at least the highest chosen count, or the hook never fired where
        // the case intended.
        EXPECT_GE(changes, *c.renamed_in_at.rbegin());
        EXPECT_EQ(names("NUMYOSO"), std::set<std::string>{"LotoD6.lot"});
        EXPECT_EQ(host("NUMYOSO/LotoD6.lot"), c.left);
    }
}

// The file moved aside is deleted only when it is the file stamped, with the bytes it had: the
// same file on the disk, of the same size and modification time. A file that differs from the
// stamp in one of them alone, put in its place between the check of the stamp and the move, goes
// back under its name.
TEST_F(PlatformDrive, RemovesTheFileMovedAsideOnlyWhenEachFieldOfItsStampHolds) {
    // The access time is left as it is (UTIME_OMIT) and the modification time set to a fixed later
    // second, so only the time differs from the stamp.
    struct timespec const later[2] = {{0, UTIME_OMIT}, {2'000'000'000, 0}};
    struct Case {
        char const* name;
        std::function<void(fs::path const& file, struct stat const& stamped)> renew;
    };
    // Each new file holds as many bytes as the one stamped.
    Case const cases[] = {
        {"another file of the same size at another time",
         [&](fs::path const& file, struct stat const&) {
             // "WEIGHED" has the same seven bytes as "weighed", so size matches and only the time
             // and the file identity differ.
             std::ofstream(file.string() + ".new", std::ios::binary) << "WEIGHED";
             ::utimensat(AT_FDCWD, (file.string() + ".new").c_str(), later, 0);
             fs::rename(file.string() + ".new", file);
         }},
        {"the same file rewritten to the same size at another time",
         [&](fs::path const& file, struct stat const&) {
             // Opening with in and out rewrites the same file in place without truncating it, so
             // identity and size hold and only the time differs.
             std::ofstream(file, std::ios::binary | std::ios::in | std::ios::out) << "WEIGHED";
             ::utimensat(AT_FDCWD, file.c_str(), later, 0);
         }},
        {"another file of the same size and time",
         [&](fs::path const& file, struct stat const& stamped) {
             std::ofstream(file.string() + ".new", std::ios::binary) << "WEIGHED";
             // The stamped modification time is copied, so the new file differs only in being
             // another file on the disk.
             struct timespec const same[2] = {{0, UTIME_OMIT}, stamped.st_mtim};
             ::utimensat(AT_FDCWD, (file.string() + ".new").c_str(), same, 0);
             fs::rename(file.string() + ".new", file);
         }},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(root / "NUMYOSO");
        put("NUMYOSO/LotoD6.lot", "weighed");
        fs::path const file = root / "NUMYOSO/LotoD6.lot";
        struct stat stamped {};
        // The host stat is taken before stamping so the third case can copy the exact stamped
        // time.
        ASSERT_EQ(::stat(file.c_str(), &stamped), 0);
        auto const stamps = drive.stamp_matching(R"(C:\numyoso\)", "Loto*.lot");
        ASSERT_TRUE(stamps.ok());
        int changes = 0;
        drive.set_faults({.before_change = [&](std::string_view) {
            // Only the first change swaps the file, so the stamp check has passed and the move
            // aside is what meets the changed file.
            if (++changes == 1) c.renew(file, stamped);
        }});
        EXPECT_TRUE(drive.delete_unchanged(R"(C:\numyoso\)", stamps.value).ok());
        drive.set_faults({});
        EXPECT_GE(changes, 1);
        EXPECT_EQ(names("NUMYOSO"), std::set<std::string>{"LotoD6.lot"});
        // In each case the replacement is put back under its name with its upper-case bytes;
        // nothing differing from the stamp in one field is deleted.
        EXPECT_EQ(host("NUMYOSO/LotoD6.lot"), "WEIGHED");
    }
}

// A removal cut short by a kill leaves its file moved aside: the clean-up after the process puts it
// back under its name, unless a newer file took the name since (which would have replaced it). A
// file that a process still running moved aside stays.
TEST_F(PlatformDrive, PutsBackWhatTheRemovalOfAProcessThatIsGoneMovedAside) {
    pid_t const gone = process_gone();
    ASSERT_GT(gone, 0);
    // Files moved aside are named .numyoso-<pid>-<n>-aside-<name>: dead uses the reaped pid,
    // running uses this process's own pid, which recovery must leave alone.
    std::string const dead = ".numyoso-" + std::to_string(gone);
    std::string const running = ".numyoso-" + std::to_string(::getpid()) + "-7-aside-LotoD7.lot";
    put("NUMYOSO/" + dead + "-5-aside-LotoD6.lot", "moved aside");
    put("NUMYOSO/" + dead + "-6-aside-LOTOPSW.lot", "older");
    // A newer LOTOPSW.lot holds the name, so the older one moved aside is removed rather than put
    // back, while LotoD6.lot has no rival and returns.
    put("NUMYOSO/LOTOPSW.lot", "newer");
    put("NUMYOSO/" + running, "being removed");
    ASSERT_TRUE(drive.recover_from_killed_processes(R"(C:\numyoso\)").ok());
    EXPECT_EQ(names("NUMYOSO"), (std::set<std::string>{"LotoD6.lot", "LOTOPSW.lot", running}));
    EXPECT_EQ(host("NUMYOSO/LotoD6.lot"), "moved aside");
    EXPECT_EQ(host("NUMYOSO/LOTOPSW.lot"), "newer");
}

// A program that holds the lock on its folder reaches its files there, also after the folder was
// renamed and another folder made under the old name: it reads and writes its own files, and
// never the new folder's.
TEST_F(PlatformDrive, ALockedDriveKeepsToItsFolderWhenItIsRenamed) {
    fs::path const home = root / "drive_c";
    // The held drive is built on the lock taken for home, and every later operation must keep
    // reaching that folder.
    auto lock = platform::DriveLock::take(home);
    ASSERT_TRUE(lock.ok());
    Drive held(home, lock.value);
    ASSERT_TRUE(held.create_folder(kInstall).ok());
    ASSERT_TRUE(held.write_file(std::string(kInstall) + "LOTOPSW.dat", "mine").ok());

    // The locked folder is renamed away and a new one with the same file path made in its place;
    // reads, writes, folder creation, copies and record writes of held must all still land in
    // drive_c.old.
    fs::rename(home, root / "drive_c.old");
    put("drive_c/Program Files (x86)/NUMYOSO/LOTOPSW.dat", "another program's");

    EXPECT_EQ(held.read_file(std::string(kInstall) + "LOTOPSW.dat").value, "mine");
    EXPECT_TRUE(held.write_file(std::string(kInstall) + "LOTOPSW.dat", "mine, saved").ok());
    EXPECT_TRUE(held.create_folder(R"(C:\Program Files (x86)\LOTOTMP\)").ok());
    EXPECT_TRUE(held.copy_file(std::string(kInstall) + "LOTOPSW.dat", R"(C:\Program Files (x86)\LOTOTMP\LOTOPSW.lot)").ok());
    EXPECT_TRUE(held.write_record(std::string(kInstall) + "LotoD6.dat", 1, "0123").ok());
    EXPECT_EQ(host("drive_c.old/Program Files (x86)/NUMYOSO/LOTOPSW.dat"), "mine, saved");
    EXPECT_EQ(host("drive_c.old/Program Files (x86)/LOTOTMP/LOTOPSW.lot"), "mine, saved");
    EXPECT_EQ(host("drive_c.old/Program Files (x86)/NUMYOSO/LotoD6.dat"), "0123");
    EXPECT_EQ(host("drive_c/Program Files (x86)/NUMYOSO/LOTOPSW.dat"), "another program's");
    // The new folder gains nothing: no LOTOTMP folder and no LotoD6.dat.
    EXPECT_EQ(names("drive_c"), std::set<std::string>{"Program Files (x86)"});
    EXPECT_EQ(names("drive_c/Program Files (x86)/NUMYOSO"), std::set<std::string>{"LOTOPSW.dat"});
    // root() still reports the path given, not where the folder now stands.
    EXPECT_EQ(held.root(), home);
}

TEST_F(PlatformDrive, CreatesFoldersWithParentsInsideExistingOnes) {
    // A lower-case host folder exists, so creating under Program Files must reuse it rather than
    // add a second folder differing in case.
    fs::create_directories(root / "program files");
    ASSERT_TRUE(drive.create_folder(R"(C:\Program Files\LOTOTMP\)").ok());
    // Creating again in another case without the trailing backslash succeeds and adds nothing.
    ASSERT_TRUE(drive.create_folder(R"(C:\Program Files\lototmp)").ok());
    EXPECT_EQ(names(), std::set<std::string>{"program files"});
    EXPECT_EQ(names("program files"), std::set<std::string>{"LOTOTMP"});
    put("file", "");
    // A file in the way fails the creation, whether at the name itself or as a parent.
    EXPECT_FALSE(drive.create_folder(R"(C:\FILE)").ok());
    EXPECT_FALSE(drive.create_folder(R"(C:\file\sub)").ok());
}

TEST_F(PlatformDrive, RecordsGrowWithZeroBytesAndReadBeyondTheEndAsPadding) {
    char const* path = R"(C:\NUMYOSO\LotoD6.dat)";
    fs::create_directories(root / "NUMYOSO");
    // ensure_file creates an empty file when none exists.
    ASSERT_TRUE(drive.ensure_file(path).ok());
    EXPECT_EQ(host("NUMYOSO/LotoD6.dat"), "");
    ASSERT_TRUE(drive.write_record(path, 3, "CCCC").ok());
    // Records are numbered from 1: record 3 of 4 bytes starts at (3 - 1) x 4 = 8, so the file
    // grows with eight zero bytes before CCCC.
    EXPECT_EQ(host("NUMYOSO/LotoD6.dat"), std::string(8, '\0') + "CCCC");
    ASSERT_TRUE(drive.write_record(R"(c:\numyoso\lotod6.DAT)", 1, "AAAA").ok());
    ASSERT_TRUE(drive.ensure_file(path).ok());  // an existing file stays as it is
    // Writing record 1 fills bytes 0 to 3 inside the file, so the size stays 8 + 4 = 12.
    EXPECT_EQ(drive.file_size(path).value, 12);

    auto const r1 = drive.read_record(path, 1, 4);
    ASSERT_TRUE(r1.ok());
    EXPECT_EQ(r1.value.bytes, "AAAA");
    EXPECT_FALSE(r1.value.beyond_end);
    // Record 4 starts at byte 12, the end: the read still succeeds, gives zeros and sets
    // beyond_end.
    auto const r4 = drive.read_record(path, 4, 4);
    ASSERT_TRUE(r4.ok());
    EXPECT_EQ(r4.value.bytes, std::string(4, '\0'));
    EXPECT_TRUE(r4.value.beyond_end);
    auto const partial = drive.read_record(path, 2, 7);  // bytes 7..13 of 12
    // Counting from 0, byte 7 is zero padding, 8 to 11 hold CCCC, and 12 and 13 are padding past
    // the end.
    EXPECT_EQ(partial.value.bytes, std::string(1, '\0') + "CCCC" + std::string(2, '\0'));
    EXPECT_TRUE(partial.value.beyond_end);

    // Record numbers below 1 fail for reads as well as writes.
    for (std::int64_t n : {0, -1})
        EXPECT_FALSE(drive.read_record(path, n, 4).ok()) << n;
    EXPECT_FALSE(drive.write_record(path, 0, "XXXX").ok());
    EXPECT_EQ(drive.read_record(R"(C:\NUMYOSO\none.dat)", 1, 4).status.code, Code::NotFound);
    // The refused write and the reads past the end left the file unchanged.
    EXPECT_EQ(host("NUMYOSO/LotoD6.dat"), "AAAA" + std::string(4, '\0') + "CCCC");
}

// Each injected failure leaves the target as it was and no temporary file behind.
TEST_F(PlatformDrive, InjectedFailuresLeaveTheOldFileIntact) {
    char const* target = R"(C:\NUMYOSO\LOTOPSW.dat)";
    // Three operations that replace the target, each paired below with the faults that hit it.
    std::function<platform::Status()> const write = [&] { return drive.write_file(target, "new"); };
    std::function<platform::Status()> const copy = [&] {
        return drive.copy_file(R"(C:\NUMYOSO\source.dat)", target);
    };
    std::function<platform::Status()> const record = [&] {
        return drive.write_record(target, 3, "RRRRRRRR");
    };
    // The fields, as the cases use them: the ordinal of the write to fail, the ordinal of the
    // rename to fail, a full disk, and failing deletes.
    FaultPlan const fail_write{1, 0, false, false}, fail_rename{0, 1, false, false},
        disk_full{0, 0, true, false};
    struct Case {
        char const* what;
        FaultPlan plan;
        std::function<platform::Status()> const& op;
        Code code;
    };
    for (auto const& [what, plan, op, code] : {Case{"write", fail_write, write, Code::Io},
                                               {"write rename", fail_rename, write, Code::Io},
                                               {"write full", disk_full, write, Code::DiskFull},
                                               {"copy", fail_write, copy, Code::Io},
                                               {"copy rename", fail_rename, copy, Code::Io},
                                               {"copy full", disk_full, copy, Code::DiskFull},
                                               {"record", fail_write, record, Code::Io},
                                               {"record full", disk_full, record, Code::DiskFull}}) {
        // Both files are restored each round, so every operation starts from the same old text.
        put("NUMYOSO/LOTOPSW.dat", "old text");
        put("NUMYOSO/source.dat", "source text");
        drive.set_faults(plan);
        platform::Status const s = op();
        EXPECT_EQ(s.code, code) << what << ": " << s.message;
        // Whatever the failure, the target keeps its old bytes.
        EXPECT_EQ(host("NUMYOSO/LOTOPSW.dat"), "old text") << what;
        // Only the two files remain, so no temporary was left by the failed write or rename.
        EXPECT_EQ(names("NUMYOSO"), (std::set<std::string>{"LOTOPSW.dat", "source.dat"})) << what;
    }
    // The fourth field makes deletions fail; a single and a wildcard delete must both leave the
    // two files.
    drive.set_faults({0, 0, false, true});
    EXPECT_FALSE(drive.delete_file(target).ok());
    EXPECT_FALSE(drive.delete_matching(R"(C:\NUMYOSO\)", "*.*").ok());
    EXPECT_EQ(names("NUMYOSO").size(), 2u);
}

TEST_F(PlatformDrive, FaultCountsStartWhenThePlanIsSet) {
    fs::create_directories(root / "NUMYOSO");
    // Fail the third write and the second rename, counted from this call.
    drive.set_faults({3, 2, false, false});
    // The first write_file uses write 1 and rename 1, both allowed.
    EXPECT_TRUE(drive.write_file(R"(C:\NUMYOSO\a)", "1").ok());           // write 1, rename 1
    EXPECT_FALSE(drive.write_file(R"(C:\NUMYOSO\a)", "2").ok());          // rename 2 fails
    EXPECT_FALSE(drive.write_record(R"(C:\NUMYOSO\b)", 1, "3").ok());     // write 3 fails
    // The copy, write 4 and rename 3, succeeds: each fault fires only at its own count.
    EXPECT_TRUE(drive.copy_file(R"(C:\NUMYOSO\a)", R"(C:\NUMYOSO\c)").ok());
    EXPECT_EQ(host("NUMYOSO/c"), "1");
    // Setting a new plan restarts the counts, so the next write is write 1 and fails.
    drive.set_faults({1, 0, false, false});
    EXPECT_FALSE(drive.write_file(R"(C:\NUMYOSO\a)", "4").ok());
    EXPECT_EQ(host("NUMYOSO/a"), "1");
    // The failed record write did not create b, and the failed writes left no temporary beside a
    // and c.
    EXPECT_EQ(names("NUMYOSO"), (std::set<std::string>{"a", "c"}));
}

TEST_F(PlatformDrive, ReportsFailuresOfTheRealDisk) {
    put("NUMYOSO/LOTOPSW.dat", "old");
    EXPECT_FALSE(drive.write_file(R"(C:\NUMYOSO)", "x").ok());  // a folder is in the way
    if (::geteuid() != 0) {  // root may write into a read-only folder
        // With the folder read and execute only, the write must fail with Io while the file keeps
        // its bytes.
        fs::permissions(root / "NUMYOSO", fs::perms::owner_read | fs::perms::owner_exec);
        EXPECT_EQ(drive.write_file(R"(C:\NUMYOSO\LOTOPSW.dat)", "new").code, Code::Io);
        // Restoring the permissions lets the scratch folder be removed afterwards.
        fs::permissions(root / "NUMYOSO", fs::perms::owner_all);
    }
    EXPECT_EQ(host("NUMYOSO/LOTOPSW.dat"), "old");
}

// A FIFO or a device where a data file belongs would hold an open or a read forever, or give
// bytes that were never stored: every operation refuses it as unreadable, at once.
TEST_F(PlatformDrive, RefusesWhatIsNotARegularFile) {
    ::alarm(30);  // a hang ends the test program instead of the whole run
    // The data file path, replaced below by something that is not a regular file.
    char const* path = R"(C:\NUMYOSO\LotoD6.dat)";
    char const* other = R"(C:\NUMYOSO\other.dat)";
    struct Case {
        char const* what;
        std::function<platform::Status(Drive&)> op;
    };
    Case const cases[] = {
        {"read file", [&](Drive& d) { return d.read_file(path).status; }},
        {"read record", [&](Drive& d) { return d.read_record(path, 1, 16).status; }},
        {"ensure file", [&](Drive& d) { return d.ensure_file(path); }},
        {"write file", [&](Drive& d) { return d.write_file(path, "x"); }},
        {"write record", [&](Drive& d) { return d.write_record(path, 1, "x"); }},
        {"copy from", [&](Drive& d) { return d.copy_file(path, other); }},
        {"copy to", [&](Drive& d) { return d.copy_file(other, path); }},
    };
    // A FIFO and a symlink to /dev/full each stand in turn where the data file belongs; opening a
    // FIFO with no writer can block, and /dev/full reads as endless zeros.
    for (bool fifo : {true, false}) {
        fs::remove_all(root / "NUMYOSO");
        put("NUMYOSO/other.dat", "other");
        fs::path const hostile = root / "NUMYOSO/LotoD6.dat";
        if (fifo)
            ASSERT_EQ(::mkfifo(hostile.c_str(), 0600), 0);
        else
            fs::create_symlink("/dev/full", hostile);
        for (auto const& c : cases) {
            platform::Status const s = c.op(drive);
            EXPECT_EQ(s.code, Code::Io) << c.what << (fifo ? " (fifo)" : " (device)") << ": " << s.message;
            // The FIFO must still be a FIFO afterwards: no operation replaced it with a regular
            // file.
            EXPECT_EQ(fs::is_fifo(hostile), fifo) << c.what;
            // other.dat keeps its bytes after every case, including the copies in either
            // direction.
            EXPECT_EQ(host("NUMYOSO/other.dat"), "other") << c.what;
        }
        // file_exists also answers false for either, consistent with the other operations'
        // refusal.
        EXPECT_FALSE(drive.file_exists(path));
    }
    ::alarm(0);
}

TEST_F(PlatformDrive, RemovesTheTemporariesOfWritersThatAreGone) {
    pid_t const gone = process_gone();
    ASSERT_GT(gone, 0);
    std::string const mine = std::to_string(::getpid());
    std::string const dead = std::to_string(gone);
    // Only .numyoso-<dead pid>-<n>.tmp is a leftover of a gone writer: this process's own, a
    // non-numeric pid, a name without the counter, an unrelated .tmp and the data file all stay.
    for (std::string const& name : std::vector<std::string>{".numyoso-" + dead + "-17.tmp", ".numyoso-" + mine + "-18.tmp",
                                    ".numyoso-x-19.tmp", ".numyoso-" + dead + ".tmp", "keep.tmp", "LotoD6.dat"})
        put("NUMYOSO/" + name, "partial");
    fs::create_directories(root / "NUMYOSO" / (".numyoso-" + dead + "-20.tmp"));  // a folder is no leftover

    // Recovery must remove the one leftover and nothing else.
    ASSERT_TRUE(drive.recover_from_killed_processes(R"(C:\numyoso\)").ok());
    EXPECT_EQ(names("NUMYOSO"),
              (std::set<std::string>{".numyoso-" + mine + "-18.tmp", ".numyoso-x-19.tmp", ".numyoso-" + dead + ".tmp",
                                     "keep.tmp", "LotoD6.dat", ".numyoso-" + dead + "-20.tmp"}));
    // A missing folder is NotFound.
    EXPECT_EQ(drive.recover_from_killed_processes(R"(C:\none\)").code, Code::NotFound);
}

TEST(PlatformDefaultRoot, FollowsXdgDataHome) {
    // The old value is kept so the environment is restored for the tests that follow.
    char const* saved = std::getenv("XDG_DATA_HOME");
    std::string const old = saved ? saved : "";
    ::setenv("XDG_DATA_HOME", "/data/home", 1);
    EXPECT_EQ(Drive::default_root(), fs::path("/data/home/numyoso/drive_c"));
    ::setenv("XDG_DATA_HOME", "", 1);
    EXPECT_EQ(Drive::default_root().filename(), "drive_c");
    EXPECT_NE(Drive::default_root().string().find(".local/share/numyoso/"), std::string::npos);
    if (saved)
        ::setenv("XDG_DATA_HOME", old.c_str(), 1);
    else
        ::unsetenv("XDG_DATA_HOME");
}

}  // namespace
