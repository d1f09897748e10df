// Damaged, short or missing files never cost a stored draw: start-up and END leave the good
// files as they were, and the start window says what it could not take.

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "fixture.hpp"
#include "shell/start_window.hpp"

using namespace testing_support;

namespace {

using testing_support::PrintTo;  // a failing row prints its name

std::string const kBackup = "C:\\Program Files (x86)\\LOTOTMP\\";

// The installed settings, with one entry's text replaced.
std::string settings_with(int entry, std::string const& text) {
    auto s = default_settings(2, 3, 1);
    s[static_cast<std::size_t>(entry - 1)] = text;
    return settings_bytes(s);
}

// The installed settings with a quote left open in entry 3 and a line after the 20th, so
// that every later line reads into the entry before its own.
std::string settings_with_open_quote() {
    std::string bytes = settings_bytes(default_settings(2, 3, 1)) + "\"21st\"\r\n";
    std::string const date = "\"2024/01/02\"\r\n";
    return bytes.replace(bytes.find(date), date.size(), "\"\r\n");
}

// The installed settings with entry 10 broken over two lines, "5"unclosed and 0000", so that
// the file still reads as 20 fields, every one after entry 9 a line late.
std::string settings_with_stray_line() {
    std::string bytes = settings_bytes(default_settings(2, 3, 1));
    std::size_t const line10 = bytes.find("\"50000\"\r\n");
    return bytes.replace(line10, 9, "\"5\"unclosed\r\n0000\"\r\n");
}

// The installed settings with a line put in after entry 10, so that a reader that took it for
// an entry would read every later entry a line late and leave entry 20 out.
std::string settings_with_line_after_10(std::string const& line) {
    std::string bytes = settings_bytes(default_settings(2, 3, 1));
    std::size_t const line11 = bytes.find("\"50000\"\r\n\"50000\"\r\n") + 9;
    return bytes.insert(line11, line + "\r\n");
}

std::string loto6_records(int count) {
    std::string bytes;
    for (int d = 1; d <= count; ++d) bytes += record(d, "01020304050607");
    return bytes;
}

// An update copy: a settings copy of a newer version (so that it is taken and END leaves the
// draw copies alone) with the given LOTO6 count and user name, and a LOTO6 draw copy.
std::map<std::string, std::optional<std::string>> loto6_update(std::string const& count, int copied,
                                                               std::string const& name = "Name",
                                                               std::string const& prediction_count = " 0") {
    auto u = default_settings(2, 3, 1);
    u[1] = name;
    u[14] = prediction_count;
    u[3] = "9.0";
    u[5] = count;
    return {{kInstall + "LOTOPSW.lot", settings_bytes(u)}, {kInstall + "LotoD6.lot", loto6_records(copied)}};
}

struct FilesCase {
    char const* name;
    std::map<std::string, std::optional<std::string>> files;  // laid over a good install; nullopt deletes
    std::vector<std::string> kept;  // files that start-up and END leave byte for byte
    char const* label;              // the start window's label that says what happened
    std::string_view shown;
    bool loaded;  // whether the settings count as loaded
};

std::string const kSettings = kInstall + "LOTOPSW.dat";
std::vector<std::string> const kBackupSet = {kBackup + "LOTOPSW.lot", kBackup + "LotoDm.lot", kBackup + "LotoD6.lot",
                                             kBackup + "LotoD7.lot"};
// Settings that are not loaded replace nothing: neither the settings, nor any backup, nor the
// prediction counts' copies in the window positions (slots 40 to 42 hold 400, 410 and 420).
std::vector<std::string> const kNothingReplaced = {kSettings,
                                                   kInstall + "LOTOADOR.dat",
                                                   kBackup + "LOTOPSW.lot",
                                                   kBackup + "LotoDm.lot",
                                                   kBackup + "LotoD6.lot",
                                                   kBackup + "LotoD7.lot"};
constexpr std::string_view kNotLoaded = "設定未読込";
constexpr std::string_view kRefused = "更新未取込";

// Entry 2 as CP932 bytes: lead bytes 0x81, 0x9F, 0xE0 and 0xFC, at the edges of their ranges.
std::string const kNameAtTheEdges = "\x81\x40\x9F\x4E\x88\xE4\xE0\x40\xFC\x4B";

FilesCase const kCases[] = {
    {"settings_missing", {{kSettings, std::nullopt}, {kInstall + "LOTOADOR.dat", std::nullopt}}, kBackupSet, "Label3",
     kNotLoaded, false},
    {"settings_short", {{kSettings, "\"\"\r\n\"Name\"\r\n\" 99999999\"\r\n"}}, kNothingReplaced, "Label3", kNotLoaded, false},
    {"count_hexadecimal", {{kSettings, settings_with(6, "&H10")}}, kNothingReplaced, "Label3", kNotLoaded, false},
    {"count_exponent", {{kSettings, settings_with(5, "1e9")}}, kNothingReplaced, "Label3", kNotLoaded, false},
    {"count_fraction", {{kSettings, settings_with(7, " 3.5")}}, kNothingReplaced, "Label3", kNotLoaded, false},
    {"count_nul", {{kSettings, settings_with(6, std::string(" 3\0", 3))}}, kNothingReplaced, "Label3", kNotLoaded, false},
    {"count_negative", {{kSettings, settings_with(6, " -1")}}, kNothingReplaced, "Label3", kNotLoaded, false},
    {"count_beyond_16_bits", {{kSettings, settings_with(6, " 32768")}}, kNothingReplaced, "Label3", kNotLoaded, false},
    {"count_empty", {{kSettings, settings_with(5, "")}}, kNothingReplaced, "Label3", kNotLoaded, false},
    // A prediction count names the set the next registration writes: one the writer never
    // stores would write over a stored set or skip one.
    {"prediction_count_letter", {{kSettings, settings_with(15, "x")}}, kNothingReplaced, "Label3", kNotLoaded, false},
    {"prediction_count_negative", {{kSettings, settings_with(16, "-1")}}, kNothingReplaced, "Label3", kNotLoaded, false},
    {"prediction_count_fraction", {{kSettings, settings_with(17, " 5.5")}}, kNothingReplaced, "Label3", kNotLoaded, false},
    {"prediction_count_beyond_200", {{kSettings, settings_with(15, " 201")}}, kNothingReplaced, "Label3", kNotLoaded, false},
    {"prediction_count_beyond_16_bits", {{kSettings, settings_with(16, " 32768")}}, kNothingReplaced, "Label3", kNotLoaded,
     false},
    {"prediction_count_blanks", {{kSettings, settings_with(17, "  ")}}, kNothingReplaced, "Label3", kNotLoaded, false},
    // What the writers leave loads, and END writes it back as it was: the count form, "0" after
    // the delete-all button, the largest count, and the empty text of a file no registration
    // has touched.
    {"prediction_count_form", {{kSettings, settings_with(15, " 5")}}, {kSettings}, "Label3", "Name", true},
    {"prediction_count_deleted", {{kSettings, settings_with(16, "0")}}, {kSettings}, "Label3", "Name", true},
    {"prediction_count_zero", {{kSettings, settings_with(17, " 0")}}, {kSettings}, "Label3", "Name", true},
    {"prediction_count_200", {{kSettings, settings_with(15, " 200")}}, {kSettings}, "Label3", "Name", true},
    {"prediction_count_empty", {{kSettings, settings_with(16, "")}}, {kSettings}, "Label3", "Name", true},
    {"quote_left_open", {{kSettings, settings_with_open_quote()}}, kNothingReplaced, "Label3", kNotLoaded, false},
    {"stray_line", {{kSettings, settings_with_stray_line()}}, kNothingReplaced, "Label3", kNotLoaded, false},
    {"stray_empty_line", {{kSettings, settings_with_line_after_10("")}}, kNothingReplaced, "Label3", kNotLoaded, false},
    {"stray_blank_line", {{kSettings, settings_with_line_after_10("   ")}}, kNothingReplaced, "Label3", kNotLoaded, false},
    {"stray_unquoted_line", {{kSettings, settings_with_line_after_10("50000")}}, kNothingReplaced, "Label3", kNotLoaded,
     false},
    // What the settings' own incident may have done to a draw file: the backup of its draws stays.
    {"settings_damaged_draws_cut", {{kSettings, settings_with_line_after_10("")}, {kInstall + "LotoD6.dat", loto6_records(1)}},
     kNothingReplaced, "Label3", kNotLoaded, false},
    // Written so by a program that escapes nothing in the name box's text: the entry runs from the
    // first quote to the last.
    {"name_with_a_quote", {{kSettings, with_entries(settings_bytes(default_settings(2, 3, 1)), {{2, "ab\"cd"}})}},
     {}, "Label3", "ab\"cd", true},
    {"name_at_the_lead_byte_edges", {{kSettings, with_entries(settings_bytes(default_settings(2, 3, 1)), {{2, kNameAtTheEdges}})}},
     {kSettings}, "Label3", "\u3000櫻井漾黑", true},
    // A refused copy stays, and so does the settings copy beside it, for a later start to take.
    {"update_copy_short", loto6_update(" 300", 10), {kInstall + "LotoD6.dat", kInstall + "LotoD6.lot", kInstall + "LOTOPSW.lot"},
     "Label4", kRefused, true},
    // A settings copy with a count the writer never stores is damaged as a whole: nothing of it
    // is taken, and nothing of it is removed.
    {"update_count_not_whole", loto6_update(" 4.0", 10), {kInstall + "LotoD6.dat", kInstall + "LotoD6.lot", kInstall + "LOTOPSW.lot"},
     "Label4", kRefused, true},
    {"update_copy_missing", {{kInstall + "LOTOPSW.lot", loto6_update(" 4", 0).at(kInstall + "LOTOPSW.lot")}},
     {kInstall + "LotoD6.dat", kInstall + "LOTOPSW.lot"}, "Label4", kRefused, true},
    {"update_copy_one_draw_short", loto6_update(" 10", 9),
     {kInstall + "LotoD6.dat", kInstall + "LotoD6.lot", kInstall + "LOTOPSW.lot"}, "Label4", kRefused, true},
    {"update_copy_stray_line",
     {{kInstall + "LOTOPSW.lot", settings_with_line_after_10("")}, {kInstall + "LotoD6.lot", loto6_records(10)}},
     {kInstall + "LotoD6.dat", kInstall + "LotoD6.lot", kInstall + "LOTOPSW.lot"}, "Label4", kRefused, true},
    // The settings copy follows the settings file's rule: a quote in its name is no damage.
    {"update_copy_name_with_a_quote", loto6_update(" 10", 10, "ab\"cd"), {kInstall + "LotoDm.dat"}, "Label4",
     "2024/01/02", true},
    // Nothing of the settings copy's prediction counts is taken, so they refuse nothing.
    {"update_copy_prediction_count_not_a_count", loto6_update(" 10", 10, "Name", "x"), {kInstall + "LotoDm.dat"}, "Label4",
     "2024/01/02", true},
    // Beside settings that could not be loaded nothing of an update is looked at, so nothing
    // of it is removed.
    {"update_beside_unloaded_settings",
     {{kSettings, settings_with_stray_line()}, {kInstall + "LOTOPSW.lot", loto6_update(" 10", 10).at(kInstall + "LOTOPSW.lot")},
      {kInstall + "LotoD6.lot", loto6_records(10)}},
     {kSettings, kInstall + "LOTOADOR.dat", kInstall + "LotoD6.dat", kInstall + "LotoD6.lot", kInstall + "LOTOPSW.lot",
      kBackup + "LotoD6.lot"},
     "Label4", kRefused, false},
    {"draw_file_short", {{kInstall + "LotoD6.dat", loto6_records(1)}},
     {kInstall + "LotoD6.dat", kBackup + "LotoD6.lot", kBackup + "LOTOPSW.lot"}, "Label4", "2024/01/02", true},
};


class DamagedFiles : public testing::TestWithParam<FilesCase> {};

TEST_P(DamagedFiles, NoGoodFileIsReplacedAndTheStartWindowSaysSo) {
    FilesCase const& c = GetParam();
    TestDrive t(std::string("damaged-") + c.name);
    t.install(default_settings(2, 3, 1));
    t.write(kInstall + "LotoDm.dat", record(1, "010203040506") + record(2, "020304050607"));
    t.write(kInstall + "LotoD6.dat", loto6_records(3));
    t.write(kInstall + "LotoD7.dat", record(1, "010203040506070809"));
    // The backup set of an earlier END.
    must(t.drive.create_folder(kBackup));
    t.write(kBackup + "LOTOPSW.lot", settings_bytes(default_settings(1, 2, 1)));
    t.write(kBackup + "LotoDm.lot", record(1, "010203040506"));
    t.write(kBackup + "LotoD6.lot", loto6_records(2));
    t.write(kBackup + "LotoD7.lot", record(1, "010203040506070809"));
    for (auto const& [path, bytes] : c.files) {
        if (bytes)
            t.write(path, *bytes);
        else
            must(t.drive.delete_file(path));
    }
    std::map<std::string, std::optional<std::string>> before;
    for (auto const& path : c.kept)
        before[path] = t.drive.file_exists(path) ? std::optional(t.read(path)) : std::nullopt;
    auto const now = [&] {
        std::map<std::string, std::optional<std::string>> files;
        for (auto const& path : c.kept) files[path] = t.drive.file_exists(path) ? std::optional(t.read(path)) : std::nullopt;
        return files;
    };

    app::Program p(t.options());
    p.start();
    EXPECT_EQ(p.state().settings_loaded, c.loaded);
    EXPECT_EQ(p.state().settings.size(), 21u);
    EXPECT_EQ(p.runtime().form("Form1").control<ui::Label>(c.label).caption(), c.shown);
    EXPECT_EQ(now(), before) << "after start-up";

    p.runtime().user_click(p.runtime().form("Form1").control<ui::CommandButton>("Command3"));
    EXPECT_TRUE(p.runtime().ended());
    EXPECT_EQ(now(), before) << "after END";

    // What END leaves loads at the next start as it loaded at this one.
    app::Program again(t.options());
    again.start();
    EXPECT_EQ(again.state().settings_loaded, c.loaded) << "at the next start";
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedFiles, testing::ValuesIn(kCases),
                         [](testing::TestParamInfo<FilesCase> const& info) { return std::string(info.param.name); });

}  // namespace
