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
    // The game's own fields are read as the numbers the history keeps, a row a draw; a cell
    // that holds other text is read as text, and columns above the fields (kept from another
    // game) are read one by one.
    int const in_row = std::min(columns, history.fields());
    auto const fields = static_cast<std::size_t>(history.fields());
    std::int16_t* const cells = table.m_cells.data();
    std::size_t const stride = static_cast<std::size_t>(table.m_columns + 1);
    auto const top = static_cast<unsigned>(std::clamp(highest, 0, 99));  // n - 1 < top: n in 1..highest
    std::uint8_t const* row = history.cell_row(from);
    for (int d = from; d <= to; ++d, row += fields) {
        for (int k = 1; k <= in_row; ++k) {
            unsigned const n = row[k - 1];
            if (n - 1 < top)
                ++cells[n * stride + static_cast<std::size_t>(k)];
            else if (n == shell::DrawHistory::kTextCell)
                count(history.column(k, d), k);
        }
        for (int k = in_row + 1; k <= columns; ++k) count(history.column(k, d), k);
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
