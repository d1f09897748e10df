// What the prediction windows show, letter for letter: the banner of a run and the printed
// rows of a registered record, for each game.

#include <string>
#include <vector>

#include "prediction_fixture.hpp"

namespace prediction_test {
namespace {

using testing_support::PrintTo;  // a failing row prints its name
using shell::Game;

constexpr ui::Color kRedText = 0x000000FF;

// Row 3 while the animation runs: the captions of its cells, and 'R' for a cell in red text.
struct BannerRow {
    char const* name;
    Game game;
    std::vector<std::string> captions;
    std::string red;
};

BannerRow const kBanners[] = {
    {"Mini_cells_1_to_5", Game::Mini, {"？", "解", "折", "中", "？"}, "RRRRR"},
    {"LOTO6_cells_1_to_5_cell_6_untouched", Game::Loto6, {"？", "解", "折", "中", "？", ""}, "RRRRR."},
    {"LOTO7_cells_2_to_6_cell_7_red_and_empty", Game::Loto7, {"", "？", "解", "折", "中", "？", ""}, ".RRRRRR"},
};

class Banner : public testing_support::Rows<PredictionTest, BannerRow> {};

TEST_P(Banner, StandsInRowThreeWhileTheRunAnimates) {
    auto const& c = GetParam();
    start_with();
    open(c.game);
    click(game(c.game).prediction_form, "Command1");
    std::vector<std::string> captions;
    std::string red;
    for (int cell = 1; cell <= static_cast<int>(c.captions.size()); ++cell) {
        captions.push_back(window(c.game).cell(3, cell).caption());
        red += window(c.game).cell(3, cell).fore_color() == kRedText ? 'R' : '.';
    }
    EXPECT_EQ(captions, c.captions);
    EXPECT_EQ(red, c.red);
}

INSTANTIATE_TEST_SUITE_P(Games, Banner, ::testing::ValuesIn(kBanners), testing_support::RowName());

// Record 1 as the prediction file holds it (five rows A to E), and the nine lines the history
// window prints for it, under the headings of its sixth and seventh columns.
struct PrintedRow {
    char const* name;
    Game game;
    std::vector<std::string> record_rows;
    std::vector<std::string> lines;
    std::string heading6, heading7;
};

PrintedRow const kPrinted[] = {
    {"Mini_two_columns_of_stars", Game::Mini,
     {"0307152228", "0102030405", "1112131415", "2122232425", "2728293031"},
     {" Ａ-03  07  15  22  28  **  **", " ", " Ｂ-01  02  03  04  05  **  **", " ", " Ｃ-11  12  13  14  15  **  **", " ",
      " Ｄ-21  22  23  24  25  **  **", " ", " Ｅ-27  28  29  30  31  **  **"},
     "**", "**"},
    {"LOTO6_one_column_of_stars", Game::Loto6,
     {"010203040506", "070809101112", "131415161718", "192021222324", "383940414243"},
     {" Ａ-01  02  03  04  05  06  **", " ", " Ｂ-07  08  09  10  11  12  **", " ", " Ｃ-13  14  15  16  17  18  **", " ",
      " Ｄ-19  20  21  22  23  24  **", " ", " Ｅ-38  39  40  41  42  43  **"},
     "6", "**"},
    {"LOTO7_seven_numbers", Game::Loto7,
     {"01020304050607", "08091011121314", "15161718192021", "22232425262728", "31323334353637"},
     {" Ａ-01  02  03  04  05  06  07", " ", " Ｂ-08  09  10  11  12  13  14", " ", " Ｃ-15  16  17  18  19  20  21", " ",
      " Ｄ-22  23  24  25  26  27  28", " ", " Ｅ-31  32  33  34  35  36  37"},
     "6", "7"},
};

class PrintedRecord : public testing_support::Rows<PredictionTest, PrintedRow> {};

TEST_P(PrintedRecord, ShowsTheGamesNumbersAndStarsForTheColumnsItLacks) {
    auto const& c = GetParam();
    // One record registered before.
    start_with(c.game == Game::Mini ? " 1" : " 0", c.game == Game::Loto6 ? " 1" : " 0", c.game == Game::Loto7 ? " 1" : " 0");
    std::string text;
    for (auto const& row : c.record_rows) text += row;
    t.write(testing_support::kInstall + std::string(game(c.game).prediction_file), std::string("\x01\x00", 2) + text);
    open(c.game);
    predict(c.game);
    click(game(c.game).prediction_form, "Command3");  // record 2
    rt().user_scroll(control<ui::VScrollBar>("Form26", "VScroll1"), 1);

    EXPECT_EQ(control("Form26", "Label3").caption(), "01");
    std::vector<std::string> lines;
    for (auto const& line : control<ui::PictureBox>("Form26", "Picture1").lines()) lines.push_back(line.text);
    EXPECT_EQ(lines, c.lines);
    EXPECT_EQ(control("Form26", "Label10").caption(), c.heading6);
    EXPECT_EQ(control("Form26", "Label11").caption(), c.heading7);
}

INSTANTIATE_TEST_SUITE_P(Games, PrintedRecord, ::testing::ValuesIn(kPrinted), testing_support::RowName());

}  // namespace
}  // namespace prediction_test
