#include "stats/appearance_count.hpp"

#include <algorithm>

#include "shell/text_format.hpp"

namespace stats {
namespace {

// The numeric value of a two-digit cell; an empty or non-digit cell reads as the number it begins with.
int cell_value(std::string_view cell) {
    if (cell.size() == 2 && cell[0] >= '0' && cell[0] <= '9' && cell[1] >= '0' && cell[1] <= '9')
        return (cell[0] - '0') * 10 + (cell[1] - '0');
    return static_cast<int>(shell::text_value(cell));
}

}  // namespace

PairCounts count_pairs(shell::DrawHistory const& history, int first_number, int first, int last, int highest) {
    PairCounts out;
    int const n = first_number;
    if (n < 0 || n > highest) return out;
    out.counts.assign(static_cast<std::size_t>(highest - n + 1), 0);
    auto const add = [&](int m) {
        if (m > n && m <= highest) ++out.counts[static_cast<std::size_t>(m - n)];
    };
    // Draws beyond the tables hold empty cells, which read 0 and add nowhere.
    int const from = std::max(first, 1);
    int const to = std::min(last, history.max_index());
    if (from > to) return out;
    if (history.fields() < 2 || highest >= 100) {
        for (int d = from; d <= to; ++d)
            if (cell_value(history.column(1, d)) == n) add(cell_value(history.column(2, d)));
        return out;
    }
    // One pass over the span, reading the numbers the history keeps: each draw whose first
    // number is N adds to the count of its second. A cell that is not a number (empty, or
    // other text) is read from its text.
    auto const value = [&history](unsigned cell, int k, int d) {
        if (cell < 100) return static_cast<int>(cell);
        return cell == shell::DrawHistory::kEmptyCell ? 0 : cell_value(history.column(k, d));
    };
    auto const fields = static_cast<std::size_t>(history.fields());
    auto const wanted = static_cast<unsigned>(n);
    std::uint8_t const* row = history.cell_row(from);
    for (int d = from; d <= to; ++d, row += fields) {
        unsigned const a = row[0];
        if (a != wanted && (a < 100 || value(a, 1, d) != n)) continue;
        add(value(row[1], 2, d));
    }
    return out;
}

std::string pair_line(int k, int first_number, int count) {
    return shell::format_2(k) + ") " + shell::format_2(first_number) + "=" + shell::format_2(first_number + k) + "--" +
           shell::format_2(count);
}

int first_number_of(std::string_view text) { return shell::clamp16(shell::text_value(text)); }

}  // namespace stats
