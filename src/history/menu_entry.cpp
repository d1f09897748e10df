// The number and bonus boxes of the game menu and the draw store behind the last box.

#include <vector>

#include "history/entry_rules.hpp"
#include "history/game_menu_window.hpp"
#include "history/list_window.hpp"
#include "shell/config_files.hpp"
#include "history/menu_status.hpp"
#include "shell/draw_file.hpp"
#include "shell/install_folder.hpp"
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
    bool const keeps = m_layout.bonus_press_keeps && field > m_game.main_count;
    if (!keeps) box(field).set_text("");
    box(field).set_focus();
}

void GameMenuWindow::Text2_MouseMove() {
    if (m_layout.move_focuses_first) box(1).set_focus();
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
    if (k == 1 && m_layout.trims_first_box) text = std::string(shell::trim_blanks(text));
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
    if (m_layout.enter_needs_previous && k >= 2 && m_entered[at(k - 1)] == 0) accepted = false;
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
    int const fields = last_field();
    int const n = draw_number_value(box(0).text());
    set_edit_draw(n);
    std::vector<int> values;
    for (int field = 1; field <= fields; ++field) {
        values.push_back(box_value(box(field).text()));
        m_entered[static_cast<std::size_t>(field)] = values.back();
    }

    // A draw number outside the stored draws and the next one writes nothing, not even a
    // column; only the current game's history is in memory.
    if (!holds_current_game() || check_draw(m_game, n, count(), values) == DrawFault::DrawNumber) {
        refuse_store(0);
        return;
    }
    // The columns take the typed values before the tests, as the boxes do.
    for (int field = 1; field <= fields; ++field)
        m_state.history.set_column(field, n, shell::format_2(values[static_cast<std::size_t>(field - 1)]));
    if (check_draw(m_game, n, count(), values) != DrawFault::None) {
        refuse_store(n);
        return;
    }

    std::string const digits = record_digits(values);
    bool const correction =
        m_state.menu_mode == shell::kMenuModeCorrecting && (m_layout.corrects_latest ? n <= count() : n < count());
    StoreFailure const failure = correction ? store_correction(n, digits) : store_new_draw(n, digits);
    if (failure != StoreFailure::None) {
        fail_store(n, failure);
        return;
    }

    box(0).set_text(shell::format_4(count() + 1));
    box(1).set_focus();
    list_refill();
}

GameMenuWindow::StoreFailure GameMenuWindow::store_correction(int n, std::string const& digits) {
    platform::Drive& drive = runtime().drive();
    // A record write that fails leaves the record as it was.
    if (!shell::write_draw(drive, m_state, m_game, n, digits).ok()) return StoreFailure::NotSaved;
    // The history takes the record as the file now holds it.
    auto back = shell::read_draw(drive, m_state, m_game, n);
    m_state.history.commit(n, back.ok() && back.value.size() == digits.size() ? back.value : digits);
    show_draw(n);
    empty_boxes();
    new_entry_look();
    m_state.menu_mode = shell::kMenuModeNone;
    return StoreFailure::None;
}

GameMenuWindow::StoreFailure GameMenuWindow::store_new_draw(int n, std::string const& digits) {
    // Settings that start-up did not load must not replace the file; the draw is refused
    // before anything is written, so it is never half stored.
    if (!m_state.settings_loaded) return StoreFailure::NotSaved;
    platform::Drive& drive = runtime().drive();
    int const old_count = count();
    // Only the next draw is counted: a draw written at a stored number replaces that draw.
    bool const counts = n == old_count + 1;
    if (counts) {
        // A file that has lost draws takes no new one: its count would name records it lacks.
        auto const held = shell::draw_file_records(drive, m_state, m_game);
        if (!held.ok()) return StoreFailure::NotSaved;
        if (held.value < old_count) return StoreFailure::DrawFileShort;
    }

    platform::DateTime const now = runtime().clock().now();
    std::string const stamp = shell::entry_stamp({now.year, now.month, now.day, now.hour, now.minute, now.second});
    std::vector<std::string> const settings_before = m_state.settings;
    m_state.setting(m_game.settings_last_entry) = stamp;
    if (counts) m_state.setting(m_game.settings_draw_count) = shell::count_form(n);

    // The record goes to the disk before the settings that count it; when the settings
    // cannot follow, the record is put back as it was.
    auto const before = shell::hold_draw_record(drive, m_state, m_game, n);
    if (!before.ok() || !shell::write_draw(drive, m_state, m_game, n, digits).ok()) {
        m_state.settings = settings_before;
        return StoreFailure::NotSaved;
    }
    bool const named_dat = shell::holds_exactly(drive, m_state.install_folder, shell::kSettingsName);
    if (!shell::write_settings(drive, m_state, named_dat ? shell::kSettingsName : shell::kSettingsOtherName).ok()) {
        m_state.settings = settings_before;
        // Should the old record not go back, the history keeps what the file now holds.
        if (!shell::put_back_draw_record(drive, m_state, m_game, n, before.value) && n <= old_count)
            m_state.history.commit(n, digits);
        return StoreFailure::NotSaved;
    }

    if (counts) {
        auto const slot = static_cast<std::size_t>(m_layout.stored_beyond.slot);
        (m_layout.stored_beyond.top ? m_state.slot_top : m_state.slot_left)[slot] = static_cast<std::int16_t>(n);
        m_state.history.grow(n + 1);
        m_state.count(m_game.game) = static_cast<std::int16_t>(n);
    }
    if (m_state.menu_mode != shell::kMenuModeCorrecting) m_state.menu_mode = shell::kMenuModeNone;
    m_state.history.commit(n, digits);
    show_status(menu_status_text(m_state, m_game));
    // Boxes filled from a history list (CorrectionLook) leave the last-draw labels alone.
    if (box(0).back_color() == kDrawBoxBack) show_draw(n);
    empty_boxes();
    new_entry_look();
    m_state.game_marker = 0;
    return StoreFailure::None;
}

void GameMenuWindow::refuse_store(int n) {
    // Whatever the boxes and the store wrote into the columns of a stored draw goes back.
    if (n >= 1 && holds_current_game()) m_state.history.revert(n);
    show_status(m_layout.rejection.str());
    box(last_field()).set_text("");
    box(last_field()).set_focus();
}

void GameMenuWindow::fail_store(int n, StoreFailure failure) {
    // The numbers were right and stay in the boxes for another try; the history keeps what
    // the files hold, and the message says why nothing was stored.
    if (holds_current_game()) m_state.history.revert(n);
    std::string_view const text = failure == StoreFailure::DrawFileShort ? kDrawFileShort : kNotSaved;
    show_status(Message{m_layout.rejection.blanks, text}.str());
    box(last_field()).set_focus();
}

void GameMenuWindow::list_refill() {
    ui::Form* list = runtime().find(m_game.history_form);
    if (!list || !list->visible()) return;
    runtime().form_as<HistoryListWindow>(m_game.history_form).show_latest();
    m_state.menu_mode = shell::kMenuModeNone;
}

}  // namespace history
