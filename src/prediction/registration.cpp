// The register button: the shown rows become record k of the game's record file, the count
// follows in the settings file, and the prediction history window opens on the new record.

#include "prediction/history_window.hpp"
#include "prediction/prediction_window.hpp"
#include "prediction/record_file.hpp"
#include "shell/config_files.hpp"
#include "shell/text_format.hpp"
#include "ui/runtime.hpp"

namespace prediction {

std::string PredictionWindow::grid_text() const {
    std::string text;
    for (int r = 1; r <= kRows; ++r)
        for (int c = 1; c <= m_game.main_count; ++c) text += cell(r, c).caption();
    return text;
}

void PredictionWindow::Command3_Click() {
    runtime().beep();
    std::string row1;
    for (int c = 1; c <= m_game.main_count; ++c) row1 += cell(1, c).caption();
    if (row1.empty()) return;
    std::string const text = grid_text();
    if (text == m_state.last_registered_text) return;

    // A count that is negative or no number counts as 0.
    std::int64_t const count = std::max<std::int64_t>(shell::text_value(m_state.setting(m_game.settings_prediction_count)), 0);
    if (count >= kRecordLimit) return show_message(kLimitMessage);
    auto const k = static_cast<int>(count + 1);
    if (!register_record(k, text)) return;

    m_count->set_caption(shell::format_2(k));
    hide();
    auto const slot = static_cast<std::size_t>(m_game.slots.prediction);
    auto& history = runtime().form_as<PredictionHistoryWindow>(kHistoryForm);
    history.set_top(m_state.slot_top[slot]);
    history.set_left(m_state.slot_left[slot]);
    history.show();
    history.open_on(m_game, k);
}

bool PredictionWindow::register_record(int k, std::string const& text) {
    platform::Drive& drive = runtime().drive();
    if (!write_record(drive, m_state.install_folder, m_game, k, text).ok()) {
        show_message(kNotSaved);
        return false;
    }
    auto read = read_records(drive, m_state.install_folder, m_game, k);
    if (!read.ok()) {
        show_message(kNotRead);
        return false;
    }
    // The count goes to the settings file at once, after its record: a session that ends
    // without END must not leave a count behind the records written.
    std::string& entry = m_state.setting(m_game.settings_prediction_count);
    std::string const before = entry;
    entry = shell::count_form(k);
    if (!shell::write_settings(drive, m_state).ok()) {
        entry = before;
        show_message(kNotSaved);
        return false;
    }
    m_state.last_registered_text = text;
    read.value.resize(kRecordLimit + 1);
    m_state.prediction_record_list = std::move(read.value);
    return true;
}

}  // namespace prediction
