#pragma once
// The statistics window of one game: Form14 (Mini), Form15 (LOTO6) or Form23 (LOTO7). Over a
// span of the latest draws it counts every number by its position in the draw and lists one
// line per number. The span is chosen with five options and kept in the game's DrawRange
// settings entry, so the window opens with the span chosen last.

#include <array>

#include "history/tool_window.hpp"
#include "shell/game_profile.hpp"
#include "shell/program_state.hpp"
#include "stats/position_count.hpp"
#include "stats/span_rule.hpp"
#include "stats/statistics_layout.hpp"
#include "stats/statistics_table.hpp"

namespace stats {

class StatisticsWindow final : public StatisticsTableForm, public history::StatisticsTool {
public:
    StatisticsWindow(ui::Runtime& runtime, shell::ProgramState& state, shell::GameProfile const& game);

    void Form_Load() override;
    // The menu's 統計 shows the window with the table it holds and hides it again.
    void open_at(history::Place place) override;
    void put_away() override;
    // The list window's CLS brings the window back with its table shown again.
    void return_at(history::Place place);

    // The table of the last computation, and the span it was computed over.
    PositionCountTable const& table() const { return m_table; }
    int start_draw() const { return m_start; }
    // Passes over the history since the window was created (for measuring).
    int passes() const { return m_passes; }

private:
    void option_click(int option);  // Option1_Click .. Option5_Click
    void Command2_Click();          // CLS
    void Command3_Click();          // the list button
    void Timer1_Timer();            // keeps the window's place in its slot

    // TKEIM, TKEIL, TKEI7: counts the span, lays the window out and lists the table.
    void compute();
    void write_span_label();
    // Selects the option that the DrawRange entry names. An option that was off runs its
    // handler, which applies the span that fits and counts it (answers true); one that was on
    // keeps its table and takes the option's span again, never starting before draw 1.
    bool take_stored_option(int option);

    ui::OptionButton& option_button(int option) const;
    std::string draw_range() const;
    void set_draw_range(std::string_view entry);
    int draw_count() const { return m_state.count(m_game.game); }

    shell::ProgramState& m_state;
    StatisticsLayout const& m_layout;
    SpanTable m_spans;
    PositionCountTable m_table;
    int m_start = 1;         // StartDraw: the first draw of the span; the last is DrawCount
    int m_range_option = 0;  // RangeOption: the option of that span
    int m_passes = 0;

    ui::Frame* m_frame = nullptr;
    std::array<ui::OptionButton*, 5> m_options{};
    ui::Label* m_span = nullptr;
    ui::CommandButton* m_list_button = nullptr;
    ui::Timer* m_timer = nullptr;
};

}  // namespace stats
