#include "stats/position_count.hpp"

#include <algorithm>

#include "shell/text_format.hpp"

namespace stats {
namespace {

// The value of a column text: two digits as stored, else whatever number the text begins with.
std::int64_t cell_value(std::string_view text) {
    if (text.size() == 2 && text[0] >= '0' && text[0] <= '9' && text[1] >= '0' && text[1] <= '9')
        return (text[0] - '0') * 10 + (text[1] - '0');
    return shell::text_value(text);
}

void append_padded(std::string& out, int value, std::size_t digits) {
    std::string const s = std::to_string(value);
    if (s.size() < digits) out.append(digits - s.size(), '0');
    out += s;
}

}  // namespace

PositionCountTable::PositionCountTable(int highest, int columns)
    : m_highest(std::max(highest, 0)),
      m_columns(std::max(columns, 0)),
      m_cells(static_cast<std::size_t>(m_highest + 1) * static_cast<std::size_t>(m_columns + 1), 0) {}

int PositionCountTable::cell(int n, int k) const {
    if (n < 0 || n > m_highest || k < 0 || k > m_columns) return 0;
    return m_cells[index(n, k)];
}

PositionCountTable count_positions(shell::DrawHistory const& history, int first, int last, int highest,
                                   int columns) {
    PositionCountTable table(highest, columns);
    int const from = std::max(first, 1);
    int const to = std::min(last, history.max_index());
    if (from > to) return table;
    auto count = [&](std::string_view cell, int k) {
        std::int64_t const n = cell_value(cell);
        if (n >= 1 && n <= highest) table.add(static_cast<int>(n), k);
    };
    // The game's own fields are read as the numbers the history keeps, a row a draw: every
    // cell adds one to the row of its byte in a tally of all 256 byte values, with no test.
    // Rows 1..highest are the counts; the others (0, numbers above highest, empty cells, cells
    // of other text) count nowhere and are dropped.
    int const in_row = std::min(columns, history.fields());
    auto const fields = static_cast<std::size_t>(history.fields());
    std::size_t const stride = static_cast<std::size_t>(table.m_columns + 1);
    std::vector<std::uint16_t> tally(256 * stride, 0);
    std::uint8_t const* row = history.cell_row(from);
    for (int d = from; d <= to; ++d, row += fields)
        for (int k = 1; k <= in_row; ++k) ++tally[row[k - 1] * stride + static_cast<std::size_t>(k)];
    int const kept = std::clamp(highest, 0, 99);
    for (std::size_t i = stride; i < (static_cast<std::size_t>(kept) + 1) * stride; ++i)
        table.m_cells[i] = static_cast<std::int16_t>(tally[i]);
    // A cell of other text counts by the number it begins with.
    for (int d : history.text_rows(from, to)) {
        std::uint8_t const* cells = history.cell_row(d);
        for (int k = 1; k <= in_row; ++k)
            if (cells[k - 1] == shell::DrawHistory::kTextCell) count(history.column(k, d), k);
    }
    // Columns above the game's fields (kept from another game) are read one by one.
    if (in_row < columns)
        for (int d = from; d <= to; ++d)
            for (int k = in_row + 1; k <= columns; ++k) count(history.column(k, d), k);
    return table;
}

std::string statistics_line(PositionCountTable const& table, int n, bool wide) {
    std::size_t const digits = wide ? 3 : 2;
    std::string line;
    line.reserve(static_cast<std::size_t>(table.columns() + 1) * (digits + 1) + 1);
    append_padded(line, n, digits);
    line += ")";
    for (int k = 1; k <= table.columns(); ++k) {
        line += ' ';
        append_padded(line, table.cell(n, k), digits);
    }
    return line;
}

}  // namespace stats
