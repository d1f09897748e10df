#pragma once
// The draw history file of a game: fixed-length records, record n = draw n, each a 16-bit
// little-endian draw number followed by two ASCII digits per number (main numbers ascending,
// then the bonus number or numbers). No header, no count.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/drive.hpp"
#include "shell/game_profile.hpp"
#include "shell/program_state.hpp"

namespace shell {

// The bytes of record n: the draw number, then `digits` left-aligned in the digits field and
// padded with blanks.
std::string encode_draw_record(GameProfile const& game, std::int16_t n, std::string_view digits);
// The digits field of a record's bytes; "" when the record holds no digits (beyond the end of
// the file, or zero bytes where the digits belong).
std::string decode_draw_digits(GameProfile const& game, platform::Drive::Record const& record);

std::string draw_file_path(ProgramState const& state, GameProfile const& game);

// The first draw from..count that the game's records lack, `records` being the draw file's
// bytes from record 1 on: one that the bytes end before or inside, or one of zero bytes only, a
// draw counted and never written (a file grows with zero bytes when a record is written past its
// end). Every record a store writes holds its draw number and digits, so a record with any byte
// that is not zero (a draw-number field of 0 with its digits, digits that are blanks or damaged)
// is no draw the file lacks. 0 when the file holds every one.
int first_draw_lacking(GameProfile const& game, std::string_view records, int count, int from = 1);

// The draw whose record a draw file of `size` bytes ends before or inside. Its record and every
// one before it is written in place or at the end; one written past it would leave the records
// between as zero bytes, draws counted and never written.
int draw_at_end(GameProfile const& game, std::int64_t size);

// Whether a file of a game's draws may take the place of another: the one rule of the backups
// END writes and of the update copies start-up takes, by which nothing is ever replaced by less.
// `file` must hold a record for every draw its `count` names (its length covers them), and every
// draw that `replaced` holds: wherever `replaced` holds a whole record with a byte that is not
// zero, `file` holds a whole record with a byte that is not zero (its digits may differ: a
// correction replaces the old numbers). A gap both share loses nothing, and a record that the
// bytes end inside holds no draw, as a load reads it.
struct Replacement {
    enum class Verdict {
        Whole,         // nothing is lost
        ShortOfCount,  // `file` ends before its count: `draw` is the first it lacks
        LacksDraw,     // `replaced` holds `draw`, which `file` lacks
    };
    Verdict verdict = Verdict::Whole;
    int draw = 0;
    bool whole() const { return verdict == Verdict::Whole; }
};
Replacement weigh_replacement(GameProfile const& game, std::string_view file, int count, std::string_view replaced);

// The bytes of the records 1..count of the game's draw file, fewer when it is shorter (a
// missing file holds none): what first_draw_lacking reads. The callers that would write over
// a draw file look here first.
platform::Result<std::string> read_counted_records(platform::Drive const& drive, ProgramState const& state,
                                                   GameProfile const& game);

// What HistoryLoad found in the draw file.
struct HistoryLoaded {
    bool read = false;      // false: the file could not be read, and the history holds no draws 1..n
    int first_missing = 0;  // the first draw 1..n that the file lacks (first_draw_lacking); 0: none
};

// HistoryLoad: reads records 1..n of the game's draw file into the current-game history
// (which must already hold index n). A missing file is created empty; a record beyond the
// end of the file, or one whose digits are zero bytes, reads as a draw with empty numbers.
HistoryLoaded history_load(platform::Drive& drive, ProgramState& state, GameProfile const& game, int n);

// Reads the digits of one record (correction by number); "" when it holds no draw.
platform::Result<std::string> read_draw(platform::Drive& drive, ProgramState const& state,
                                        GameProfile const& game, int n);
platform::Status write_draw(platform::Drive& drive, ProgramState const& state, GameProfile const& game,
                            int n, std::string_view digits);

}  // namespace shell
