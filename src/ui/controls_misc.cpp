// The scroll bar, the line shape and the timer.

#include <algorithm>
#include <cstdlib>

#include "ui/controls.hpp"
#include "ui/detail.hpp"
#include "ui/form.hpp"
#include "ui/property_rows.hpp"
#include "ui/runtime.hpp"

namespace ui {

namespace {

using namespace rows;

// Every scroll bar row reads and writes; a Value write is clamped into the range.
constexpr PropertyRow<Control> kVScrollBarRows[] = {
    property<Integer, &VScrollBar::min, &VScrollBar::set_min>(Prop::Min),
    property<Integer, &VScrollBar::max, &VScrollBar::set_max>(Prop::Max),
    property<Integer, &VScrollBar::value, &VScrollBar::set_value>(Prop::Value),
    property<Integer, &VScrollBar::small_change, &VScrollBar::set_small_change>(Prop::SmallChange),
    property<Integer, &VScrollBar::large_change, &VScrollBar::set_large_change>(Prop::LargeChange),
};

// One end of a line moved, the other kept.
template <int kEnd>
bool move_end(Control& c, std::string_view text) {
    // The cast assumes only the line table below uses this writer.
    auto& line = static_cast<Line&>(c);
    // Copies all four ends and overwrites only the one picked by kEnd, so a text that is not a
    // number leaves the line untouched and a good one moves all ends in one set_points call.
    int points[] = {line.x1(), line.y1(), line.x2(), line.y2()};
    if (!detail::parse_int(text, points[kEnd])) return false;
    line.set_points(points[0], points[1], points[2], points[3]);
    return true;
}

// Each row reuses the plain reader but writes through move_end, so setting X2 to 500 keeps X1, Y1
// and Y2.
constexpr PropertyRow<Control> kLineRows[] = {
    {Prop::X1, property<Integer, &Line::x1>(Prop::X1).read, move_end<0>},
    {Prop::Y1, property<Integer, &Line::y1>(Prop::Y1).read, move_end<1>},
    {Prop::X2, property<Integer, &Line::x2>(Prop::X2).read, move_end<2>},
    {Prop::Y2, property<Integer, &Line::y2>(Prop::Y2).read, move_end<3>},
    property<Colour, &Line::border_color, &Line::set_fore_color>(Prop::BorderColor),
};

constexpr PropertyRow<Control> kTimerRows[] = {
    property<Integer, &Timer::interval, &Timer::set_interval>(Prop::Interval),
    property<Boolean, &Timer::enabled_timer, &Timer::set_enabled_timer>(Prop::Enabled),
};

}  // namespace

// ---- VScrollBar ----

int VScrollBar::clamp(int v) const { return std::clamp(v, std::min(m_min, m_max), std::max(m_min, m_max)); }

void VScrollBar::set_min(int v) {
    // A new limit re-clamps the current value: min 0, max 100, value 5, then Min 10 moves the
    // value to 10 and fires on_change.
    if (assign(m_min, v, Prop::Min)) set_value(m_value);
}

void VScrollBar::set_max(int v) {
    if (assign(m_max, v, Prop::Max)) set_value(m_value);
}

void VScrollBar::set_value(int v) {
    // The range lies between Min and Max in whichever order they are, so min 100 and max 0 accept
    // 0 to 100; on_change runs only when assign answers true.
    if (assign(m_value, clamp(v), Prop::Value)) detail::fire(*this, on_change);
}

PropertyTable<Control> const& VScrollBar::properties() const {
    static constexpr PropertyTable<Control> kTable{kVScrollBarRows, &detail::kControlProperties};
    return kTable;
}

// ---- Line ----

namespace {

Rect bounds(int x1, int y1, int x2, int y2) {
    // A line from (300, 50) to (100, 200) gets left 100, top 50, width 200, height 150.
    return {std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1), std::abs(y2 - y1)};
}

}  // namespace

Line::Line(Form& form, std::string name, int x1, int y1, int x2, int y2)
    : Control(form, std::move(name), Kind::Line, bounds(x1, y1, x2, y2)), m_x1(x1), m_y1(y1), m_x2(x2), m_y2(y2) {}

void Line::set_points(int x1, int y1, int x2, int y2) {
    // The old ends are kept so that each moved end is reported alone.
    int const old[] = {m_x1, m_y1, m_x2, m_y2};
    m_x1 = x1;
    m_y1 = y1;
    m_x2 = x2;
    m_y2 = y2;
    if (old[0] != x1) changed(Prop::X1);
    if (old[1] != y1) changed(Prop::Y1);
    if (old[2] != x2) changed(Prop::X2);
    if (old[3] != y2) changed(Prop::Y2);
    // The bounds follow the new ends after the ends are reported.
    set_geometry(bounds(x1, y1, x2, y2));
}

PropertyTable<Control> const& Line::properties() const {
    static constexpr PropertyTable<Control> kTable{kLineRows, &detail::kControlProperties};
    return kTable;
}

// ---- Timer ----

Timer::Timer(Form& form, std::string name, int interval_ms, bool enabled)
    : Control(form, std::move(name), Kind::Timer, Rect{}), m_interval(std::max(0, interval_ms)), m_enabled(enabled) {
    // The first due time is one interval from creation, whether or not the timer is enabled.
    restart();
}

void Timer::restart() { m_next_due = form().runtime().now_ms() + m_interval; }

void Timer::set_interval(int ms) {
    // A negative interval becomes 0.
    ms = std::max(0, ms);
    bool differs = ms != m_interval;
    m_interval = ms;
    // Any interval write restarts an enabled timer's count from now, even the same value; Interval
    // is reported only when it differs.
    if (m_enabled) restart();
    if (differs) changed(Prop::Interval);
}

void Timer::set_enabled_timer(bool on) {
    if (on == m_enabled) return;
    m_enabled = on;
    // Switching on starts a full interval from now; switching off leaves m_next_due as it was.
    if (on) restart();
    changed(Prop::Enabled);
}

PropertyTable<Control> const& Timer::properties() const {
    static constexpr PropertyTable<Control> kTable{kTimerRows, &detail::kControlProperties};
    return kTable;
}

}  // namespace ui
