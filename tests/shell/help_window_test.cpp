#include <gtest/gtest.h>

#include "fixture.hpp"
#include "shell/help_window.hpp"

using namespace testing_support;

namespace {

struct HelpOpen {
    app::Program program;
    ui::Runtime& rt;

    explicit HelpOpen(TestDrive& t) : program(t.options()), rt(program.runtime()) {
        program.start();
        rt.user_click(rt.form("Form1").control<ui::CommandButton>("Command4"));
        rt.user_click(rt.form("Form17").control<ui::CommandButton>("Command1"));
    }
    ui::Form& help() { return rt.form("Form20"); }
    ui::PictureBox& text() { return help().control<ui::PictureBox>("Picture2"); }
    void press(char const* button) { rt.user_click(help().control<ui::CommandButton>(button)); }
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

TEST(HelpWindow, EachButtonShowsOnlyItsOwnPage) {
    TestDrive t("help-pages");
    t.install();
    HelpOpen h(t);
    struct Case {
        char const* button;
        char const* title;
        char const* pictures;  // the pictures 3..10 left visible, after the pages before it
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
        int const beeps = h.rt.beeps();
        h.press(c.button);
        EXPECT_EQ(h.rt.beeps(), beeps + 1) << c.button;
        EXPECT_EQ(h.help().control<ui::Label>("Label2").caption(), c.title) << c.button;
        EXPECT_EQ(h.shown_pictures(), c.pictures) << c.button;
        EXPECT_TRUE(h.text().visible());
        EXPECT_EQ(h.text().geometry().top, c.text_top) << c.button;
        EXPECT_EQ(h.text().geometry().left, 240) << c.button;
        ASSERT_EQ(h.text().lines().size(), c.lines) << c.button;
        EXPECT_EQ(h.text().lines().front().text, c.first_line) << c.button;
        EXPECT_EQ(h.text().lines().front().y, 0) << c.button;
    }
}

TEST(HelpWindow, TopPageEndsInRedAndStartsLowerFromTheShortExplanation) {
    TestDrive t("help-top");
    t.install();
    HelpOpen h(t);
    auto colours = [&] {
        std::vector<ui::Color> out;
        for (auto const& line : h.text().lines()) out.push_back(line.color);
        return out;
    };
    std::vector<ui::Color> expected(8, 0x00FF0000);
    expected.back() = 0x000000FF;

    EXPECT_EQ(h.help().control<ui::Label>("Label2").caption(), "LOTOトップ画面");
    EXPECT_EQ(h.shown_pictures(), "Picture3 Picture4");
    EXPECT_EQ(h.text().geometry().top, shell::HelpWindow::kTopTextFromExplanation);
    EXPECT_EQ(colours(), expected);
    EXPECT_EQ(h.text().lines().back().text, "宝くじ買い過ぎに注意しましょう");
    EXPECT_EQ(h.text().fore_color(), 0x00FF0000u);
    EXPECT_EQ(h.rt.focused(), &h.help().control<ui::CommandButton>("Command2"));

    h.press("Command1");
    EXPECT_EQ(h.text().geometry().top, 3000);
    EXPECT_EQ(colours(), expected);
}

TEST(HelpWindow, TopPageButtonReturnsToTheRememberedPlaceAndEndCloses) {
    TestDrive t("help-place");
    t.install();
    HelpOpen h(t);
    h.rt.user_move(h.help(), 900, 700);
    h.program.state().slot_top[17] = 120;
    h.program.state().slot_left[17] = 3000;
    h.press("Command1");
    EXPECT_EQ(h.help().top(), 120);
    EXPECT_EQ(h.help().left(), 3000);
    h.press("Command10");
    EXPECT_EQ(h.rt.find("Form20"), nullptr);
}
