/*
 * Drives the help window Form20, reached through HELP on the start window and the short
 * explanation, and checks what each of its page buttons shows. SetUp leaves Form20 open on its top
 * page. The helpers read the page title label, the text picture box, and which of Picture3 to
 * Picture10 are visible. The tests check, for each page, the title, pictures, text position, line
 * count, first line and colours, and that each press beeps once. They also check that Command1
 * moves the window to the place stored in slot 17 and that Command10 closes it.
 */
#include <gtest/gtest.h>

#include "fixture.hpp"
#include "shell/help_window.hpp"

using namespace testing_support;

namespace {

// The program started, HELP pressed on the start window and then the short explanation's
// button to the help window.
class HelpWindow : public ProgramTest {
protected:
    void SetUp() override {
        t.install();
        start();
        press_help();
        click("Form17.Command1");
    }
    ui::Form& help() { return form("Form20"); }
    ui::PictureBox& text() { return control<ui::PictureBox>("Form20.Picture2"); }
    void press(char const* button) { click(std::string("Form20.") + button); }
    // Joins the names of the visible pictures in index order, separated by single blanks, so a
    // page compares as one string such as "Picture3 Picture5" and an empty string means none is
    // shown.
    std::string shown_pictures() {
        std::string out;
        for (int n = 3; n <= 10; ++n) {
            std::string name = "Picture" + std::to_string(n);
            if (help().control<ui::PictureBox>(name).visible()) out += (out.empty() ? "" : " ") + name;
        }
        return out;
    }
};

}  // namespace

TEST_F(HelpWindow, EachButtonShowsOnlyItsOwnPage) {
    struct Case {
        char const* button;
        char const* title;
        char const* pictures;  // the pictures 3..10 left visible, after the pages before it
        // The top of the text picture box on that page; its left is 240 on every page.
        int text_top;
        std::size_t lines;
        char const* first_line;
    };
    // In an order that visits a page hiding Picture3 before the top and menu pages again.
    Case const cases[] = {
        {"Command2", "メニュ-画面", "Picture3 Picture5", 3050, 7, "メニュ-画面です各フオムの選択"},
        {"Command3", "検　索", "Picture6", 4500, 6, "検索番号を２枠入力（例：02 11）"},
        {"Command4", "番号予想", "Picture7", 5100, 6, "番号予想画面です"},
        {"Command5", "当選番号", "Picture8", 5100, 4, "第一回からの当選番号表示です"},
        {"Command6", "統　計", "Picture9", 5200, 4, "統計表示で左番号が出現番号です"},
        {"Command7", "出現数", "Picture10", 5200, 3, "番号＝番号で何回出現か"},
        {"Command1", "LOTOトップ画面", "Picture4", 3000, 8, "登録者名＆登録日"},
        {"Command2", "メニュ-画面", "Picture5", 3050, 7, "メニュ-画面です各フオムの選択"},
    };
    for (auto const& c : cases) {
        // Read before each press, so only the beep from this button is counted.
        int const beeps = rt().beeps();
        press(c.button);
        EXPECT_EQ(rt().beeps(), beeps + 1) << c.button;
        EXPECT_EQ(help().control<ui::Label>("Label2").caption(), c.title) << c.button;
        EXPECT_EQ(shown_pictures(), c.pictures) << c.button;
        EXPECT_TRUE(text().visible());
        EXPECT_EQ(text().geometry().top, c.text_top) << c.button;
        EXPECT_EQ(text().geometry().left, 240) << c.button;
        ASSERT_EQ(text().lines().size(), c.lines) << c.button;
        EXPECT_EQ(text().lines().front().text, c.first_line) << c.button;
        EXPECT_EQ(text().lines().front().y, 0) << c.button;
    }
}

TEST_F(HelpWindow, TopPageEndsInRedAndStartsLowerFromTheShortExplanation) {
    auto colours = [&] {
        std::vector<ui::Color> out;
        for (auto const& line : text().lines()) out.push_back(line.color);
        return out;
    };
    // Seven lines share one colour and the eighth, the closing warning, has another; the same list
    // must hold again after Command1 redraws the page.
    std::vector<ui::Color> expected(8, 0x00FF0000);
    expected.back() = 0x000000FF;

    EXPECT_EQ(help().control<ui::Label>("Label2").caption(), "LOTOトップ画面");
    EXPECT_EQ(shown_pictures(), "Picture3 Picture4");
    EXPECT_EQ(text().geometry().top, 3100);
    EXPECT_EQ(colours(), expected);
    EXPECT_EQ(text().lines().back().text, "宝くじ買い過ぎに注意しましょう");
    EXPECT_EQ(text().fore_color(), 0x00FF0000u);
    EXPECT_EQ(rt().focused(), &help().control<ui::CommandButton>("Command2"));

    // Opened from the short explanation, the text sits at 3100; Command1 redraws the same page at
    // 3000.
    press("Command1");
    EXPECT_EQ(text().geometry().top, 3000);
    EXPECT_EQ(colours(), expected);
}

TEST_F(HelpWindow, TopPageButtonReturnsToTheRememberedPlaceAndEndCloses) {
    // Moving the window first shows that Command1 takes the position from slot 17 instead of
    // leaving the window where the user put it.
    rt().user_move(help(), 900, 700);
    program().state().slot_top[17] = 120;
    program().state().slot_left[17] = 3000;
    press("Command1");
    EXPECT_EQ(help().top(), 120);
    EXPECT_EQ(help().left(), 3000);
    press("Command10");
    EXPECT_EQ(rt().find("Form20"), nullptr);
}
