// The view's text measure: the cuts a player saw, found with the fonts and widgets the view
// really draws with, and gone where the box gives way or the blanks do.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/drive.hpp"
#include "qtview/application.hpp"
#include "qtview/text_measure.hpp"
#include "scratch_folder.hpp"
#include "ui/runtime.hpp"

namespace {

// The message line, a search slot and the search heading as each was drawn cut, and beside
// each the same text in the box (or with the blanks) that shows it whole.
class CutWindow final : public ui::Form {
public:
    explicit CutWindow(ui::Runtime& runtime) : Form(runtime, "Form1") {
        set_client_size(9000, 3000);
        for (ui::Label* message : {&Message36, &Message29}) message->set_font({"ＭＳ ゴシック", 9, false});
        Message36.set_caption(std::string(36, ' ') + "入力エラーです？");
        Message29.set_caption(std::string(29, ' ') + "入力エラーです？");
        for (ui::TextBox* slot : {&SlotNarrow, &SlotWide}) {
            slot->set_font({"ＭＳ Ｐゴシック", 9, false});
            slot->set_text("03");
        }
        for (ui::Label* heading : {&HeadingSmall, &HeadingLarger}) {
            heading->set_font({"ＭＳ 明朝", 9.75, true});
            heading->set_caption("抽選番号");
        }
    }

    ui::Label& Message36 = add<ui::Label>("Message36", {120, 120, 4095, 255});
    ui::Label& Message29 = add<ui::Label>("Message29", {4320, 120, 4095, 255});
    ui::TextBox& SlotNarrow = add<ui::TextBox>("SlotNarrow", {120, 600, 255, 240});
    ui::TextBox& SlotWide = add<ui::TextBox>("SlotWide", {600, 600, 330, 240});
    ui::Label& HeadingSmall = add<ui::Label>("HeadingSmall", {120, 1200, 375, 375});
    ui::Label& HeadingLarger = add<ui::Label>("HeadingLarger", {720, 1200, 420, 420});
};

class ViewTextMeasureTest : public ::testing::Test {
protected:
    ViewTextMeasureTest() {
        runtime.register_form("Form1", [](ui::Runtime& rt) { return std::make_unique<CutWindow>(rt); });
    }
    CutWindow& window() { return runtime.form_as<CutWindow>("Form1"); }

    std::unique_ptr<qtview::OwnedApplication> app = qtview::ensure_application();
    testing_support::ScratchFolder folder{"measure"};
    platform::Drive drive{folder.path};
    ui::Runtime runtime{drive, platform::DateTime{2024, 6, 14, 19, 5, 33}};
    qtview::ViewTextMeasure measure;
};

TEST_F(ViewTextMeasureTest, FindsTheCutsAPlayerSawAndNoneInTheBoxesThatGiveWay) {
    std::vector<std::string> cut;
    for (auto const& c : ui::find_text_cuts(window(), measure)) cut.push_back(c.control);
    EXPECT_EQ(cut, (std::vector<std::string>{"Form1.Message36", "Form1.SlotNarrow", "Form1.HeadingSmall"}));
}

TEST_F(ViewTextMeasureTest, ABorderedLabelKeepsOnlyItsLineForFrame) {
    ui::Label& cell = window().HeadingLarger;
    cell.set_border(true);
    // 420 twips are 28 pixels; a one-pixel line on each side leaves 26.
    ui::TextSize const room = measure.text_room(cell);
    EXPECT_EQ(room.width, 390);
    EXPECT_EQ(room.height, 390);
}

}  // namespace
