#include "stats/search_rule.hpp"

#include <algorithm>
#include <array>
#include <cstdint>

#include "shell/text_format.hpp"

namespace stats {

namespace {

// Slot texts that are all two digits, in the game's own fields: the cells they must hold, as
// the numbers the history keeps. Empty when a slot holds anything else.
struct NumberKey {
    std::vector<std::size_t> fields;  // from 0
    std::vector<std::uint8_t> numbers;
};

// The draws from..to whose cells at the key's N fields hold its numbers. Every cell of the key
// is compared for every draw, with one test at the end: a draw that shares only the first
// number costs no mispredicted branch.
template <std::size_t N>
void scan_numbers(shell::DrawHistory const& history, NumberKey const& key, int from, int to, std::vector<int>& hits) {
    std::array<std::size_t, N> fields{};
    std::array<std::uint8_t, N> numbers{};
    std::copy_n(key.fields.begin(), N, fields.begin());
    std::copy_n(key.numbers.begin(), N, numbers.begin());
    auto const width = static_cast<std::size_t>(history.fields());
    std::uint8_t const* row = history.cell_row(from);
    for (int d = from; d <= to; ++d, row += width) {
        unsigned differ = 0;
        for (std::size_t i = 0; i < N; ++i) differ |= static_cast<unsigned>(row[fields[i]] ^ numbers[i]);
        if (differ == 0) hits.push_back(d);
    }
}

NumberKey number_key(shell::DrawHistory const& history, std::span<std::string const> slots) {
    NumberKey key;
    for (std::size_t k = 0; k < slots.size(); ++k) {
        std::string const& s = slots[k];
        if (s.empty()) continue;
        bool const digits = s.size() == 2 && s[0] >= '0' && s[0] <= '9' && s[1] >= '0' && s[1] <= '9';
        if (!digits || k >= static_cast<std::size_t>(history.fields())) return {};
        key.fields.push_back(k);
        key.numbers.push_back(static_cast<std::uint8_t>((s[0] - '0') * 10 + (s[1] - '0')));
    }
    if (key.fields.size() > 9) return {};  // more than scan_numbers is made for
    return key;
}

}  // namespace

std::vector<int> search_positions(shell::DrawHistory const& history, std::span<std::string const> slots, int first,
                                  int last) {
    std::string key;
    std::vector<int> columns;
    for (std::size_t k = 0; k < slots.size(); ++k) {
        if (slots[k].empty()) continue;
        key += slots[k];
        columns.push_back(static_cast<int>(k) + 1);
    }
    std::vector<int> hits;
    if (columns.empty()) return hits;
    int const from = std::max(first, 1);
    // The slots as the search window fills them, two digits each: a draw matches when each
    // of those cells holds that number (an empty cell or other text never does), read from
    // the history's numbers. Draws beyond the tables hold empty cells and match nothing.
    if (NumberKey const numbers = number_key(history, slots); !numbers.fields.empty()) {
        int const to = std::min(last, history.max_index());
        if (from > to) return hits;
        switch (numbers.fields.size()) {
            case 1: scan_numbers<1>(history, numbers, from, to, hits); return hits;
            case 2: scan_numbers<2>(history, numbers, from, to, hits); return hits;
            case 3: scan_numbers<3>(history, numbers, from, to, hits); return hits;
            case 4: scan_numbers<4>(history, numbers, from, to, hits); return hits;
            case 5: scan_numbers<5>(history, numbers, from, to, hits); return hits;
            case 6: scan_numbers<6>(history, numbers, from, to, hits); return hits;
            case 7: scan_numbers<7>(history, numbers, from, to, hits); return hits;
            case 8: scan_numbers<8>(history, numbers, from, to, hits); return hits;
            default: scan_numbers<9>(history, numbers, from, to, hits); return hits;
        }
    }
    std::string_view const wanted = key;
    for (int d = from; d <= last; ++d) {
        // The draw's texts joined in slot order equal the key exactly: compared piece by piece,
        // without building the joined text.
        std::size_t at = 0;
        bool same = true;
        for (int k : columns) {
            std::string_view const cell = history.column(k, d);
            if (at + cell.size() > wanted.size() || wanted.compare(at, cell.size(), cell) != 0) {
                same = false;
                break;
            }
            at += cell.size();
        }
        if (same && at == wanted.size()) hits.push_back(d);
    }
    return hits;
}

std::string slot_form(std::string_view text) {
    std::string_view const t = shell::trim_blanks(text);
    bool const whole_number = !t.empty() && std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; });
    return whole_number ? shell::format_2(shell::text_value(t)) : std::string(text);
}

std::optional<int> slot_accepted(std::string_view text, int maximum, std::span<std::string const> earlier) {
    int const value = shell::clamp16(shell::text_value(text));
    if (text.empty() || text.front() < '0' || text.front() > '9' || value < 1 || value > maximum) return std::nullopt;
    for (std::string const& e : earlier)
        if (value <= shell::text_value(e)) return std::nullopt;
    return value;
}

std::string hit_line(int j, int d, std::string_view draw_line) {
    std::string number = std::to_string(j);
    if (number.size() < 3) number.insert(0, 3 - number.size(), '0');
    return number + " " + shell::format_4(d) + "  " + std::string(draw_line);
}

}  // namespace stats
