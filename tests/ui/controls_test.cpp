// Option groups, list boxes, scroll bars, picture boxes and property access by name.

#include <stdexcept>

#include "test_window.hpp"

namespace ui_test {
namespace {

TEST_F(UiTest, OptionsFormOneGroupPerContainerAndClickOnlyWhenTurnedOn) {
    TestWindow& w = shown("Form9");
    w.Option1.set_value_silently(true);
    w.Option3.set_value_silently(true);
    take_log();

    w.Option2.set_value(true);
    EXPECT_EQ(take_log(), "Form9.Option2.Click");
    EXPECT_FALSE(w.Option1.value());
    EXPECT_TRUE(w.Option3.value());  // another container
    w.Option2.set_value(true);
    EXPECT_EQ(take_log(), "");

    // A user click: the option is still off during MouseDown and on at completion.
    w.Option4.on_mouse_down = [&](ui::MouseButton, int, int, int) {
        w.note(std::string("Option4.MouseDown value=") + ui::bool_text(w.Option4.value()));
    };
    runtime.user_click(w.Option4);
    EXPECT_EQ(take_log(), "Form9.Option4.MouseDown value=False Form9.Option4.Click");
    EXPECT_TRUE(w.Option4.value());
    EXPECT_FALSE(w.Option3.value());
    runtime.user_click(w.Option4);
    EXPECT_EQ(take_log(), "Form9.Option4.MouseDown value=True");
}

// A press handler that turns its own option on (from code) runs Click once; the click's completion
// then finds the option on and runs nothing more, and so does every later click on it. An option
// in a frame and one on the window beside it stay two groups.
TEST_F(UiTest, PressThatTurnsItsOptionOnRunsClickOnceAndGroupsStaySeparate) {
    TestWindow& w = shown("Form9");
    w.Option1.set_value_silently(true);  // the window's group
    w.Option3.on_mouse_down = [&](ui::MouseButton, int, int, int) {
        w.note("Option3.MouseDown");
        w.Option3.set_value(true);
    };
    take_log();
    runtime.user_click(w.Option3);
    EXPECT_EQ(take_log(), "Form9.Option3.MouseDown Form9.Option3.Click");
    runtime.user_click(w.Option3);
    EXPECT_EQ(take_log(), "Form9.Option3.MouseDown");
    EXPECT_TRUE(w.Option1.value());
    w.Option3.set_value(false);
    w.Option1.set_value(false);
    EXPECT_EQ(take_log(), "");
    EXPECT_FALSE(w.Option1.value() || w.Option3.value());
}

// A press handler that turns its option on runs Click, and that Click may turn another option of
// the group on instead (a fallback). The click then ends as the handlers left it: its completion
// neither turns the pressed option back on nor runs its Click a second time.
TEST_F(UiTest, ClickWhosePressHandlerFallsBackRunsItsClickOnce) {
    TestWindow& w = shown("Form9");
    w.Option3.on_mouse_down = [&](ui::MouseButton, int, int, int) { w.Option3.set_value(true); };
    w.Option3.on_click = [&] {
        w.note("Option3.Click");
        w.Option4.set_value(true);
    };
    take_log();
    runtime.user_click(w.Option3);
    EXPECT_EQ(take_log(), "Form9.Option3.Click Form9.Option4.Click");
    EXPECT_FALSE(w.Option3.value());
    EXPECT_TRUE(w.Option4.value());
}

TEST_F(UiTest, ListPressSelectsOnlyWithTheLeftButtonOnALine) {
    struct Case {
        int line;
        ui::MouseButton button;
        int selected;
        char const* log;
    };
    Case const cases[] = {
        {2, ui::MouseButton::Left, 2, "Form9.List1.MouseDown(1,0,360) Form9.List1.Click"},
        {3, ui::MouseButton::Left, 1, "Form9.List1.MouseDown(1,0,540) Form9.List1.Click"},  // below the last line
        {0, ui::MouseButton::Right, 1, "Form9.List1.MouseDown(2,0,0)"},
    };
    TestWindow& w = shown("Form9");
    for (Case const& c : cases) {
        w.List1.clear();
        for (char const* item : {"a", "b", "c"}) w.List1.add_item(item);
        w.List1.set_list_index(1);
        take_log();
        runtime.user_select_line(w.List1, c.line, c.button);
        EXPECT_EQ(w.List1.list_index(), c.selected) << c.line;
        EXPECT_EQ(take_log(), c.log) << c.line;
        EXPECT_EQ(focus_name(), "Form9.List1");
    }
}

TEST_F(UiTest, ListIndexFromCodeSelectsAndScrollsIntoView) {
    TestWindow& w = window("Form9");
    ASSERT_EQ(w.List1.visible_lines(), 5);
    w.List1.set_list_index(0);
    EXPECT_EQ(w.List1.list_index(), -1);  // an empty list keeps no selection

    for (int i = 0; i < 20; ++i) w.List1.add_item("line " + std::to_string(i));
    take_log();
    w.List1.set_list_index(12);
    EXPECT_EQ(w.List1.top_index(), 8);
    w.List1.set_list_index(3);
    EXPECT_EQ(w.List1.top_index(), 3);
    w.List1.set_list_index(20);
    EXPECT_EQ(w.List1.list_index(), 3);
    w.List1.set_list_index(-1);
    EXPECT_EQ(w.List1.list_index(), -1);
    EXPECT_EQ(take_log(), "");  // no event runs
    EXPECT_EQ(w.List1.property("List(12)"), "line 12");
    EXPECT_EQ(w.List1.property("List(20)"), "");
}

// Setting all the lines at once is Clear and AddItem of each line, told as one change of the
// lines, so that a listener lays a long list out once.
TEST_F(UiTest, SetItemsIsClearAndAddItemToldOnce) {
    struct Counter : ui::Observer {
        int lines = 0;
        void changed(ui::Form&, ui::Control*, ui::Prop p) override { lines += p == ui::Prop::List; }
    } counter;
    TestWindow& w = window("Form9");
    for (int i = 0; i < 20; ++i) w.List1.add_item("old " + std::to_string(i));
    w.List1.set_list_index(12);
    take_log();
    runtime.set_observer(&counter);
    w.List1.set_items({"a", "b", "c"});
    runtime.set_observer(nullptr);

    EXPECT_EQ(w.List1.items(), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(w.List1.list_index(), -1);
    EXPECT_EQ(w.List1.top_index(), 0);
    EXPECT_EQ(counter.lines, 1);
    EXPECT_EQ(take_log(), "");  // no event runs
}

// Lines made by a function read as stored lines do: List(i), ListCount, the selection and
// the scroll rules; a line is made each time it is read, a line added later follows them, and
// the lines a reader took keep reading what they were when the list is filled anew.
TEST_F(UiTest, LinesMadeOnDemandReadAsStoredLines) {
    TestWindow& w = window("Form9");
    std::vector<int> made;
    w.List1.add_item("old");
    w.List1.set_list_index(0);
    auto const before = w.List1.lines();
    w.List1.set_lines(32767, [&made](int i) {
        made.push_back(i);
        return "draw " + std::to_string(i + 1);
    });
    EXPECT_TRUE(made.empty());
    EXPECT_EQ(w.List1.list_count(), 32767);
    EXPECT_EQ(w.List1.list_index(), -1);
    EXPECT_EQ(w.List1.property("ListCount"), "32767");
    EXPECT_EQ(w.List1.property("List(0)"), "draw 1");
    EXPECT_EQ(w.List1.list(32766), "draw 32767");
    EXPECT_EQ(w.List1.list(32767), "");
    EXPECT_EQ(w.List1.list(-1), "");
    EXPECT_EQ(made, (std::vector<int>{0, 32766}));

    w.List1.set_list_index(32766);
    EXPECT_EQ(w.List1.top_index(), 32767 - 5);
    w.List1.add_item("end");
    EXPECT_EQ(w.List1.list_count(), 32768);
    EXPECT_EQ(w.List1.list(32767), "end");
    EXPECT_EQ(before->count(), 1);
    EXPECT_EQ(before->line(0), "old");

    w.List1.set_lines(0, [](int) { return std::string("x"); });
    EXPECT_EQ(w.List1.list_count(), 0);
    EXPECT_EQ(w.List1.list(0), "");
}

// The up arrow moves towards Min, the top end, whichever way round the bar counts.
TEST_F(UiTest, ScrollArrowsStepTowardsTheirEnd) {
    struct Case {
        int min, max, start;
        ui::ScrollArrow arrow;
        int value;
    };
    Case const cases[] = {
        {27, 1, 5, ui::ScrollArrow::Up, 6},    {27, 1, 5, ui::ScrollArrow::Down, 4},
        {27, 1, 27, ui::ScrollArrow::Up, 27},  {27, 1, 1, ui::ScrollArrow::Down, 1},
        {0, 10, 5, ui::ScrollArrow::Up, 4},    {0, 10, 5, ui::ScrollArrow::Down, 6},
    };
    TestWindow& w = shown("Form9");
    for (Case const& c : cases) {
        w.VScroll1.set_min(c.min);
        w.VScroll1.set_max(c.max);
        w.VScroll1.set_value(c.start);
        take_log();
        runtime.user_scroll_arrow(w.VScroll1, c.arrow);
        EXPECT_EQ(w.VScroll1.value(), c.value) << c.min << ".." << c.max << " from " << c.start;
        EXPECT_EQ(take_log(), c.value == c.start ? "" : "Form9.VScroll1.Change(" + std::to_string(c.value) + ")");
    }
}

TEST_F(UiTest, ScrollBarKeepsItsValueBetweenMinAndMaxEitherWayRound) {
    TestWindow& w = shown("Form9");
    ui::VScrollBar& bar = w.VScroll1;
    bar.set_max(0);
    bar.set_min(10);  // counts downwards now: 10 at the top
    take_log();

    bar.set_value(20);
    EXPECT_EQ(bar.value(), 10);
    runtime.user_scroll(bar, -5);
    EXPECT_EQ(bar.value(), 0);
    runtime.user_scroll(bar, 0);
    EXPECT_EQ(take_log(), "Form9.VScroll1.Change(10) Form9.VScroll1.Change(0)");

    bar.set_min(3);
    bar.set_max(5);  // the value follows into the new range
    EXPECT_EQ(bar.value(), 3);
    EXPECT_EQ(take_log(), "Form9.VScroll1.Change(3)");
}

TEST_F(UiTest, PictureBoxKeepsPrintedLinesWithColourAndPlace) {
    TestWindow& w = window("Form9");
    ui::PictureBox& p = w.Picture1;
    p.set_fore_color(0x000000FF);
    p.print("first");
    p.set_fore_color(0x00FF0000);
    p.set_current_x(300);
    p.print("second");
    EXPECT_EQ(p.property("Lines"), "first | second");
    EXPECT_EQ(p.property("LineColors"), "&H000000FF &H00FF0000");
    EXPECT_EQ(p.property("LineTops"), "0 180");
    EXPECT_EQ(p.lines()[1].x, 300);
    EXPECT_EQ(p.current_y(), 360);
    p.cls();
    EXPECT_TRUE(p.lines().empty());
    EXPECT_EQ(p.current_y(), 0);
}

TEST_F(UiTest, PropertiesReadAndWriteByName) {
    TestWindow& w = shown("Form9");
    w.Command1.set_face({"入力", 0x00FFFFFF, 0x00008000});
    take_log();
    struct Case {
        char const* control;  // "" for the window
        char const* name;
        char const* written;  // nullptr: read only
        char const* read;
    };
    Case const cases[] = {
        {"", "Caption", "数字予想", "数字予想"},
        {"", "BackColor", "&HC0FFFF", "&H00C0FFFF"},
        {"", "Width", "4120", "4120"},
        {"", "ScaleWidth", nullptr, "4000"},
        {"", "Tag", "x", "x"},
        {"Label1", "Caption", "abc", "abc"},
        {"Label1", "Alignment", "2", "2"},
        {"Label1", "BackStyle", "0", "0"},
        {"Label1", "ForeColor", "255", "&H000000FF"},
        {"Label1", "Visible", "False", "False"},
        {"Label1", "FontSize", "10.5", "10.5"},
        {"Label1", "FontBold", "True", "True"},
        {"Command1", "Caption", nullptr, "入力"},
        {"Text1", "Text", "12", "12"},
        {"Text1", "MaxLength", "2", "2"},
        {"Text1", "SelStart", "1", "1"},
        {"Text1", "SelLength", "1", "1"},
        {"Option1", "Value", "True", "True"},
        {"List1", "ListCount", nullptr, "0"},
        {"VScroll1", "Max", "9", "9"},
        {"VScroll1", "Value", "7", "7"},
        {"Line1", "X2", "500", "500"},
        {"Line1", "BorderColor", "&H00FF00FF", "&H00FF00FF"},
        {"Timer1", "Interval", "250", "250"},
        {"Timer1", "Enabled", "True", "True"},
        {"Combo1", "Text", "ロト", "ロト"},
    };
    for (Case const& c : cases) {
        std::string where = std::string(c.control) + "." + c.name;
        ui::Control* control = *c.control ? w.find_control(c.control) : nullptr;
        ASSERT_TRUE(!*c.control || control) << where;
        if (c.written) {
            bool ok = control ? control->set_property(c.name, c.written) : w.set_property(c.name, c.written);
            EXPECT_TRUE(ok) << where;
        }
        auto read = control ? control->property(c.name) : w.property(c.name);
        EXPECT_EQ(read, c.read) << where;
    }
    // Writes go through the setters, so they run what code writes run.
    EXPECT_EQ(take_log(), "Form9.Resize Form9.Text1.Change Form9.Option1.Click Form9.VScroll1.Change(7)");

    EXPECT_EQ(w.Text1.property("Caption"), std::nullopt);
    EXPECT_EQ(w.property("Text"), std::nullopt);
    EXPECT_FALSE(w.Text1.set_property("NoSuch", "1"));
    EXPECT_FALSE(w.VScroll1.set_property("Value", "seven"));
    EXPECT_FALSE(w.set_property("BackColor", "&HXYZ"));
}

TEST_F(UiTest, ControlLookUpByNameFailsNamingTheWindowAndTheControl) {
    TestWindow& w = window("Form9");
    EXPECT_EQ(&w.control<ui::TextBox>("Text1"), &w.Text1);
    auto failure = [&](auto look_up) -> std::string {
        try {
            look_up();
        } catch (std::invalid_argument const& error) {
            return error.what();
        }
        return "no failure";
    };
    EXPECT_EQ(failure([&] { w.control<ui::TextBox>("Text9"); }), "unknown control Form9.Text9");
    EXPECT_EQ(failure([&] { w.control<ui::Label>("Text1"); }), "Form9.Text1 is a control of another kind");
}

}  // namespace
}  // namespace ui_test
