/*
 * Converts a grid's text to and from the fixed-length bytes of a prediction record, reads and
 * writes records through the drive, and cuts a record's text into rows and lines for printing.
 * record_bytes and record_text work in opposite directions over the same layout: two bytes of
 * record number, then 10 M bytes of CP932 text. A record written by write_record comes back from
 * read_records as its text, cut or padded to 10 M characters.
 */
#include "prediction/record_file.hpp"

#include <algorithm>

#include "platform/text.hpp"

namespace prediction {

std::string record_bytes(shell::GameProfile const& game, int k, std::string_view text) {
    std::string bytes;
    // The record number goes low byte first and keeps only its low 16 bits, so k = 300 gives the
    // bytes 44 and 1.
    bytes += static_cast<char>(k & 0xFF);
    bytes += static_cast<char>((k >> 8) & 0xFF);
    auto const width = static_cast<std::size_t>(record_text_width(game));
    std::string field;
    // Character by character, so that a double-byte character is never cut in half.
    for (char32_t c : platform::utf8_to_u32(text)) {
        // Each character is converted alone and added only while the field has room. With M = 6
        // the field is 60 bytes, so a double-byte character that would reach byte 61 ends the text
        // at 59 bytes, and blanks then fill it to 60.
        std::string const one = platform::utf8_to_cp932(platform::u32_to_utf8(std::u32string(1, c)));
        if (field.size() + one.size() > width) break;
        field += one;
    }
    field.resize(width, ' ');
    return bytes + field;
}

std::string record_text(shell::GameProfile const& game, std::string_view bytes) {
    std::string raw(bytes);
    // NULs become blanks before decoding. The width below counts characters, while record_bytes
    // counts bytes.
    std::replace(raw.begin(), raw.end(), '\0', ' ');
    std::u32string text = platform::utf8_to_u32(platform::cp932_to_utf8(raw));
    text.resize(static_cast<std::size_t>(record_text_width(game)), U' ');
    return platform::u32_to_utf8(text);
}

std::string record_path(std::string const& install_folder, shell::GameProfile const& game) {
    // No separator is added, so the folder text must already end with one.
    return install_folder + std::string(game.prediction_file);
}

platform::Status write_record(platform::Drive& drive, std::string const& install_folder,
                              shell::GameProfile const& game, int k, std::string_view text) {
    return drive.write_record(record_path(install_folder, game), k, record_bytes(game, k, text));
}

platform::Result<std::vector<std::string>> read_records(platform::Drive const& drive,
                                                        std::string const& install_folder,
                                                        shell::GameProfile const& game, int count) {
    platform::Result<std::vector<std::string>> out;
    // Index 0 stays empty, so record k is element k.
    out.value.push_back(std::string());
    std::string const path = record_path(install_folder, game);
    for (int k = 1; k <= count; ++k) {
        auto read = drive.read_record(path, k, game.prediction_record_length);
        // At the first record that fails, the status is set and the records read so far are
        // returned.
        if (!read.ok()) {
            out.status = read.status;
            return out;
        }
        // The first two bytes, the record number, are skipped.
        out.value.push_back(record_text(game, std::string_view(read.value.bytes).substr(2)));
    }
    return out;
}

std::string printed_row(std::string_view row, int numbers) {
    std::u32string const chars = platform::utf8_to_u32(row);
    std::string line;
    for (int c = 0; c < 7; ++c) {
        if (c > 0) line += "  ";
        if (c < numbers) {
            // Column c takes characters 2c and 2c + 1, filled with blanks when the row is short;
            // with numbers = 6, the seventh column prints "**".
            std::u32string cell = chars.substr(std::min(chars.size(), static_cast<std::size_t>(2 * c)), 2);
            cell.resize(2, U' ');
            line += platform::u32_to_utf8(cell);
        } else {
            line += "**";
        }
    }
    return line;
}

std::array<std::string, 5> record_rows(std::string_view text, int numbers) {
    std::u32string const chars = platform::utf8_to_u32(text);
    auto const w = static_cast<std::size_t>(2 * numbers);
    std::array<std::string, 5> rows;
    for (std::size_t r = 0; r < 5; ++r)
        rows[r] = platform::u32_to_utf8(chars.substr(std::min(chars.size(), r * w), w));
    return rows;
}

std::array<std::string, 9> printed_lines(std::array<std::string, 5> const& printed_rows) {
    static constexpr std::string_view kLetters[] = {"Ａ", "Ｂ", "Ｃ", "Ｄ", "Ｅ"};
    std::array<std::string, 9> lines;
    for (std::size_t r = 0; r < 5; ++r) {
        lines[2 * r] = " " + std::string(kLetters[r]) + "-" + printed_rows[r];
        if (r < 4) lines[2 * r + 1] = " ";
    }
    return lines;
}

}  // namespace prediction
