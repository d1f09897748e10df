// Nothing is replaced by less: a draw file may take the place of another only when it holds every
// draw its count names and every draw the other holds. One table, run through both places the
// rule guards: END, where the draw file would replace its backup, and start-up, where an update
// copy would replace the draw file. Each row is LOTO6.

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "fixture.hpp"
#include "shell/start_window.hpp"

using namespace testing_support;

namespace {

using testing_support::PrintTo;  // a failing row prints its name

std::string const kBackup = "C:\\Program Files (x86)\\LOTOTMP\\";

// LOTO6 draws first..last, each ordinary but those named: a record of zero bytes, or a draw whose
// numbers were corrected.
std::string draws(int first, int last, std::set<int> const& zero = {}, std::set<int> const& corrected = {}) {
    std::string bytes;
    for (int d = first; d <= last; ++d)
        bytes += zero.contains(d) ? std::string(16, '\0')
                                  : record(d, corrected.contains(d) ? "02081421384129" : "01020304050607");
    return bytes;
}

struct ReplacementRow {
    char const* name;
    std::optional<std::string> older;  // the backup at END, the draw file at start-up; none: no file
    int older_count;                   // the install's count beside the older draw file at start-up
    std::string newer;                 // the draw file at END, the draw copy at start-up
    int count;                         // the count the newer file must cover
    bool replaced;
    std::vector<std::string> end_notices = {};  // what END says of the backups it kept
    bool at_start_up = true;  // an update copy can offer it: it counts more than the install
    char const* menu = "抽選=月/木曜  最終入=01-02-2024 11:00:00";  // the LOTO6 menu's status once taken
};

constexpr char kSettingsKept[] = "設定のバックアップLOTOPSW.lotも、前のものを残しました";

ReplacementRow const kRows[] = {
    {.name = "a_longer_file", .older = draws(1, 50), .older_count = 50, .newer = draws(1, 70), .count = 70,
     .replaced = true},
    {.name = "a_correction", .older = draws(1, 50), .older_count = 50, .newer = draws(1, 60, {}, {30}), .count = 60,
     .replaced = true},
    {.name = "a_gap_both_share", .older = draws(1, 50, {30}), .older_count = 50, .newer = draws(1, 70, {30}),
     .count = 70, .replaced = true, .menu = "0030回の当選番号が欠けています"},
    {.name = "a_gap_where_the_other_holds_the_draw", .older = draws(1, 50), .older_count = 45,
     .newer = draws(1, 50, {30}), .count = 50, .replaced = false,
     .end_notices = {"LotoD6.datには、前のバックアップLotoD6.lotにある0030回の当選番号がないので、前のバックアップを残しました",
                     kSettingsKept}},
    {.name = "the_same_gap_with_draws_stored_past_it_since", .older = draws(1, 50), .older_count = 50,
     .newer = draws(1, 70, {30}), .count = 70, .replaced = false,
     .end_notices = {"LotoD6.datには、前のバックアップLotoD6.lotにある0030回の当選番号がないので、前のバックアップを残しました",
                     kSettingsKept}},
    {.name = "an_empty_file_beside_a_full_one", .older = draws(1, 100), .older_count = 100, .newer = "", .count = 0,
     .replaced = false,
     .end_notices = {"LotoD6.datには、前のバックアップLotoD6.lotにある0001回の当選番号がないので、前のバックアップを残しました",
                     kSettingsKept},
     .at_start_up = false},
    {.name = "a_shorter_file", .older = draws(1, 100), .older_count = 0, .newer = draws(1, 10), .count = 10,
     .replaced = false,
     .end_notices = {"LotoD6.datには、前のバックアップLotoD6.lotにある0011回の当選番号がないので、前のバックアップを残しました",
                     kSettingsKept}},
    {.name = "a_file_short_of_its_count", .older = draws(1, 50), .older_count = 50, .newer = draws(1, 60), .count = 70,
     .replaced = false,
     .end_notices = {"LotoD6.datに当選番号が欠けているので、前のバックアップを残しました", kSettingsKept}},
    {.name = "no_older_file", .older = std::nullopt, .older_count = 0, .newer = draws(1, 50, {30}), .count = 50,
     .replaced = true, .menu = "0030回の当選番号が欠けています"},
};

class NothingReplacedByLess : public Rows<ProgramTest, ReplacementRow> {};
class NothingReplacedByLessAtStartUp : public Rows<ProgramTest, ReplacementRow> {};

// The rows that an update copy can offer: it counts more draws than the install.
std::vector<ReplacementRow> start_up_rows() {
    std::vector<ReplacementRow> rows;
    for (ReplacementRow const& row : kRows)
        if (row.at_start_up) rows.push_back(row);
    return rows;
}

// The backup of an earlier END stays beside a draw file that holds less, and so does the settings
// backup, which counts the draws of the backups beside it.
TEST_P(NothingReplacedByLess, AsTheBackupAtEnd) {
    auto const& c = GetParam();
    t.install(default_settings(0, c.count, 0));
    t.write(kInstall + "LotoD6.dat", c.newer);
    must(t.drive.create_folder(kBackup));
    std::string const older_settings = settings_bytes(default_settings(0, c.older_count, 0));
    if (c.older) {
        t.write(kBackup + "LotoD6.lot", *c.older);
        t.write(kBackup + "LOTOPSW.lot", older_settings);
    }
    start();
    click("Form1.Command3");
    ASSERT_TRUE(rt().ended());
    EXPECT_EQ(t.read(kBackup + "LotoD6.lot"), c.replaced ? c.newer : *c.older);
    EXPECT_EQ(t.read(kBackup + "LOTOPSW.lot"), c.replaced ? t.read(kInstall + "LOTOPSW.dat") : older_settings);
    EXPECT_EQ(program().notices(), c.end_notices);
    EXPECT_EQ(program().failures(), std::vector<std::string>{});
}

// A draw copy that holds less than the draw file is refused as a whole, and stays with the
// settings copy for a later start.
TEST_P(NothingReplacedByLessAtStartUp, AsTheDrawFile) {
    auto const& c = GetParam();
    t.install(default_settings(0, c.older_count, 0));
    if (c.older)
        t.write(kInstall + "LotoD6.dat", *c.older);
    else
        must(t.drive.delete_file(kInstall + "LotoD6.dat"));
    t.write(kInstall + "LOTOPSW.lot", settings_bytes(default_settings(0, c.count, 0)));
    t.write(kInstall + "LotoD6.lot", c.newer);
    start();
    EXPECT_EQ(program().state().count(shell::Game::Loto6), c.replaced ? c.count : c.older_count);
    EXPECT_EQ(caption("Form1.Label4"), c.replaced ? "2024/01/02" : "更新未取込");
    if (c.replaced || c.older) {
        EXPECT_EQ(t.read(kInstall + "LotoD6.dat"), c.replaced ? c.newer : *c.older);
    }
    EXPECT_EQ(t.drive.file_exists(kInstall + "LotoD6.lot"), !c.replaced);
    EXPECT_TRUE(t.drive.file_exists(kInstall + "LOTOPSW.lot"));
    if (c.replaced) {
        click("Form1.Command2");
        EXPECT_EQ(caption("Form9.Label18"), c.menu);
    }
}

INSTANTIATE_TEST_SUITE_P(Replacement, NothingReplacedByLess, testing::ValuesIn(kRows), RowName());
INSTANTIATE_TEST_SUITE_P(Replacement, NothingReplacedByLessAtStartUp, testing::ValuesIn(start_up_rows()), RowName());

}  // namespace
