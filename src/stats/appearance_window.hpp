#pragma once
// The appearance count window of one game: Form6 (Mini), Form13 (LOTO6) or Form22 (LOTO7).
// For a first number N and a span of recent draws it lists, for every second number M, how
// many draws of the span have N as their smallest number and M as their second.

#include <array>

#include "history/tool_window.hpp"
#include "shell/game_profile.hpp"
#include "shell/program_state.hpp"
#include "stats/appearance_layout.hpp"
#include "stats/span_rule.hpp"
#include "ui/form.hpp"

namespace stats {

class AppearanceWindow final : public ui::Form, public history::ToolWindow {
public:
    AppearanceWindow(ui::Runtime& runtime, shell::ProgramState& state, shell::GameProfile const& game);

    void Form_Load() override;
    // The menu's 出現数: all draws chosen, the first number back to 01.
    void open_at(history::Place place) override;

    // Passes over the history since the window was created (for measuring).
    int passes() const { return m_passes; }

private:
    void option_click(int option);       // Option1_Click .. Option5_Click
    void option_mouse_down(int option);  // LOTO6 and LOTO7
    void VScroll2_Change();
    void Text1_MouseDown();
    void close_click();                  // CLS: only hides the window
    void Timer1_Timer();

    void count_pairs_into_list(int first_number, int start);  // the count routine
    void write_range(int start);                              // Label4: " S-DrawCount"
    void reset_scroll_bar();
    int count() const { return m_state.count(m_game.game); }

    void build_design();

    shell::ProgramState& m_state;
    shell::GameProfile const& m_game;
    AppearanceLayout const& m_layout;
    SpanTable m_spans;
    int m_first_number = 0;  // AppearanceFirstNumber
    int m_start_draw = 1;    // AppearanceStartDraw
    int m_total = 0;         // AppearanceTotal
    int m_passes = 0;

    ui::ListBox* m_list = nullptr;
    ui::Label* m_range = nullptr;
    ui::Label* m_total_label = nullptr;
    ui::TextBox* m_text = nullptr;
    ui::VScrollBar* m_bar = nullptr;
    ui::Timer* m_timer = nullptr;
    std::array<ui::OptionButton*, 6> m_options{};  // Option1 .. Option5 from index 1
};

}  // namespace stats
