// Timers tick on the runtime's clock, in time order, and die with their window.

#include "test_window.hpp"

namespace ui_test {
namespace {

// Form17 is due at 200, 400 and 600, Form9 at 300 and 600; at 600 both are due and Form9's tick
// comes first, and nothing ticks at 700.
TEST_F(UiTest, TimersOfAllWindowsTickInTimeOrderAlsoWhenHidden) {
    TestWindow& a = shown("Form9");
    TestWindow& b = window("Form17");  // hidden: its timer runs all the same
    a.Timer1.set_interval(300);
    a.Timer1.set_enabled_timer(true);
    b.Timer1.set_interval(200);
    b.Timer1.set_enabled_timer(true);
    // Empties the log of what the setup wrote, so the check below sees only the ticks of the
    // advance.
    take_log();

    runtime.advance(700);
    EXPECT_EQ(take_log(),
              "Form17.Timer1@200 Form9.Timer1@300 Form17.Timer1@400 Form9.Timer1@600 Form17.Timer1@600");
    EXPECT_EQ(runtime.now_ms(), 700);
    EXPECT_EQ(runtime.clock().elapsed_ms(), 700);
}

TEST_F(UiTest, DisabledTimersAndTimersOfClosedWindowsDoNotTick) {
    TestWindow& a = shown("Form9");
    TestWindow& b = window("Form17");
    for (TestWindow* w : {&a, &b}) {
        w->Timer1.set_interval(100);
        w->Timer1.set_enabled_timer(true);
    }
    // Form9 ticks first at each instant; its first tick closes Form17, which ticks no more.
    a.Timer1.on_timer = [&] {
        a.note("Timer1@" + std::to_string(runtime.now_ms()));
        runtime.close("Form17");
    };
    window("Form26").Timer1.set_interval(100);  // never enabled
    take_log();

    // Ticks fall at 100 and 200; Form17 is closed before its tick at 100, and Form26 was never
    // enabled.
    runtime.advance(250);
    EXPECT_EQ(take_log(), "Form9.Timer1@100 Form9.Timer1@200");

    a.Timer1.set_enabled_timer(false);
    runtime.advance(1000);
    EXPECT_EQ(take_log(), "");
}

// Enabled at 0 with 500 it is due at 500, and enabling again keeps that; off and on at 300 counts
// anew to 800, and a new interval of 200 at 400 gives 600.
TEST_F(UiTest, EnablingARunningTimerKeepsItsCountAndANewIntervalRestartsIt) {
    TestWindow& w = window("Form9");
    ui::Timer& t = w.Timer1;
    t.set_interval(500);
    t.set_enabled_timer(true);
    runtime.advance(300);
    t.set_enabled_timer(true);
    EXPECT_EQ(t.next_due(), 500);

    t.set_enabled_timer(false);
    t.set_enabled_timer(true);
    EXPECT_EQ(t.next_due(), 800);

    runtime.advance(100);
    t.set_interval(200);
    EXPECT_EQ(t.next_due(), 600);

    // An interval of zero stops the ticks while the timer stays enabled.
    t.set_interval(0);
    take_log();
    runtime.advance(5000);
    EXPECT_EQ(take_log(), "");
}

TEST_F(UiTest, TimerMayCloseItsOwnWindow) {
    TestWindow& w = window("Form9");
    w.Timer1.set_interval(100);
    w.Timer1.set_enabled_timer(true);
    w.Timer1.on_timer = [&] {
        runtime.close("Form9");
        w.note("closed");
    };
    take_log();
    // The handler runs once; the closed window's timer ticks no more.
    runtime.advance(1000);
    EXPECT_EQ(take_log(), "Form9.closed");
    EXPECT_EQ(runtime.find("Form9"), nullptr);
}

}  // namespace
}  // namespace ui_test
