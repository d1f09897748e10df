// The register button and the record files: bytes, count, repeat, limit and failures.

#include "platform/text.hpp"
#include "prediction/record_file.hpp"
#include "prediction_fixture.hpp"
#include "shell/config_files.hpp"
#include "shell/text_format.hpp"

namespace prediction_test {
namespace {

using testing_support::PrintTo;  // a failing row prints its name

using shell::Game;

struct BytesCase {
    const char* name;
    Game game;
    std::string count;  // the count entry as the settings file holds it
    int k;              // the record the press writes
    std::string entry;  // the count entry it writes
    std::string label;  // the record number as the windows show it
};

// The bytes of one record: 16 bits of number and two digits for each number of five rows.
int record_length(Game g) { return g == Game::Mini ? 52 : g == Game::Loto6 ? 62 : 72; }

// Where a game keeps its count of records: the settings entry and the window's count label;
// and the Top of the prediction history window, which stands at the prediction window's slot
// (3, 12, 21), given by the install's position file as 10 twips a slot.
struct CountPlaces {
    int entry;
    std::string_view label;
    int history_top;
};
CountPlaces count_places(Game g) {
    switch (g) {
        case Game::Mini: return {15, "Label37", 30};
        case Game::Loto6: return {16, "Label38", 120};
        case Game::Loto7: return {17, "Label43", 210};
    }
    return {};
}

// The digits of a row with two blanks between its numbers, as the history window prints them.
std::string spaced(std::string const& row) {
    std::string line;
    for (std::size_t i = 0; i < row.size(); i += 2) line += (i > 0 ? "  " : "") + row.substr(i, 2);
    return line;
}
// What the printed row holds after the game's own numbers: "**" for each column it lacks.
std::string stars(Game g) { return g == Game::Mini ? "  **  **" : g == Game::Loto6 ? "  **" : ""; }

class RecordBytes : public PredictionTest, public ::testing::WithParamInterface<BytesCase> {};

TEST_P(RecordBytes, RecordKHoldsItsNumberAndTheGrid) {
    auto const& c = GetParam();
    auto const& g = game(c.game);
    start_with(c.game == Game::Mini ? c.count : " 0", c.game == Game::Loto6 ? c.count : " 0",
          c.game == Game::Loto7 ? c.count : " 0");
    open(c.game);
    predict(c.game);
    std::string grid;
    for (int r = 1; r <= 5; ++r) grid += row(c.game, r);
    ASSERT_EQ(static_cast<int>(grid.size()), record_length(c.game) - 2);
    click(g.prediction_form, "Command3");

    std::string const bytes = file(g.prediction_file);
    auto const length = static_cast<std::size_t>(record_length(c.game));
    ASSERT_EQ(bytes.size(), static_cast<std::size_t>(c.k) * length);
    std::string const record = bytes.substr((c.k - 1) * length);
    EXPECT_EQ(static_cast<unsigned char>(record[0]) | static_cast<unsigned char>(record[1]) << 8, c.k);
    EXPECT_EQ(record.substr(2), grid);
    // Records written before k are zero bytes, never shifted.
    EXPECT_EQ(bytes.substr(0, (c.k - 1) * length), std::string((c.k - 1) * length, '\0'));

    std::string const& label = c.label;
    CountPlaces const places = count_places(c.game);
    EXPECT_EQ(state().setting(places.entry), c.entry);
    EXPECT_EQ(shell::parse_settings(file("LOTOPSW.dat")).entries[static_cast<std::size_t>(places.entry)], c.entry);
    EXPECT_EQ(control(g.prediction_form, places.label).caption(), label);
    EXPECT_FALSE(window(c.game).visible());
    EXPECT_EQ(control("Form26", "Label2").caption(), label);
    EXPECT_EQ(control("Form26", "Label3").caption(), label);
    auto& pager = control<ui::VScrollBar>("Form26", "VScroll1");
    EXPECT_EQ(pager.min(), 1);
    EXPECT_EQ(pager.max(), c.k);
    EXPECT_EQ(pager.value(), c.k);
    EXPECT_EQ(rt().form("Form26").top(), places.history_top);
    auto const& lines = control<ui::PictureBox>("Form26", "Picture1").lines();
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines[0].text, " Ａ-" + spaced(row(c.game, 1)) + stars(c.game));
}

INSTANTIATE_TEST_SUITE_P(Games, RecordBytes,
                         ::testing::Values(BytesCase{"MiniAfter1", Game::Mini, " 1", 2, " 2", "02"},
                                           BytesCase{"Loto6At0", Game::Loto6, " 0", 1, " 1", "01"},
                                           BytesCase{"Loto7After3", Game::Loto7, " 3", 4, " 4", "04"},
                                           BytesCase{"Record200", Game::Loto7, " 199", 200, " 200", "200"}),
                         [](auto const& info) { return std::string(info.param.name); });

class Registration : public PredictionTest {};

TEST_F(Registration, AnUnchangedGridIsWrittenOnceAndAnEmptyRowOneNever) {
    start_with();
    open(Game::Mini);
    click("Form2", "Command3");  // nothing predicted yet
    EXPECT_FALSE(exists("LotoDmY.dat"));
    predict(Game::Mini);
    click("Form2", "Command3");
    click("Form26", "Command1");  // back
    // The pair text read by a mode switch must not count as the last registration.
    rt().form("Form2").control<ui::TextBox>("Text27").set_text("05");
    click("Form2", "Option2");
    click("Form2", "Option1");
    click("Form2", "Option1");  // recall of the saved grid: the grid is unchanged
    click("Form2", "Command3");
    EXPECT_EQ(file("LotoDmY.dat").size(), 52u);
    EXPECT_TRUE(rt().form("Form2").visible());
    predict(Game::Mini);
    click("Form2", "Command3");
    EXPECT_EQ(file("LotoDmY.dat").size(), 104u);
}

TEST_F(Registration, AtTheLimitEveryPressSaysSoAndWritesNothing) {
    start_with(" 0", " 200");
    open(Game::Loto6);
    predict(Game::Loto6);
    for (int press = 1; press <= 2; ++press) {
        rt().user_mouse_move(rt().form("Form12"), 10, 10);
        EXPECT_EQ(message(Game::Loto6), "");
        click("Form12", "Command3");
        EXPECT_EQ(message(Game::Loto6), "規定量200です転送") << "press " << press;
    }
    EXPECT_FALSE(exists("LotoD6Y.dat"));
    EXPECT_EQ(state().setting(16), " 200");
    EXPECT_EQ(rt().find("Form26"), nullptr);
}

// A disk that refuses the record or the settings leaves every count, label and window as it was.
TEST_F(Registration, AFailedWriteLeavesEverythingAsItWas) {
    for (int failing : {1, 2}) {  // the record's write, then the settings file's
        SCOPED_TRACE(failing);
        start_with(" 0", " 0", " 5");
        open(Game::Loto7);
        predict(Game::Loto7);
        auto const label = control("Form21", "Label43").caption();
        rt().drive().set_faults({.fail_write_number = failing});
        click("Form21", "Command3");
        EXPECT_EQ(message(Game::Loto7), "保存できません");
        EXPECT_EQ(state().setting(17), " 5");
        EXPECT_EQ(control("Form21", "Label43").caption(), label);
        EXPECT_TRUE(rt().form("Form21").visible());
        EXPECT_EQ(rt().find("Form26"), nullptr);
        EXPECT_EQ(shell::parse_settings(file("LOTOPSW.dat")).entries[17], " 5");
        // The text was not taken as registered: the same grid goes in once the disk takes it.
        rt().drive().set_faults({});
        click("Form21", "Command3");
        EXPECT_EQ(state().setting(17), " 6");
        EXPECT_NE(rt().find("Form26"), nullptr);
        ASSERT_TRUE(t.drive.delete_file(testing_support::kInstall + "LotoD7Y.dat").ok());
    }
}

// Form26 pages through the records of the game that filled it, whatever GameMarker says later.
TEST_F(Registration, TheHistoryPagesThroughItsOwnGame) {
    start_with();
    open(Game::Loto7);
    std::vector<std::string> rows;
    for (int k = 1; k <= 3; ++k) {
        if (k > 1) click("Form24", "Command2");  // LOTO7 leaves Form26 open
        predict(Game::Loto7);
        rows.push_back(row(Game::Loto7, 2));
        click("Form21", "Command3");
    }
    state().game_marker = 11;
    auto& pager = control<ui::VScrollBar>("Form26", "VScroll1");
    char const* const labels[] = {"01", "02", "03"};
    for (int n = 3; n >= 1; --n) {
        rt().user_scroll(pager, n);
        EXPECT_EQ(control("Form26", "Label3").caption(), labels[n - 1]);
        EXPECT_EQ(control<ui::PictureBox>("Form26", "Picture1").lines()[2].text,
                  " Ｂ-" + spaced(rows[static_cast<std::size_t>(n - 1)]));
    }
    EXPECT_EQ(control("Form26", "Label10").caption(), "6");
    EXPECT_EQ(control("Form26", "Label11").caption(), "7");
}

// The count reaches the settings file with its record, so a session that ends without END
// does not make the next one write over the records.
TEST_F(Registration, ARestartWithoutEndKeepsTheCount) {
    start_with(" 0", " 4");
    open(Game::Loto6);
    predict(Game::Loto6);
    click("Form12", "Command3");
    std::string const fifth = file("LotoD6Y.dat").substr(4 * 62);
    restart();
    EXPECT_EQ(state().setting(16), " 5");
    open(Game::Loto6);
    EXPECT_EQ(control("Form12", "Label38").caption(), "05");
    predict(Game::Loto6);
    click("Form12", "Command3");
    EXPECT_EQ(file("LotoD6Y.dat").substr(4 * 62, 62), fifth);
    EXPECT_EQ(file("LotoD6Y.dat").size(), 6u * 62);
}

// Delete-all resets the count of the game GameMarker names on every press; the records stay
// and are written over from record 1.
TEST_F(Registration, DeleteAllResetsTheCountOnEveryPress) {
    start_with(" 3");
    state().slot_top[40] = 3;
    open(Game::Mini);
    predict(Game::Mini);
    click("Form2", "Command3");
    click("Form26", "Command3");
    EXPECT_EQ(state().setting(15), "0");
    EXPECT_EQ(state().slot_top[40], 0);
    EXPECT_EQ(rt().find("Form26"), nullptr);
    EXPECT_FALSE(window(Game::Mini).visible());
    click("Form5", "Command2");
    EXPECT_EQ(control("Form2", "Label37").caption(), "00");
    predict(Game::Mini);
    click("Form2", "Command3");  // record 1 again, over the old one
    EXPECT_EQ(state().setting(15), " 1");
    EXPECT_EQ(file("LotoDmY.dat").size(), 4u * 52);

    // The second delete-all before the next END deletes as the first did.
    click("Form26", "Command3");
    EXPECT_EQ(state().setting(15), "0");
    click("Form5", "Command2");
    predict(Game::Mini);
    click("Form2", "Command3");
    EXPECT_EQ(state().setting(15), " 1");
    EXPECT_EQ(control("Form26", "Label2").caption(), "01");
    EXPECT_EQ(file("LotoDmY.dat").size(), 4u * 52);
}

// Settings that start-up could not load: 登録 writes no record and says 保存できません.
TEST_F(Registration, WithSettingsNotLoadedNothingIsWritten) {
    start_with(" 0", " 0", " 4");
    std::string const records = std::string(4 * 72, '7');
    t.write(testing_support::kInstall + "LotoD7Y.dat", records);
    t.write(testing_support::kInstall + "LOTOPSW.dat", "\"\r\n\"Tester\"\r\n");
    restart();
    ASSERT_FALSE(state().settings_loaded);
    open(Game::Loto7);
    predict(Game::Loto7);
    click("Form21", "Command3");
    EXPECT_EQ(message(Game::Loto7), "保存できません");
    EXPECT_EQ(file("LotoD7Y.dat"), records);
    EXPECT_EQ(file("LOTOPSW.dat"), "\"\r\n\"Tester\"\r\n");
    EXPECT_EQ(rt().find("Form26"), nullptr);
}

struct TextCase {
    const char* name;
    std::string bytes;  // the record's text field
    std::string text;   // as the windows show it (50 characters, Mini)
};

class RecordText : public ::testing::TestWithParam<TextCase> {};

TEST_P(RecordText, IsPaddedAndDecoded) {
    auto const& c = GetParam();
    EXPECT_EQ(prediction::record_text(shell::profile(Game::Mini), c.bytes), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, RecordText,
    ::testing::Values(TextCase{"Digits", std::string(50, '7'), std::string(50, '7')},
                      TextCase{"ZeroFilledGap", std::string(50, '\0'), std::string(50, ' ')},
                      TextCase{"NulInside", std::string("01\0" "3", 4) + std::string(46, '9'), "01 3" + std::string(46, '9')},
                      // Two bytes make one character: the decoded text is filled up to 50 again.
                      TextCase{"DoubleByte", platform::utf8_to_cp932("0102？解") + std::string(42, ' '),
                               "0102？解" + std::string(44, ' ')}),
    [](auto const& info) { return std::string(info.param.name); });

TEST(RecordBytesField, IsCutAtAWholeCharacterAndFilledWithBlanks) {
    auto const& mini = shell::profile(Game::Mini);
    std::string const bytes = prediction::record_bytes(mini, 258, std::string(49, '1') + "解");
    ASSERT_EQ(bytes.size(), 52u);
    EXPECT_EQ(bytes.substr(0, 2), std::string("\x02\x01", 2));
    EXPECT_EQ(bytes.substr(2), std::string(49, '1') + " ");
    EXPECT_EQ(prediction::record_bytes(mini, 1, "0102").substr(2), "0102" + std::string(46, ' '));
}

}  // namespace
}  // namespace prediction_test
