#pragma once
// The ticket check window of one game: Form27 (Mini), Form28 (LOTO6) or Form29 (LOTO7). Five
// bought tickets are typed into its grid and checked against the draw its winning-number
// labels show. The history list opens and closes it and hands it draws.
//
// The cell of ticket t, column c is Text(2 + N (t - 1) + (c - 1)); Text1 is the draw number.

#include <array>
#include <string>
#include <vector>

#include "history/tool_window.hpp"
#include "shell/game_profile.hpp"
#include "shell/program_state.hpp"
#include "ui/form.hpp"
#include "wincheck/check_layout.hpp"

namespace wincheck {

class TicketCheckWindow final : public ui::Form, public history::TicketCheck {
public:
    TicketCheckWindow(ui::Runtime& runtime, shell::ProgramState& state, shell::GameProfile const& game);

    // The history list's 当選確認: shown with the focus in the draw-number box.
    void open_at(history::Place place) override;
    void take_draw(int d) override;

private:
    void fit_draw_box();                  // Text1 changed: five digits (draws from 10000 on) show whole
    void Text1_KeyPress(int& key_ascii);  // Enter shows a stored draw and empties the tickets
    void Text1_MouseDown();               // empties the box and the winning labels
    void Command1_Click();                // 検索: the prize check
    void Command2_Click();                // 削除 (Mini 取消): every ticket back to "*"
    void Command3_Click();                // CLS
    void cell_key_press(int t, int c, int& key_ascii);
    void cell_mouse_down(int t, int c);
    void cell_change(int t);  // empties ticket t's class

    void build_design();
    void add_winning_label(int k);
    void add_ticket(int t);
    ui::TextBox& cell(int t, int c) const;
    ui::TextBox& next_cell(int t, int c) const;
    std::vector<std::string> winning_texts() const;
    void show_winning(int d);  // the winning-number labels from draw d of the history
    std::vector<std::string> ticket_texts(int t) const;
    void set_cells(std::string const& text);
    void clear_results();

    shell::ProgramState& m_state;
    shell::GameProfile const& m_game;
    CheckLayout const& m_layout;

    ui::TextBox* m_draw_box = nullptr;
    std::vector<ui::TextBox*> m_cells;      // ticket by ticket, column by column
    std::vector<ui::Label*> m_winning;      // numbers, then the bonus numbers
    std::array<ui::Label*, kTickets> m_results{};
    // The winning numbers of the last check, which every result shown belongs to; emptied with
    // the results.
    std::vector<std::string> m_checked_against;
    ui::Label* m_date = nullptr;
    ui::CommandButton* m_search = nullptr;
};

}  // namespace wincheck
