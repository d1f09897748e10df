// Windows by name: creation on reference, close, order, geometry, END.

#include "test_window.hpp"

namespace ui_test {
namespace {

TEST_F(UiTest, ReferenceCreatesTheWindowHiddenAndLoadsItOnce) {
    LogObserver observer(m_log);
    runtime.set_observer(&observer);

    EXPECT_EQ(runtime.find("Form9"), nullptr);
    EXPECT_EQ(take_log(), "");

    EXPECT_FALSE(runtime.is_shown("Form9"));
    ASSERT_NE(runtime.find("Form9"), nullptr);
    // The view hears of the window before its load step, so it mirrors what the step changes.
    EXPECT_EQ(take_log(), "created Form9 Form9.Load");

    ui::Form& again = runtime.form("Form9");
    EXPECT_EQ(&again, runtime.find("Form9"));
    EXPECT_FALSE(again.visible());
    EXPECT_EQ(take_log(), "");
    EXPECT_THROW(runtime.form("Form99"), std::invalid_argument);
}

TEST_F(UiTest, CloseDestroysTheWindowWithItsStateAndFocus) {
    TestWindow& w = shown("Form9");
    w.Text1.set_text("kept?");
    w.Text1.set_focus();
    take_log();
    LogObserver observer(m_log);
    runtime.set_observer(&observer);

    runtime.close("Form9");
    EXPECT_EQ(runtime.find("Form9"), nullptr);
    EXPECT_EQ(runtime.focused(), nullptr);
    EXPECT_EQ(take_log(), "focus destroyed Form9");

    runtime.close("Form9");  // a missing window: nothing happens
    runtime.close("Form17");
    EXPECT_EQ(take_log(), "");

    // A new reference makes a new window from its design, loaded again.
    EXPECT_EQ(window("Form9").Text1.text(), "");
    EXPECT_EQ(take_log(), "created Form9 Form9.Load");
}

TEST_F(UiTest, HandlerMayCloseItsOwnWindowAndOpenItAgain) {
    TestWindow& old = shown("Form9");
    take_log();
    LogObserver observer(m_log);
    runtime.set_observer(&observer);
    old.Command1.on_click = [&] {
        runtime.close("Form9");
        // The closed window's code goes on; what it writes reaches no one.
        old.Label1.set_caption("after close");
        TestWindow& fresh = window("Form9");
        fresh.Text1.set_text("new");
        fresh.show();
        old.note("done");
    };

    runtime.user_click(old.Command1);

    TestWindow* now = dynamic_cast<TestWindow*>(runtime.find("Form9"));
    ASSERT_NE(now, nullptr);
    EXPECT_EQ(now->Text1.text(), "new");
    EXPECT_TRUE(now->visible());
    EXPECT_EQ(take_log(),
              "focus Form9.Command1.MouseDown(1,0,0) focus destroyed Form9 "
              "created Form9 Form9.Load changed Form9.Text1.Text Form9.Text1.Change changed Form9.Visible "
              "focus Form9.done");
}

TEST_F(UiTest, WindowsListInWindowNumberOrder) {
    for (char const* name : {"frmBrowser", "Form26", "Form9", "Form1", "Form17"}) shown(name);
    std::string names;
    for (ui::Form* f : runtime.forms()) names += f->name() + " ";
    EXPECT_EQ(names, "Form1 Form9 Form17 Form26 frmBrowser ");
}

TEST_F(UiTest, WindowSizeIsOuterAndResizeFollowsTheClientSize) {
    TestWindow& w = window("Form9");
    w.set_client_size(4000, 3000);
    take_log();

    EXPECT_EQ(w.width(), 4000 + 2 * 60);
    EXPECT_EQ(w.height(), 3000 + 330 + 2 * 60);

    w.set_width(5120);
    EXPECT_EQ(w.client_width(), 5000);
    EXPECT_EQ(take_log(), "Form9.Resize");
    w.set_width(5120);
    EXPECT_EQ(take_log(), "");

    // A window of fixed size takes no resize by the user; a sizable one does.
    runtime.user_resize(w, 5000, 2000);
    EXPECT_EQ(w.client_height(), 3000);
    EXPECT_EQ(take_log(), "");
    w.set_border_style(ui::FormBorder::Sizable);
    runtime.user_resize(w, 5000, 2000);
    EXPECT_EQ(w.property("Height"), std::to_string(2000 + 450));
    EXPECT_EQ(w.property("ScaleHeight"), "2000");
    EXPECT_EQ(take_log(), "Form9.Resize");

    // The tool-window frame is thin: one pixel each side and a small title bar.
    w.set_border_style(ui::FormBorder::FixedToolWindow);
    EXPECT_EQ(w.width(), 5000 + 2 * 15);
    EXPECT_EQ(w.height(), 2000 + 120 + 2 * 15);
    EXPECT_EQ(w.property("BorderStyle"), "4");
    // A window without a title bar keeps the fixed border on every side.
    w.set_border_style(ui::FormBorder::FixedNoTitle);
    EXPECT_EQ(w.width(), 5000 + 2 * 60);
    EXPECT_EQ(w.height(), 2000 + 2 * 60);

    runtime.user_move(w, 600, 900);
    EXPECT_EQ(w.top(), 600);
    EXPECT_EQ(w.left(), 900);
}

// A place the program gives keeps the title bar in reach: above the work area it moves just
// inside; left of it, it stays while more than half the window's width is on the work area (a
// remembered drag 8 pixels past the edge), and moves just inside otherwise. The user's drag is
// taken as the desktop gave it.
TEST_F(UiTest, AProgramPlaceMovesJustInsideOnlyWhereTheTitleBarWouldBeOutOfReach) {
    TestWindow& w = window("Form9");
    w.set_client_size(4000, 3000);  // 4120 twips wide with its frame
    struct Case {
        int top, left;
        int placed_top, placed_left;
    };
    for (auto [top, left, placed_top, placed_left] :
         {Case{-270, 11260, 0, 11260}, Case{3195, -120, 3195, -120}, Case{3195, -550, 3195, -550},
          Case{0, -2059, 0, -2059}, Case{0, -2060, 0, 0}, Case{-1, -32768, 0, 0}, Case{15, 30, 15, 30}}) {
        w.set_top(top);
        w.set_left(left);
        EXPECT_EQ(w.top(), placed_top) << top << "," << left;
        EXPECT_EQ(w.left(), placed_left) << top << "," << left;
    }
    EXPECT_TRUE(w.set_property("Top", "-300"));
    EXPECT_EQ(w.property("Top"), "0");

    runtime.user_move(w, -300, -40);
    EXPECT_EQ(w.top(), -300);
    EXPECT_EQ(w.left(), -40);
}

// Whether a window has been shown since it was created: a window created hidden to be measured
// has not; one shown and hidden again has; a window created anew starts again.
TEST_F(UiTest, AWindowKnowsWhetherItHasBeenShownSinceItWasCreated) {
    EXPECT_FALSE(window("Form9").has_been_shown());
    window("Form9").show();
    window("Form9").hide();
    EXPECT_TRUE(window("Form9").has_been_shown());
    runtime.close("Form9");
    EXPECT_FALSE(window("Form9").has_been_shown());
}

TEST_F(UiTest, EndClosesEveryWindowWithoutRunningCode) {
    shown("Form1");
    window("Form9");
    take_log();
    window("Form1").Command1.on_click = [this] { runtime.end_program(); };

    runtime.user_click(window("Form1").Command1);

    EXPECT_TRUE(runtime.ended());
    EXPECT_TRUE(runtime.forms().empty());
    EXPECT_EQ(take_log(), "Form1.Command1.MouseDown(1,0,0)");
}

TEST_F(UiTest, TitleBarCloseDestroysTheWindow) {
    TestWindow& w = shown("Form17");
    runtime.user_close(w);
    EXPECT_EQ(runtime.find("Form17"), nullptr);
}

}  // namespace
}  // namespace ui_test
