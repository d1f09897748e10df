// The scroll bar, the line shape and the timer.

#include <algorithm>
#include <cstdlib>

#include "ui/controls.hpp"
#include "ui/detail.hpp"
#include "ui/form.hpp"
#include "ui/runtime.hpp"

namespace ui {

using detail::iequals;

// ---- VScrollBar ----

int VScrollBar::clamp(int v) const { return std::clamp(v, std::min(m_min, m_max), std::max(m_min, m_max)); }

void VScrollBar::set_min(int v) {
    if (v == m_min) return;
    m_min = v;
    changed("Min");
    set_value(m_value);
}

void VScrollBar::set_max(int v) {
    if (v == m_max) return;
    m_max = v;
    changed("Max");
    set_value(m_value);
}

void VScrollBar::set_value(int v) {
    v = clamp(v);
    if (v == m_value) return;
    m_value = v;
    changed("Value");
    detail::fire(*this, on_change);
}

std::optional<std::string> VScrollBar::property(std::string_view name) const {
    if (iequals(name, "Min")) return std::to_string(m_min);
    if (iequals(name, "Max")) return std::to_string(m_max);
    if (iequals(name, "Value")) return std::to_string(m_value);
    if (iequals(name, "SmallChange")) return std::to_string(m_small);
    if (iequals(name, "LargeChange")) return std::to_string(m_large);
    return Control::property(name);
}

bool VScrollBar::set_property(std::string_view name, std::string_view value) {
    int n = 0;
    if (!iequals(name, "Min") && !iequals(name, "Max") && !iequals(name, "Value") && !iequals(name, "SmallChange") &&
        !iequals(name, "LargeChange"))
        return Control::set_property(name, value);
    if (!detail::parse_int(value, n)) return false;
    if (iequals(name, "Min")) set_min(n);
    else if (iequals(name, "Max")) set_max(n);
    else if (iequals(name, "Value")) set_value(n);
    else if (iequals(name, "SmallChange")) set_small_change(n);
    else set_large_change(n);
    return true;
}

// ---- Line ----

namespace {

Rect bounds(int x1, int y1, int x2, int y2) {
    return {std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1), std::abs(y2 - y1)};
}

}  // namespace

Line::Line(Form& form, std::string name, int x1, int y1, int x2, int y2)
    : Control(form, std::move(name), Kind::Line, bounds(x1, y1, x2, y2)), m_x1(x1), m_y1(y1), m_x2(x2), m_y2(y2) {}

void Line::set_points(int x1, int y1, int x2, int y2) {
    int const old[] = {m_x1, m_y1, m_x2, m_y2};
    m_x1 = x1;
    m_y1 = y1;
    m_x2 = x2;
    m_y2 = y2;
    if (old[0] != x1) changed("X1");
    if (old[1] != y1) changed("Y1");
    if (old[2] != x2) changed("X2");
    if (old[3] != y2) changed("Y2");
    set_geometry(bounds(x1, y1, x2, y2));
}

std::optional<std::string> Line::property(std::string_view name) const {
    if (iequals(name, "X1")) return std::to_string(m_x1);
    if (iequals(name, "Y1")) return std::to_string(m_y1);
    if (iequals(name, "X2")) return std::to_string(m_x2);
    if (iequals(name, "Y2")) return std::to_string(m_y2);
    if (iequals(name, "BorderColor")) return color_text(border_color());
    return Control::property(name);
}

bool Line::set_property(std::string_view name, std::string_view value) {
    int n = 0;
    if (iequals(name, "BorderColor")) {
        Color c = 0;
        return parse_color(std::string(value), c) && (set_fore_color(c), true);
    }
    int points[] = {m_x1, m_y1, m_x2, m_y2};
    char const* names[] = {"X1", "Y1", "X2", "Y2"};
    for (int i = 0; i < 4; ++i) {
        if (!iequals(name, names[i])) continue;
        if (!detail::parse_int(value, n)) return false;
        points[i] = n;
        set_points(points[0], points[1], points[2], points[3]);
        return true;
    }
    return Control::set_property(name, value);
}

// ---- Timer ----

Timer::Timer(Form& form, std::string name, int interval_ms, bool enabled)
    : Control(form, std::move(name), Kind::Timer, Rect{}), m_interval(std::max(0, interval_ms)), m_enabled(enabled) {
    restart();
}

void Timer::restart() { m_next_due = form().runtime().now_ms() + m_interval; }

void Timer::set_interval(int ms) {
    ms = std::max(0, ms);
    bool differs = ms != m_interval;
    m_interval = ms;
    if (m_enabled) restart();
    if (differs) changed("Interval");
}

void Timer::set_enabled_timer(bool on) {
    if (on == m_enabled) return;
    m_enabled = on;
    if (on) restart();
    changed("Enabled");
}

std::optional<std::string> Timer::property(std::string_view name) const {
    if (iequals(name, "Interval")) return std::to_string(m_interval);
    if (iequals(name, "Enabled")) return bool_text(m_enabled);
    return Control::property(name);
}

bool Timer::set_property(std::string_view name, std::string_view value) {
    int n = 0;
    bool b = false;
    if (iequals(name, "Interval")) return detail::parse_int(value, n) && (set_interval(n), true);
    if (iequals(name, "Enabled")) return detail::parse_bool(value, b) && (set_enabled_timer(b), true);
    return Control::set_property(name, value);
}

}  // namespace ui
