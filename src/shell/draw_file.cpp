#include "shell/draw_file.hpp"

#include <algorithm>

namespace shell {

std::string encode_draw_record(GameProfile const& game, std::int16_t n, std::string_view digits) {
    std::string bytes(static_cast<std::size_t>(game.record_length), ' ');
    auto const u = static_cast<std::uint16_t>(n);
    bytes[0] = static_cast<char>(u & 0xFF);
    bytes[1] = static_cast<char>(u >> 8);
    std::size_t const room = static_cast<std::size_t>(game.record_length) - 2;
    std::copy_n(digits.begin(), std::min(room, digits.size()), bytes.begin() + 2);
    return bytes;
}

std::string decode_draw_digits(GameProfile const& game, platform::Drive::Record const& record) {
    if (record.beyond_end || record.bytes.size() < static_cast<std::size_t>(game.record_length)) return {};
    std::string digits = record.bytes.substr(2, static_cast<std::size_t>(game.digits()));
    bool const written = std::any_of(digits.begin(), digits.end(), [](char c) { return c != '\0'; });
    return written ? digits : std::string();
}

std::string draw_file_path(ProgramState const& state, GameProfile const& game) {
    return state.install_folder + std::string(game.draw_file);
}

platform::Result<std::int64_t> draw_file_records(platform::Drive const& drive, ProgramState const& state,
                                                 GameProfile const& game) {
    std::string const path = draw_file_path(state, game);
    if (!drive.file_exists(path)) return {platform::Status::success(), 0};
    auto size = drive.file_size(path);
    if (!size.ok()) return {size.status, 0};
    return {platform::Status::success(), size.value / game.record_length};
}

bool history_load(platform::Drive& drive, ProgramState& state, GameProfile const& game, int n) {
    std::string const path = draw_file_path(state, game);
    if (!drive.ensure_file(path).ok()) return false;
    if (n <= 0) return true;
    // One read of the whole span, cut in place: even the largest history loads without an
    // allocation per draw. A record that the file ends inside holds no draw.
    auto bytes = drive.read_file(path, static_cast<std::int64_t>(n) * game.record_length);
    if (!bytes.ok()) return false;
    state.history.commit_records(1, n, bytes.value, static_cast<std::size_t>(game.record_length), 2);
    return true;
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
    return drive.write_record(draw_file_path(state, game), n,
                              encode_draw_record(game, static_cast<std::int16_t>(n), digits));
}

}  // namespace shell
