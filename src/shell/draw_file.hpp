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
// The digits field of a record's bytes; "" when the record holds no draw (beyond the end of
// the file, or never written).
std::string decode_draw_digits(GameProfile const& game, platform::Drive::Record const& record);

std::string draw_file_path(ProgramState const& state, GameProfile const& game);

// How many whole records the game's draw file holds (a missing file holds none). A file that
// holds fewer records than its game's count has lost draws: the callers that would write over
// it or back it up look here first.
platform::Result<std::int64_t> draw_file_records(platform::Drive const& drive, ProgramState const& state,
                                                 GameProfile const& game);

// HistoryLoad: reads records 1..n of the game's draw file into the current-game history
// (which must already hold index n). A missing file is created empty; a record beyond the
// end of the file reads as a draw with empty numbers. Answers false when the file could not
// be read at all (the history then holds no draws 1..n).
bool history_load(platform::Drive& drive, ProgramState& state, GameProfile const& game, int n);

// Reads the digits of one record (correction by number); "" when it holds no draw.
platform::Result<std::string> read_draw(platform::Drive& drive, ProgramState const& state,
                                        GameProfile const& game, int n);
platform::Status write_draw(platform::Drive& drive, ProgramState const& state, GameProfile const& game,
                            int n, std::string_view digits);

}  // namespace shell
