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
    for (int d = from; d <= to; ++d)
        for (int k = 1; k <= columns; ++k) {
            std::int64_t const n = cell_value(history.column(k, d));
            if (n >= 1 && n <= highest) table.add(static_cast<int>(n), k);
        }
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
