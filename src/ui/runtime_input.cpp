// User input: each entry point runs as one event and calls the handlers in the order the
// forms model sets.

#include <algorithm>
#include <optional>

#include "ui/detail.hpp"
#include "ui/event_scope.hpp"
#include "ui/runtime.hpp"

#include "platform/text.hpp"

namespace ui {

namespace {


void mouse_down(Control& control, MouseButton button, int shift, int x, int y) {
    if (!control.on_mouse_down) return;
    auto handler = control.on_mouse_down;
    control.form().runtime().run_event([&] { handler(button, shift, x, y); });
}

// A press into a text box puts the caret where it lands, which ends any selection.
void end_selection(Control& control) {
    if (auto* box = dynamic_cast<EditableText*>(&control)) box->set_sel_length(0);
}

// A press by keyboard (Enter, Esc): Click alone, with no MouseDown and no move of the focus.
void keyboard_click(Control* control) {
    if (!control || control->kind() != Kind::CommandButton || !control->reachable()) return;
    detail::fire(*control, static_cast<CommandButton&>(*control).on_click);
}

// An option button pressed by the user: on, and Click only when it was off.
void press_option(OptionButton& option) {
    bool const was_off = !option.value();
    option.set_value_silently(true);
    if (was_off) detail::fire(option, option.on_click);
}

// The stop of the window's tab order after `from`, or before it going back, that can take the
// focus now; round from one end to the other.
Control* next_tab_stop(Control& from, bool back) {
    std::vector<Control*> const order = from.form().tab_order();
    std::size_t const n = order.size();
    auto const here = static_cast<std::size_t>(std::find(order.begin(), order.end(), &from) - order.begin());
    for (std::size_t step = 1; step < n; ++step) {
        Control* next = order[(here + (back ? n - step : step)) % n];
        if (next->focusable_now()) return next;
    }
    return nullptr;
}

// Tab and Shift+Tab: the focus goes on (or back) in tab order, and a box it reaches shows its
// whole text selected, so that the first key typed replaces it. No handler runs on the way.
void tab(Runtime& runtime, Control& from, bool back) {
    Control* next = next_tab_stop(from, back);
    if (!next) return;
    runtime.set_focus(*next);
    if (auto* box = dynamic_cast<EditableText*>(next); box && box->has_focus()) box->select_all();
}

}  // namespace

struct Runtime::Editor {
    EditableText& box;

    static std::optional<Editor> of(Control* control) {
        if (!control || !control->focusable_now()) return std::nullopt;
        auto* box = dynamic_cast<EditableText*>(control);
        if (!box) return std::nullopt;
        return Editor{*box};
    }

    int length() const { return box.length(); }
    // A handler may have shortened the text under the caret and the selection.
    int caret() const { return std::clamp(box.m_sel_start, 0, length()); }
    int selected() const { return std::clamp(box.m_sel_length, 0, length() - caret()); }

    // The caret keys end a selection. With one, Left and Right put the caret at its near end,
    // as on the desktop; without, they move it by a character.
    void left() { box.caret_to(selected() > 0 ? caret() : std::max(0, caret() - 1)); }
    void right() { box.caret_to(selected() > 0 ? caret() + selected() : std::min(length(), caret() + 1)); }
    void home() { box.caret_to(0); }
    void end() { box.caret_to(length()); }

    // Replaces `count` characters at `from` and leaves the caret at `caret_after`; Change runs.
    void edit(int from, int count, std::string const& insert, int caret_after) {
        std::string& text = box.m_text;
        std::size_t begin = detail::utf8_offset(text, from);
        std::size_t end = detail::utf8_offset(text, from + count);
        text.replace(begin, end - begin, insert);
        box.form().control_changed(box, Prop::Text);
        box.caret_to(caret_after);
        detail::fire(box, box.on_change);
    }

    // Delete: the selection, or else the character after the caret.
    void erase_forward() {
        int const at = caret();
        if (int const n = selected(); n > 0 || at < length()) edit(at, std::max(n, 1), "", at);
    }

    // KeyPress first, with the key by reference; then the edit of the key the handler left.
    // A character takes the place of the selected text, and Backspace removes it.
    void press(int key) {
        if (box.on_key_press) {
            auto handler = box.on_key_press;
            box.form().runtime().run_event([&] { handler(key); });
            if (!box.form().runtime().alive(box.form())) return;
        }
        int const at = caret(), n = selected();
        if (key == kKeyBackspace) {
            if (n > 0)
                edit(at, n, "", at);
            else if (at > 0)
                edit(at - 1, 1, "", at - 1);
            return;
        }
        // Enter, Esc and the other control codes insert nothing; a swallowed key is 0.
        if (key < 32 || key > 0x10FFFF || key == 127) return;
        if (box.max_length() > 0 && length() - n >= box.max_length()) return;
        edit(at, n, platform::u32_to_utf8(std::u32string(1, static_cast<char32_t>(key))), at + 1);
    }
};

void Runtime::user_click(Control& control) {
    if (!control.reachable()) return;
    EventScope scope(*this);
    activate(control.form());
    if (control.focusable_now()) set_focus(control);
    end_selection(control);
    auto* option = control.kind() == Kind::OptionButton ? static_cast<OptionButton*>(&control) : nullptr;
    std::uint64_t const turned_on = option ? option->times_turned_on() : 0;
    mouse_down(control, MouseButton::Left, 0, 0, 0);
    // MouseDown may have disabled the control or closed its window.
    if (!control.reachable()) return;
    if (option) {
        // A press handler that turned the option on has run its Click, fallback and all; the
        // click ends as that left it, so one click never runs the option's Click twice.
        if (option->times_turned_on() == turned_on) press_option(*option);
        return;
    }
    if (auto const* handler = control.click_handler()) detail::fire(control, *handler);
}

void Runtime::user_mouse_down(Control& control, MouseButton button, int shift, int x, int y) {
    if (!control.reachable()) return;
    EventScope scope(*this);
    activate(control.form());
    if (control.focusable_now()) set_focus(control);
    end_selection(control);
    mouse_down(control, button, shift, x, y);
}

void Runtime::user_mouse_move(Control& control, int x, int y) {
    if (!control.reachable() || !control.on_mouse_move) return;
    EventScope scope(*this);
    auto handler = control.on_mouse_move;
    run_event([&] { handler(MouseButton::None, 0, x, y); });
}

void Runtime::user_mouse_move(Form& form, int x, int y) {
    if (!alive(form) || !form.visible()) return;
    EventScope scope(*this);
    run_event([&] { form.Form_MouseMove(MouseButton::None, 0, x, y); });
}

void Runtime::user_select_line(ListBox& list, int index, MouseButton button) {
    if (!list.reachable()) return;
    EventScope scope(*this);
    activate(list.form());
    if (list.focusable_now()) set_focus(list);
    bool left = button == MouseButton::Left;
    if (left && index >= 0 && index < list.list_count()) list.set_list_index(index);
    // The press reaches MouseDown at the line's place within the visible part of the box.
    int y = (index - list.top_index()) * detail::text_line_height(list.font());
    mouse_down(list, button, 0, 0, y);
    if (left && list.reachable()) detail::fire(list, list.on_click);
}

void Runtime::user_pick(ComboBox& combo, int index) {
    if (!combo.reachable() || index < 0 || index >= combo.list_count()) return;
    EventScope scope(*this);
    activate(combo.form());
    if (combo.focusable_now()) set_focus(combo);
    combo.set_list_index(index);
    if (combo.reachable()) detail::fire(combo, combo.on_click);
}

void Runtime::user_press(Form& form) {
    if (!alive(form) || !form.visible()) return;
    EventScope scope(*this);
    activate(form);
}

void Runtime::user_type(std::string_view utf8, Form* active) {
    EventScope scope(*this);
    if (active) activate(*active);
    for (char32_t c : platform::utf8_to_u32(utf8)) type_char(c);
}

void Runtime::type_char(char32_t c) {
    if (auto editor = Editor::of(focused())) editor->press(static_cast<int>(c));
}

void Runtime::user_key(Key key, Form* active) {
    EventScope scope(*this);
    if (active) activate(*active);
    Control* target = focused();
    if (target && !target->focusable_now()) target = nullptr;
    if (target && active && &target->form() != active) target = nullptr;
    Form* const window = target ? &target->form() : active;
    auto editor = Editor::of(target);
    switch (key) {
    case Key::Enter:
        if (editor) {
            editor->press(kKeyEnter);
        } else if (target && target->kind() == Kind::CommandButton) {
            keyboard_click(target);
        } else if (window && !window->default_button.empty()) {
            keyboard_click(window->find_control(window->default_button));
        }
        return;
    case Key::Escape: {
        if (editor) editor->press(kKeyEscape);
        if (window && alive(*window) && !window->cancel_button.empty())
            keyboard_click(window->find_control(window->cancel_button));
        return;
    }
    case Key::Backspace:
        if (editor) editor->press(kKeyBackspace);
        return;
    case Key::Delete:
        if (editor) editor->erase_forward();
        return;
    case Key::Left:
        if (editor) editor->left();
        return;
    case Key::Right:
        if (editor) editor->right();
        return;
    case Key::Home:
        if (editor) editor->home();
        return;
    case Key::End:
        if (editor) editor->end();
        return;
    case Key::Space:
        // A focused button is pressed by Space as by Enter, a focused option button is turned
        // on as a click would; a text box takes the blank.
        if (editor) {
            editor->press(' ');
        } else if (target && target->kind() == Kind::CommandButton) {
            keyboard_click(target);
        } else if (target && target->kind() == Kind::OptionButton) {
            press_option(static_cast<OptionButton&>(*target));
        }
        return;
    case Key::Tab:
    case Key::BackTab:
        if (target) tab(*this, *target, key == Key::BackTab);
        return;
    }
}

void Runtime::user_focus(Control& control) {
    EventScope scope(*this);
    set_focus(control);
}

void Runtime::user_scroll(VScrollBar& bar, int value) {
    if (!bar.reachable()) return;
    EventScope scope(*this);
    activate(bar.form());
    bar.set_value(value);
}

void Runtime::user_scroll_arrow(VScrollBar& bar, ScrollArrow arrow) {
    if (!bar.reachable()) return;
    EventScope scope(*this);
    activate(bar.form());
    int const towards_max = bar.min() <= bar.max() ? 1 : -1;
    int const step = arrow == ScrollArrow::Down ? bar.small_change() : -bar.small_change();
    bar.set_value(bar.value() + towards_max * step);
}

void Runtime::user_move(Form& form, int top, int left) {
    if (!alive(form)) return;
    EventScope scope(*this);
    form.move_by_user(top, left);
}

void Runtime::user_resize(Form& form, int client_width, int client_height) {
    if (!alive(form) || form.border_style() != FormBorder::Sizable) return;
    EventScope scope(*this);
    int old_width = form.client_width(), old_height = form.client_height();
    form.set_client_size(client_width, client_height);
    if (form.client_width() != old_width || form.client_height() != old_height)
        run_event([&] { form.Form_Resize(); });
}

void Runtime::user_close(Form& form) {
    if (!alive(form)) return;
    EventScope scope(*this);
    form.title_bar_close();
}

}  // namespace ui
