#include "ui/form.hpp"

#include <algorithm>

#include "ui/detail.hpp"
#include "ui/runtime.hpp"

namespace ui {

using detail::iequals;

Form::Form(Runtime& runtime, std::string name) : m_runtime(runtime), m_name(std::move(name)) {}

Form::~Form() = default;

void Form::title_bar_close() { m_runtime.close(m_name); }

void Form::set_top(int v) {
    if (v == m_top) return;
    m_top = v;
    changed("Top");
}

void Form::set_left(int v) {
    if (v == m_left) return;
    m_left = v;
    changed("Left");
}

void Form::set_width(int v) {
    int client = std::max(0, v - FrameMetrics::kExtraWidth);
    if (client == m_client_width) return;
    m_client_width = client;
    changed("Width");
    m_runtime.run_event([this] { Form_Resize(); });
}

void Form::set_height(int v) {
    int client = std::max(0, v - extra_height());
    if (client == m_client_height) return;
    m_client_height = client;
    changed("Height");
    m_runtime.run_event([this] { Form_Resize(); });
}

void Form::set_client_size(int width, int height) {
    width = std::max(0, width);
    height = std::max(0, height);
    bool wider = width != m_client_width;
    bool taller = height != m_client_height;
    m_client_width = width;
    m_client_height = height;
    if (wider) changed("Width");
    if (taller) changed("Height");
}

void Form::set_caption(std::string text) {
    if (text == m_caption) return;
    m_caption = std::move(text);
    changed("Caption");
}

void Form::set_back_color(Color c) {
    if (c == m_back) return;
    m_back = c;
    changed("BackColor");
}

void Form::show() {
    if (m_visible) return;
    m_visible = true;
    changed("Visible");
}

void Form::hide() {
    if (!m_visible) return;
    m_visible = false;
    m_runtime.forget_focus_in(*this);
    changed("Visible");
}

Control* Form::find_control(std::string_view name) const {
    for (auto const& c : m_controls)
        if (c->name() == name) return c.get();
    return nullptr;
}

std::vector<Control*> Form::controls() const {
    std::vector<Control*> out;
    out.reserve(m_controls.size());
    for (auto const& c : m_controls) out.push_back(c.get());
    return out;
}

std::optional<std::string> Form::property(std::string_view name) const {
    if (iequals(name, "Caption")) return m_caption;
    if (iequals(name, "BackColor")) return color_text(m_back);
    if (iequals(name, "Visible")) return bool_text(m_visible);
    if (iequals(name, "Top")) return std::to_string(m_top);
    if (iequals(name, "Left")) return std::to_string(m_left);
    if (iequals(name, "Width")) return std::to_string(width());
    if (iequals(name, "Height")) return std::to_string(height());
    if (iequals(name, "ScaleWidth")) return std::to_string(m_client_width);
    if (iequals(name, "ScaleHeight")) return std::to_string(m_client_height);
    if (iequals(name, "Tag")) return m_tag;
    return std::nullopt;
}

bool Form::set_property(std::string_view name, std::string_view value) {
    int n = 0;
    bool b = false;
    if (iequals(name, "Caption")) return set_caption(std::string(value)), true;
    if (iequals(name, "Tag")) return set_tag(std::string(value)), true;
    if (iequals(name, "BackColor")) {
        Color c = 0;
        return parse_color(std::string(value), c) && (set_back_color(c), true);
    }
    if (iequals(name, "Visible")) {
        if (!detail::parse_bool(value, b)) return false;
        b ? show() : hide();
        return true;
    }
    if (iequals(name, "Top")) return detail::parse_int(value, n) && (set_top(n), true);
    if (iequals(name, "Left")) return detail::parse_int(value, n) && (set_left(n), true);
    if (iequals(name, "Width")) return detail::parse_int(value, n) && (set_width(n), true);
    if (iequals(name, "Height")) return detail::parse_int(value, n) && (set_height(n), true);
    return false;
}

void Form::control_changed(Control& control, std::string_view property) {
    m_runtime.notify_changed(*this, &control, property);
}

void Form::changed(std::string_view property) { m_runtime.notify_changed(*this, nullptr, property); }

}  // namespace ui
