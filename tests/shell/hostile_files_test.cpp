// A FIFO where a data file belongs: start-up, the game switch and HELP go on at once and
// treat it as an unreadable file, and leave it where it is.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <string>

#include "fixture.hpp"
#include "history/menu_status.hpp"
#include "shell/game_switch.hpp"
#include "shell/start_window.hpp"

using namespace testing_support;

namespace {

std::string caption(app::Program& p, char const* form, char const* label) {
    return p.runtime().form(form).control<ui::Label>(label).caption();
}

void click(app::Program& p, char const* form, char const* button) {
    p.runtime().user_click(p.runtime().form(form).control<ui::CommandButton>(button));
}

}  // namespace

TEST(HostileFiles, AFifoInPlaceOfADataFileIsUnreadableAndNeverWaitedFor) {
    struct Case {
        char const* file;
        std::function<void(app::Program&)> act;
        std::function<void(app::Program&)> check;
    };
    Case const cases[] = {
        {"LOTOPSW.dat", [](app::Program&) {},
         [](app::Program& p) { EXPECT_EQ(caption(p, "Form1", "Label3"), "設定未読込"); }},
        {"LOTOPSW.lot", [](app::Program&) {},
         [](app::Program& p) {
             EXPECT_TRUE(p.state().settings_loaded);
             EXPECT_EQ(caption(p, "Form1", "Label4"), "更新未取込");
         }},
        {"LOTOADOR.dat", [](app::Program&) {}, [](app::Program& p) { EXPECT_EQ(p.state().slot_top[1], 0); }},
        {"LotoD6.dat", [](app::Program& p) { click(p, "Form1", "Command2"); },
         [](app::Program& p) { EXPECT_EQ(caption(p, "Form9", "Label18"), "当選番号ファイルを読めません"); }},
        {"READMLOTO.msg", [](app::Program& p) { click(p, "Form1", "Command4"); },
         [](app::Program& p) { EXPECT_TRUE(p.runtime().form("Form17").visible()); }},
    };
    ::alarm(30);  // a hang ends the test program instead of the whole run
    for (auto const& c : cases) {
        SCOPED_TRACE(c.file);
        TestDrive t(std::string("fifo-") + c.file);
        t.install();
        auto const fifo = t.root / "Program Files (x86)" / "NUMYOSO" / c.file;
        std::filesystem::remove(fifo);
        ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
        app::Program p(t.options());
        p.start();
        c.act(p);
        c.check(p);
        EXPECT_TRUE(std::filesystem::is_fifo(fifo));
    }
    ::alarm(0);
}
