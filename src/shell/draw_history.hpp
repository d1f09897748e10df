#pragma once
// The history of the current game in memory: by draw number, the committed digits of each
// draw (as its record holds them) and the live columns that the entry boxes write into.
//
// `PositionColumn`[k](d) is the live column; `DrawRecordText`(d) and `DrawLine`(d) are
// derived from the committed digits, so they change only when a draw is loaded or stored.
// A column written by an entry box but never stored can be put back from the committed
// digits (revert), so the history of every stored draw always equals its record.
//
// Cells are fixed two-byte slots; an empty cell (a draw not loaded) holds two NULs. Only the
// committed digits are kept for every draw: the live columns of a draw are its committed
// digits until an entry box writes one, and entry writes into a few draws at a time, so those
// draws alone carry live cells of their own. The largest history thus keeps one table, not two.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace shell {

class DrawHistory {
public:
    // Columns 1..7 are emptied whenever a game is chosen; columns 8 and 9 belong to LOTO7
    // alone and keep its texts after another game is chosen, until LOTO7 is chosen again.
    static constexpr int kSharedColumns = 7;
    static constexpr int kAllColumns = 9;

    // Empties the tables and sizes them for indexes 0..max_index with `fields` columns. The
    // columns above both `fields` and kSharedColumns keep what they held.
    void reset(int fields, int max_index);
    // Grows the tables to indexes 0..max_index, keeping their contents.
    void grow(int max_index);

    int fields() const { return m_fields; }
    int max_index() const { return static_cast<int>(m_present.size()) - 1; }
    bool has_index(std::int64_t d) const { return d >= 0 && d <= max_index(); }

    // Commits draw d from its record's digit text (2 * fields bytes; shorter or empty
    // means not present): both the committed digits and the live columns.
    void commit(int d, std::string_view digits);
    void clear_draw(int d);  // d holds no draw: empty committed digits and columns
    // Commits draws first, first + 1, ... first + count - 1 from fixed-length records laid end
    // to end in `records` (`length` bytes each, the digits at `offset`), as commit does one by
    // one; a record that the bytes end inside holds no draw. The way to load a whole file.
    void commit_records(int first, int count, std::string_view records, std::size_t length, std::size_t offset);

    // DrawRecordText(d): the committed digits, "" when no draw is held there.
    std::string record_text(int d) const;
    // DrawLine(d): the committed fields joined by single blanks, "" when no draw is held.
    std::string draw_line(int d) const;
    bool present(int d) const;

    // PositionColumn[k](d), k from 1: a two-character text, or "" for an empty cell. A column
    // above the game's fields answers what an earlier game left in it.
    std::string_view column(int k, int d) const;
    // The live cells of draw d side by side, two characters a field (NULs in an empty cell);
    // an empty view outside the tables. For readers that go through every field of many draws.
    std::string_view live_row(int d) const;
    // Writes a live cell (two characters, or "" to empty it). Outside the tables: nothing.
    void set_column(int k, int d, std::string_view cell);
    // Puts the live columns of draw d back to its committed digits.
    void revert(int d);
    // Reverts every draw whose live columns were written since its last commit.
    void revert_all();
    // Reverts the draws first..last.
    void revert(int first, int last);

    // Bytes the tables hold (for measuring).
    std::size_t memory_bytes() const;

private:
    std::size_t width() const { return static_cast<std::size_t>(m_fields) * 2; }
    char const* committed(int d) const { return m_committed.data() + static_cast<std::size_t>(d) * width(); }
    char* committed(int d) { return m_committed.data() + static_cast<std::size_t>(d) * width(); }
    // The live cells of draw d, all fields: its own when it was written, else the committed ones.
    char const* live(int d) const;

    int m_fields = 0;
    std::vector<char> m_committed;      // (max_index + 1) * fields * 2
    std::vector<bool> m_present;
    std::map<int, std::string> m_written;  // draw -> its live cells, for draws written since their commit
    // Columns kSharedColumns + 1 .. kAllColumns as the last game that used them left them,
    // while a game with fewer columns is chosen: by index, kept_width() bytes each.
    static constexpr std::size_t kept_width() { return (kAllColumns - kSharedColumns) * 2; }
    std::vector<char> m_kept;
};

}  // namespace shell
