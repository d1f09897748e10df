#include <gtest/gtest.h>

#include "fixture.hpp"
#include "shell/browser_window.hpp"
#include "shell/help_windows.hpp"

using namespace testing_support;

namespace {

// An engine that stays busy for a number of busy questions (one per timer tick), then names
// the page after its address.
class ScriptedEngine final : public ui::BrowserEngine {
public:
    explicit ScriptedEngine(int busy_polls) : m_busy_polls(busy_polls) {}
    void navigate(std::string const& address) override {
        m_address = address;
        m_left = m_busy_polls;
    }
    bool busy() const override { return m_left > 0 && m_left-- > 0; }
    std::string location_name() const override { return m_left > 0 ? "" : "page of " + m_address; }

private:
    int m_busy_polls;
    mutable int m_left = 0;
    std::string m_address;
};

struct BrowserOpen {
    TestDrive drive{"browser"};
    app::Program program{drive.options()};
    ui::Runtime& rt = program.runtime();
    ScriptedEngine* engine = nullptr;

    explicit BrowserOpen(int busy_polls) {
        shell::register_help_windows(rt, program.state(), [this, busy_polls] {
            auto e = std::make_unique<ScriptedEngine>(busy_polls);
            engine = e.get();
            return e;
        });
        program.start();
        window().show();  // nothing in the program shows it; a test does
    }
    ui::Form& window() { return rt.form("frmBrowser"); }
    ui::ComboBox& address() { return window().control<ui::ComboBox>("cboAddress"); }
    ui::Control& browser() { return *window().find_control("brwWebBrowser"); }
    ui::Timer& timer() { return window().control<ui::Timer>("timTimer"); }
};

}  // namespace

TEST(BrowserWindow, CaptionSaysConnectingWhileBusyThenNamesThePage) {
    BrowserOpen b(3);
    EXPECT_EQ(b.window().caption(), "");
    EXPECT_FALSE(b.timer().enabled_timer());
    b.rt.user_pick(b.address(), 1);

    EXPECT_TRUE(b.timer().enabled_timer());
    for (int tick = 1; tick <= 3; ++tick) {
        b.rt.advance(5);
        EXPECT_EQ(b.window().caption(), "接続中...") << tick;
        EXPECT_TRUE(b.timer().enabled_timer());
    }
    b.rt.advance(5);
    EXPECT_EQ(b.window().caption(), "page of http://localhost/home");
    EXPECT_FALSE(b.timer().enabled_timer());
}

TEST(BrowserWindow, EnterInTheAddressBoxNavigatesAndAFinishedLoadRenamesTheWindow) {
    BrowserOpen b(1);
    b.rt.user_focus(b.address());
    b.rt.user_type("http://localhost/typed");
    b.rt.user_key(ui::Key::Enter);
    EXPECT_EQ(b.browser().property("LocationURL"), "http://localhost/typed");
    b.rt.advance(10);
    EXPECT_EQ(b.window().caption(), "page of http://localhost/typed");

    b.window().set_caption("");
    b.engine->on_loaded();
    EXPECT_EQ(b.window().caption(), "page of http://localhost/typed");
}

TEST(BrowserWindow, TheQuietEngineIsNeverBusy) {
    TestDrive t("browser-quiet");
    app::Program p(t.options());
    p.start();
    ui::Form& w = p.runtime().form("frmBrowser");
    w.show();
    p.runtime().user_pick(w.control<ui::ComboBox>("cboAddress"), 0);
    p.runtime().advance(5);
    EXPECT_EQ(w.caption(), "http://localhost/mini-results");
    EXPECT_EQ(w.find_control("brwWebBrowser")->property("Busy"), "False");
}

TEST(BrowserWindow, ResizeAppliesOnlySizesThatAreNotNegative) {
    struct Case {
        char const* name;
        int width, height;  // inner size
        int combo_width, browser_width, browser_height;
    };
    // The design sizes are 5390, 5400 and 3735.
    Case const cases[] = {
        {"normal", 8000, 6000, 7860, 7900, 5105},
        {"minimised", 0, 0, 5390, 5400, 3735},
        {"narrow", 120, 900, 5390, 20, 5},
        {"just wide enough", 140, 895, 0, 40, 0},
    };
    for (auto const& c : cases) {
        BrowserOpen b(0);
        b.rt.user_resize(b.window(), c.width, c.height);
        EXPECT_EQ(b.address().geometry().width, c.combo_width) << c.name;
        EXPECT_EQ(b.browser().geometry().width, c.browser_width) << c.name;
        EXPECT_EQ(b.browser().geometry().height, c.browser_height) << c.name;
    }
}

TEST(BrowserWindow, ClosingCommandsWorkWhetherItExistsOrNot) {
    struct Case {
        char const* name;
        char const* button;  // of the start window
    };
    for (auto c : {Case{"HELP", "Command4"}, Case{"LOTO-6", "Command2"}, Case{"END", "Command3"}}) {
        for (bool exists : {false, true}) {
            TestDrive t(std::string("browser-close-") + c.button + (exists ? "-1" : "-0"));
            app::Program p(t.options());
            p.start();
            ui::Runtime& rt = p.runtime();
            if (exists) {
                rt.form("MDIForm1");
                rt.form("frmBrowser");
            }
            rt.user_click(rt.form("Form1").control<ui::CommandButton>(c.button));
            EXPECT_EQ(rt.find("frmBrowser"), nullptr) << c.name << exists;
            EXPECT_EQ(rt.find("MDIForm1"), nullptr) << c.name << exists;
        }
    }
}
