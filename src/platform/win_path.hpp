#pragma once
// The pure logic of the drive's paths and names, which needs no disk: Windows paths split into
// their names, names compared and matched without regard to letter case, the names of the
// temporary files of whole-file writes and of files moved aside, and where a record starts.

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

// A file that a removal by process `pid` has moved aside, to remove it only once it shows it is
// the file that was checked: ".numyoso-<pid>-<nonce>-aside-<name>". No wildcard of the system
// ("Loto*.lot") and no name of its files matches it, and a temporary file's name never looks so.
std::string aside_file_name(pid_t pid, std::int64_t nonce, std::string_view name);
struct AsideFile {
    pid_t remover = 0;
    std::string name;  // the name the file had
};
// The remover and the former name of a file moved aside; nullopt for any other name.
std::optional<AsideFile> aside_file(std::string_view name);

// The byte offset of record n (from 1) of `length` bytes; nullopt when n < 1, length < 1 or
// the offset overflows.
std::optional<std::int64_t> record_offset(std::int64_t n, std::int64_t length);

}  // namespace platform
