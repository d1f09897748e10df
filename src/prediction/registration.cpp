// The register button: the shown rows become record k of the game's record file, the count
// follows in the settings file, and the prediction history window opens on the new record.

#include "prediction/registration.hpp"

#include <algorithm>

#include "platform/held_record.hpp"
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

    Registered const done = register_prediction(runtime().drive(), m_state, m_game, text);
    switch (done.outcome) {
    case RegisterOutcome::Registered: break;
    case RegisterOutcome::AtLimit: return show_message(kLimitMessage);
    case RegisterOutcome::NotSaved: return show_message(kNotSaved);
    case RegisterOutcome::NotRead: return show_message(kNotRead);
    }
    int const k = done.record;

    m_count->set_caption(shell::format_2(k));
    hide();
    auto const slot = static_cast<std::size_t>(m_game.slots.prediction);
    auto& history = runtime().form_as<PredictionHistoryWindow>(kHistoryForm);
    history.set_top(m_state.slot_top[slot]);
    history.set_left(m_state.slot_left[slot]);
    history.show();
    history.open_on(m_game, k);
}

Registered register_prediction(platform::Drive& drive, shell::ProgramState& state, shell::GameProfile const& game,
                               std::string const& text) {
    // Settings that start-up did not load cannot take the count: nothing is written, so no
    // stored record is overwritten under a count that never reaches the disk.
    if (!state.settings_loaded) return {RegisterOutcome::NotSaved};
    std::string& entry = state.setting(game.settings_prediction_count);
    // A count that is negative or no number counts as 0.
    std::int64_t const count = std::max<std::int64_t>(shell::text_value(entry), 0);
    if (count >= kRecordLimit) return {RegisterOutcome::AtLimit};
    auto const k = static_cast<int>(count + 1);

    // The record goes first and is read back; the count follows at once in the settings file,
    // so a session that ends without END leaves no count behind its records. When a step
    // fails, the record file is put back as it was.
    std::string const path = record_path(state.install_folder, game);
    auto const before = platform::hold_record(drive, path, k, game.prediction_record_length);
    if (!before.ok()) return {RegisterOutcome::NotSaved};
    auto const undo = [&](RegisterOutcome outcome) {
        platform::put_back_record(drive, path, k, before.value);
        return Registered{outcome};
    };
    if (!write_record(drive, state.install_folder, game, k, text).ok()) return undo(RegisterOutcome::NotSaved);
    auto read = read_records(drive, state.install_folder, game, k);
    if (!read.ok()) return undo(RegisterOutcome::NotRead);
    std::string const entry_before = entry;
    entry = shell::count_form(k);
    if (!shell::write_settings(drive, state).ok()) {
        entry = entry_before;
        return undo(RegisterOutcome::NotSaved);
    }
    state.last_registered_text = text;
    read.value.resize(kRecordLimit + 1);
    state.prediction_record_list = std::move(read.value);
    return {RegisterOutcome::Registered, k};
}

}  // namespace prediction
