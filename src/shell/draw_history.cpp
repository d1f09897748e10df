#include "shell/draw_history.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace shell {

namespace {

// The texts of the numbers 0..99, two digits each, that a number cell is read back as.
constexpr std::array<char, 200> kTwoDigits = [] {
    std::array<char, 200> t{};
    for (int n = 0; n < 100; ++n) {
        t[static_cast<std::size_t>(2 * n)] = static_cast<char>('0' + n / 10);
        t[static_cast<std::size_t>(2 * n + 1)] = static_cast<char>('0' + n % 10);
    }
    return t;
}();

constexpr char kNoText[2] = {'\0', '\0'};

std::uint8_t cell_of(char a, char b) {
    auto const tens = static_cast<unsigned>(static_cast<unsigned char>(a)) - '0';
    auto const ones = static_cast<unsigned>(static_cast<unsigned char>(b)) - '0';
    if (tens < 10 && ones < 10) return static_cast<std::uint8_t>(tens * 10 + ones);
    return a == '\0' && b == '\0' ? DrawHistory::kEmptyCell : DrawHistory::kTextCell;
}

// The cells of one record of F fields that holds only digits, as numbers; answers false, with
// the cells left undefined, when any byte is not a digit. F is a constant for each game, so
// the loop unrolls into a few operations a cell with one test at the end.
template <int F>
bool digit_cells(std::uint8_t* out, char const* in) {
    unsigned bad = 0;
    for (int k = 0; k < F; ++k) {
        auto const tens = static_cast<unsigned>(static_cast<unsigned char>(in[2 * k])) - '0';
        auto const ones = static_cast<unsigned>(static_cast<unsigned char>(in[2 * k + 1])) - '0';
        bad |= static_cast<unsigned>(tens > 9) | static_cast<unsigned>(ones > 9);
        out[k] = static_cast<std::uint8_t>(tens * 10 + ones);
    }
    return bad == 0;
}

#if defined(__SSE2__)
// Eight cells at once from the 16 bytes at `in`: their numbers, and a bit a byte for the bytes
// that are digits. The load of a whole history reads its cells this way: one cell at a time
// cost three times the plain read and cut of the file.
std::uint64_t eight_cells(char const* in, unsigned& digit_bytes) {
    __m128i const bytes = _mm_loadu_si128(reinterpret_cast<__m128i const*>(in));
    __m128i const values = _mm_sub_epi8(bytes, _mm_set1_epi8('0'));
    __m128i const nine = _mm_set1_epi8(9);
    digit_bytes = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_max_epu8(values, nine), nine)));
    __m128i const tens = _mm_and_si128(values, _mm_set1_epi16(0x00FF));
    __m128i const ones = _mm_srli_epi16(values, 8);
    __m128i const numbers = _mm_add_epi16(_mm_mullo_epi16(tens, _mm_set1_epi16(10)), ones);
    std::uint64_t out = 0;
    _mm_storel_epi64(reinterpret_cast<__m128i*>(&out), _mm_packus_epi16(numbers, numbers));
    return out;
}

// The same as digit_cells for one record, eight cells a step; the 16 bytes read from `in` must
// lie inside the buffer, which for six or seven cells reaches into the next record.
template <int F>
bool digit_cells_wide(std::uint8_t* out, char const* in) {
    static_assert(F >= 6 && F <= 9);
    unsigned digit_bytes = 0;
    std::uint64_t const numbers = eight_cells(in, digit_bytes);
    constexpr unsigned kCellBytes = F >= 8 ? 0xFFFFu : (1u << (2 * F)) - 1;
    std::memcpy(out, &numbers, F >= 8 ? 8 : F);
    if constexpr (F == 9) {
        if (!digit_cells<1>(out + 8, in + 16)) return false;
    }
    return (digit_bytes & kCellBytes) == kCellBytes;
}
#endif

bool digit_cells_any(std::uint8_t* out, char const* in, int fields) {
    if (fields <= 0) return false;  // a record with no cells holds no draw
    for (int k = 0; k < fields; ++k) {
        out[k] = cell_of(in[2 * k], in[2 * k + 1]);
        if (out[k] >= 100) return false;
    }
    return true;
}

// Reads records while they hold digits alone: up to `count` records `length` bytes apart from
// `in`, F cells each, into rows laid end to end at `out`. Answers how many it read; the record
// after them, if any is left, holds something else. With few values live, the loop keeps them
// in registers: the whole history's load is this loop.
template <int F, bool Wide>
std::size_t digit_rows(std::uint8_t* out, char const* in, std::size_t length, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i, out += F, in += length) {
#if defined(__SSE2__)
        bool const digits = Wide ? digit_cells_wide<F>(out, in) : digit_cells<F>(out, in);
#else
        bool const digits = digit_cells<F>(out, in);
#endif
        if (!digits) return i;
    }
    return count;
}

// The loop that reads runs of records of digits alone in a game's width, and how many bytes it
// reads from a record's cells on (it may read past the cells, into the next record); no loop
// for a width that no game has.
struct RowsLoop {
    std::size_t (*read)(std::uint8_t*, char const*, std::size_t, std::size_t) = nullptr;
    std::size_t reach = 0;
};
RowsLoop rows_loop(int fields) {
    switch (fields) {
#if defined(__SSE2__)
        case 6: return {digit_rows<6, true>, 16};
        case 7: return {digit_rows<7, true>, 16};
        case 9: return {digit_rows<9, true>, 18};
#else
        case 6: return {digit_rows<6, false>, 12};
        case 7: return {digit_rows<7, false>, 14};
        case 9: return {digit_rows<9, false>, 18};
#endif
        default: return {};
    }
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
                            cell_bytes(k, d).data(), 2);
    }
    m_fields = fields;
    m_cells.clear();
    m_present.clear();
    m_texts.clear();
    m_committed.clear();
    grow(max_index);
}

void DrawHistory::grow(int max_index) {
    if (max_index < 0 || max_index <= this->max_index()) return;
    std::size_t const draws = static_cast<std::size_t>(max_index) + 1;
    m_cells.resize(draws * static_cast<std::size_t>(m_fields), kEmptyCell);
    m_present.resize(draws, false);
}

std::string_view DrawHistory::cell_bytes(int k, int d) const {
    std::uint8_t const c = row(d)[k - 1];
    if (c < 100) return {kTwoDigits.data() + 2 * c, 2};
    if (c == kEmptyCell) return {kNoText, 2};
    return std::string_view(m_texts.at(d)).substr(static_cast<std::size_t>(k - 1) * 2, 2);
}

std::string DrawHistory::row_text(int d) const {
    if (!m_texts.empty())
        if (auto it = m_texts.find(d); it != m_texts.end()) return it->second;
    std::string text(width(), '\0');
    std::uint8_t const* cells = row(d);
    for (int k = 0; k < m_fields; ++k)
        if (cells[k] < 100) std::memcpy(&text[static_cast<std::size_t>(k) * 2], kTwoDigits.data() + 2 * cells[k], 2);
    return text;
}

void DrawHistory::set_row(int d, std::string_view text) {
    std::uint8_t* cells = row(d);
    bool any_text = false;
    for (int k = 0; k < m_fields; ++k) {
        cells[k] = cell_of(text[static_cast<std::size_t>(2 * k)], text[static_cast<std::size_t>(2 * k + 1)]);
        any_text = any_text || cells[k] == kTextCell;
    }
    if (any_text)
        m_texts[d] = std::string(text.substr(0, width()));
    else if (!m_texts.empty())
        m_texts.erase(d);
}

std::string DrawHistory::committed_text(int d) const {
    if (!m_committed.empty())
        if (auto it = m_committed.find(d); it != m_committed.end()) return it->second;
    // Not written since its commit: the live cells are the committed ones.
    return row_text(d);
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
    set_row(d, digits);
    m_present[static_cast<std::size_t>(d)] = true;
    if (!m_committed.empty()) m_committed.erase(d);
}

void DrawHistory::clear_draw(int d) {
    if (!has_index(d)) return;
    std::fill_n(row(d), m_fields, kEmptyCell);
    m_present[static_cast<std::size_t>(d)] = false;
    if (!m_texts.empty()) m_texts.erase(d);
    if (!m_committed.empty()) m_committed.erase(d);
}

void DrawHistory::commit_records(int first, int count, std::string_view records, std::size_t length,
                                 std::size_t offset) {
    std::size_t const w = width();
    auto const fields = static_cast<std::size_t>(m_fields);
    // Draws outside the tables are skipped, as commit skips them.
    std::int64_t const begin = std::max<std::int64_t>(first, 0);
    std::int64_t const end = std::min<std::int64_t>(std::int64_t{first} + std::max(count, 0), max_index() + 1);
    if (!m_texts.empty() && begin < end)
        m_texts.erase(m_texts.lower_bound(static_cast<int>(begin)), m_texts.lower_bound(static_cast<int>(end)));
    bool const cells_fit = offset + w <= length;
    // Whether a draw is held changes rarely from one record to the next, so the flags are set
    // a run at a time: setting them bit by bit cost as much as reading the cells.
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
    // Runs of records of digits alone are read by a loop made for the game's width; any other
    // record (NULs, a damaged byte), and a record too near the end of the bytes for that loop's
    // reach, is read cell by cell, as commit reads it.
    RowsLoop const rows = rows_loop(m_fields);
    char const* const records_end = records.data() + records.size();
    char const* in = records.data() + static_cast<std::size_t>(begin - first) * length + offset;
    for (std::int64_t d = begin; d < whole_end;) {
        std::uint8_t* const out = row(static_cast<int>(d));
        auto const left = static_cast<std::size_t>(whole_end - d);
        std::size_t within = 0;  // records from this one on that the fast loop may read
        if (rows.read && static_cast<std::size_t>(records_end - in) >= rows.reach)
            within = std::min(left, (static_cast<std::size_t>(records_end - in) - rows.reach) / length + 1);
        if (std::size_t const read = within > 0 ? rows.read(out, in, length, within) : 0; read > 0) {
            note(d, true);
            d += static_cast<std::int64_t>(read);
            in += read * length;
            continue;
        }
        bool holds_draw = digit_cells_any(out, in, m_fields);
        if (!holds_draw) {
            holds_draw = std::any_of(in, in + w, [](char c) { return c != '\0'; });
            if (holds_draw)
                set_row(static_cast<int>(d), {in, w});
            else
                std::fill_n(out, fields, kEmptyCell);
        }
        note(d, holds_draw);
        ++d;
        in += length;
    }
    if (whole_end < end)
        std::fill(m_cells.begin() + whole_end * static_cast<std::int64_t>(fields),
                  m_cells.begin() + end * static_cast<std::int64_t>(fields), kEmptyCell);
    if (whole_end < end) note(whole_end, false);
    if (begin < end) std::fill(m_present.begin() + run_start, m_present.begin() + end, run_holds);
    if (!m_committed.empty())
        m_committed.erase(m_committed.lower_bound(first), m_committed.lower_bound(first + std::max(count, 0)));
}

bool DrawHistory::present(int d) const { return has_index(d) && m_present[static_cast<std::size_t>(d)]; }

std::string DrawHistory::record_text(int d) const {
    if (!present(d)) return {};
    return committed_text(d);
}

std::string DrawHistory::draw_line(int d) const {
    if (!present(d)) return {};
    std::string line;
    line.reserve(static_cast<std::size_t>(m_fields) * 3);
    bool const as_numbers = (m_texts.empty() || !m_texts.contains(d)) && (m_committed.empty() || !m_committed.contains(d));
    if (as_numbers) {
        // The common case, one line a painted list line: straight from the numbers.
        std::uint8_t const* cells = row(d);
        for (int k = 0; k < m_fields; ++k) {
            if (k > 0) line += ' ';
            line.append(cells[k] < 100 ? kTwoDigits.data() + 2 * cells[k] : kNoText, 2);
        }
        return line;
    }
    std::string const text = committed_text(d);
    for (int k = 0; k < m_fields; ++k) {
        if (k > 0) line += ' ';
        line.append(text, static_cast<std::size_t>(k) * 2, 2);
    }
    return line;
}

std::uint8_t const* DrawHistory::cell_row(int d) const { return has_index(d) ? row(d) : nullptr; }

std::vector<int> DrawHistory::text_rows(int first, int last) const {
    std::vector<int> rows;
    if (first > last) return rows;
    for (auto it = m_texts.lower_bound(first); it != m_texts.end() && it->first <= last; ++it) rows.push_back(it->first);
    return rows;
}

std::string_view DrawHistory::column(int k, int d) const {
    std::string_view cell;
    if (k >= 1 && k <= m_fields && has_index(d)) {
        cell = cell_bytes(k, d);
    } else if (k > m_fields && k > kSharedColumns && k <= kAllColumns && d >= 0) {
        std::size_t const at = static_cast<std::size_t>(d) * kept_width() + static_cast<std::size_t>(k - kSharedColumns - 1) * 2;
        if (at < m_kept.size()) cell = {m_kept.data() + at, 2};
    }
    if (cell.empty() || (cell[0] == '\0' && cell[1] == '\0')) return {};
    return cell;
}

void DrawHistory::set_column(int k, int d, std::string_view text) {
    if (k < 1 || k > m_fields || !has_index(d)) return;
    char const cell[2] = {text.size() > 0 ? text[0] : '\0', text.size() > 1 ? text[1] : '\0'};
    if (!m_committed.contains(d)) {
        // A cell written with what it holds leaves the draw as committed.
        if (cell_bytes(k, d) == std::string_view(cell, 2)) return;
        m_committed.emplace(d, row_text(d));
    }
    std::uint8_t const code = cell_of(cell[0], cell[1]);
    auto text_row = m_texts.find(d);
    if (code == kTextCell && text_row == m_texts.end()) text_row = m_texts.emplace(d, row_text(d)).first;
    std::uint8_t* cells = row(d);
    cells[k - 1] = code;
    if (text_row == m_texts.end()) return;
    std::memcpy(text_row->second.data() + static_cast<std::size_t>(k - 1) * 2, cell, 2);
    if (std::find(cells, cells + m_fields, kTextCell) == cells + m_fields) m_texts.erase(text_row);
}

void DrawHistory::revert(int d) {
    auto it = m_committed.find(d);
    if (it == m_committed.end()) return;
    set_row(d, it->second);
    m_committed.erase(it);
}

void DrawHistory::revert_all() {
    for (auto const& [d, digits] : m_committed) set_row(d, digits);
    m_committed.clear();
}

void DrawHistory::revert(int first, int last) {
    if (first > last) return;
    auto const from = m_committed.lower_bound(first), to = m_committed.upper_bound(last);
    for (auto it = from; it != to; ++it) set_row(it->first, it->second);
    m_committed.erase(from, to);
}

std::size_t DrawHistory::memory_bytes() const {
    // A draw kept on the side costs its map node (the pair and about four pointers of tree
    // links) and its text when it does not fit in the string itself.
    std::size_t side = 0;
    for (auto const* map : {&m_texts, &m_committed})
        for (auto const& [d, text] : *map)
            side += sizeof(std::pair<int const, std::string>) + 4 * sizeof(void*) +
                    (text.capacity() > 15 ? text.capacity() + 1 : 0);
    return m_cells.capacity() + m_present.capacity() / 8 + m_kept.capacity() + side + sizeof(*this);
}

}  // namespace shell
