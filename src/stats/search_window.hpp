#pragma once
// The position search window of one game: Form3 (Mini), Form11 (LOTO6) or Form19 (LOTO7).
// The user types numbers into some of the slots, one per position of a draw, picks a span of
// recent draws, and the window lists every draw of the span that holds those numbers there.

#include <array>
#include <string>
#include <vector>

#include "history/tool_window.hpp"
#include "shell/game_profile.hpp"
#include "shell/program_state.hpp"
#include "stats/search_layout.hpp"
#include "stats/span_rule.hpp"
#include "ui/form.hpp"

namespace stats {

class SearchWindow final : public ui::Form, public history::ToolWindow {
public:
    SearchWindow(ui::Runtime& runtime, shell::ProgramState& state, shell::GameProfile const& game);

    // The menu's 検索: all draws chosen, the help lines and the span in the list, the focus on
    // the search button.
    void open_at(history::Place place) override;

private:
    void Command1_Click();           // 検 索: searches the span of the selected options
    void Command2_Click();           // CLS: closes the window
    void option_click(int option);   // Option1_Click .. Option6_Click
    void List1_MouseMove();
    void Timer1_Timer();             // keeps the window's place in its slot

    // The slots, by slot k from 1.
    void slot_key_press(int k, int& key_ascii);
    void slot_mouse_down(int k);
    void slot_mouse_move(int k);

    void search(int first);          // the search procedure over first .. DrawCount
    void show_lines(std::initializer_list<std::string_view> lines);
    void write_span_label();
    std::vector<std::string> slot_texts() const;
    int count() const { return m_state.count(m_game.game); }
    int slots() const { return m_game.main_count; }

    void build_design();
    void add_slot_rows();
    void add_span_options();

    shell::ProgramState& m_state;
    shell::GameProfile const& m_game;
    SearchLayout const& m_layout;
    SpanTable m_spans;
    int m_start_draw = 1;  // StartDraw: kept from one handler to the next

    ui::ListBox* m_list = nullptr;
    ui::Label* m_span_label = nullptr;
    ui::Label* m_hit_label = nullptr;
    ui::Timer* m_timer = nullptr;
    std::array<ui::OptionButton*, 7> m_options{};  // Option1 .. Option6 from index 1
    std::array<ui::TextBox*, 8> m_slots{};          // Text1 .. Text7 from index 1
    std::array<ui::Label*, 8> m_echo{};             // echo labels of slots 1 .. 7
};

}  // namespace stats
