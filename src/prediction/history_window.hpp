#pragma once
// The prediction history window Form26, one for the three games. It shows one registered
// record at a time, pages through the records of the game whose registration opened it,
// goes back to the prediction window and resets the game's record count.

#include <array>
#include <optional>
#include <string>

#include "shell/game_profile.hpp"
#include "shell/program_state.hpp"
#include "ui/form.hpp"

namespace prediction {

class PredictionHistoryWindow final : public ui::Form {
public:
    PredictionHistoryWindow(ui::Runtime& runtime, shell::ProgramState& state);

    // The register button's part: the game whose records the window pages through from now
    // on, the newest record k, and the pager over records 1..k showing record k.
    void open_on(shell::GameProfile const& game, int k);

private:
    void VScroll1_Change();
    void Command1_Click();  // 戻 る
    void Command3_Click();  // 全削除
    void show_record(int n);
    void print_lines();

    shell::ProgramState& m_state;
    std::optional<shell::Game> m_game;
    std::array<std::string, 5> m_history_lines;  // HistoryLines(1..5)
};

inline constexpr std::string_view kHistoryForm = "Form26";

}  // namespace prediction
