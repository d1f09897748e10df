#pragma once
// The pure logic of the drive's paths and names, which needs no disk: Windows paths split into
// their names, names compared and matched without regard to letter case, the names of the
// temporary files of whole-file writes, and where a record starts.

#include <sys/types.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

// Splits a Windows path into its folder (with a trailing backslash) and its last name.
std::pair<std::string, std::string> split_path(std::string_view win_path);

// The names of a Windows path below C:\ ; nullopt for another drive letter or a name holding a
// NUL. "." is dropped and ".." climbs, never above C:\ , as Windows does.
std::optional<std::vector<std::string>> parse_win_path(std::string_view win_path);

// Whether two names are the same without regard to (ASCII) letter case.
bool same_name(std::string_view a, std::string_view b);

// Whether `name` matches a wildcard `pattern` ('*' any run of characters, '?' exactly one),
// letter case ignored. As Windows does, a pattern that ends in ".*" also matches a name
// without an extension, so "*.*" matches every name.
bool name_matches(std::string_view pattern, std::string_view name);

// The temporary file of a whole-file write by process `pid`: ".numyoso-<pid>-<nonce>.tmp", so
// that a leftover of a process that is gone can be told from a write in progress.
std::string temp_file_name(pid_t pid, std::int64_t nonce);
// The writer's pid of a temporary file's name; nullopt for any other name.
std::optional<pid_t> temp_writer(std::string_view name);

// The byte offset of record n (from 1) of `length` bytes; nullopt when n < 1, length < 1 or
// the offset overflows.
std::optional<std::int64_t> record_offset(std::int64_t n, std::int64_t length);

}  // namespace platform
