#pragma once
// The statistics list window of one game: Form7 (Mini), Form8 (LOTO6) or Form25 (LOTO7). A
// tall window that shows the statistics window's whole table at once; its CLS brings the
// statistics window back. It counts nothing itself.

#include "shell/game_profile.hpp"
#include "shell/program_state.hpp"
#include "stats/position_count.hpp"
#include "stats/statistics_layout.hpp"
#include "stats/statistics_table.hpp"

namespace stats {

class StatisticsListWindow final : public StatisticsTableForm {
public:
    StatisticsListWindow(ui::Runtime& runtime, shell::ProgramState& state, shell::GameProfile const& game);

    // The statistics window's list button: the layout, then the line of every number.
    void show_table(PositionCountTable const& table, bool wide);

private:
    void Command1_Click();  // CLS

    shell::ProgramState& m_state;
    StatisticsListLayout const& m_layout;
};

}  // namespace stats
