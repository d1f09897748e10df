#include "stats/appearance_count.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <type_traits>

#include "shell/text_format.hpp"

namespace stats {
namespace {

// The numeric value of a two-digit cell; an empty or non-digit cell reads as the number it begins with.
std::int64_t cell_value(std::string_view cell) {
    if (cell.size() == 2 && cell[0] >= '0' && cell[0] <= '9' && cell[1] >= '0' && cell[1] <= '9')
        return (cell[0] - '0') * 10 + (cell[1] - '0');
    return shell::text_value(cell);
}

}  // namespace

PairCounts count_pairs(shell::DrawHistory const& history, int first_number, int first, int last, int highest) {
    PairCounts out;
    int const n = first_number;
    if (n < 0 || n > highest) return out;
    out.counts.assign(static_cast<std::size_t>(highest - n + 1), 0);
    auto const add = [&](std::int64_t m) {
        if (m > n && m <= highest) ++out.counts[static_cast<std::size_t>(m - n)];
    };
    // Draws beyond the tables hold empty cells, which read 0 and add nowhere.
    int const from = std::max(first, 1);
    int const to = std::min(last, history.max_index());
    if (from > to) return out;
    // N = 0 is also the value of every empty cell, and numbers past two digits are not what
    // the history keeps as numbers: those counts read every cell as text.
    if (n == 0 || history.fields() < 2 || highest >= 100) {
        for (int d = from; d <= to; ++d)
            if (cell_value(history.column(1, d)) == n) add(cell_value(history.column(2, d)));
        return out;
    }
    // One pass over the numbers the history keeps: each draw whose first number is N adds to
    // the count of its second. An empty cell or one of other text is never N, and as a second
    // number it lies above `highest`, so the pass counts exactly the draws of two numbers.
    auto const fields = static_cast<std::size_t>(history.fields());
    auto const wanted = static_cast<std::uint8_t>(n);
    auto const top = static_cast<unsigned>(highest);
    std::uint8_t const* const begin = history.cell_row(from);
    std::uint8_t const* const end = begin + static_cast<std::size_t>(to - from + 1) * fields;
    // Every draw adds whether its first number is N to the tally of its second cell's byte,
    // without a branch: which draws begin with N cannot be foretold, and a missed guess costs
    // more than the add. The row's width is a constant for each game.
    std::array<int, 256> tally{};
    auto const pass = [&](auto width) {
        for (std::uint8_t const* row = begin; row != end; row += width) tally[row[1]] += row[0] == wanted;
    };
    switch (fields) {
        case 6: pass(std::integral_constant<std::size_t, 6>{}); break;
        case 7: pass(std::integral_constant<std::size_t, 7>{}); break;
        case 9: pass(std::integral_constant<std::size_t, 9>{}); break;
        default: pass(fields);
    }
    for (unsigned m = wanted + 1U; m <= top; ++m) out.counts[m - wanted] += tally[m];
    // Then the few draws with a cell of other text, read as text where the pass could not:
    // a first cell of text, or N beside a second cell of text.
    constexpr std::uint8_t kText = shell::DrawHistory::kTextCell;
    for (int d : history.text_rows(from, to)) {
        std::uint8_t const* cells = history.cell_row(d);
        if (cells[0] == kText) {
            if (cell_value(history.column(1, d)) == n) add(cell_value(history.column(2, d)));
        } else if (cells[0] == wanted && cells[1] == kText) {
            add(cell_value(history.column(2, d)));
        }
    }
    return out;
}

std::string pair_line(int k, int first_number, int count) {
    return shell::format_2(k) + ") " + shell::format_2(first_number) + "=" + shell::format_2(first_number + k) + "--" +
           shell::format_2(count);
}

int first_number_of(std::string_view text) { return shell::clamp16(shell::text_value(text)); }

}  // namespace stats
