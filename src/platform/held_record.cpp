#include "platform/held_record.hpp"

namespace platform {

Result<HeldRecord> hold_record(Drive const& drive, std::string_view win_path, std::int64_t n, int length) {
    if (!drive.file_exists(win_path)) return {Status::success(), {}};
    auto record = drive.read_record(win_path, n, length);
    if (!record.ok()) return {record.status, {}};
    auto size = drive.file_size(win_path);
    if (!size.ok()) return {size.status, {}};
    return {Status::success(), {true, !record.value.beyond_end, size.value, std::move(record.value.bytes)}};
}

bool put_back_record(Drive& drive, std::string_view win_path, std::int64_t n, HeldRecord const& held) {
    if (!held.file_existed) return !drive.file_exists(win_path) || drive.delete_file(win_path).ok();
    if (!held.whole) {
        // A record that began inside the file (a torn tail a crash left) gets the bytes the file
        // held back before the file is cut to its old size; one wholly past the end is only cut off.
        bool const torn = (n - 1) * static_cast<std::int64_t>(held.bytes.size()) < held.file_size;
        bool const restored = !torn || drive.write_record(win_path, n, held.bytes).ok();
        return drive.shorten_file(win_path, held.file_size).ok() && restored;
    }
    return drive.write_record(win_path, n, held.bytes).ok();
}

}  // namespace platform
