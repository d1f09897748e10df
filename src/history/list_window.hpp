#pragma once
// The history list window of one game: Form4 (Mini), Form10 (LOTO6) or Form18 (LOTO7). It
// lists every stored draw; a press on a line loads that draw into the menu's boxes for
// correction, or hands it to the ticket check window while that window is shown.
//
// The window meets the menu and the check window only through their controls.

#include "history/list_layout.hpp"
#include "shell/draw_history.hpp"
#include "shell/game_profile.hpp"
#include "shell/program_state.hpp"
#include "ui/form.hpp"

namespace history {

class HistoryListWindow final : public ui::Form {
public:
    HistoryListWindow(ui::Runtime& runtime, shell::ProgramState& state, shell::GameProfile const& game);

private:
    void first_click();      // 上: Mini Command2, LOTO6 and LOTO7 Command1
    void last_click();       // 下: Command3
    void Command4_Click();   // 当選確認
    void close_click();      // CLS: Mini Command1, LOTO6 and LOTO7 Command2
    void List1_MouseDown();
    void Text1_KeyPress(int& key_ascii);  // Enter selects the line of the typed draw
    void Text1_MouseDown();
    void Timer1_Timer();     // keeps the window's place in its slot

    void correction_toggle(int d, std::string const& line);
    void draw_hand_over(int d);
    void entry_reset();      // the menu's boxes back to a new draw
    void new_entry_look(ui::Form& menu);
    ui::TextBox& menu_box(ui::Form& menu, int field) const;
    void select(int index, ui::CommandButton& focus);

    void build_design();

    shell::ProgramState& m_state;
    shell::GameProfile const& m_game;
    ListLayout const& m_layout;

    ui::ListBox* m_list = nullptr;
    ui::TextBox* m_draw_box = nullptr;
    ui::Timer* m_timer = nullptr;
};

// Empties a history list and gives it the line of every draw 1..count in draw order, each read
// from the history when it is read or shown; the history must outlive the list.
void fill_history_list(ui::ListBox& list, shell::DrawHistory const& history, int count);

}  // namespace history
