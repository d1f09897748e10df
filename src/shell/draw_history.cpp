#include "shell/draw_history.hpp"

#include <algorithm>
#include <cstring>

namespace shell {

void DrawHistory::reset(int fields, int max_index) {
    m_fields = fields;
    m_committed.clear();
    m_live.clear();
    m_present.clear();
    m_dirty.clear();
    grow(max_index);
}

void DrawHistory::grow(int max_index) {
    if (max_index < 0 || max_index <= this->max_index()) return;
    std::size_t const draws = static_cast<std::size_t>(max_index) + 1;
    std::size_t const bytes = draws * static_cast<std::size_t>(m_fields) * 2;
    m_committed.resize(bytes, '\0');
    m_live.resize(bytes, '\0');
    m_present.resize(draws, false);
}

char* DrawHistory::cell(std::vector<char>& table, int k, int d) {
    return table.data() + (static_cast<std::size_t>(d) * m_fields + (k - 1)) * 2;
}

char const* DrawHistory::cell(std::vector<char> const& table, int k, int d) const {
    return table.data() + (static_cast<std::size_t>(d) * m_fields + (k - 1)) * 2;
}

void DrawHistory::commit(int d, std::string_view digits) {
    if (!has_index(d)) return;
    // A record that holds nothing (beyond the end of its file, or never written and so
    // zero bytes) holds no draw.
    bool const holds_draw =
        digits.size() >= static_cast<std::size_t>(m_fields) * 2 &&
        std::any_of(digits.begin(), digits.end(), [](char c) { return c != '\0'; });
    if (!holds_draw) {
        clear_draw(d);
        return;
    }
    char* committed = cell(m_committed, 1, d);
    std::memcpy(committed, digits.data(), static_cast<std::size_t>(m_fields) * 2);
    std::memcpy(cell(m_live, 1, d), committed, static_cast<std::size_t>(m_fields) * 2);
    m_present[static_cast<std::size_t>(d)] = true;
    m_dirty.erase(std::remove(m_dirty.begin(), m_dirty.end(), d), m_dirty.end());
}

void DrawHistory::clear_draw(int d) {
    if (!has_index(d)) return;
    std::memset(cell(m_committed, 1, d), 0, static_cast<std::size_t>(m_fields) * 2);
    std::memset(cell(m_live, 1, d), 0, static_cast<std::size_t>(m_fields) * 2);
    m_present[static_cast<std::size_t>(d)] = false;
    m_dirty.erase(std::remove(m_dirty.begin(), m_dirty.end(), d), m_dirty.end());
}

bool DrawHistory::present(int d) const { return has_index(d) && m_present[static_cast<std::size_t>(d)]; }

std::string DrawHistory::record_text(int d) const {
    if (!present(d)) return {};
    return std::string(cell(m_committed, 1, d), static_cast<std::size_t>(m_fields) * 2);
}

std::string DrawHistory::draw_line(int d) const {
    if (!present(d)) return {};
    std::string line;
    line.reserve(static_cast<std::size_t>(m_fields) * 3);
    char const* p = cell(m_committed, 1, d);
    for (int k = 0; k < m_fields; ++k) {
        if (k > 0) line += ' ';
        line.append(p + 2 * k, 2);
    }
    return line;
}

std::string_view DrawHistory::column(int k, int d) const {
    if (k < 1 || k > m_fields || !has_index(d)) return {};
    char const* p = cell(m_live, k, d);
    if (p[0] == '\0' && p[1] == '\0') return {};
    return {p, 2};
}

void DrawHistory::set_column(int k, int d, std::string_view text) {
    if (k < 1 || k > m_fields || !has_index(d)) return;
    char* p = cell(m_live, k, d);
    p[0] = text.size() > 0 ? text[0] : '\0';
    p[1] = text.size() > 1 ? text[1] : '\0';
    if (std::memcmp(p, cell(m_committed, k, d), 2) != 0 &&
        std::find(m_dirty.begin(), m_dirty.end(), d) == m_dirty.end())
        m_dirty.push_back(d);
}

void DrawHistory::revert(int d) {
    if (!has_index(d)) return;
    std::memcpy(cell(m_live, 1, d), cell(m_committed, 1, d), static_cast<std::size_t>(m_fields) * 2);
    m_dirty.erase(std::remove(m_dirty.begin(), m_dirty.end(), d), m_dirty.end());
}

void DrawHistory::revert_all() {
    auto dirty = m_dirty;
    for (int d : dirty) revert(d);
}

std::size_t DrawHistory::memory_bytes() const {
    return m_committed.capacity() + m_live.capacity() + m_present.capacity() / 8 +
           m_dirty.capacity() * sizeof(int) + sizeof(*this);
}

}  // namespace shell
