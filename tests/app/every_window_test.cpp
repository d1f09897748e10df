// Rules that hold for every window the program can create, walked over all of them, so that a
// window added later is held to them without a line of its own here.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "fixture.hpp"

using namespace testing_support;

namespace {

// The only boxes that take words rather than numbers.
std::set<std::string> const kTextBoxes = {"Form17.Text1"};

std::string name_of(ui::Control const& c) { return c.form().name() + "." + c.name(); }

bool takes_input(ui::Control const& c) {
    switch (c.kind()) {
    case ui::Kind::TextBox:
    case ui::Kind::ComboBox:
    case ui::Kind::CommandButton:
    case ui::Kind::OptionButton:
    case ui::Kind::ListBox:
    case ui::Kind::VScrollBar: return true;
    default: return false;
    }
}

class EveryWindowTest : public ProgramTest {
protected:
    // Every window, created as code that refers to it creates it, with LOTO6 chosen.
    std::vector<ui::Form*> every_window() {
        t.copy_fixture("history_small");
        start();
        click("Form1.Command2");
        std::vector<ui::Form*> windows;
        for (std::string const& name : rt().registered()) windows.push_back(&form(name));
        return windows;
    }
    ui::Control* focused() { return rt().focused(); }
};

TEST_F(EveryWindowTest, EveryBoxThatTakesANumberHasTheInputMethodOff) {
    int boxes = 0;
    for (ui::Form* window : every_window())
        for (ui::Control* c : window->controls())
            if (auto const* box = dynamic_cast<ui::TextBox const*>(c)) {
                ++boxes;
                EXPECT_EQ(box->input_method_off(), !kTextBoxes.contains(name_of(*c))) << name_of(*c);
                EXPECT_EQ(box->property("IMEMode"), box->input_method_off() ? "3" : "0") << name_of(*c);
            }
    EXPECT_GT(boxes, 100);  // the walk saw the windows' boxes
}

// Tab goes round every control that takes input, in the window's tab order, and Shift+Tab
// back; Enter and Space reach each one as its handlers expect: a button's Click, a box's
// KeyPress with the key, an option's Click as it turns on.
TEST_F(EveryWindowTest, EveryWindowIsUsableFromTheKeyboardInItsTabOrder) {
    for (ui::Form* window : every_window()) {
        window->show();
        SCOPED_TRACE(window->name());
        // The stops of the tab order; a picture box may be one too.
        std::vector<ui::Control*> stops;
        for (ui::Control* c : window->tab_order()) {
            if (c->focusable_now()) stops.push_back(c);
            else EXPECT_FALSE(takes_input(*c) && c->reachable()) << name_of(*c) << " takes input but no focus";
        }
        if (stops.empty()) continue;

        rt().user_focus(*stops.front());
        for (ui::Control* expected : stops) {
            ASSERT_EQ(focused(), expected) << "Tab skips " << name_of(*expected);
            rt().user_key(ui::Key::Tab);
        }
        EXPECT_EQ(focused(), stops.front()) << "Tab does not come round";
        // Shift+Tab walks the same stops back, and a box it reaches shows its whole text selected.
        for (auto stop = stops.rbegin(); stop != stops.rend(); ++stop) {
            rt().user_key(ui::Key::BackTab);
            ASSERT_EQ(focused(), *stop) << "Shift+Tab skips " << name_of(**stop);
            if (auto const* box = dynamic_cast<ui::EditableText const*>(*stop)) {
                EXPECT_EQ(box->sel_start(), 0) << name_of(**stop);
                EXPECT_EQ(box->sel_length(), box->length()) << name_of(**stop);
            }
        }

        for (ui::Control* c : stops) {
            rt().user_focus(*c);
            if (auto* button = dynamic_cast<ui::CommandButton*>(c)) {
                EXPECT_TRUE(button->on_click) << name_of(*c) << " has no Click";
                int clicks = 0;
                auto const handler = std::exchange(button->on_click, [&clicks] { ++clicks; });
                rt().user_key(ui::Key::Enter);
                rt().user_key(ui::Key::Space);
                button->on_click = handler;
                EXPECT_EQ(clicks, 2) << name_of(*c);
            } else if (auto* option = dynamic_cast<ui::OptionButton*>(c)) {
                option->set_value_silently(false);
                int clicks = 0;
                auto const handler = std::exchange(option->on_click, [&clicks] { ++clicks; });
                rt().user_key(ui::Key::Space);
                option->on_click = handler;
                EXPECT_EQ(clicks, 1) << name_of(*c);
                EXPECT_TRUE(option->value()) << name_of(*c);
            } else if (auto* box = dynamic_cast<ui::TextBox*>(c); box && box->on_key_press) {
                std::vector<int> keys;
                auto const handler = std::exchange(box->on_key_press, [&keys](int& key) {
                    keys.push_back(key);
                    key = 0;
                });
                rt().user_key(ui::Key::Enter);
                rt().user_key(ui::Key::Space);
                box->on_key_press = handler;
                EXPECT_EQ(keys, (std::vector<int>{13, 32})) << name_of(*c);
            }
        }
    }
}

}  // namespace
