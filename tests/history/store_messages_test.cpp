// The draw store through the menu window: what each outcome shows, and how the boxes,
// labels and focus are left for the next draw. What reaches the files is tested without any
// window, in draw_store_test.cpp.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "history/menu_layout.hpp"
#include "menu_fixture.hpp"
#include "shell/config_files.hpp"
#include "shell/draw_file.hpp"
#include "history/menu_status.hpp"
#include "ui/runtime.hpp"

namespace history_test {
namespace {

using testing_support::PrintTo;  // a failing row prints its name

using shell::Game;
using shell::profile;

std::string entry(std::string const& settings_file, int n) {
    return shell::parse_settings(settings_file).entries[static_cast<std::size_t>(n)];
}

std::string draw_file(Game g) { return std::string(profile(g).draw_file); }

class StoreMessages : public MenuTest {
public:
    // Ends an entry by pressing Enter in the game's last box, wherever the focus is.
    void store(Game g) {
        focus_on(g, profile(g).fields());
        enter();
    }
    std::string read_host(std::string_view name) {
        std::ifstream in(host_file(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    void write_host(std::string_view name, std::string const& bytes) {
        std::ofstream(host_file(name), std::ios::binary | std::ios::trunc) << bytes;
    }
    // Loads stored draw n by its number, as a correction starts: a click into the box, the
    // number and Enter.
    void load(Game g, int n) {
        rt().user_click(box(g, 0));
        type(std::to_string(n));
        enter();
    }
};

struct ANewDrawIsWrittenCountedAndShownRow {
    Game game;
    std::string first;   // typed as one digit and Enter
    std::string rest;    // two digits a field
    std::string last_box;
    int n;               // the draw stored: the count before it plus 1
    std::string status;  // the message line after the store
    std::string label1, label2, last_label, last_number;
    std::string line;    // DrawLine(n)
    std::string next;    // the draw-number box after the store
    std::string mark;    // NextDrawMark as the settings file gets it
};
ANewDrawIsWrittenCountedAndShownRow const kANewDrawIsWrittenCountedAndShown[] = {
    {Game::Mini, "4", "1017232912", "Form5.Text7", 4, "抽選=火曜  最終入=06-14-2024 19:05:33", "0004", "04", "Label7", "12",
     "04 10 17 23 29 12", "0005", "0004"},
    {Game::Loto6, "3", "111725304108", "Form9.Text8", 5, "抽選=月/木曜  最終入=06-14-2024 19:05:33", "0005", "03", "Label8",
     "08", "03 11 17 25 30 41 08", "0006", "0005"},
    {Game::Loto7, "2", "0713192631350422", "Form24.Text10", 4, "抽選=金曜  最終入=06-14-2024 19:05:33", "0004", "02",
     "Label10", "22", "02 07 13 19 26 31 35 04 22", "0005", " 4"},
};

class ANewDrawIsWrittenCountedAndShown
    : public testing_support::Rows<StoreMessages, ANewDrawIsWrittenCountedAndShownRow> {};

TEST_P(ANewDrawIsWrittenCountedAndShown, Row) {
    auto const& c = GetParam();
    start();
    shell::GameProfile const& game = profile(c.game);
    ASSERT_EQ(state().count(c.game), c.n - 1);

    enter_mode(c.game);
    type(c.first);
    enter();
    type(c.rest);
    EXPECT_EQ(focus(), c.last_box);
    enter();

    EXPECT_EQ(state().count(c.game), c.n);
    // The NextDrawMark that entry mode wrote reaches the settings file with the draw.
    EXPECT_EQ(entry(file("LOTOPSW.dat"), 9), c.mark);
    EXPECT_EQ(status(c.game), c.status);
    EXPECT_EQ(caption(game.menu_form, "Label1"), c.label1);
    EXPECT_EQ(caption(game.menu_form, "Label2"), c.label2);
    EXPECT_EQ(caption(game.menu_form, c.last_label), c.last_number);
    EXPECT_EQ(state().history.draw_line(c.n), c.line);
    EXPECT_TRUE(state().history.has_index(c.n + 1));
    EXPECT_EQ(box(c.game, 0).text(), c.next);
    for (int field = 1; field <= game.fields(); ++field) EXPECT_EQ(box(c.game, field).text(), "");
    EXPECT_EQ(focus(), menu_control(c.game, "Text2"));
    EXPECT_EQ(state().game_marker, 0);
    EXPECT_EQ(state().menu_mode, "");
}

INSTANTIATE_TEST_SUITE_P(StoreMessages, ANewDrawIsWrittenCountedAndShown,
                         ::testing::ValuesIn(kANewDrawIsWrittenCountedAndShown), testing_support::RowName());

TEST_F(StoreMessages, ACorrectionByNumberRewritesOneRecordInPlace) {
    start();
    switch_to(Game::Mini);
    std::string const settings_before = file("LOTOPSW.dat");

    load(Game::Mini, 2);
    EXPECT_EQ(state().menu_mode, "XX");
    EXPECT_EQ(box(Game::Mini, 0).text(), "0002");
    std::vector<std::string> shown;
    for (int field = 1; field <= 6; ++field) shown.push_back(box(Game::Mini, field).text());
    EXPECT_EQ(shown, (std::vector<std::string>{"01", "05", "12", "20", "28", "11"}));
    EXPECT_EQ(focus(), "Form5.Text2");
    EXPECT_EQ(box(Game::Mini, 1).sel_start(), 2);

    // Enter on a filled box takes it again and puts the caret behind the next box's digits.
    enter();
    EXPECT_EQ(focus(), "Form5.Text3");
    EXPECT_EQ(box(Game::Mini, 2).sel_start(), 2);

    mouse_down(Game::Mini, 3);
    EXPECT_EQ(box(Game::Mini, 3).text(), "");
    type("14");
    store(Game::Mini);

    EXPECT_EQ(file("LotoDm.dat").substr(14, 14), std::string("\x02\x00", 2) + "010514202811");
    EXPECT_EQ(file("LOTOPSW.dat"), settings_before);
    EXPECT_EQ(state().count(Game::Mini), 3);
    EXPECT_EQ(state().history.draw_line(2), "01 05 14 20 28 11");
    EXPECT_EQ(caption("Form5", "Label1"), "0002");
    EXPECT_EQ(caption("Form5", "Label4"), "14");
    EXPECT_EQ(box(Game::Mini, 0).text(), "0004");
    EXPECT_EQ(state().menu_mode, "");
    EXPECT_EQ(state().game_marker, 55);
}

// Numbers the store refuses: the rejection text, the last box emptied for another try.
TEST_F(StoreMessages, ARefusedDrawSaysSoAndEmptiesTheLastBox) {
    start();
    std::string const settings_before = file("LOTOPSW.dat");
    std::string const draws_before = file("LotoD6.dat");
    enter_mode(Game::Loto6);
    type("031117253041");
    type("3");  // the bonus repeats a main number
    store(Game::Loto6);

    EXPECT_EQ(status(Game::Loto6), std::string(29, ' ') + "入力エラーです？");
    EXPECT_EQ(box(Game::Loto6, 7).text(), "");
    EXPECT_EQ(box(Game::Loto6, 6).text(), "41");
    EXPECT_EQ(focus(), "Form9.Text8");
    EXPECT_EQ(file("LotoD6.dat"), draws_before);
    EXPECT_EQ(file("LOTOPSW.dat"), settings_before);
    EXPECT_FALSE(state().history.present(5));
}

// A draw number that is neither a stored draw nor the next one: the message line names the
// number the store takes next, in each game.
struct ADrawNumberBeyondTheNextNamesTheNextRow {
    Game game;
    std::string draw_number;
    std::string digits;
    std::string message;
    std::string focus;  // the box after the last bonus box
};
ADrawNumberBeyondTheNextNamesTheNextRow const kADrawNumberBeyondTheNextNamesTheNext[] = {
    {Game::Mini, "0007", "041017232912", "     次は0004回です", "Form5.Text7"},
    {Game::Loto6, "2125", "03111725304108", std::string(29, ' ') + "次は0005回です", "Form9.Text8"},
    {Game::Loto7, "0", "020713192631350422", std::string(10, ' ') + "次は0004回です", "Form24.Text10"},
};

class ADrawNumberBeyondTheNextNamesTheNext
    : public testing_support::Rows<StoreMessages, ADrawNumberBeyondTheNextNamesTheNextRow> {};

TEST_P(ADrawNumberBeyondTheNextNamesTheNext, Row) {
    auto const& c = GetParam();
    start();
    std::string const draws_before = file(draw_file(c.game));
    enter_mode(c.game);
    retype_draw_number(c.game, c.draw_number);
    focus_on(c.game, 1);
    type(c.digits);
    store(c.game);

    EXPECT_EQ(status(c.game), c.message);
    EXPECT_EQ(focus(), c.focus);
    EXPECT_EQ(file(draw_file(c.game)), draws_before);
}

INSTANTIATE_TEST_SUITE_P(StoreMessages, ADrawNumberBeyondTheNextNamesTheNext,
                         ::testing::ValuesIn(kADrawNumberBeyondTheNextNamesTheNext), testing_support::RowName());

TEST_F(StoreMessages, ARefusedOrAbandonedCorrectionPutsTheStoredDrawBack) {
    start();
    switch_to(Game::Mini);
    load(Game::Mini, 2);
    mouse_down(Game::Mini, 1);
    type("09");  // above 05 in the second box, which the first box does not look at
    EXPECT_EQ(state().history.column(1, 2), "09");
    store(Game::Mini);
    EXPECT_EQ(status(Game::Mini), "     入力エラーです？");
    EXPECT_EQ(state().history.column(1, 2), "01");
    EXPECT_EQ(state().history.draw_line(2), "01 05 12 20 28 11");

    // Given up by 取消, by loading another draw, by 入力, and by storing the boxes under
    // another draw number typed from the keyboard.
    for (std::string_view leave : {"Command9", "load", "Command6", "store as 4"}) {
        SCOPED_TRACE(std::string(leave));
        load(Game::Mini, 2);
        mouse_down(Game::Mini, 2);
        type("06");
        EXPECT_EQ(state().history.column(2, 2), "06");
        if (leave == "load") {
            retype_draw_number(Game::Mini, "1");
            enter();
        } else if (leave == "store as 4") {
            retype_draw_number(Game::Mini, "4");
            store(Game::Mini);
            EXPECT_EQ(state().history.record_text(4), "010612202811");
        } else {
            click("Form5", leave);
        }
        EXPECT_EQ(state().history.column(2, 2), "05");
    }
}

TEST_F(StoreMessages, AFullHistoryTakesNoFurtherDraw) {
    // Mini with 32,767 stored draws: the next number, 32768, fits no record and names no draw.
    auto const& mini = profile(Game::Mini);
    auto settings = shell::parse_settings(read_host("LOTOPSW.dat")).entries;
    settings[static_cast<std::size_t>(mini.settings_draw_count)] = " 32767";
    write_host("LOTOPSW.dat", shell::format_settings(settings));
    std::string draws;
    for (int d = 1; d <= 32767; ++d) draws += shell::encode_draw_record(mini, static_cast<std::int16_t>(d), "010203040506");
    write_host("LotoDm.dat", draws);
    start();
    std::string const settings_before = file("LOTOPSW.dat");

    enter_mode(Game::Mini);
    ASSERT_EQ(box(Game::Mini, 0).text(), "32768");
    type("030915223007");  // the boxes write into no stored draw
    EXPECT_EQ(state().history.column(1, 32767), "01");
    store(Game::Mini);
    EXPECT_EQ(status(Game::Mini), "     入力エラーです？");
    EXPECT_EQ(file("LotoDm.dat"), draws);
    EXPECT_EQ(file("LOTOPSW.dat"), settings_before);
    EXPECT_EQ(state().count(Game::Mini), 32767);
    EXPECT_EQ(state().history.draw_line(32767), "01 02 03 04 05 06");

    // Enter on the number loads nothing either: the box is emptied, as for any draw not stored.
    focus_on(Game::Mini, 0);
    enter();
    EXPECT_EQ(box(Game::Mini, 0).text(), "");
}

// A draw file that lacks counted draws (one a crash cut short, or one that its own store left a
// record short, as a path that raises the count without a record can) takes no new draw; the
// menu names the first draw it lacks, the draw-number box takes that draw as a correction, and
// once the file holds every counted draw new draws are taken again.
TEST_F(StoreMessages, AShortDrawFileIsFilledDrawByDrawFromTheFirstItLacks) {
    // LOTO6 counts 4 draws, but its file ends inside the third record.
    write_host("LotoD6.dat", read_host("LotoD6.dat").substr(0, 2 * 16 + 5));
    std::string const two = read_host("LotoD6.dat").substr(0, 2 * 16);
    start();
    switch_to(Game::Loto6);
    EXPECT_EQ(status(Game::Loto6), "0003回の当選番号が欠けています");
    EXPECT_EQ(state().history.draw_line(3), "");
    std::string const settings_before = file("LOTOPSW.dat");
    std::string const draws_before = file("LotoD6.dat");
    std::string const lacks_3 = std::string(15, ' ') + "0003回の当選番号が欠けています";

    // No new draw.
    click("Form9", "Command6");
    type("03111725304108");
    enter();
    EXPECT_EQ(status(Game::Loto6), lacks_3);
    EXPECT_EQ(file("LotoD6.dat"), draws_before);
    EXPECT_EQ(file("LOTOPSW.dat"), settings_before);
    EXPECT_EQ(state().count(Game::Loto6), 4);

    // Nor a later draw the file lacks: the box does not take it, and a draw typed under its
    // number is not stored past the gap.
    load(Game::Loto6, 4);
    EXPECT_EQ(box(Game::Loto6, 0).text(), "");
    EXPECT_EQ(status(Game::Loto6), lacks_3);
    retype_draw_number(Game::Loto6, "0004");
    focus_on(Game::Loto6, 1);
    type("05121826314209");
    enter();
    EXPECT_EQ(status(Game::Loto6), lacks_3);
    EXPECT_EQ(file("LotoD6.dat"), draws_before);

    // The first draw it lacks is typed as any correction.
    load(Game::Loto6, 3);
    EXPECT_EQ(box(Game::Loto6, 0).text(), "0003");
    for (int field = 1; field <= 7; ++field) EXPECT_EQ(box(Game::Loto6, field).text(), "") << field;
    EXPECT_EQ(focus(), "Form9.Text2");
    type("03111725304108");
    enter();
    EXPECT_EQ(file("LotoD6.dat"), two + testing_support::record(3, "03111725304108"));
    EXPECT_EQ(state().history.draw_line(3), "03 11 17 25 30 41 08");
    EXPECT_EQ(status(Game::Loto6), std::string(15, ' ') + "0004回の当選番号が欠けています");
    EXPECT_EQ(file("LOTOPSW.dat"), settings_before);

    // Then the next; the latest counted draw of LOTO6 is stored on the new-draw path, stamped,
    // and not counted again.
    load(Game::Loto6, 4);
    EXPECT_EQ(box(Game::Loto6, 0).text(), "0004");
    type("05121826314209");
    enter();
    EXPECT_EQ(file("LotoD6.dat"), two + testing_support::record(3, "03111725304108") + testing_support::record(4, "05121826314209"));
    EXPECT_EQ(state().count(Game::Loto6), 4);
    EXPECT_EQ(status(Game::Loto6), "抽選=月/木曜  最終入=06-14-2024 19:05:33");

    // Whole again: a new draw is taken.
    EXPECT_EQ(box(Game::Loto6, 0).text(), "0005");
    type("01020304050607");
    enter();
    EXPECT_EQ(state().count(Game::Loto6), 5);
    EXPECT_EQ(file("LotoD6.dat").size(), 5u * 16);
}

// A record of zero bytes inside the count is a draw that was counted and never written (a file
// grows with zero bytes when a record is written past its end): the menu names it, and it is typed
// by its number whenever the player has its numbers, in any order. It blocks nothing else: the
// file's length covers the count, so a new draw is stored at its end. Each game counts ten draws
// whose records 5 and 6 are zero bytes.
struct ZeroRecordsInsideTheCountAreTypedByTheirNumbersRow {
    Game game;
    std::string ordinary;        // the digits of draws 1 to 4 and 7 to 10
    std::string fifth, sixth;    // typed for draws 5 and 6
    std::string eleventh;        // a new draw
    std::string switch_blanks;   // before the status line's text after a game switch
    std::string store_blanks;    // before the store's message
    std::string stamped;         // the status line after a new draw
    std::string fifth_line;      // DrawLine(5) once typed
};
ZeroRecordsInsideTheCountAreTypedByTheirNumbersRow const kZeroRecordsInsideTheCountAreTypedByTheirNumbers[] = {
    {Game::Mini, "010203040506", "030915223007", "041017232912", "010512202811", "", "",
     "抽選=火曜  最終入=06-14-2024 19:05:33", "03 09 15 22 30 07"},
    {Game::Loto6, "01020304050607", "03111725304108", "05121826314209", "02081421384129", "", std::string(15, ' '),
     "抽選=月/木曜  最終入=06-14-2024 19:05:33", "03 11 17 25 30 41 08"},
    {Game::Loto7, "010203040506070809", "020713192631350422", "030612192529351023", "040812162024283236",
     std::string(10, ' '), "", "抽選=金曜  最終入=06-14-2024 19:05:33", "02 07 13 19 26 31 35 04 22"},
};

class ZeroRecordsInsideTheCountAreTypedByTheirNumbers
    : public testing_support::Rows<StoreMessages, ZeroRecordsInsideTheCountAreTypedByTheirNumbersRow> {};

TEST_P(ZeroRecordsInsideTheCountAreTypedByTheirNumbers, Row) {
    auto const& c = GetParam();
    shell::GameProfile const& game = profile(c.game);
    auto const length = static_cast<std::size_t>(game.record_length);
    auto settings = shell::parse_settings(read_host("LOTOPSW.dat")).entries;
    settings[static_cast<std::size_t>(game.settings_draw_count)] = " 10";
    write_host("LOTOPSW.dat", shell::format_settings(settings));
    auto const records = [&](int first, int last) {
        std::string bytes;
        for (int d = first; d <= last; ++d) bytes += testing_support::record(d, c.ordinary);
        return bytes;
    };
    std::string const zero(length, '\0');
    write_host(draw_file(c.game), records(1, 4) + zero + zero + records(7, 10));
    start();
    switch_to(c.game);
    EXPECT_EQ(status(c.game), c.switch_blanks + "0005回の当選番号が欠けています");
    std::string const lacks_5 = c.store_blanks + "0005回の当選番号が欠けています";
    std::string const eleventh = testing_support::record(11, c.eleventh);

    // A new draw is stored at the end and counted; the menu still names the draw the file lacks.
    click(game.menu_form, "Command6");
    type(c.eleventh);
    enter();
    EXPECT_EQ(state().count(c.game), 11);
    EXPECT_EQ(file(draw_file(c.game)), records(1, 4) + zero + zero + records(7, 10) + eleventh);
    EXPECT_EQ(status(c.game), lacks_5);
    std::string const settings_after_the_new_draw = file("LOTOPSW.dat");

    // The second draw of zeros first: typed by its number, stored in place.
    load(c.game, 6);
    EXPECT_EQ(box(c.game, 0).text(), "0006");
    for (int field = 1; field <= game.fields(); ++field) EXPECT_EQ(box(c.game, field).text(), "") << field;
    EXPECT_EQ(focus(), menu_control(c.game, "Text2"));
    type(c.sixth);
    enter();
    EXPECT_EQ(file(draw_file(c.game)),
              records(1, 4) + zero + testing_support::record(6, c.sixth) + records(7, 10) + eleventh);
    EXPECT_EQ(status(c.game), lacks_5);

    // Then the first; the file holds every draw again.
    load(c.game, 5);
    EXPECT_EQ(box(c.game, 0).text(), "0005");
    type(c.fifth);
    enter();
    EXPECT_EQ(file(draw_file(c.game)), records(1, 4) + testing_support::record(5, c.fifth) +
                                           testing_support::record(6, c.sixth) + records(7, 10) + eleventh);
    EXPECT_EQ(state().history.draw_line(5), c.fifth_line);
    EXPECT_EQ(status(c.game), c.stamped);
    EXPECT_EQ(file("LOTOPSW.dat"), settings_after_the_new_draw);
    EXPECT_EQ(state().count(c.game), 11);
    EXPECT_EQ(box(c.game, 0).text(), "0012");
}

INSTANTIATE_TEST_SUITE_P(StoreMessages, ZeroRecordsInsideTheCountAreTypedByTheirNumbers,
                         ::testing::ValuesIn(kZeroRecordsInsideTheCountAreTypedByTheirNumbers),
                         testing_support::RowName());

// The files refuse a right draw: said in words of its own, not as wrong numbers, and the draw
// stays typed for another try.
TEST_F(StoreMessages, AFailedWriteSaysNotSavedAndKeepsTheDrawTyped) {
    start();
    enter_mode(Game::Loto7);
    type("020713192631350422");
    program().drive().set_faults({.disk_full = true});
    enter();
    program().drive().set_faults({});

    EXPECT_EQ(status(Game::Loto7), std::string(10, ' ') + "保存できません");
    EXPECT_EQ(box(Game::Loto7, 9).text(), "22");
    EXPECT_EQ(focus(), "Form24.Text10");
    EXPECT_EQ(box(Game::Loto7, 0).text(), "0004");
    EXPECT_EQ(state().count(Game::Loto7), 3);
    EXPECT_EQ(state().game_marker, 77);

    // Once the disk takes it, the same Enter stores it.
    enter();
    EXPECT_EQ(state().count(Game::Loto7), 4);
    EXPECT_EQ(box(Game::Loto7, 0).text(), "0005");
}

// A stored draw whose file cannot be read is not a draw that is missing: Enter on its number
// says so and keeps the number.
TEST_F(StoreMessages, ADrawThatCannotBeReadSaysSo) {
    start();
    switch_to(Game::Loto6);
    std::filesystem::remove(host_file("LotoD6.dat"));
    std::filesystem::create_directory(host_file("LotoD6.dat"));
    rt().user_click(box(Game::Loto6, 0));
    type("2");
    enter();
    EXPECT_EQ(status(Game::Loto6), std::string(29, ' ') + "記録を読めません");
    EXPECT_EQ(box(Game::Loto6, 0).text(), "2");
    EXPECT_EQ(box(Game::Loto6, 1).text(), "");
}

TEST_F(StoreMessages, TheNextDrawAfterAStoreIsCountedAgain) {
    start();
    enter_mode(Game::Loto6);
    type("03111725304108");
    enter();
    type("01020304050607");
    enter();
    EXPECT_EQ(state().count(Game::Loto6), 6);
    EXPECT_EQ(state().history.draw_line(5), "03 11 17 25 30 41 08");
    EXPECT_EQ(state().history.draw_line(6), "01 02 03 04 05 06 07");
    EXPECT_EQ(box(Game::Loto6, 0).text(), "0007");
}

}  // namespace
}  // namespace history_test
