// The draw store through the whole program: what reaches the files, and what must not.

#include <fstream>
#include <iterator>
#include <set>
#include <vector>

#include "history/menu_layout.hpp"
#include "menu_fixture.hpp"
#include "shell/config_files.hpp"
#include "shell/draw_file.hpp"
#include "history/menu_status.hpp"
#include "shell/text_format.hpp"
#include "ui/runtime.hpp"

namespace history_test {
namespace {

using shell::Game;
using shell::profile;

// The settings entries in which two settings files differ.
std::set<int> changed_entries(std::string const& before, std::string const& after) {
    auto a = shell::parse_settings(before).entries;
    auto b = shell::parse_settings(after).entries;
    std::set<int> changed;
    for (int i = 1; i <= shell::kSettingsEntries; ++i)
        if (a[static_cast<std::size_t>(i)] != b[static_cast<std::size_t>(i)]) changed.insert(i);
    return changed;
}

std::string entry(std::string const& settings_file, int n) {
    return shell::parse_settings(settings_file).entries[static_cast<std::size_t>(n)];
}

// "041017232912" -> "04 10 17 23 29 12"
std::string spaced(std::string_view digits) {
    std::string line;
    for (std::size_t i = 0; i < digits.size(); i += 2) line += (i ? " " : "") + std::string(digits.substr(i, 2));
    return line;
}

std::string draw_file(Game g) { return std::string(profile(g).draw_file); }

class DrawStore : public MenuTest {
public:
    // Ends an entry by pressing Enter in the game's last box, wherever the focus is.
    void store(Game g) {
        focus_on(g, profile(g).fields());
        enter();
    }
    // Replaces the text of the last box as a user would: press, delete, type.
    void retype_last(Game g, std::string_view text) {
        mouse_down(g, profile(g).fields());
        rt().user_key(ui::Key::End);
        rt().user_key(ui::Key::Backspace);
        rt().user_key(ui::Key::Backspace);
        type(text);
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
    std::string first;  // typed as one digit and Enter
    std::string rest;   // two digits a field
    std::string digits;
    std::string mark;   // NextDrawMark as the settings file gets it
    int slot;           // the slot value that receives the draw number
};
ANewDrawIsWrittenCountedAndShownRow const kANewDrawIsWrittenCountedAndShown[] = {
    {Game::Mini, "4", "1017232912", "041017232912", "0004", 18},
    {Game::Loto6, "3", "111725304108", "03111725304108", "0005", 19},
    {Game::Loto7, "2", "0713192631350422", "020713192631350422", " 4", 19},
};

class ANewDrawIsWrittenCountedAndShown
    : public testing_support::Rows<DrawStore, ANewDrawIsWrittenCountedAndShownRow> {};

TEST_P(ANewDrawIsWrittenCountedAndShown, Row) {
    auto const& c = GetParam();
    start();
    shell::GameProfile const& game = profile(c.game);
    SCOPED_TRACE(std::string(game.name));
    std::string const settings_before = file("LOTOPSW.dat");
    std::string const draws_before = file(draw_file(c.game));
    int const n = state().count(c.game) + 1;

    enter_mode(c.game);
    type(c.first);
    enter();
    type(c.rest);
    EXPECT_EQ(focus(), std::string(game.menu_form) + ".Text" + std::to_string(game.fields() + 1));
    enter();

    EXPECT_EQ(state().count(c.game), n);
    EXPECT_EQ(file(draw_file(c.game)), draws_before + shell::encode_draw_record(game, static_cast<std::int16_t>(n), c.digits));
    std::string const settings_after = file("LOTOPSW.dat");
    EXPECT_EQ(changed_entries(settings_before, settings_after),
              (std::set<int>{game.settings_draw_count, 9, game.settings_last_entry}));
    EXPECT_EQ(entry(settings_after, game.settings_draw_count), shell::count_form(n));
    EXPECT_EQ(entry(settings_after, 9), c.mark);
    EXPECT_EQ(entry(settings_after, game.settings_last_entry), kStamp);

    EXPECT_EQ(status(c.game), std::string(game.draw_day_text) + "最終入=" + std::string(kStamp));
    EXPECT_EQ(caption(game.menu_form, "Label1"), shell::format_4(n));
    EXPECT_EQ(caption(game.menu_form, "Label2"), c.digits.substr(0, 2));
    EXPECT_EQ(caption(game.menu_form, "Label" + std::to_string(game.fields() + 1)), c.digits.substr(c.digits.size() - 2));
    EXPECT_EQ(state().history.draw_line(n), spaced(c.digits));
    EXPECT_TRUE(state().history.has_index(n + 1));
    EXPECT_EQ(box(c.game, 0).text(), shell::format_4(n + 1));
    for (int field = 1; field <= game.fields(); ++field) EXPECT_EQ(box(c.game, field).text(), "");
    EXPECT_EQ(focus(), std::string(game.menu_form) + ".Text2");
    EXPECT_EQ(state().game_marker, 0);
    EXPECT_EQ(state().menu_mode, "");
    auto const& slots = c.game == Game::Loto6 ? state().slot_left : state().slot_top;
    EXPECT_EQ(slots[static_cast<std::size_t>(c.slot)], n);
}

INSTANTIATE_TEST_SUITE_P(DrawStore, ANewDrawIsWrittenCountedAndShown,
                         ::testing::ValuesIn(kANewDrawIsWrittenCountedAndShown), testing_support::RowName());

TEST_F(DrawStore, ACorrectionByNumberRewritesOneRecordInPlace) {
    start();
    switch_to(Game::Mini);
    std::string const settings_before = file("LOTOPSW.dat");
    std::string const draws_before = file("LotoDm.dat");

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

    std::string const draws_after = file("LotoDm.dat");
    ASSERT_EQ(draws_after.size(), draws_before.size());
    std::string expected = draws_before;
    expected.replace(14, 14, shell::encode_draw_record(profile(Game::Mini), 2, "010514202811"));
    EXPECT_EQ(draws_after, expected);
    EXPECT_EQ(file("LOTOPSW.dat"), settings_before);
    EXPECT_EQ(state().count(Game::Mini), 3);
    EXPECT_EQ(state().history.draw_line(2), "01 05 14 20 28 11");
    EXPECT_EQ(caption("Form5", "Label1"), "0002");
    EXPECT_EQ(caption("Form5", "Label4"), "14");
    EXPECT_EQ(box(Game::Mini, 0).text(), "0004");
    EXPECT_EQ(state().menu_mode, "");
    EXPECT_EQ(state().game_marker, 55);
}

// Mini and LOTO7 correct the latest draw; LOTO6 stores it as a new draw, which stamps
// it and rewrites the settings but never counts it again.
struct TheLatestDrawIsCorrectedInPlaceInEveryGameRow {
    Game game;
    std::string bonus, digits;
    bool stamped;
};
TheLatestDrawIsCorrectedInPlaceInEveryGameRow const kTheLatestDrawIsCorrectedInPlaceInEveryGame[] = {
    {Game::Mini, "30", "020613192730", false},
    {Game::Loto6, "29", "02081421384129", true},
    {Game::Loto7, "23", "030612192529351023", false},
};

class TheLatestDrawIsCorrectedInPlaceInEveryGame
    : public testing_support::Rows<DrawStore, TheLatestDrawIsCorrectedInPlaceInEveryGameRow> {};

TEST_P(TheLatestDrawIsCorrectedInPlaceInEveryGame, Row) {
    auto const& c = GetParam();
    start();
    shell::GameProfile const& game = profile(c.game);
    SCOPED_TRACE(std::string(game.name));
    switch_to(c.game);
    int const n = state().count(c.game);
    std::string const settings_before = file("LOTOPSW.dat");
    std::string const draws_before = file(draw_file(c.game));

    load(c.game, n);
    retype_last(c.game, c.bonus);
    enter();

    std::string expected = draws_before;
    auto const at = static_cast<std::size_t>((n - 1) * game.record_length);
    expected.replace(at, static_cast<std::size_t>(game.record_length),
                     shell::encode_draw_record(game, static_cast<std::int16_t>(n), c.digits));
    EXPECT_EQ(file(draw_file(c.game)), expected);
    EXPECT_EQ(state().count(c.game), n);
    EXPECT_EQ(state().history.record_text(n), c.digits);
    std::string const settings_after = file("LOTOPSW.dat");
    if (c.stamped) {
        EXPECT_EQ(changed_entries(settings_before, settings_after), (std::set<int>{9, game.settings_last_entry}));
        EXPECT_EQ(entry(settings_after, game.settings_draw_count), shell::count_form(n));
        EXPECT_EQ(state().menu_mode, "XX");
        EXPECT_EQ(state().game_marker, 0);
    } else {
        EXPECT_EQ(settings_after, settings_before);
        EXPECT_EQ(state().menu_mode, "");
    }
    EXPECT_EQ(box(c.game, 0).text(), shell::format_4(n + 1));
}

INSTANTIATE_TEST_SUITE_P(DrawStore, TheLatestDrawIsCorrectedInPlaceInEveryGame,
                         ::testing::ValuesIn(kTheLatestDrawIsCorrectedInPlaceInEveryGame), testing_support::RowName());

// LOTO6, draw 5 typed up to its bonus; each case then spoils it and presses Enter.
struct ARefusedDrawWritesNothingRow {
    char const* what;
    void (*spoil)(DrawStore&);
};
ARefusedDrawWritesNothingRow const kARefusedDrawWritesNothing[] = {
    {"bonus repeats a number", [](DrawStore& t) { t.type("3"); }},
    {"bonus empty", [](DrawStore&) {}},
    {"bonus 0", [](DrawStore& t) { t.type("0"); }},
    {"main number missing",
     [](DrawStore& t) {
         t.mouse_down(Game::Loto6, 6);
         t.focus_on(Game::Loto6, 7);
         t.type("08");
     }},
    {"main numbers out of order",
     [](DrawStore& t) {
         t.mouse_down(Game::Loto6, 1);
         t.type("12");  // above 11 in the second box: the first box has no box before it
         t.focus_on(Game::Loto6, 7);
         t.type("08");
     }},
    {"draw number 0",
     [](DrawStore& t) {
         t.retype_draw_number(Game::Loto6, "0");
         t.focus_on(Game::Loto6, 7);
         t.type("08");
     }},
    {"draw number beyond the next",
     [](DrawStore& t) {
         t.retype_draw_number(Game::Loto6, "0006");
         t.focus_on(Game::Loto6, 7);
         t.type("08");
     }},
};

class ARefusedDrawWritesNothing
    : public testing_support::Rows<DrawStore, ARefusedDrawWritesNothingRow> {};

TEST_P(ARefusedDrawWritesNothing, Row) {
    auto const& c = GetParam();
    start();
    SCOPED_TRACE(c.what);
    std::string const settings_before = file("LOTOPSW.dat");
    std::string const draws_before = file("LotoD6.dat");
    enter_mode(Game::Loto6);
    std::string const scratch(state().history.column(1, 0));
    type("031117253041");
    c.spoil(*this);
    store(Game::Loto6);

    EXPECT_EQ(status(Game::Loto6), std::string(29, ' ') + "入力エラーです？");
    EXPECT_EQ(box(Game::Loto6, 7).text(), "");
    EXPECT_EQ(focus(), "Form9.Text8");
    EXPECT_EQ(file("LotoD6.dat"), draws_before);
    EXPECT_EQ(file("LOTOPSW.dat"), settings_before);
    EXPECT_EQ(state().count(Game::Loto6), 4);
    EXPECT_EQ(state().setting(19), entry(settings_before, 19));
    EXPECT_FALSE(state().history.present(5));
    EXPECT_EQ(state().history.column(1, 0), scratch);
}

INSTANTIATE_TEST_SUITE_P(DrawStore, ARefusedDrawWritesNothing,
                         ::testing::ValuesIn(kARefusedDrawWritesNothing), testing_support::RowName());

TEST_F(DrawStore, ARefusedOrAbandonedCorrectionPutsTheStoredDrawBack) {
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

TEST_F(DrawStore, AFullHistoryTakesNoFurtherDraw) {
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

TEST_F(DrawStore, AShortDrawFileTakesCorrectionsButNoNewDraw) {
    // LOTO6 counts 4 draws, but its file ends inside the third record.
    write_host("LotoD6.dat", read_host("LotoD6.dat").substr(0, 2 * 16 + 5));
    start();
    switch_to(Game::Loto6);
    EXPECT_EQ(status(Game::Loto6), history::kDrawFileShort);
    EXPECT_EQ(state().history.draw_line(3), "");
    std::string const settings_before = file("LOTOPSW.dat");
    std::string const draws_before = file("LotoD6.dat");

    click("Form9", "Command6");
    type("03111725304108");
    enter();
    EXPECT_EQ(status(Game::Loto6), std::string(15, ' ') + "当選番号ファイルが欠けています");
    EXPECT_EQ(file("LotoD6.dat"), draws_before);
    EXPECT_EQ(file("LOTOPSW.dat"), settings_before);
    EXPECT_EQ(state().count(Game::Loto6), 4);

    // The lost draw 3, typed whole after a click into the draw-number box, is stored in place.
    rt().user_click(box(Game::Loto6, 0));
    type("3");
    focus_on(Game::Loto6, 1);
    type("01020304050607");
    store(Game::Loto6);
    EXPECT_EQ(file("LotoD6.dat"),
              draws_before.substr(0, 32) + shell::encode_draw_record(profile(Game::Loto6), 3, "01020304050607"));
    EXPECT_EQ(state().history.draw_line(3), "01 02 03 04 05 06 07");
    EXPECT_EQ(state().count(Game::Loto6), 4);
}

struct AFailedWriteKeepsCountSettingsAndFilesRow {
    char const* what;
    platform::FaultPlan plan;
};
AFailedWriteKeepsCountSettingsAndFilesRow const kAFailedWriteKeepsCountSettingsAndFiles[] = {
    {"record write fails", {.fail_write_number = 1}},
    {"disk full", {.disk_full = true}},
    // The record is written and synced first; the settings then refuse, and the file is
    // cut back to what it held.
    {"settings write fails", {.fail_write_number = 2}},
};

class AFailedWriteKeepsCountSettingsAndFiles
    : public testing_support::Rows<DrawStore, AFailedWriteKeepsCountSettingsAndFilesRow> {};

TEST_P(AFailedWriteKeepsCountSettingsAndFiles, Row) {
    auto const& c = GetParam();
    start();
    SCOPED_TRACE(c.what);
    std::string const settings_before = file("LOTOPSW.dat");
    std::string const draws_before = file("LotoD7.dat");
    enter_mode(Game::Loto7);
    type("020713192631350422");
    std::vector<std::string> const entries = state().settings;
    auto const slots = state().slot_top;
    program().drive().set_faults(c.plan);
    enter();
    program().drive().set_faults({});

    // Said in words of its own, not as wrong numbers; the draw stays typed for another try.
    EXPECT_EQ(status(Game::Loto7), std::string(10, ' ') + std::string(history::kNotSaved));
    EXPECT_EQ(box(Game::Loto7, 9).text(), "22");
    EXPECT_EQ(focus(), "Form24.Text10");
    EXPECT_EQ(state().count(Game::Loto7), 3);
    EXPECT_EQ(state().settings, entries);
    EXPECT_EQ(state().slot_top, slots);
    EXPECT_FALSE(state().history.present(4));
    EXPECT_EQ(state().game_marker, 77);
    EXPECT_EQ(file("LOTOPSW.dat"), settings_before);
    EXPECT_EQ(file("LotoD7.dat"), draws_before);
    EXPECT_EQ(box(Game::Loto7, 0).text(), "0004");
}

INSTANTIATE_TEST_SUITE_P(DrawStore, AFailedWriteKeepsCountSettingsAndFiles,
                         ::testing::ValuesIn(kAFailedWriteKeepsCountSettingsAndFiles), testing_support::RowName());

TEST_F(DrawStore, SettingsNotLoadedAtStartUpRefuseANewDraw) {
    // A settings file cut short: start-up does not take it, so nothing may replace it.
    std::string const cut = "\"\"\r\n\"Tester\"\r\n\"\"\r\n\"Ver3.70\"\r\n\" 3\"\r\n\" 4\"\r\n\" 3\"\r\n";
    { std::ofstream(host_file("LOTOPSW.dat"), std::ios::binary) << cut; }
    start();
    ASSERT_FALSE(state().settings_loaded);
    std::string const draws_before = file("LotoDm.dat");
    enter_mode(Game::Mini);
    type("041017232912");
    enter();
    EXPECT_EQ(status(Game::Mini), "     " + std::string(history::kNotSaved));
    EXPECT_EQ(state().count(Game::Mini), 3);
    EXPECT_EQ(file("LotoDm.dat"), draws_before);
    EXPECT_EQ(file("LOTOPSW.dat"), cut);
    EXPECT_FALSE(exists("LOTOPSW.txt"));
}

TEST_F(DrawStore, TheNextDrawAfterAStoreIsCountedAgain) {
    start();
    enter_mode(Game::Loto6);
    type("03111725304108");
    enter();
    type("01020304050607");
    enter();
    EXPECT_EQ(state().count(Game::Loto6), 6);
    EXPECT_EQ(state().history.draw_line(5), "03 11 17 25 30 41 08");
    EXPECT_EQ(state().history.draw_line(6), "01 02 03 04 05 06 07");
    EXPECT_EQ(file("LotoD6.dat").size(), 6u * 16);
    EXPECT_EQ(state().slot_left[19], 6);
    EXPECT_EQ(entry(file("LOTOPSW.dat"), 6), " 6");
}

}  // namespace
}  // namespace history_test
