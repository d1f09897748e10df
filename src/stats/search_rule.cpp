#include "stats/search_rule.hpp"

#include <algorithm>

#include "shell/text_format.hpp"

namespace stats {

namespace {

// Slot texts that are all two digits, in the game's own fields: the cells they must hold, as
// the numbers the history keeps. Empty when a slot holds anything else.
struct NumberKey {
    std::vector<std::size_t> fields;  // from 0
    std::vector<std::uint8_t> numbers;
};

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
        auto const width = static_cast<std::size_t>(history.fields());
        std::size_t const lead = numbers.fields[0];
        std::uint8_t const lead_number = numbers.numbers[0];
        std::uint8_t const* row = from <= to ? history.cell_row(from) : nullptr;
        for (int d = from; d <= to; ++d, row += width) {
            if (row[lead] != lead_number) continue;
            bool same = true;
            for (std::size_t i = 1; i < numbers.fields.size() && same; ++i)
                same = row[numbers.fields[i]] == numbers.numbers[i];
            if (same) hits.push_back(d);
        }
        return hits;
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
