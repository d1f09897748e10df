// A draw number of five digits, shown in a font made smaller so that it fits, stands at the
// height a four-digit number stands in the same control: the rows its letters take in the
// picture of the window are measured for both.

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "draws.hpp"
#include "fixture.hpp"
#include "qtview/application.hpp"
#include "qtview/snapshot.hpp"
#include "shell/start_window.hpp"

namespace {

using testing_support::PrintTo;  // a failing row prints its name
using shell::Game;

constexpr int kDraws = 10650;

struct HeightRow {
    Game game;
    int count_line;  // the settings line (from 1) that holds the game's count
};

HeightRow const kRows[] = {{Game::Mini, 5}, {Game::Loto6, 6}, {Game::Loto7, 7}};

// The first and last pixel rows of a control's area that hold ink of its text: pixels well
// away from its ground colour, inside its border.
struct Ink {
    int top = -1;
    int bottom = -1;
    double middle() const { return (top + bottom) / 2.0; }
};

Ink ink_of(QImage const& picture, ui::Control const& control) {
    constexpr int kInside = 3;  // the border and the frame of a box
    int const px = ui::kTwipsPerPixel;
    ui::Color const back = control.back_color();
    QColor const ground(static_cast<int>(back & 0xFF), static_cast<int>((back >> 8) & 0xFF),
                        static_cast<int>((back >> 16) & 0xFF));
    Ink ink;
    for (int y = control.top() / px + kInside; y < (control.top() + control.height()) / px - kInside; ++y)
        for (int x = control.left() / px + kInside; x < (control.left() + control.width()) / px - kInside; ++x) {
            QColor const c = picture.pixelColor(x, y);
            int const away = std::abs(c.red() - ground.red()) + std::abs(c.green() - ground.green()) +
                             std::abs(c.blue() - ground.blue());
            if (away < 200) continue;
            if (ink.top < 0) ink.top = y;
            ink.bottom = y;
        }
    return ink;
}

class FiveDigitHeight : public testing_support::Rows<testing_support::ProgramTest, HeightRow> {
protected:
    // Where the text of "Form.Control" stands in the window's picture as it is now.
    Ink ink(std::string const& target) {
        std::string const window = target.substr(0, target.find('.'));
        QImage const picture = qtview::render_form_image(form(window));
        return ink_of(picture, control(target));
    }
    std::unique_ptr<qtview::OwnedApplication> app = qtview::ensure_application();
};

TEST_P(FiveDigitHeight, StandsWhereFourDigitsStand) {
    HeightRow const& row = GetParam();
    shell::GameProfile const& game = shell::profile(row.game);
    std::vector<std::string> settings = testing_support::default_settings();
    settings[static_cast<std::size_t>(row.count_line - 1)] = " " + std::to_string(kDraws);
    t.install(settings);
    t.write(testing_support::kInstall + std::string(game.draw_file), testing_support::draw_file_bytes(game, kDraws));
    start();
    std::string const menu(game.menu_form), list(game.history_form), check(game.check_form);
    click("Form1." + std::string(shell::StartWindow::game_button(row.game)));

    // Five digits: the latest draw, the next one, and the latest handed to the ticket check.
    ASSERT_EQ(caption(menu + ".Label1"), "10650");
    Ink const label_five = ink(menu + ".Label1");
    Ink const box_five = ink(menu + ".Text1");
    click(menu + ".Command3");
    click(list + ".Command4");
    auto& lines = control<ui::ListBox>(list + ".List1");
    rt().user_select_line(lines, kDraws - 1);
    ASSERT_EQ(control<ui::TextBox>(check + ".Text1").text(), "10650");
    Ink const list_five = ink(list + ".Text1");
    Ink const check_five = ink(check + ".Text1");

    // Four digits in the same controls: draw 12 handed over, then corrected and stored as it is.
    rt().user_select_line(lines, 11);
    ASSERT_EQ(control<ui::TextBox>(check + ".Text1").text(), "0012");
    Ink const list_four = ink(list + ".Text1");
    Ink const check_four = ink(check + ".Text1");
    click(list + ".Command4");
    rt().user_select_line(lines, 11);
    rt().user_key(ui::Key::Enter);
    ASSERT_EQ(caption(menu + ".Label1"), "0012");
    Ink const label_four = ink(menu + ".Label1");
    rt().user_mouse_down(control(menu + ".Text1"), ui::MouseButton::Left);
    rt().user_type("9999");
    Ink const box_four = ink(menu + ".Text1");

    struct Pair {
        char const* what;
        Ink five, four;
    };
    for (Pair const& p : {Pair{"menu Label1", label_five, label_four}, Pair{"menu Text1", box_five, box_four},
                          Pair{"list Text1", list_five, list_four}, Pair{"check Text1", check_five, check_four}}) {
        ASSERT_GE(p.five.top, 0) << p.what;
        ASSERT_GE(p.four.top, 0) << p.what;
        EXPECT_NEAR(p.five.middle(), p.four.middle(), 1.0)
            << p.what << ": five digits in rows " << p.five.top << "-" << p.five.bottom << ", four in rows "
            << p.four.top << "-" << p.four.bottom;
    }
}

INSTANTIATE_TEST_SUITE_P(Games, FiveDigitHeight, ::testing::ValuesIn(kRows), testing_support::RowName());

}  // namespace
