// The layout's text check, with a measure whose every character is 100 twips wide on a line
// 200 twips tall whose last 30 twips are blank, and whose controls keep 60 twips each side
// and 15 above and below for frames.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "test_window.hpp"
#include "ui/text_fit.hpp"

namespace {

using ui_test::TestWindow;

class FakeMeasure final : public ui::TextMeasure {
public:
    static constexpr int kChar = 100, kLine = 200, kBlankBelow = 30;

    ui::TextSize text_size(ui::Font const&, std::string_view text, int wrap_width) const override {
        int widest = 0, lines = 0;
        std::size_t start = 0;
        // Looping while start equals the size gives empty text one line and counts a final empty
        // line after a trailing '\n'.
        while (start <= text.size()) {
            std::size_t end = text.find('\n', start);
            if (end == std::string_view::npos) end = text.size();
            int const width = characters(text.substr(start, end - start)) * kChar;
            // Breaks between any two characters, as between Japanese ones.
            int const per_line = wrap_width > 0 ? std::max(1, wrap_width / kChar) * kChar : width;
            // An empty line with no wrap makes both sides zero, so it counts once and nothing is
            // divided by zero.
            lines += width > per_line ? (width + per_line - 1) / per_line : 1;
            widest = std::max(widest, std::min(width, std::max(per_line, kChar)));
            start = end + 1;
        }
        return {widest, lines * kLine, 0, kBlankBelow};
    }

    // Room is the geometry less 120 twips across and 30 down, so Label1 at 1200 x 255 gets 1080 x
    // 225. A list box is checked one line at a time, so its room is one line tall.
    ui::TextSize text_room(ui::Control const& control) const override {
        ui::Rect const r = control.geometry();
        if (control.kind() == ui::Kind::ListBox) return {r.width - 120, kLine};
        return {r.width - 120, r.height - 30};
    }

private:
    // Counts UTF-8 characters by skipping continuation bytes, whose top bits are 10. A three-byte
    // character such as 入 counts once.
    static int characters(std::string_view utf8) {
        int n = 0;
        for (unsigned char c : utf8) n += (c & 0xC0) != 0x80;
        return n;
    }
};

struct Cut {
    std::string control, text;
    bool operator==(Cut const&) const = default;
};

// GoogleTest finds this through argument-dependent lookup and uses it to print a Cut in failure
// messages.
void PrintTo(Cut const& cut, std::ostream* out) { *out << cut.control << " \"" << cut.text << "\""; }

struct Case {
    char const* name;
    std::function<void(TestWindow&)> arrange;
    std::vector<Cut> cuts;
};

class TextFitTest : public ui_test::UiTest {
protected:
    // Form1 is closed and shown again, so each case starts from a newly built window. Only the
    // control and text of each cut are kept.
    std::vector<Cut> cuts_after(std::function<void(TestWindow&)> const& arrange) {
        runtime.close("Form1");
        TestWindow& w = shown("Form1");
        arrange(w);
        std::vector<Cut> found;
        for (auto const& cut : ui::find_text_cuts(w, measure)) found.push_back({cut.control, cut.text});
        return found;
    }

    FakeMeasure measure;
};

// Label1 is 1200 x 255 twips (10 characters, one line); Text1 1200 wide; Command1 and Option1
// 900 (7 characters); Frame1 2400; List1 1200; Picture1 2400.
TEST_F(TextFitTest, NamesEachControlWhoseTextDoesNotShowWhole) {
    std::string const blanks(12, ' ');
    Case const cases[] = {
        {"nothing written", [](TestWindow&) {}, {}},
        {"a label that fits", [](TestWindow& w) { w.Label1.set_caption("入力エラーです？"); }, {}},
        {"leading blanks wrap a label's text below its one line",
         [&](TestWindow& w) { w.Label1.set_caption(blanks + "入力エラー"); },
         {{"Form1.Label1", blanks + "入力エラー"}}},
        {"a box may cut into the blank under the letters",
         [](TestWindow& w) {
             w.Label1.set_caption("入力エラー");
             // Room drops to 180. The text is 200 tall, but its last 30 twips are blank, so 170
             // must fit, and it does.
             w.Label1.set_height(210);
         },
         {}},
        {"trailing blanks show nothing", [&](TestWindow& w) { w.Label1.set_caption("入力エラー" + blanks); }, {}},
        {"a label two lines tall holds two lines",
         [&](TestWindow& w) {
             w.Label1.set_caption(blanks + "入力エラー");
             // Room is 450. Two lines are 400 tall, or 370 without the blank below.
             w.Label1.set_height(480);
         },
         {}},
        {"a text box's text is never wrapped",
         [](TestWindow& w) {
             // Room is 1080: ten characters (1000) fit, eleven (1100) do not.
             w.Text1.set_text("0123456789");
             w.Text2.set_text("01234567890");
         },
         {{"Form1.Text2", "01234567890"}}},
        {"a box too short for one line",
         [](TestWindow& w) {
             w.Text1.set_text("03");
             w.Text1.set_height(200);
         },
         {{"Form1.Text1", "03"}}},
        {"a face word stays on one line; a caption wraps",
         [](TestWindow& w) {
             // Command1's room is 780 wide, and its 800-wide face word stays on one line, so it is
             // cut. Command2's caption wraps into lines of 700, which are 370 tall without the
             // blank and fit inside 450.
             w.Command1.set_face({"12345678"});
             w.Command2.set_caption("12345678");
             w.Command2.set_height(480);
         },
         {{"Form1.Command1", "12345678"}}},
        {"option and frame captions stay on one line",
         [](TestWindow& w) {
             // Option1's eight characters (800) pass its 780 of room, while Option2's seven do
             // not. Frame1's 23 characters (2300) pass its 2280.
             w.Option1.set_caption("12345678");
             w.Option2.set_caption("1234567");
             w.Frame1.set_caption(std::string(23, 'x'));
         },
         {{"Form1.Frame1", std::string(23, 'x')}, {"Form1.Option1", "12345678"}}},
        {"a frame without a border shows no caption",
         [](TestWindow& w) {
             w.Frame1.set_caption(std::string(23, 'x'));
             w.Frame1.set_border(false);
         },
         {}},
        {"each list line that is too wide",
         [](TestWindow& w) {
             // Only the eleven-character line, 1100 wide, is wider than 1080.
             for (char const* line : {"0001  03", "0002  03 11", "0003  05"}) w.List1.add_item(line);
         },
         {{"Form1.List1", "0002  03 11"}}},
        {"a printed line from where it starts",
         [](TestWindow& w) {
             w.Picture1.print("123456789");
             w.Picture1.set_current_x(1500);
             w.Picture1.print("123456789");
         },
         {{"Form1.Picture1", "123456789"}}},
        {"hidden controls and the controls of a hidden frame show nothing",
         [](TestWindow& w) {
             w.Label1.set_caption(std::string(30, 'x'));
             w.Label1.set_visible(false);
             w.Option3.set_caption(std::string(30, 'x'));
             w.Frame1.set_visible(false);
         },
         {}},
    };
    for (Case const& c : cases) EXPECT_EQ(cuts_after(c.arrange), c.cuts) << c.name;
}

TEST_F(TextFitTest, SaysWhatIsCut) {
    TestWindow& w = shown("Form1");
    w.Label1.set_caption(std::string(12, ' ') + "入力エラー");
    w.Text1.set_text("01234567890");
    auto const cuts = ui::find_text_cuts(w, measure);
    ASSERT_EQ(cuts.size(), 2u);
    EXPECT_EQ(cuts[0].what, "runs 20 twips past the right edge (1100 x 200 in 1080 x 270)");
    EXPECT_EQ(cuts[1].what, "wraps to 2 lines, 145 twips below the bottom edge (1000 x 400 in 1080 x 225)");
}

}  // namespace
