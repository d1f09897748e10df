// Text boxes, the keyboard and the focus.

#include <variant>

#include "test_window.hpp"

namespace ui_test {
namespace {

TEST_F(UiTest, CodeWriteRunsChangeNestedAndOnlyWhenTheTextDiffers) {
    TestWindow& w = window("Form9");
    w.Text1.on_change = [&] {
        w.note("Text1.Change");
        w.Text2.set_text(w.Text1.text() + "!");
        w.note("Text1.Change.end");
    };
    w.Text1.set_sel_start(0);
    take_log();

    w.Text1.set_text("ab");
    EXPECT_EQ(take_log(), "Form9.Text1.Change Form9.Text2.Change Form9.Text1.Change.end");
    EXPECT_EQ(w.Text2.text(), "ab!");

    w.Text1.set_sel_start(2);
    w.Text1.set_text("ab");
    EXPECT_EQ(take_log(), "");
    EXPECT_EQ(w.Text1.sel_start(), 2);
    w.Text1.set_text("xyz");
    EXPECT_EQ(w.Text1.sel_start(), 0);
}

TEST_F(UiTest, KeyPressSeesEachKeyByReferenceAndMaySwallowOrChangeIt) {
    TestWindow& w = shown("Form9");
    w.Text1.on_key_press = [&](int& key) {
        w.note("KeyPress(" + std::to_string(key) + ")");
        if (key >= '0' && key <= '9') key = 0;
        if (key == 'a') key = 'A';
    };
    w.Text1.set_focus();
    take_log();

    runtime.user_type("a1bあ");
    EXPECT_EQ(w.Text1.text(), "Abあ");
    EXPECT_EQ(w.Text1.sel_start(), 3);
    EXPECT_EQ(take_log(),
              "Form9.KeyPress(97) Form9.Text1.Change Form9.KeyPress(49) Form9.KeyPress(98) Form9.Text1.Change "
              "Form9.KeyPress(12354) Form9.Text1.Change");

    runtime.user_key(ui::Key::Enter);
    EXPECT_EQ(w.Text1.text(), "Abあ");
    EXPECT_EQ(take_log(), "Form9.KeyPress(13)");
}

TEST_F(UiTest, MaxLengthLimitsTypingOnly) {
    TestWindow& w = shown("Form9");
    w.Text1.set_max_length(3);
    w.Text1.set_focus();
    runtime.user_type("12345");
    EXPECT_EQ(w.Text1.text(), "123");
    w.Text1.set_text("123456");
    EXPECT_EQ(w.Text1.text(), "123456");
}

TEST_F(UiTest, EditingKeysWorkAtTheCaret) {
    using Step = std::variant<ui::Key, char const*>;
    struct Case {
        int caret;
        std::vector<Step> steps;
        char const* text;
        int caret_after;
        bool changed;
    };
    using K = ui::Key;
    Case const cases[] = {
        {2, {K::Backspace}, "acd", 1, true},
        {0, {K::Backspace}, "abcd", 0, false},
        {2, {K::Delete}, "abd", 2, true},
        {4, {K::Delete}, "abcd", 4, false},
        {2, {K::Home, "x"}, "xabcd", 1, true},
        {0, {K::End, K::Left, "x"}, "abcxd", 4, true},
        {3, {K::Right, K::Right, "x"}, "abcdx", 5, true},
        {1, {"xy"}, "axybcd", 3, true},
    };
    TestWindow& w = shown("Form9");
    w.Text1.on_key_press = nullptr;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        Case const& c = cases[i];
        w.Text1.set_text("abcd");
        w.Text1.set_sel_start(c.caret);
        w.Text1.set_focus();
        take_log();
        for (Step const& step : c.steps) {
            if (auto const* key = std::get_if<ui::Key>(&step))
                runtime.user_key(*key);
            else
                runtime.user_type(std::get<char const*>(step));
        }
        EXPECT_EQ(w.Text1.text(), c.text) << "case " << i;
        EXPECT_EQ(w.Text1.sel_start(), c.caret_after) << "case " << i;
        EXPECT_EQ(!take_log().empty(), c.changed) << "case " << i;
    }
}

// A selection (SelStart and SelLength) is what the next key works on: a character replaces it
// within MaxLength, Backspace and Delete remove it, a caret key ends it at its near or far end,
// and Enter leaves it.
TEST_F(UiTest, TheFirstKeyReplacesTheSelectedText) {
    using Step = std::variant<ui::Key, char const*>;
    struct Case {
        char const* name;
        int start, length;
        std::vector<Step> steps;
        char const* text;
        int caret_after, selected_after;
        char const* before = "abcd";
        int max_length = 5;
    };
    using K = ui::Key;
    Case const cases[] = {
        {"character", 1, 2, {"x"}, "axd", 2, 0},
        {"whole_text", 0, 4, {"xy"}, "xy", 2, 0},
        {"within_max_length", 1, 2, {"xyzw"}, "axyzd", 4, 0},
        {"whole_of_a_full_box", 0, 2, {"3"}, "3", 1, 0, "12", 2},
        {"backspace", 1, 2, {K::Backspace}, "ad", 1, 0},
        {"delete", 1, 2, {K::Delete}, "ad", 1, 0},
        {"left", 1, 2, {K::Left, "x"}, "axbcd", 2, 0},
        {"right", 1, 2, {K::Right, "x"}, "abcxd", 4, 0},
        {"home", 1, 2, {K::Home, "x"}, "xabcd", 1, 0},
        {"end", 0, 4, {K::End, "x"}, "abcdx", 5, 0},
        {"enter", 0, 4, {K::Enter}, "abcd", 0, 4},
    };
    TestWindow& w = shown("Form9");
    for (Case const& c : cases) {
        w.Text1.set_max_length(c.max_length);
        w.Text1.set_text(c.before);
        w.Text1.set_focus();
        w.Text1.set_sel_start(c.start);
        w.Text1.set_sel_length(c.length);
        for (Step const& step : c.steps) {
            if (auto const* key = std::get_if<ui::Key>(&step))
                runtime.user_key(*key);
            else
                runtime.user_type(std::get<char const*>(step));
        }
        EXPECT_EQ(w.Text1.text(), c.text) << c.name;
        EXPECT_EQ(w.Text1.sel_start(), c.caret_after) << c.name;
        EXPECT_EQ(w.Text1.sel_length(), c.selected_after) << c.name;
    }
}

// Each way the text or the caret changes tells the view only of what changed: the text, the
// caret, the selection, each when it differs, before Change runs.
TEST_F(UiTest, TheViewHearsOnlyWhatOfTextCaretAndSelectionChanged) {
    struct Case {
        char const* name;
        int start, length;  // before
        void (*act)(ui::Runtime&, TestWindow& w);
        char const* heard;
    };
    Case const cases[] = {
        {"text_written", 0, 0, [](ui::Runtime&, TestWindow& w) { w.Text1.set_text("xyz"); },
         "changed Form9.Text1.Text Form9.Text1.Change"},
        {"text_written_behind_the_caret", 2, 0, [](ui::Runtime&, TestWindow& w) { w.Text1.set_text("xyz"); },
         "changed Form9.Text1.Text changed Form9.Text1.SelStart Form9.Text1.Change"},
        {"text_written_over_a_selection", 0, 3, [](ui::Runtime&, TestWindow& w) { w.Text1.set_text("xyz"); },
         "changed Form9.Text1.Text changed Form9.Text1.SelLength Form9.Text1.Change"},
        {"typed_over_a_selection", 0, 3, [](ui::Runtime& r, TestWindow&) { r.user_type("x"); },
         "Form9.Text1.KeyPress(120) changed Form9.Text1.Text changed Form9.Text1.SelStart "
         "changed Form9.Text1.SelLength Form9.Text1.Change"},
        {"left", 2, 0, [](ui::Runtime& r, TestWindow&) { r.user_key(ui::Key::Left); }, "changed Form9.Text1.SelStart"},
        {"home_at_the_start_of_a_selection", 0, 2, [](ui::Runtime& r, TestWindow&) { r.user_key(ui::Key::Home); },
         "changed Form9.Text1.SelLength"},
        {"caret_written_where_it_is", 1, 0, [](ui::Runtime&, TestWindow& w) { w.Text1.set_sel_start(1); }, ""},
        {"line_picked", 0, 0, [](ui::Runtime& r, TestWindow& w) { r.user_pick(w.Combo1, 1); },
         "focus changed Form9.Combo1.ListIndex changed Form9.Combo1.Text"},
    };
    TestWindow& w = shown("Form9");
    for (char const* line : {"one", "two"}) w.Combo1.add_item(line);
    LogObserver observer(m_log);
    for (Case const& c : cases) {
        w.Text1.set_text("abc");
        w.Text1.set_focus();
        w.Text1.set_sel_start(c.start);
        w.Text1.set_sel_length(c.length);
        take_log();
        runtime.set_observer(&observer);
        c.act(runtime, w);
        runtime.set_observer(nullptr);
        EXPECT_EQ(take_log(), c.heard) << c.name;
    }
}

// A selection ends with a write of the text or the caret from code, a press into its box and the
// focus going to another control of its window; while another window has the focus it stays.
TEST_F(UiTest, ASelectionEndsWhereTheDesktopEndsIt) {
    TestWindow& w = shown("Form9");
    TestWindow& other = shown("Form1");
    struct Case {
        char const* name;
        void (*act)(ui::Runtime&, TestWindow& w, TestWindow& other);
        int selected_after;
    };
    Case const cases[] = {
        {"text_written", [](ui::Runtime&, TestWindow& w, TestWindow&) { w.Text1.set_text("xy"); }, 0},
        {"caret_written", [](ui::Runtime&, TestWindow& w, TestWindow&) { w.Text1.set_sel_start(1); }, 0},
        {"press_into_it",
         [](ui::Runtime& r, TestWindow& w, TestWindow&) { r.user_mouse_down(w.Text1, ui::MouseButton::Left); }, 0},
        {"click_into_it", [](ui::Runtime& r, TestWindow& w, TestWindow&) { r.user_click(w.Text1); }, 0},
        {"tab", [](ui::Runtime& r, TestWindow&, TestWindow&) { r.user_key(ui::Key::Tab); }, 0},
        {"focus_on_in_the_window", [](ui::Runtime& r, TestWindow& w, TestWindow&) { r.user_focus(w.Text2); }, 0},
        {"another_window_and_back",
         [](ui::Runtime& r, TestWindow& w, TestWindow& other) {
             r.user_click(other.Text1);
             r.user_press(w);
         },
         3},
        {"press_on_a_label",
         [](ui::Runtime& r, TestWindow& w, TestWindow&) { r.user_mouse_down(w.Label1, ui::MouseButton::Left); }, 3},
    };
    for (Case const& c : cases) {
        w.Text1.set_text("abc");
        w.Text1.set_focus();
        w.Text1.select_all();
        ASSERT_EQ(w.Text1.sel_length(), 3) << c.name;
        c.act(runtime, w, other);
        EXPECT_EQ(w.Text1.sel_length(), c.selected_after) << c.name;
    }
    // A selection never reaches past the text.
    w.Text1.set_text("abc");
    w.Text1.set_sel_start(2);
    w.Text1.set_sel_length(5);
    EXPECT_EQ(w.Text1.sel_length(), 1);
}

TEST_F(UiTest, FocusGoesOnlyWhereItCanBeTakenNow) {
    TestWindow& hidden = window("Form17");
    TestWindow& w = shown("Form9");
    w.Text2.set_visible(false);
    w.Frame1.set_enabled(false);
    struct Case {
        ui::Control* control;
        bool takes;
    };
    Case const cases[] = {
        {&hidden.Text1, false},  // its window is not shown
        {&w.Text2, false},       // invisible
        {&w.Option3, false},     // its frame is disabled
        {&w.Label1, false},      // a label never takes it
        {&w.Text1, true},
    };
    for (Case const& c : cases) {
        runtime.clear_focus();
        runtime.user_focus(*c.control);
        EXPECT_EQ(runtime.focused() == c.control, c.takes) << c.control->name();
    }

    w.hide();
    EXPECT_EQ(runtime.focused(), nullptr);
}

// A press into a window whose controls do not have the focus makes it the active one: the focus
// goes back to the control that last had it there, before the press's own events run.
TEST_F(UiTest, APressIntoAnotherWindowGivesItsFocusBack) {
    TestWindow& a = shown("Form1");
    TestWindow& b = shown("Form9");
    b.Command2.set_focus();
    a.Text2.set_focus();
    struct Press {
        char const* what;
        void (*press)(ui::Runtime&, TestWindow&);
    };
    Press const presses[] = {
        {"label", [](ui::Runtime& r, TestWindow& w) { r.user_mouse_down(w.Label1, ui::MouseButton::Left); }},
        {"surface", [](ui::Runtime& r, TestWindow& w) { r.user_press(w); }},
        {"picture", [](ui::Runtime& r, TestWindow& w) { r.user_click(w.Picture1); }},
        {"scroll bar", [](ui::Runtime& r, TestWindow& w) { r.user_scroll(w.VScroll1, 3); }},
    };
    for (Press const& p : presses) {
        a.Text2.set_focus();
        p.press(runtime, b);
        EXPECT_EQ(focus_name(), "Form9.Command2") << p.what;
    }
    // A press on a control that takes the focus ends with the focus there.
    runtime.user_mouse_down(a.Text1, ui::MouseButton::Left);
    EXPECT_EQ(focus_name(), "Form1.Text1");
    // A press within the active window moves nothing.
    runtime.user_mouse_down(a.Label1, ui::MouseButton::Left);
    EXPECT_EQ(focus_name(), "Form1.Text1");

    // When the control that had it cannot take it now, the first one of the tab order can.
    b.Command2.set_enabled(false);
    runtime.user_press(b);
    EXPECT_EQ(focus_name(), "Form9.Text1");
    // A window none of whose controls ever had the focus: its first one too.
    TestWindow& c = window("Form17");
    c.Text1.set_visible(false);
    c.show();
    runtime.user_press(c);
    EXPECT_EQ(focus_name(), "Form17.Text2");
}

TEST_F(UiTest, TabAndShiftTabMoveInTabOrderWithinTheWindowSkippingWhatCannotTakeIt) {
    TestWindow& w = shown("Form9");
    shown("Form17");
    for (ui::Control* c : w.controls()) c->set_tab_index(c->tab_index() + 100);
    w.Command1.set_tab_index(0);
    w.Text2.set_tab_index(1);
    w.Text1.set_tab_index(2);
    w.List1.set_visible(false);
    w.Frame1.set_visible(false);
    w.Text1.set_focus();

    std::string visited;
    for (int i = 0; i < 5; ++i) {
        runtime.user_key(ui::Key::Tab);
        visited += focus_name() + " ";
    }
    EXPECT_EQ(visited, "Form9.Option1 Form9.Option2 Form9.VScroll1 Form9.Combo1 Form9.Command1 ");
    runtime.user_key(ui::Key::Tab);
    runtime.user_key(ui::Key::Tab);
    EXPECT_EQ(focus_name(), "Form9.Text1");

    // Shift+Tab walks the same order back, round from the first to the last, and skips a
    // disabled control as well.
    w.Option1.set_enabled(false);
    visited.clear();
    for (int i = 0; i < 6; ++i) {
        runtime.user_key(ui::Key::BackTab);
        visited += focus_name() + " ";
    }
    EXPECT_EQ(visited, "Form9.Text2 Form9.Command1 Form9.Combo1 Form9.VScroll1 Form9.Option2 Form9.Text1 ");
}

// A box that Tab or Shift+Tab gives the focus shows its whole text selected, so the first key
// typed replaces it; a press into it, a focus given from code, by the runner's keyboard focus or
// back by the desktop on activation leave its caret as it was, with nothing selected.
TEST_F(UiTest, TabGivesTheBoxItReachesItsWholeTextSelected) {
    struct Case {
        char const* name;
        void (*act)(ui::Runtime&, TestWindow& w, TestWindow& other);
        char const* focus;
        int start, length;
    };
    Case const cases[] = {
        {"tab", [](ui::Runtime& r, TestWindow& w, TestWindow&) { w.Text1.set_focus(), r.user_key(ui::Key::Tab); },
         "Form9.Text2", 0, 4},
        {"shift_tab",
         [](ui::Runtime& r, TestWindow& w, TestWindow&) { w.Command1.set_focus(), r.user_key(ui::Key::BackTab); },
         "Form9.Text2", 0, 4},
        {"shift_tab_round_to_the_combo_box",
         [](ui::Runtime& r, TestWindow& w, TestWindow&) { w.Text1.set_focus(), r.user_key(ui::Key::BackTab); },
         "Form9.Combo1", 0, 2},
        {"tab_in_a_window_the_desktop_made_active",
         [](ui::Runtime& r, TestWindow& w, TestWindow& other) {
             w.Text1.set_focus();
             other.Text1.set_focus();
             r.user_key(ui::Key::Tab, &w);
         },
         "Form9.Text2", 0, 4},
        {"click", [](ui::Runtime& r, TestWindow& w, TestWindow&) { r.user_click(w.Text2); }, "Form9.Text2", 1, 0},
        {"code", [](ui::Runtime&, TestWindow& w, TestWindow&) { w.Text2.set_focus(); }, "Form9.Text2", 1, 0},
        {"keyboard_focus", [](ui::Runtime& r, TestWindow& w, TestWindow&) { r.user_focus(w.Text2); }, "Form9.Text2", 1,
         0},
        {"activation",
         [](ui::Runtime& r, TestWindow& w, TestWindow& other) {
             w.Text2.set_focus();
             other.Text1.set_focus();
             r.user_press(w);
         },
         "Form9.Text2", 1, 0},
    };
    TestWindow& w = shown("Form9");
    TestWindow& other = shown("Form1");
    w.Text1.on_key_press = nullptr;
    for (Case const& c : cases) {
        w.Text1.set_text("abc");
        w.Text2.set_text("defg");
        w.Combo1.set_text("xy");
        w.Text2.set_sel_start(1);
        take_log();
        c.act(runtime, w, other);
        ASSERT_EQ(focus_name(), c.focus) << c.name;
        auto& box = dynamic_cast<ui::EditableText&>(*runtime.focused());
        EXPECT_EQ(box.sel_start(), c.start) << c.name;
        EXPECT_EQ(box.sel_length(), c.length) << c.name;
        // Tab and Shift+Tab run no handler of the box they leave or reach.
        if (c.length > 0) {
            EXPECT_EQ(take_log(), "") << c.name;
        }
        runtime.user_type("z");
        EXPECT_EQ(box.text(), c.length > 0 ? "z" : "dzefg") << c.name;
    }
}

TEST_F(UiTest, EscapeAndEnterPressTheWindowsButtonsWithClickOnly) {
    TestWindow& w = shown("Form9");
    w.cancel_button = "Command2";
    w.default_button = "Command1";

    w.Text1.set_focus();
    take_log();
    runtime.user_key(ui::Key::Escape);
    EXPECT_EQ(take_log(), "Form9.Text1.KeyPress(27) Form9.Command2.Click");
    EXPECT_EQ(focus_name(), "Form9.Text1");

    // Enter in a text box goes to the box alone.
    runtime.user_key(ui::Key::Enter);
    EXPECT_EQ(take_log(), "Form9.Text1.KeyPress(13)");

    w.List1.set_focus();
    runtime.user_key(ui::Key::Enter);
    EXPECT_EQ(take_log(), "Form9.Command1.Click");

    w.Command2.set_focus();
    runtime.user_key(ui::Key::Enter);
    EXPECT_EQ(take_log(), "Form9.Command2.Click");

    runtime.clear_focus();
    runtime.user_key(ui::Key::Escape);
    EXPECT_EQ(take_log(), "");

    // A key pressed in a window while no control of it has the focus (the desktop made it the
    // active one) gives the focus back to the control that last had it there, and acts on it,
    // also while the focus lies in another window.
    runtime.user_key(ui::Key::Escape, &w);
    EXPECT_EQ(take_log(), "Form9.Command2.Click");
    EXPECT_EQ(focus_name(), "Form9.Command2");
    TestWindow& other = shown("Form1");
    other.Text1.set_focus();
    take_log();
    runtime.user_key(ui::Key::Enter, &w);
    EXPECT_EQ(take_log(), "Form9.Command2.Click");
    w.List1.set_focus();
    other.Text1.set_focus();
    take_log();
    runtime.user_key(ui::Key::Enter, &w);
    EXPECT_EQ(take_log(), "Form9.Command1.Click");
    EXPECT_EQ(focus_name(), "Form9.List1");
}

TEST_F(UiTest, ShowingAWindowGivesTheFirstFocus_OnlyWhenNothingHasIt) {
    TestWindow& w = window("Form9");
    for (ui::Control* c : w.controls()) c->set_tab_index(c->tab_index() + 100);
    w.Label1.set_tab_index(0);   // cannot take the focus
    w.Text1.set_tab_index(1);    // hidden
    w.Text1.set_visible(false);
    w.Command2.set_tab_index(2);
    w.show();
    EXPECT_EQ(focus_name(), "Form9.Command2");

    // Another window shown later leaves the focus where it is.
    shown("Form1");
    EXPECT_EQ(focus_name(), "Form9.Command2");

    // Once nothing has it again, the next window shown takes it.
    runtime.close("Form9");
    runtime.close("Form1");
    EXPECT_EQ(focus_name(), "");
    shown("Form1");
    EXPECT_EQ(focus_name(), "Form1.Text1");
}

TEST_F(UiTest, SpacePressesAFocusedButtonAsEnterDoesTurnsAnOptionOnAndIsABlankInABox) {
    TestWindow& w = shown("Form9");
    w.default_button = "Command1";
    w.Command2.set_focus();
    take_log();
    runtime.user_key(ui::Key::Space);
    EXPECT_EQ(take_log(), "Form9.Command2.Click");

    w.Text1.set_focus();
    runtime.user_key(ui::Key::Space);
    EXPECT_EQ(take_log(), "Form9.Text1.KeyPress(32) Form9.Text1.Change");
    EXPECT_EQ(w.Text1.text(), " ");

    // A focused option button is turned on as a click would: Click only while it was off.
    w.Option2.set_focus();
    runtime.user_key(ui::Key::Space);
    EXPECT_EQ(take_log(), "Form9.Option2.Click");
    EXPECT_TRUE(w.Option2.value());
    EXPECT_FALSE(w.Option1.value());
    runtime.user_key(ui::Key::Space);
    EXPECT_EQ(take_log(), "");

    // Elsewhere Space presses nothing, not even the default button.
    w.List1.set_focus();
    runtime.user_key(ui::Key::Space);
    EXPECT_EQ(take_log(), "");
}

TEST_F(UiTest, ClickFocusesThenMouseDownThenClickAndUnreachableButtonsGetNothing) {
    TestWindow& w = shown("Form9");
    w.Command1.on_mouse_down = [&](ui::MouseButton, int, int, int) {
        w.note(std::string("MouseDown focused=") + ui::bool_text(w.Command1.has_focus()));
    };
    take_log();
    runtime.user_click(w.Command1);
    EXPECT_EQ(take_log(), "Form9.MouseDown focused=True Form9.Command1.Click");

    TestWindow& hidden = window("Form17");
    w.Command1.set_enabled(false);
    w.Frame1.set_visible(false);
    take_log();
    for (ui::CommandButton* b : {&w.Command1, &w.Command2, &hidden.Command1}) runtime.user_click(*b);
    EXPECT_EQ(take_log(), "");
}

}  // namespace
}  // namespace ui_test
