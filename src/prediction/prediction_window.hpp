#pragma once
// The prediction window of one game: Form2 (Mini), Form12 (LOTO6) or Form21 (LOTO7). A run
// fills the game's candidate pool, plays the analysis animation and then shows five rows
// that differ from each other; modes B and C hold row 1 to a typed pair; the register button
// writes the shown rows to the game's record file and opens the prediction history window.

#include <array>
#include <cstdint>
#include <string>

#include "prediction/candidate_pool.hpp"
#include "history/tool_window.hpp"
#include "prediction/prediction_layout.hpp"
#include "shell/game_profile.hpp"
#include "shell/program_state.hpp"
#include "ui/form.hpp"

namespace prediction {

class PredictionWindow final : public ui::Form, public history::ToolWindow {
public:
    PredictionWindow(ui::Runtime& runtime, shell::ProgramState& state, shell::GameProfile const& game);

    void Form_Load() override;
    void Form_MouseMove(ui::MouseButton, int, int, int) override;
    // The menu's 予想: mode A, the record count, the pair boxes and the pair emptied, the
    // focus on the run button.
    void open_at(history::Place place) override;

    ui::Label& cell(int r, int c) const;
    Mode mode() const;
    CandidatePool const& pool() const { return m_pool; }

private:
    void Command1_Click();  // the run: pool, pair check, grid prepared, Timer3 on
    void Command2_Click();  // CLS
    void Command3_Click();  // register
    void Timer1_Timer();    // keeps the window's place in its slot
    void Timer3_Timer();    // the animation; the 42nd tick selects
    void mode_switch(Mode mode);   // Option1_Click .. Option3_Click
    void grid_recall(Mode mode);   // Option1_MouseDown .. Option3_MouseDown

    // The pair boxes: Enter and the mouse press of each box, one routine for the twelve.
    void pair_key_press(Mode mode, bool first, int& key_ascii);
    void pair_mouse_down(Mode mode, bool first);
    void refuse_pair(Mode mode, bool first);

    void select_predictions();
    void show_marking(Mode mode);
    ui::OptionButton& option(Mode mode) const;
    ui::TextBox& pair_box(Mode mode, bool first) const;
    // A pair box's number, blanks ignored wherever they stand; wide, so that a number beyond
    // 16 bits is seen as such.
    std::int64_t pair_value(Mode mode, bool first) const;
    bool holds_pair(Mode mode) const;  // neither box empty nor exactly "0"
    std::string grid_text() const;     // the 5M captions, row by row
    void show_message(std::string_view text);

    void build_design();
    void add_grid_row(int r);
    void add_frame();

    // The saved grid of a mode of this game (SavedPredictionsA, B, C).
    std::vector<std::string>& saved_grid(Mode mode) const;

    shell::ProgramState& m_state;
    shell::GameProfile const& m_game;
    PredictionLayout const& m_layout;
    int m_blink_count = 0;  // BlinkCount
    // The CandidatePool of the game. Only this window's animation reads it, and a window
    // closed ends its animation, so the pool lives as long as the window.
    CandidatePool m_pool;

    std::array<ui::Label*, 5 * 7> m_cells{};
    std::array<ui::Label*, 5> m_row_captions{};
    std::array<ui::OptionButton*, 3> m_options{};
    ui::Label* m_message = nullptr;
    ui::Label* m_count = nullptr;
    ui::CommandButton* m_run = nullptr;
    ui::Timer* m_timer1 = nullptr;
    ui::Timer* m_timer3 = nullptr;
};

}  // namespace prediction
