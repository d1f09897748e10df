// The runtime's windows, focus, clock and program-wide state. User input is in
// runtime_input.cpp.

#include "ui/runtime.hpp"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "ui/detail.hpp"
#include "ui/event_scope.hpp"

namespace ui {

namespace {

// Window-number order: runs of digits compare as numbers, letters without regard to case,
// so that "Form9" comes before "Form17" and both before "frmBrowser".
bool window_order(std::string_view a, std::string_view b) {
    auto digit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (digit(a[i]) && digit(b[j])) {
            std::size_t ei = i, ej = j;
            while (ei < a.size() && digit(a[ei])) ++ei;
            while (ej < b.size() && digit(b[ej])) ++ej;
            std::string_view na = a.substr(i, ei - i), nb = b.substr(j, ej - j);
            while (na.size() > 1 && na[0] == '0') na.remove_prefix(1);
            while (nb.size() > 1 && nb[0] == '0') nb.remove_prefix(1);
            if (na.size() != nb.size()) return na.size() < nb.size();
            if (na != nb) return na < nb;
            i = ei;
            j = ej;
            continue;
        }
        int ca = std::tolower(static_cast<unsigned char>(a[i]));
        int cb = std::tolower(static_cast<unsigned char>(b[j]));
        if (ca != cb) return ca < cb;
        ++i;
        ++j;
    }
    if (a.size() - i != b.size() - j) return a.size() - i < b.size() - j;
    return a < b;
}

}  // namespace

Runtime::Runtime(platform::Drive& drive, platform::DateTime start, std::uint32_t seed)
    : m_drive(drive), m_clock(start), m_random(seed, &m_clock) {}

Runtime::~Runtime() {
    // The windows go first, while everything their destructors might reach is still whole.
    m_focus_form = nullptr;
    m_forms.clear();
    m_graveyard.clear();
}

void Runtime::register_form(std::string name, Factory factory) { m_factories[std::move(name)] = std::move(factory); }

bool Runtime::is_registered(std::string_view name) const { return m_factories.find(name) != m_factories.end(); }

std::vector<std::string> Runtime::registered() const {
    std::vector<std::string> names;
    names.reserve(m_factories.size());
    for (auto const& [name, factory] : m_factories) names.push_back(name);
    return names;
}

Form& Runtime::form(std::string_view name) {
    if (Form* existing = find(name)) return *existing;
    auto factory = m_factories.find(name);
    if (factory == m_factories.end()) throw std::invalid_argument("no window is registered as " + std::string(name));
    std::unique_ptr<Form> created = factory->second(*this);
    if (!created || created->name() != name)
        throw std::logic_error("the factory of " + std::string(name) + " made another window");
    Form& ref = *created;
    m_forms.push_back(std::move(created));
    if (m_observer) m_observer->form_created(ref);
    EventScope load(*this, false);
    ref.Form_Load();
    return ref;
}

Form* Runtime::find(std::string_view name) const {
    for (auto const& f : m_forms)
        if (f->name() == name) return f.get();
    return nullptr;
}

bool Runtime::is_shown(std::string_view name) { return form(name).visible(); }

void Runtime::close(std::string_view name_view) {
    std::string name(name_view);  // the view may point into the window that goes away
    auto it = std::find_if(m_forms.begin(), m_forms.end(), [&](auto const& f) { return f->name() == name; });
    if (it == m_forms.end()) return;
    std::unique_ptr<Form> closing = std::move(*it);
    m_forms.erase(it);
    forget_focus_in(*closing);
    if (m_observer) m_observer->form_destroyed(name);
    // Code of an event in progress may still run on the window: it dies when the event ends.
    if (m_event_depth > 0) m_graveyard.push_back(std::move(closing));
}

std::vector<Form*> Runtime::forms() const {
    std::vector<Form*> out;
    out.reserve(m_forms.size());
    for (auto const& f : m_forms) out.push_back(f.get());
    std::stable_sort(out.begin(), out.end(), [](Form* a, Form* b) { return window_order(a->name(), b->name()); });
    return out;
}

bool Runtime::alive(Form const& form) const {
    return std::any_of(m_forms.begin(), m_forms.end(), [&](auto const& f) { return f.get() == &form; });
}

void Runtime::flush_graveyard() {
    auto dead = std::move(m_graveyard);
    m_graveyard.clear();
}

void Runtime::run_event(std::function<void()> const& code) {
    EventScope scope(*this, false);
    code();
}

void Runtime::notify_changed(Form& form, Control* control, Prop property) {
    // A window under construction or already closed has nothing on screen to update.
    if (m_observer && alive(form)) m_observer->changed(form, control, property);
}

// ---- Focus ----

Control* Runtime::focused() const { return m_focus_form ? m_focus_form->find_control(m_focus_control) : nullptr; }

void Runtime::set_focus(Control& control) {
    if (!control.focusable_now()) return;
    if (m_focus_form == &control.form() && m_focus_control == control.name()) return;
    // A box's selection ends when the focus goes on within its window; while another window
    // has the focus it stays, as the desktop keeps it.
    if (auto* left = dynamic_cast<EditableText*>(focused()); left && &left->form() == &control.form())
        left->set_sel_length(0);
    m_focus_form = &control.form();
    m_focus_control = control.name();
    control.form().remember_focused(control.name());
    if (m_observer) m_observer->focus_changed();
}

void Runtime::activate(Form& form) {
    if (!alive(form) || !form.visible()) return;
    if (Control const* now = focused(); now && &now->form() == &form && now->focusable_now()) return;
    if (Control* last = form.find_control(form.last_focused()); last && last->focusable_now()) return set_focus(*last);
    for (Control* c : form.tab_order())
        if (c->focusable_now()) return set_focus(*c);
}

void Runtime::clear_focus() {
    if (!m_focus_form) return;
    m_focus_form = nullptr;
    m_focus_control.clear();
    if (m_observer) m_observer->focus_changed();
}

void Runtime::forget_focus_in(Form& form) {
    if (m_focus_form == &form) clear_focus();
}

// ---- Beep, pointer, END ----

void Runtime::beep() {
    ++m_beeps;
    if (m_observer) m_observer->beeped();
}

void Runtime::set_pointer(Pointer p) {
    if (p == m_pointer) return;
    m_pointer = p;
    if (m_observer) m_observer->pointer_changed();
}

void Runtime::end_program() {
    std::vector<std::string> names;
    for (auto const& f : m_forms) names.push_back(f->name());
    for (auto const& name : names) close(name);
    m_ended = true;
    if (m_observer) m_observer->program_ended();
}

// ---- Clock and timers ----

void Runtime::advance(std::int64_t ms) {
    EventScope scope(*this);
    std::int64_t const target = now_ms() + std::max<std::int64_t>(0, ms);
    // Each round looks afresh, because a tick may enable, disable or close anything.
    for (;;) {
        Timer* next = nullptr;
        for (Form* f : forms()) {
            for (Control* c : f->controls()) {
                if (c->kind() != Kind::Timer) continue;
                auto* t = static_cast<Timer*>(c);
                if (!t->m_enabled || t->m_interval <= 0 || t->m_next_due > target) continue;
                if (!next || t->m_next_due < next->m_next_due) next = t;
            }
        }
        if (!next) break;
        if (next->m_next_due > now_ms()) m_clock.advance(next->m_next_due - now_ms());
        next->m_next_due += next->m_interval;
        detail::fire(*next, next->on_timer);
    }
    if (target > now_ms()) m_clock.advance(target - now_ms());
}

}  // namespace ui
