#pragma once
// The history of the current game in memory: by draw number, the live columns that the entry
// boxes write into, and the committed digits of each draw (as its record holds them).
//
// `PositionColumn`[k](d) is the live column; `DrawRecordText`(d) and `DrawLine`(d) are
// derived from the committed digits, so they change only when a draw is loaded or stored.
// A column written by an entry box but never stored can be put back from the committed
// digits (revert), so the history of every stored draw always equals its record.
//
// A cell is kept as the number its two digits make, one byte, which the counts and the search
// read directly and which gives the cell's text back. A cell of two NULs (a draw not loaded, a
// box emptied) is kEmptyCell; any other two bytes (a damaged record, a box left with one
// digit) make a kTextCell, and the draw then keeps its row as text beside the table. Only the
// live cells are kept for every draw: a draw written since its commit keeps its committed
// digits on the side, and entry writes into a few draws at a time. The largest history thus
// keeps one byte a cell.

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

    // A cell's byte: its number 0..99 when it holds two ASCII digits, else one of these.
    static constexpr std::uint8_t kEmptyCell = 0xFE;  // two NULs: an empty text
    static constexpr std::uint8_t kTextCell = 0xFF;   // any other text: column() gives it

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
    // The live cells of draw d as their bytes (a number, kEmptyCell or kTextCell), fields()
    // of them; the rows of draws d, d + 1, ... follow one another, so that a count walks a
    // span with one pointer. nullptr outside the tables.
    std::uint8_t const* cell_row(int d) const;
    // The draws first..last whose live cells hold a kTextCell, in order: the few rows a count
    // that reads the numbers alone must read again as text.
    std::vector<int> text_rows(int first, int last) const;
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
    std::size_t width() const { return static_cast<std::size_t>(m_fields) * 2; }  // text bytes of a row
    std::uint8_t* row(int d) { return m_cells.data() + static_cast<std::size_t>(d) * static_cast<std::size_t>(m_fields); }
    std::uint8_t const* row(int d) const {
        return m_cells.data() + static_cast<std::size_t>(d) * static_cast<std::size_t>(m_fields);
    }
    // The two bytes of live cell k (from 1) of draw d, NULs for an empty cell.
    std::string_view cell_bytes(int k, int d) const;
    // The live cells of draw d as text, width() bytes.
    std::string row_text(int d) const;
    // The live cells of draw d from a text of width() bytes.
    void set_row(int d, std::string_view text);
    // The committed digits of draw d (NULs where it holds no draw), width() bytes.
    std::string committed_text(int d) const;

    int m_fields = 0;
    std::vector<std::uint8_t> m_cells;  // (max_index + 1) * fields, the live cells
    std::vector<bool> m_present;
    std::map<int, std::string> m_texts;      // draw -> its live row as text, for a row with a kTextCell
    std::map<int, std::string> m_committed;  // draw -> its committed digits, for draws written since their commit
    // Columns kSharedColumns + 1 .. kAllColumns as the last game that used them left them,
    // while a game with fewer columns is chosen: by index, kept_width() bytes each.
    static constexpr std::size_t kept_width() { return (kAllColumns - kSharedColumns) * 2; }
    std::vector<char> m_kept;
};

}  // namespace shell
