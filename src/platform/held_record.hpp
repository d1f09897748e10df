#pragma once
// What one record of a fixed-length record file holds before a transaction rewrites it, so
// that the transaction can put the file back byte for byte when a later step of it fails.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/drive.hpp"

namespace platform {

struct HeldRecord {
    bool file_existed = false;
    bool whole = false;  // the file held all of the record
    std::int64_t file_size = 0;
    std::string bytes;
};

// Reads record n (of `length` bytes) of the file at `win_path`; a missing file is held as
// missing, so that putting it back removes the file the transaction created.
Result<HeldRecord> hold_record(Drive const& drive, std::string_view win_path, std::int64_t n, int length);

// Puts a held record back: its old bytes, the file cut back to its old size when the record
// lay wholly or partly beyond its end (the part inside it back first), or no file when there was none. Answers whether the
// file is as it was.
bool put_back_record(Drive& drive, std::string_view win_path, std::int64_t n, HeldRecord const& held);

}  // namespace platform
