/*
 * UiTest registers five window names, each with a factory that builds a TestWindow writing into
 * the fixture's one log, and take_log drains that log between steps. TestWindow creates its
 * controls as members through add, in declaration order. Its constructor body then moves three of
 * them into Frame1 and hooks handlers that record events, each entry prefixed with the window's
 * name. LogObserver, once set on the runtime, records the runtime's notifications into the same
 * log, so handler runs and view notifications interleave in one sequence.
 */
#pragma once
// A window for the window-layer tests: one control of each kind, every handler writing what
// ran into a log shared by all windows of a test.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/drive.hpp"
#include "scratch_folder.hpp"
#include "ui/runtime.hpp"

namespace ui_test {

using Log = std::vector<std::string>;

class TestWindow final : public ui::Form {
public:
    TestWindow(ui::Runtime& runtime, std::string name, Log& log) : Form(runtime, std::move(name)), m_log(log) {
        Option3.set_container("Frame1");
        Option4.set_container("Frame1");
        Command2.set_container("Frame1");
        // The body runs after every member initializer below, so controls() already holds all the
        // added controls here.
        for (ui::Control* c : controls()) {
            std::string n = c->name();
            // The name is copied into the capture when the handler is installed. The button is
            // logged as its integer value, and the second argument is ignored.
            c->on_mouse_down = [this, n](ui::MouseButton b, int, int x, int y) {
                note(n + ".MouseDown(" + std::to_string(static_cast<int>(b)) + "," + std::to_string(x) + "," +
                     std::to_string(y) + ")");
            };
        }
        Text1.on_change = [this] { note("Text1.Change"); };
        Text2.on_change = [this] { note("Text2.Change"); };
        Text1.on_key_press = [this](int& key) { note("Text1.KeyPress(" + std::to_string(key) + ")"); };
        Command1.on_click = [this] { note("Command1.Click"); };
        Command2.on_click = [this] { note("Command2.Click"); };
        // The pointer is captured, so the option's name is read when the click happens.
        for (ui::OptionButton* o : {&Option1, &Option2, &Option3, &Option4})
            o->on_click = [this, o] { note(o->name() + ".Click"); };
        List1.on_click = [this] { note("List1.Click"); };
        VScroll1.on_change = [this] { note("VScroll1.Change(" + std::to_string(VScroll1.value()) + ")"); };
        Timer1.on_timer = [this] { note("Timer1@" + std::to_string(this->runtime().now_ms())); };
    }

    void Form_Load() override { note("Load"); }
    void Form_Resize() override { note("Resize"); }

    // The tests rely on this order: a freshly shown window gives Text1 the first focus. Command2
    // repeats Command1's rect until the constructor puts it in Frame1.
    ui::TextBox& Text1 = add<ui::TextBox>("Text1", {120, 120, 1200, 300});
    ui::TextBox& Text2 = add<ui::TextBox>("Text2", {120, 480, 1200, 300});
    ui::CommandButton& Command1 = add<ui::CommandButton>("Command1", {1440, 120, 900, 375});
    ui::Frame& Frame1 = add<ui::Frame>("Frame1", {120, 900, 2400, 900});
    ui::CommandButton& Command2 = add<ui::CommandButton>("Command2", {1440, 120, 900, 375});
    ui::OptionButton& Option1 = add<ui::OptionButton>("Option1", {120, 1900, 900, 255});
    ui::OptionButton& Option2 = add<ui::OptionButton>("Option2", {1080, 1900, 900, 255});
    ui::OptionButton& Option3 = add<ui::OptionButton>("Option3", {120, 240, 900, 255});
    ui::OptionButton& Option4 = add<ui::OptionButton>("Option4", {120, 540, 900, 255});
    ui::ListBox& List1 = add<ui::ListBox>("List1", {2640, 120, 1200, 900});  // 5 lines of 180 twips at 9 pt
    ui::VScrollBar& VScroll1 = add<ui::VScrollBar>("VScroll1", {3960, 120, 255, 1200});
    ui::PictureBox& Picture1 = add<ui::PictureBox>("Picture1", {120, 2300, 2400, 900});
    ui::Label& Label1 = add<ui::Label>("Label1", {2640, 1300, 1200, 255});
    ui::Line& Line1 = add<ui::Line>("Line1", 100, 200, 40, 900);
    ui::Timer& Timer1 = add<ui::Timer>("Timer1", 0, false);
    ui::ComboBox& Combo1 = add<ui::ComboBox>("Combo1", {2640, 1700, 1200, 300});

    // The window-name prefix lets one log shared by several windows tell them apart.
    void note(std::string what) { m_log.push_back(name() + "." + std::move(what)); }

private:
    Log& m_log;
};

// Tells what the view would hear, into the same log.
class LogObserver final : public ui::Observer {
public:
    explicit LogObserver(Log& log) : m_log(log) {}
    void form_created(ui::Form& f) override { m_log.push_back("created " + f.name()); }
    void form_destroyed(std::string const& name) override { m_log.push_back("destroyed " + name); }
    void changed(ui::Form& f, ui::Control* c, ui::Prop p) override {
        // A null control means a form-level property, which is logged without a control name.
        m_log.push_back("changed " + f.name() + "." + (c ? c->name() + "." : "") + std::string(ui::prop_name(p)));
    }
    void focus_changed() override { m_log.push_back("focus"); }

private:
    Log& m_log;
};

// Windows Form1, Form9, Form17, Form26 and frmBrowser are registered; none exists yet.
class UiTest : public ::testing::Test {
protected:
    UiTest() {
        for (char const* name : {"Form1", "Form9", "Form17", "Form26", "frmBrowser"})
            runtime.register_form(name, [this, name](ui::Runtime& rt) {
                return std::make_unique<TestWindow>(rt, name, m_log);
            });
    }

    TestWindow& window(std::string const& name) { return runtime.form_as<TestWindow>(name); }
    TestWindow& shown(std::string const& name) {
        TestWindow& w = window(name);
        w.show();
        return w;
    }

    // What ran since the last call, blank-separated.
    std::string take_log() {
        std::string out;
        // Entries are joined by single blanks, with none before the first. The log is then
        // cleared, so the next call sees only later events.
        for (auto const& entry : m_log) out += (out.empty() ? "" : " ") + entry;
        m_log.clear();
        return out;
    }

    std::string focus_name() const {
        ui::Control const* c = runtime.focused();
        return c ? c->form().name() + "." + c->name() : "";
    }

    Log m_log;
    // Members initialize in declaration order. The scratch folder exists before the drive takes
    // its path, and the drive exists before the runtime. m_log, declared first, is destroyed after
    // the runtime.
    testing_support::ScratchFolder folder{"ui"};
    platform::Drive drive{folder.path};
    ui::Runtime runtime{drive, platform::DateTime{2024, 5, 1, 9, 0, 0}};
};

}  // namespace ui_test
