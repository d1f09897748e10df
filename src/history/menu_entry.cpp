// The number and bonus boxes of the game menu and the draw store behind the last box.

#include <vector>

#include "history/draw_store.hpp"
#include "history/entry_rules.hpp"
#include "history/game_menu_window.hpp"
#include "history/list_window.hpp"
#include "history/menu_status.hpp"
#include "shell/text_format.hpp"
#include "ui/runtime.hpp"

namespace history {
namespace {


// Puts the caret behind the last character of a box and gives it the focus.
void focus_at_end(ui::TextBox& box) {
    box.set_sel_start(box.length());
    box.set_focus();
}

}  // namespace

// ---- The boxes' handlers ----

void GameMenuWindow::box_change(int field) {
    if (field <= m_game.main_count)
        number_check(field);
    else
        bonus_check(field);
}

void GameMenuWindow::box_key_press(int field, int& key_ascii) {
    if (key_ascii != ui::kKeyEnter) return;
    if (field == last_field())
        store_draw();
    else if (field <= m_game.main_count)
        number_enter(field);
    else
        bonus_enter(field);
}

void GameMenuWindow::box_mouse_down(int field) {
    m_timer2->set_enabled_timer(false);
    // The Mini and LOTO6 bonus box keeps its number; a press only focuses it.
    bool const keeps = m_layout.quirks.bonus_press_keeps && field > m_game.main_count;
    if (!keeps) box(field).set_text("");
    box(field).set_focus();
}

void GameMenuWindow::Text2_MouseMove() {
    if (m_layout.quirks.move_focuses_first) box(1).set_focus();
}

// ---- The checks ----

void GameMenuWindow::accept(int field, int value) {
    std::string const cell = shell::format_2(value);
    m_state.game_marker = static_cast<std::int16_t>(m_game.game_marker);
    show_status(menu_status_text(m_state, m_game));
    write_column(field, cell);
    // A text not yet in two-digit form (" 7", "7.") changes here and is checked once more.
    box(field).set_text(cell);
}

void GameMenuWindow::refuse(int field, Message const& message) {
    show_status(message.str());
    box(field).set_text("");
    box(field).set_focus();
}

void GameMenuWindow::number_check(int k) {
    auto const at = [](int i) { return static_cast<std::size_t>(i); };
    if (k >= 2) m_entered[at(k - 1)] = box_value(box(k - 1).text());
    std::string text = box(k).text();
    if (k == 1 && m_layout.quirks.trims_first_box) text = std::string(shell::trim_blanks(text));
    if (!two_characters(text)) return;
    runtime().beep();
    int const value = box_value(text);
    m_entered[at(k)] = value;
    take_draw_number();
    if (!number_accepted(m_game, k, value, m_entered[at(k - 1)])) {
        refuse(k, m_layout.messages[at(k - 1)].two_digit);
        return;
    }
    accept(k, value);
    box(k + 1).set_focus();
}

void GameMenuWindow::bonus_check(int field) {
    std::string const& text = box(field).text();
    if (!two_characters(text)) return;
    runtime().beep();
    int const value = box_value(text);
    m_entered[static_cast<std::size_t>(field)] = value;
    take_draw_number();
    if (!bonus_accepted(m_game, field, value, m_entered)) {
        refuse(field, m_layout.messages[static_cast<std::size_t>(field - 1)].two_digit);
        return;
    }
    accept(field, value);
    // LOTO7's first bonus hands on to the second; the last box keeps the focus for Enter.
    if (field < last_field()) box(field + 1).set_focus();
}

void GameMenuWindow::number_enter(int k) {
    auto const at = [](int i) { return static_cast<std::size_t>(i); };
    runtime().beep();
    if (k >= 2) m_entered[at(k - 1)] = box_value(box(k - 1).text());
    int const value = box_value(box(k).text());
    m_entered[at(k)] = value;
    take_draw_number();
    bool accepted = number_accepted(m_game, k, value, m_entered[at(k - 1)]);
    // LOTO6 takes no number by Enter while the box before it is empty.
    if (m_layout.quirks.enter_needs_previous && k >= 2 && m_entered[at(k - 1)] == 0) accepted = false;
    if (!accepted) {
        refuse(k, m_layout.messages[at(k - 1)].enter);
        return;
    }
    accept(k, value);
    focus_at_end(box(k + 1));
}

void GameMenuWindow::bonus_enter(int field) {
    runtime().beep();
    int const value = box_value(box(field).text());
    m_entered[static_cast<std::size_t>(field)] = value;
    take_draw_number();
    if (!bonus_accepted(m_game, field, value, m_entered)) {
        refuse(field, m_layout.messages[static_cast<std::size_t>(field - 1)].enter);
        return;
    }
    accept(field, value);
    focus_at_end(box(field + 1));
}

// ---- The draw store ----

void GameMenuWindow::store_draw() {
    runtime().beep();
    int const n = draw_number_value(box(0).text());
    set_edit_draw(n);
    std::vector<int> values;
    for (int field = 1; field <= last_field(); ++field) {
        values.push_back(box_value(box(field).text()));
        m_entered[static_cast<std::size_t>(field)] = values.back();
    }
    StoreResult const result = history::store_draw(runtime().drive(), m_state, m_game, n, values, runtime().clock().now());
    StoreOutcome const outcome = result.outcome;
    int const missing = result.first_missing;
    switch (outcome) {
    case StoreOutcome::Stored:
        show_status(menu_status_text(m_state, m_game));
        // Boxes filled from a history list (CorrectionLook) leave the last-draw labels alone.
        if (box(0).back_color() == kDrawBoxBack) show_draw(n);
        break;
    case StoreOutcome::Corrected:
        show_draw(n);
        break;
    case StoreOutcome::Refused:
        return refuse_store(m_layout.rejection.str());
    case StoreOutcome::WrongDrawNumber:
        return refuse_store(store_message(next_draw_text(count())));
    case StoreOutcome::NotSaved:
    case StoreOutcome::DrawFileShort:
        // The numbers were right and stay in the boxes for another try; the message says why
        // nothing was stored.
        show_status(store_message(outcome == StoreOutcome::DrawFileShort && missing > 0 ? missing_draw_text(missing)
                                                                                        : std::string(kNotSaved)));
        box(last_field()).set_focus();
        return;
    }
    // A file that still lacks draws names the next one to type.
    if (missing > 0) show_status(store_message(missing_draw_text(missing)));
    empty_boxes();
    new_entry_look();
    box(0).set_text(shell::format_4(count() + 1));
    box(1).set_focus();
    list_refill();
}

std::string GameMenuWindow::store_message(std::string_view text) const {
    // Where the rejection text stands, so that every answer of the store is read in one place.
    return in_rejection_place(m_layout, text).str();
}

void GameMenuWindow::refuse_store(std::string const& message) {
    show_status(message);
    box(last_field()).set_text("");
    box(last_field()).set_focus();
}

void GameMenuWindow::list_refill() {
    ui::Form* list = runtime().find(m_game.history_form);
    if (!list || !list->visible()) return;
    runtime().form_as<HistoryListWindow>(m_game.history_form).show_latest();
    m_state.menu_mode = shell::kMenuModeNone;
}

}  // namespace history
