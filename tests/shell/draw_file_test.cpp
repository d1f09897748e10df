#include <gtest/gtest.h>

#include "fixture.hpp"
#include "shell/draw_file.hpp"

using namespace testing_support;

namespace {

void press(app::Program& p, char const* button) {
    p.runtime().user_click(p.runtime().form("Form1").control<ui::CommandButton>(button));
}

}  // namespace

TEST(DrawFile, RecordBytesAreExact) {
    auto const& mini = shell::profile(shell::Game::Mini);
    std::string const expected("\x0C\x00\x30\x33\x30\x39\x31\x35\x32\x32\x33\x30\x30\x37", 14);
    EXPECT_EQ(shell::encode_draw_record(mini, 12, "030915223007"), expected);
    auto const& loto7 = shell::profile(shell::Game::Loto7);
    std::string const r = shell::encode_draw_record(loto7, 300, "010203040506070731");
    EXPECT_EQ(r.size(), 20u);
    EXPECT_EQ(r.substr(0, 2), std::string("\x2C\x01", 2));
    EXPECT_EQ(r.substr(16), "0731");
}

TEST(DrawFile, HandBuiltFileLoadsIntoTheRightColumns) {
    TestDrive t("drawfile-handbuilt");
    t.install(default_settings(12, 0, 0));
    // Records 1 to 11 are zero bytes (never written); draw 12 is the 14 bytes at offset 154.
    std::string file(154, '\0');
    file += std::string("\x0C\x00\x30\x33\x30\x39\x31\x35\x32\x32\x33\x30\x30\x37", 14);
    t.write(kInstall + "LotoDm.dat", file);
    app::Program p(t.options());
    p.start();
    press(p, "Command1");
    auto const& h = p.state().history;
    char const* const expected[] = {"03", "09", "15", "22", "30", "07"};
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(h.column(k, 12), expected[k - 1]) << k;
    EXPECT_EQ(h.draw_line(12), "03 09 15 22 30 07");
    EXPECT_EQ(h.record_text(12), "030915223007");
    EXPECT_EQ(h.draw_line(5), "");
    EXPECT_EQ(h.column(1, 5), "");
    EXPECT_EQ(h.max_index(), 13);
    EXPECT_EQ(p.runtime().form("Form5").control<ui::Label>("Label7").caption(), "07");
}

TEST(DrawFile, ShortEmptyOrMissingFilesGiveEmptyDraws) {
    TestDrive t("drawfile-short");
    t.install(default_settings(0, 3, 2));
    // LOTO6 counts 3 draws but its file ends inside the second record.
    t.write(kInstall + "LotoD6.dat", record(1, "01020304050607") + record(2, "0203"));
    must(t.drive.delete_file(kInstall + "LotoD7.dat"));
    app::Program p(t.options());
    p.start();

    press(p, "Command2");
    EXPECT_EQ(p.state().history.draw_line(1), "01 02 03 04 05 06 07");
    EXPECT_EQ(p.state().history.draw_line(2), "");
    EXPECT_EQ(p.state().history.draw_line(3), "");
    EXPECT_EQ(p.runtime().form("Form9").control<ui::Label>("Label1").caption(), "0003");
    EXPECT_EQ(p.runtime().form("Form9").control<ui::Label>("Label2").caption(), "");
    // The status line says which draw is missing first, in place of the draw day.
    EXPECT_EQ(p.runtime().form("Form9").control<ui::Label>("Label18").caption(), "0002回の当選番号が欠けています");

    press(p, "Command5");
    EXPECT_TRUE(t.drive.file_exists(kInstall + "LotoD7.dat"));
    EXPECT_EQ(t.read(kInstall + "LotoD7.dat"), "");
    EXPECT_EQ(p.state().history.draw_line(2), "");
    EXPECT_EQ(p.runtime().form("Form24").control<ui::TextBox>("Text1").text(), "0003");
    EXPECT_EQ(p.runtime().form("Form24").control<ui::Label>("Label22").caption(),
              std::string(10, ' ') + "0001回の当選番号が欠けています");

    // Mini counts no draw, so its empty file is whole.
    press(p, "Command1");
    EXPECT_EQ(p.runtime().form("Form5").control<ui::Label>("Label16").caption(),
              "抽選=火曜  最終入=01-01-2024 10:00:00");
}

TEST(DrawFile, ColumnsEightAndNineOutliveASwitchAwayFromLoto7) {
    TestDrive t("drawfile-upper-columns");
    t.install(default_settings(1, 1, 1));
    t.write(kInstall + "LotoDm.dat", record(1, "010203040506"));
    t.write(kInstall + "LotoD6.dat", record(1, "01020304050607"));
    t.write(kInstall + "LotoD7.dat", record(1, "111213141516171819"));
    app::Program p(t.options());
    p.start();
    auto const& h = p.state().history;
    struct Step {
        char const* button;
        char const *column7, *column8, *column9;
    };
    // LOTO7, then Mini (which empties column 7 as well), LOTO6, and LOTO7 again.
    for (auto [button, column7, column8, column9] : {Step{"Command5", "17", "18", "19"}, {"Command1", "", "18", "19"},
                                                     {"Command2", "07", "18", "19"}, {"Command5", "17", "18", "19"}}) {
        SCOPED_TRACE(button);
        press(p, button);
        EXPECT_EQ(h.column(7, 1), column7);
        EXPECT_EQ(h.column(8, 1), column8);
        EXPECT_EQ(h.column(9, 1), column9);
        EXPECT_EQ(h.column(1, 1), button == std::string("Command5") ? "11" : "01");
    }
    // A new LOTO7 history leaves none of the old texts behind.
    t.write(kInstall + "LotoD7.dat", "");
    press(p, "Command1");
    EXPECT_EQ(h.column(8, 1), "18");
    press(p, "Command5");
    press(p, "Command1");
    EXPECT_EQ(h.column(8, 1), "");
}

TEST(DrawFile, SwitchStopsSilentlyWithoutASettingsFile) {
    TestDrive t("drawfile-nosettings");
    t.install(default_settings(1, 0, 0));
    app::Program p(t.options());
    p.start();
    ui::Form& form1 = p.runtime().form("Form1");
    press(p, "Command2");  // a menu opens
    must(t.drive.delete_file(kInstall + "LOTOPSW.dat"));
    press(p, "Command1");
    EXPECT_EQ(p.runtime().forms().size(), 1u);
    EXPECT_EQ(p.runtime().forms()[0], &form1);
    EXPECT_EQ(p.state().game_marker, 55);
    EXPECT_EQ(p.state().menu_mode, "NO");
}

TEST(DrawFile, AnUnreadableDrawFileIsSaidSoInTheMenu) {
    TestDrive t("drawfile-unreadable");
    t.install(default_settings(0, 2, 0));
    must(t.drive.delete_file(kInstall + "LotoD6.dat"));
    must(t.drive.create_folder(kInstall + "LotoD6.dat"));  // a folder where the file should be
    app::Program p(t.options());
    p.start();
    press(p, "Command2");
    ui::Form& menu = p.runtime().form("Form9");
    EXPECT_EQ(menu.control<ui::Label>("Label18").caption(), "当選番号ファイルを読めません");
    EXPECT_EQ(p.state().history.draw_line(1), "");
    // 入終 reads the file again and says the same.
    menu.control<ui::TextBox>("Text1").set_text("7");
    p.runtime().user_click(p.runtime().form("Form9").control<ui::CommandButton>("Command7"));
    EXPECT_EQ(p.runtime().form("Form9").control<ui::Label>("Label18").caption(), "当選番号ファイルを読めません");
}

namespace {

using testing_support::PrintTo;  // a failing row prints its name

// Which record is a draw that the file lacks: only one of zero bytes, the draw-number field
// included, as a file grows between its end and a record written past it. A record whose
// draw-number field says anything (it is never read) and whose digits are written is a draw as
// ever, and so is one whose digits are blanks; one with a draw number but no digits was written
// by no store, and is typed like a draw the file lacks, though the menu names none. LOTO6 counts
// three draws; the rows differ in one record, the second or the last counted. A draw the file
// lacks is named in the menu, taken by the draw-number box to be typed, and keeps END from
// replacing the backup that holds it; every other record loads, and END backs the file up.
struct WhichRecordIsADrawTheFileLacksRow {
    char const* name;
    std::string_view bytes;   // the bytes of the record that differs
    int at;                   // its draw
    char const* named;        // what the menu says of it; null: the draw day and last entry
    char const* loaded;       // Text1 and Text2 after Enter on its number
    char const* kept;         // what END says of the LOTO6 backup; null: nothing, it is replaced
};
constexpr char kLacks2[] = "0002回の当選番号が欠けています";
WhichRecordIsADrawTheFileLacksRow const kWhichRecordIsADrawTheFileLacks[] = {
    {"ordinary", {"\x02\x00" "02030405060708", 16}, 2, nullptr, "0002 02", nullptr},
    {"draw_number_field_0", {"\x00\x00" "02030405060708", 16}, 2, nullptr, "0002 02", nullptr},
    {"draw_number_field_of_another_draw", {"\x07\x01" "02030405060708", 16}, 2, nullptr, "0002 02", nullptr},
    {"digits_blank", {"\x02\x00" "              ", 16}, 2, nullptr, "0002 ", nullptr},
    {"draw_number_without_digits", {"\x02\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00", 16}, 2,
     nullptr, "0002 ", nullptr},
    {"zero_bytes", {"\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00", 16}, 2, kLacks2, "0002 ",
     "LotoD6.datには、前のバックアップLotoD6.lotにある0002回の当選番号がないので、前のバックアップを残しました"},
    {"zero_bytes_at_the_last_counted_draw", {"\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00", 16}, 3,
     "0003回の当選番号が欠けています", "0003 ",
     "LotoD6.datには、前のバックアップLotoD6.lotにある0003回の当選番号がないので、前のバックアップを残しました"},
};

class WhichRecordIsADrawTheFileLacks
    : public testing_support::Rows<ProgramTest, WhichRecordIsADrawTheFileLacksRow> {};

TEST_P(WhichRecordIsADrawTheFileLacks, Row) {
    auto const& c = GetParam();
    std::string const backup = "C:\\Program Files (x86)\\LOTOTMP\\";
    t.install(default_settings(0, 3, 0));
    std::string const whole = record(1, "01020304050607") + record(2, "02030405060708") + record(3, "03040506070809");
    std::string draws = whole;
    draws.replace(static_cast<std::size_t>(c.at - 1) * 16, 16, c.bytes);
    t.write(kInstall + "LotoD6.dat", draws);
    must(t.drive.create_folder(backup));
    t.write(backup + "LotoD6.lot", whole);
    start();
    click("Form1.Command2");
    EXPECT_EQ(caption("Form9.Label18"), c.named ? c.named : "抽選=月/木曜  最終入=01-02-2024 11:00:00");

    // The draw by its number: a draw the file lacks is taken to be typed, with empty boxes.
    rt().user_click(control<ui::TextBox>("Form9.Text1"));
    rt().user_type(std::to_string(c.at));
    rt().user_key(ui::Key::Enter);
    EXPECT_EQ(control<ui::TextBox>("Form9.Text1").text() + " " + control<ui::TextBox>("Form9.Text2").text(), c.loaded);

    click("Form1.Command3");
    EXPECT_EQ(t.read(backup + "LotoD6.lot"), c.kept ? whole : draws);
    std::vector<std::string> const notices =
        c.kept ? std::vector<std::string>{c.kept, "設定はバックアップしませんでした"} : std::vector<std::string>{};
    EXPECT_EQ(program().notices(), notices);
    EXPECT_EQ(program().failures(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(DrawFile, WhichRecordIsADrawTheFileLacks, testing::ValuesIn(kWhichRecordIsADrawTheFileLacks),
                         RowName());

}  // namespace
