#pragma once
// The prediction record files LotoDmY.dat, LotoD6Y.dat, LotoD7Y.dat: fixed-length records of
// a 16-bit little-endian record number and 10 M characters of text (CP932, padded with
// blanks), record k at byte (k - 1) L. A separate printing program reads them too.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/drive.hpp"
#include "shell/game_profile.hpp"

namespace prediction {

// Characters of a record's text: five rows of M two-digit numbers.
inline int record_text_width(shell::GameProfile const& game) { return 10 * game.main_count; }

// The bytes of record k: k, then the text in CP932 cut to the field at a whole character
// and filled up with blanks.
std::string record_bytes(shell::GameProfile const& game, int k, std::string_view text);

// The text of a record's bytes as the windows show it: decoded, a NUL read as a blank, cut
// or filled up with blanks to 10 M characters.
std::string record_text(shell::GameProfile const& game, std::string_view bytes);

std::string record_path(std::string const& install_folder, shell::GameProfile const& game);

[[nodiscard]] platform::Status write_record(platform::Drive& drive, std::string const& install_folder,
                                            shell::GameProfile const& game, int k, std::string_view text);
// The texts of records 1..count (index 0 holds nothing); records past the end read as blanks.
[[nodiscard]] platform::Result<std::vector<std::string>> read_records(platform::Drive const& drive,
                                                                      std::string const& install_folder,
                                                                      shell::GameProfile const& game, int count);

// The printed form of one row of a record (2 M characters): seven two-character columns,
// "**" for those the game does not have, joined by two blanks.
std::string printed_row(std::string_view row, int numbers);
// Rows 1..5 of a record text, 2 M characters each, cut by characters.
std::array<std::string, 5> record_rows(std::string_view text, int numbers);
// The nine lines printed for rows A to E.
std::array<std::string, 9> printed_lines(std::array<std::string, 5> const& printed_rows);

}  // namespace prediction
