#include "stats/search_rule.hpp"

#include <algorithm>

#include "shell/text_format.hpp"

namespace stats {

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
    std::string_view const wanted = key;
    for (int d = std::max(first, 1); d <= last; ++d) {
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
