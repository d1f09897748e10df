#pragma once
// The per-position count of the statistics windows: for every number of a game and every
// position of a draw (the main numbers in ascending order, then the bonus numbers), how many
// draws of a span held that number in that position. Plain data, no window behind it.

#include <cstdint>
#include <string>
#include <vector>

#include "shell/draw_history.hpp"

namespace stats {

class PositionCountTable;
PositionCountTable count_positions(shell::DrawHistory const& history, int first, int last, int highest,
                                   int columns);

// PositionCountTable: 16-bit counts, the first index the number 0..highest, the second the
// column 0..columns. Row 0 and column 0 hold no count and stay 0.
class PositionCountTable {
public:
    PositionCountTable() = default;
    PositionCountTable(int highest, int columns);

    int highest() const { return m_highest; }
    int columns() const { return m_columns; }
    // Cell (n, k); 0 outside the table.
    int cell(int n, int k) const;
    void add(int n, int k) { ++m_cells[index(n, k)]; }

    bool operator==(PositionCountTable const&) const = default;

private:
    friend PositionCountTable count_positions(shell::DrawHistory const&, int, int, int, int);
    std::size_t index(int n, int k) const {
        return static_cast<std::size_t>(n) * static_cast<std::size_t>(m_columns + 1) + static_cast<std::size_t>(k);
    }
    int m_highest = 0;
    int m_columns = 0;
    std::vector<std::int16_t> m_cells;
};

// Counts the draws first..last of the history by the value of their column texts: a draw
// adds one to cell (n, k) when the leading number of PositionColumn[k] is n (an empty cell
// is 0 and counts nowhere; a value outside 1..highest counts nowhere). A span that starts
// below draw 1 or ends beyond the history counts only the draws the history holds.
PositionCountTable count_positions(shell::DrawHistory const& history, int first, int last, int highest,
                                   int columns);

// The list line of number n: "07) 12 09 03 00 00 04" in the compact layout, with "0#" for the
// number and every count; "007) 112 090 ..." in the wide one, with "00#". A count with more
// digits than its pattern keeps them all.
std::string statistics_line(PositionCountTable const& table, int n, bool wide);

}  // namespace stats
