#include "shell/draw_history.hpp"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace shell {

namespace {

// Copies one record's cells (W bytes) into the table, or empties them when the record holds
// no draw (all NULs); answers whether it held one. The width is a constant for each game, so
// the copy and the test compile to a few loads and stores instead of two library calls a draw.
template <std::size_t W>
bool copy_cells(char* out, char const* in) {
    static_assert(W >= 8 && W <= 24);
    // Whether any byte is not NUL, read as three overlapping words.
    std::uint64_t first = 0, middle = 0, last = 0;
    std::memcpy(&first, in, 8);
    std::memcpy(&middle, in + W / 2 - 4, 8);
    std::memcpy(&last, in + W - 8, 8);
    bool const holds = (first | middle | last) != 0;
    if (holds)
        std::memcpy(out, in, W);
    else
        std::memset(out, 0, W);
    return holds;
}

bool copy_cells_any(char* out, char const* in, std::size_t w) {
    bool const holds = std::any_of(in, in + w, [](char c) { return c != '\0'; });
    if (holds)
        std::memcpy(out, in, w);
    else
        std::memset(out, 0, w);
    return holds;
}

}  // namespace

void DrawHistory::reset(int fields, int max_index) {
    if (fields > kSharedColumns) {
        m_kept.clear();
    } else if (m_fields > kSharedColumns) {
        // The texts of the game being left, as its columns show them now.
        m_kept.assign(static_cast<std::size_t>(this->max_index() + 1) * kept_width(), '\0');
        for (int d = 0; d <= this->max_index(); ++d)
            for (int k = kSharedColumns + 1; k <= m_fields; ++k)
                std::memcpy(&m_kept[static_cast<std::size_t>(d) * kept_width() +
                                    static_cast<std::size_t>(k - kSharedColumns - 1) * 2],
                            live(d) + (k - 1) * 2, 2);
    }
    m_fields = fields;
    m_committed.clear();
    m_present.clear();
    m_written.clear();
    grow(max_index);
}

void DrawHistory::grow(int max_index) {
    if (max_index < 0 || max_index <= this->max_index()) return;
    std::size_t const draws = static_cast<std::size_t>(max_index) + 1;
    m_committed.resize(draws * width(), '\0');
    m_present.resize(draws, false);
}

char const* DrawHistory::live(int d) const {
    if (!m_written.empty())
        if (auto it = m_written.find(d); it != m_written.end()) return it->second.data();
    return committed(d);
}

void DrawHistory::commit(int d, std::string_view digits) {
    if (!has_index(d)) return;
    // A record that holds nothing (beyond the end of its file, or never written and so
    // zero bytes) holds no draw.
    bool const holds_draw = digits.size() >= width() &&
                            std::any_of(digits.begin(), digits.end(), [](char c) { return c != '\0'; });
    if (!holds_draw) {
        clear_draw(d);
        return;
    }
    std::memcpy(committed(d), digits.data(), width());
    m_present[static_cast<std::size_t>(d)] = true;
    if (!m_written.empty()) m_written.erase(d);
}

void DrawHistory::clear_draw(int d) {
    if (!has_index(d)) return;
    std::memset(committed(d), 0, width());
    m_present[static_cast<std::size_t>(d)] = false;
    if (!m_written.empty()) m_written.erase(d);
}

void DrawHistory::commit_records(int first, int count, std::string_view records, std::size_t length,
                                 std::size_t offset) {
    std::size_t const w = width();
    // Draws outside the tables are skipped, as commit skips them.
    std::int64_t const begin = std::max<std::int64_t>(first, 0);
    std::int64_t const end = std::min<std::int64_t>(std::int64_t{first} + std::max(count, 0), max_index() + 1);
    bool const cells_fit = offset + w <= length;
    // Whether a draw is held changes rarely from one record to the next, so the flags are set
    // a run at a time: setting them bit by bit cost as much as the copying.
    std::int64_t run_start = begin;
    bool run_holds = false;
    auto const note = [&](std::int64_t d, bool holds_draw) {
        if (holds_draw == run_holds) return;
        std::fill(m_present.begin() + run_start, m_present.begin() + d, run_holds);
        run_start = d;
        run_holds = holds_draw;
    };
    // The records that the bytes hold whole, then the ones they end inside (no draw).
    std::int64_t whole_end = begin;
    if (cells_fit && begin < end)
        whole_end = std::clamp<std::int64_t>(first + static_cast<std::int64_t>(records.size() / length), begin, end);
    // The widths of the three games are copied by a loop made for each.
    auto const copy_whole = [&](auto copy) {
        char const* in = records.data() + static_cast<std::size_t>(begin - first) * length + offset;
        char* out = m_committed.data() + static_cast<std::size_t>(begin) * w;
        for (std::int64_t d = begin; d < whole_end; ++d, in += length, out += w) note(d, copy(out, in));
    };
    switch (w) {
        case 12: copy_whole(copy_cells<12>); break;
        case 14: copy_whole(copy_cells<14>); break;
        case 18: copy_whole(copy_cells<18>); break;
        default: copy_whole([w](char* out, char const* in) { return copy_cells_any(out, in, w); });
    }
    for (std::int64_t d = whole_end; d < end; ++d) {
        std::memset(m_committed.data() + static_cast<std::size_t>(d) * w, 0, w);
        note(d, false);
    }
    if (begin < end) std::fill(m_present.begin() + run_start, m_present.begin() + end, run_holds);
    if (!m_written.empty())
        m_written.erase(m_written.lower_bound(first), m_written.lower_bound(first + std::max(count, 0)));
}

bool DrawHistory::present(int d) const { return has_index(d) && m_present[static_cast<std::size_t>(d)]; }

std::string DrawHistory::record_text(int d) const {
    if (!present(d)) return {};
    return std::string(committed(d), width());
}

std::string DrawHistory::draw_line(int d) const {
    if (!present(d)) return {};
    std::string line;
    line.reserve(static_cast<std::size_t>(m_fields) * 3);
    char const* p = committed(d);
    for (int k = 0; k < m_fields; ++k) {
        if (k > 0) line += ' ';
        line.append(p + 2 * k, 2);
    }
    return line;
}

std::string_view DrawHistory::live_row(int d) const {
    if (!has_index(d)) return {};
    return {live(d), width()};
}

std::string_view DrawHistory::column(int k, int d) const {
    char const* p = nullptr;
    if (k >= 1 && k <= m_fields && has_index(d)) {
        p = live(d) + (k - 1) * 2;
    } else if (k > m_fields && k > kSharedColumns && k <= kAllColumns && d >= 0) {
        std::size_t const at = static_cast<std::size_t>(d) * kept_width() + static_cast<std::size_t>(k - kSharedColumns - 1) * 2;
        if (at < m_kept.size()) p = m_kept.data() + at;
    }
    if (!p) return {};
    if (p[0] == '\0' && p[1] == '\0') return {};
    return {p, 2};
}

void DrawHistory::set_column(int k, int d, std::string_view text) {
    if (k < 1 || k > m_fields || !has_index(d)) return;
    char const cell[2] = {text.size() > 0 ? text[0] : '\0', text.size() > 1 ? text[1] : '\0'};
    auto it = m_written.find(d);
    if (it == m_written.end()) {
        // A cell written with what it holds leaves the draw as committed.
        if (std::memcmp(cell, committed(d) + (k - 1) * 2, 2) == 0) return;
        it = m_written.emplace(d, std::string(committed(d), width())).first;
    }
    std::memcpy(it->second.data() + (k - 1) * 2, cell, 2);
}

void DrawHistory::revert(int d) { m_written.erase(d); }

void DrawHistory::revert_all() { m_written.clear(); }

void DrawHistory::revert(int first, int last) {
    if (first > last) return;
    m_written.erase(m_written.lower_bound(first), m_written.upper_bound(last));
}

std::size_t DrawHistory::memory_bytes() const {
    // A written draw costs its map node (the pair and about four pointers of tree links) and
    // its cells when they do not fit in the string itself.
    std::size_t written = 0;
    for (auto const& [d, cells] : m_written)
        written += sizeof(std::pair<int const, std::string>) + 4 * sizeof(void*) +
                   (cells.capacity() > 15 ? cells.capacity() + 1 : 0);
    return m_committed.capacity() + m_present.capacity() / 8 + m_kept.capacity() + written + sizeof(*this);
}

}  // namespace shell
