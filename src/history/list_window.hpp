#pragma once
// The history list window of one game: Form4 (Mini), Form10 (LOTO6) or Form18 (LOTO7). It
// lists every stored draw; a press on a line loads that draw into the menu's boxes for
// correction, or hands it to the ticket check window while that window is shown.
//
// The window asks the menu and the ticket check window through their verbs.

#include "history/list_layout.hpp"
#include "history/tool_placement.hpp"
#include "shell/draw_history.hpp"
#include "shell/game_profile.hpp"
#include "shell/program_state.hpp"
#include "ui/form.hpp"

namespace history {

class HistoryListWindow final : public ui::Form {
public:
    HistoryListWindow(ui::Runtime& runtime, shell::ProgramState& state, shell::GameProfile const& game);

    // The menu's 当番号: every stored draw, the last one selected and in the draw box; the
    // place timer started.
    void open_at(Place place);
    // After a draw is stored: every stored draw again, the last one selected and in the box.
    void show_latest();
    // After 入終 reloads the draw file: every stored draw again, none selected.
    void show_unselected();
    // Fills the list with the line of every draw 1..DrawCount in draw order; the one place
    // that fills it.
    void show_whole_history();

private:
    void first_click();      // 上: Mini Command2, LOTO6 and LOTO7 Command1
    void last_click();       // 下: Command3
    void Command4_Click();   // 当選確認
    void close_click();      // CLS: Mini Command1, LOTO6 and LOTO7 Command2
    void List1_MouseDown();
    void fit_draw_box();                  // Text1 changed: five digits (draws from 10000 on) show whole
    void Text1_KeyPress(int& key_ascii);  // Enter selects the line of the typed draw
    void Text1_MouseDown();
    void Timer1_Timer();     // keeps the window's place in its slot

    void correction_toggle(int d, std::string const& line);
    void draw_hand_over(int d);
    void select(int index, ui::CommandButton& focus);

    void build_design();

    shell::ProgramState& m_state;
    shell::GameProfile const& m_game;
    ListLayout const& m_layout;

    ui::ListBox* m_list = nullptr;
    ui::TextBox* m_draw_box = nullptr;
    ui::Timer* m_timer = nullptr;
};

}  // namespace history
