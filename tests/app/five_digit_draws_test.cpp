// Draws numbered 10000 and on, in every window that shows a draw number: the windows are
// checked as the scenario runner's `layout` checks them, on a history of 10,005 draws made here
// (a fixture folder of that size would be a large file in the repository).

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/program.hpp"
#include "app/scenario.hpp"
#include "draws.hpp"
#include "fixture.hpp"
#include "shell/program_state.hpp"

using namespace testing_support;

namespace {

using shell::Game;

constexpr int kDraws = 10005;

// What a game's run needs besides its window names, written out.
struct GameRun {
    Game game;
    std::string_view game_button;  // on the start window
    std::string_view name;
    int count_line;                // the settings line (from 1) that holds the game's count
    std::string_view draw_font;    // the menu's Label1 as designed
    std::string_view status;       // the menu's message line
    int status_blanks;             // before a message of the store
    std::string_view draw;         // the digits of a draw that the menu's boxes accept
};

constexpr GameRun kRuns[] = {
    {Game::Mini, "Command1", "Mini", 5, "ＭＳ Ｐゴシック", "Label16", 5, "041017232912"},
    {Game::Loto6, "Command2", "LOTO6", 6, "ＭＳ ゴシック", "Label18", 29, "03111725304108"},
    {Game::Loto7, "Command5", "LOTO7", 7, "ＭＳ ゴシック", "Label22", 10, "020713192631350422"},
};

void PrintTo(GameRun const& r, std::ostream* os) { *os << r.name; }

class FiveDigitDrawTest : public ::testing::TestWithParam<GameRun> {
protected:
    // Runs the script on the drive through the runner's own interpreter.
    int run(std::string const& script) {
        app::Program program(drive.options());
        app::Scenario scenario(program.runtime(),
                               {[&program] { program.start(); },
                                [&program](std::string_view name) { return shell::query_state(program.state(), name); },
                                {}},
                               {}, out, err);
        std::istringstream in(script);
        return scenario.run(in);
    }

    TestDrive drive{"five_digits"};
    std::ostringstream out, err;
};

INSTANTIATE_TEST_SUITE_P(Games, FiveDigitDrawTest, ::testing::ValuesIn(kRuns),
                         [](auto const& info) { return std::string(info.param.name); });

// Every window that shows a draw number shows draws 10004 to 10006 whole, and the search its
// count of more than 999 hits; a draw of four digits afterwards shows in the box's own font again.
TEST_P(FiveDigitDrawTest, EveryDrawNumberShowsWhole) {
    GameRun const& r = GetParam();
    shell::GameProfile const& game = shell::profile(r.game);
    std::vector<std::string> settings = default_settings();
    settings[static_cast<std::size_t>(r.count_line - 1)] = " " + std::to_string(kDraws);
    drive.install(settings);
    std::string const draws = draw_file_bytes(game, kDraws);
    drive.write(kInstall + std::string(game.draw_file), draws);
    // The first number of the latest draw: a search for it lists draw 10005.
    std::string const latest_first =
        draws.substr(static_cast<std::size_t>(kDraws - 1) * static_cast<std::size_t>(game.record_length) + 2, 2);

    std::string const menu(game.menu_form), list(game.history_form), check(game.check_form);
    std::string const search(game.search_form), appearance(game.appearance_form);
    std::string const statistics(game.statistics_form), prediction(game.prediction_form);
    std::string const script =
        "start\n"
        "click Form1." + std::string(r.game_button) + "\n"
        "expect " + menu + ".Label1.Caption 10005\n"
        "expect " + menu + ".Text1.Text 10006\n"
        "layout " + menu + "\n"
        "click " + menu + ".Command3\n"
        "layout " + list + "\n"
        // A correction of draw 10004, then of draw 12.
        "select " + list + ".List1 10003\n"
        "expect " + menu + ".Text1.Text 10004\n"
        "expect " + list + ".Text1.Text 10004\n"
        "layout " + menu + "\n"
        "layout " + list + "\n"
        "select " + list + ".List1 11\n"
        "expect " + menu + ".Text1.Text 0012\n"
        "expect " + menu + ".Text1.FontSize 14.25\n"
        "expect " + list + ".Text1.Text 0012\n"
        "layout " + menu + "\n"
        // Stored again as it is: the last-draw label shows draw 12 in its own font.
        "key Enter\n"
        "expect " + menu + ".Label1.Caption 0012\n"
        "expect " + menu + ".Label1.FontSize 14.25\n"
        "expect " + menu + ".Label1.FontName \"" + std::string(r.draw_font) + "\"\n"
        // The ticket check takes draw 10004, then draw 12.
        "click " + list + ".Command4\n"
        "select " + list + ".List1 10003\n"
        "expect " + check + ".Text1.Text 10004\n"
        "layout " + check + "\n"
        "select " + list + ".List1 11\n"
        "expect " + check + ".Text1.Text 0012\n"
        "expect " + check + ".Text1.FontSize 14.25\n"
        // Searches over every draw: for the first number 01, which more than 1000 draws hold,
        // and for the latest draw's first number.
        "click " + menu + ".Command1\n"
        "click " + search + ".Text1\n"
        "type 01\n"
        "key Enter\n"
        "click " + search + ".Command1\n"
        "layout " + search + "\n"
        "click " + search + ".Text1\n"
        "type " + latest_first + "\n"
        "key Enter\n"
        "click " + search + ".Command1\n"
        "layout " + search + "\n"
        "click " + menu + ".Command5\n"
        "layout " + appearance + "\n"
        "click " + menu + ".Command4\n"
        "layout " + statistics + "\n"
        "click " + menu + ".Command2\n"
        "layout " + prediction + "\n"
        // A draw under a number that is no stored draw and not the next names the next one.
        "click " + menu + ".Text1\n"
        "type 0\n"
        "focus " + menu + ".Text2\n"
        "type " + std::string(r.draw) + "\n"
        "key Enter\n"
        "expect " + menu + "." + std::string(r.status) + ".Caption \"" +
        std::string(static_cast<std::size_t>(r.status_blanks), ' ') + "次は10006回です\"\n"
        "layout " + menu + "\n";
    EXPECT_EQ(run(script), app::Scenario::kPassed) << err.str();
}

}  // namespace
