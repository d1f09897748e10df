/*
 * Converts between a game's draw file of fixed-length records and the draw history, and judges raw
 * record bytes before any write. Every path comes from draw_file_path, and drive access goes by
 * record number or by one span from record 1. first_draw_lacking and weigh_replacement only
 * inspect bytes, so callers fetch them first, for example with read_counted_records. history_load
 * cuts one span read straight into the history.
 */
#include "shell/draw_file.hpp"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace shell {
namespace {

// Whether the bytes are zero bytes only: a record never written, or digits never written.
bool only_zeros(std::string_view bytes) {
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return c == '\0'; });
}

}  // namespace

std::string encode_draw_record(GameProfile const& game, std::int16_t n, std::string_view digits) {
    // Starting from blanks pads a short digits text with blanks; digits longer than the room after
    // the two-byte number are cut.
    std::string bytes(static_cast<std::size_t>(game.record_length), ' ');
    auto const u = static_cast<std::uint16_t>(n);
    // Low byte first: draw 300 (0x012C) is stored as 0x2C, then 0x01.
    bytes[0] = static_cast<char>(u & 0xFF);
    bytes[1] = static_cast<char>(u >> 8);
    std::size_t const room = static_cast<std::size_t>(game.record_length) - 2;
    std::copy_n(digits.begin(), std::min(room, digits.size()), bytes.begin() + 2);
    return bytes;
}

std::string decode_draw_digits(GameProfile const& game, platform::Drive::Record const& record) {
    // A record that the file ends inside holds no digits, just like one past the end.
    if (record.beyond_end || record.bytes.size() < static_cast<std::size_t>(game.record_length)) return {};
    std::string digits = record.bytes.substr(2, static_cast<std::size_t>(game.digits()));
    return only_zeros(digits) ? std::string() : digits;
}

std::string draw_file_path(ProgramState const& state, GameProfile const& game) {
    return state.install_folder + std::string(game.draw_file);
}

int first_draw_lacking(GameProfile const& game, std::string_view records, int count, int from) {
    auto const length = static_cast<std::size_t>(game.record_length);
    auto const whole = static_cast<std::int64_t>(records.size() / length);
    std::int64_t const first = std::max(from, 1);
    // Every record the bytes hold whole, then the records that they end before or inside.
    for (std::int64_t d = first; d <= std::min<std::int64_t>(count, whole); ++d)
        if (only_zeros(records.substr(static_cast<std::size_t>(d - 1) * length, length))) return static_cast<int>(d);
    // Example: length 14, 30 bytes, count 5, with records 1 and 2 not zero. Then whole is 2 and
    // draw 3 is returned; with from 4, draw 4 is returned.
    return whole < count && first <= count ? static_cast<int>(std::max(whole + 1, first)) : 0;
}

int draw_at_end(GameProfile const& game, std::int64_t size) {
    // Sizes 28 and 30 with length 14 both give 3, the record the bytes end before or inside; an
    // empty file gives 1.
    return static_cast<int>(std::clamp<std::int64_t>(size / game.record_length + 1, 1, std::numeric_limits<int>::max()));
}

Replacement weigh_replacement(GameProfile const& game, std::string_view file, int count, std::string_view replaced) {
    auto const length = static_cast<std::size_t>(game.record_length);
    auto const held_whole = static_cast<std::int64_t>(file.size() / length);
    // The count is checked first, so a file short of its own count is refused whatever replaced
    // holds.
    if (held_whole < count) return {Replacement::Verdict::ShortOfCount, static_cast<int>(held_whole + 1)};
    // A record that the bytes end inside holds no draw, in either file.
    for (std::size_t at = 0; at + length <= replaced.size(); at += length) {
        // A gap in replaced loses nothing, whatever file holds at that place.
        if (only_zeros(replaced.substr(at, length))) continue;
        if (at + length > file.size() || only_zeros(file.substr(at, length)))
            return {Replacement::Verdict::LacksDraw, static_cast<int>(at / length + 1)};
    }
    return {};
}

platform::Result<std::string> read_counted_records(platform::Drive const& drive, ProgramState const& state,
                                                   GameProfile const& game) {
    std::string const path = draw_file_path(state, game);
    int const count = state.count(game.game);
    // No count or no file gives success with no bytes, so callers see zero records rather than an
    // error.
    if (count <= 0 || !drive.file_exists(path)) return {platform::Status::success(), {}};
    return drive.read_file(path, static_cast<std::int64_t>(count) * game.record_length);
}

HistoryLoaded history_load(platform::Drive& drive, ProgramState& state, GameProfile const& game, int n) {
    std::string const path = draw_file_path(state, game);
    // ensure_file creates a missing file, so read stays false only when that fails.
    if (!drive.ensure_file(path).ok()) return {};
    // Nothing to read: reported as read, with no draw missing.
    if (n <= 0) return {.read = true};
    // One read of the whole span, cut in place: even the largest history loads without an
    // allocation per draw. A record that the file ends inside holds no draw.
    auto bytes = drive.read_file(path, static_cast<std::int64_t>(n) * game.record_length);
    if (!bytes.ok()) return {};
    // Offset 2 skips the draw-number field, so only the digits reach the history.
    state.history.commit_records(1, n, bytes.value, static_cast<std::size_t>(game.record_length), 2);
    return {.read = true, .first_missing = first_draw_lacking(game, bytes.value, n)};
}

platform::Result<std::string> read_draw(platform::Drive& drive, ProgramState const& state,
                                        GameProfile const& game, int n) {
    std::string const path = draw_file_path(state, game);
    if (auto st = drive.ensure_file(path); !st.ok()) return {st, {}};
    auto record = drive.read_record(path, n, game.record_length);
    if (!record.ok()) return {record.status, {}};
    return {platform::Status::success(), decode_draw_digits(game, record.value)};
}

platform::Status write_draw(platform::Drive& drive, ProgramState const& state, GameProfile const& game, int n,
                            std::string_view digits) {
    // The record's own draw-number field is given n, so record position and stored number agree.
    return drive.write_record(draw_file_path(state, game), n,
                              encode_draw_record(game, static_cast<std::int16_t>(n), digits));
}

}  // namespace shell
