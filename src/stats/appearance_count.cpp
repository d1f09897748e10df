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
    // One pass over the span: each draw whose first number is N adds to the count of its second.
    for (int d = std::max(first, 1); d <= last; ++d) {
        if (cell_value(history.column(1, d)) != n) continue;
        int const m = cell_value(history.column(2, d));
        if (m > n && m <= highest) ++out.counts[static_cast<std::size_t>(m - n)];
    }
    return out;
}

std::string pair_line(int k, int first_number, int count) {
    return shell::format_2(k) + ") " + shell::format_2(first_number) + "=" + shell::format_2(first_number + k) + "--" +
           shell::format_2(count);
}

int first_number_of(std::string_view text) { return shell::clamp16(shell::text_value(text)); }

}  // namespace stats
