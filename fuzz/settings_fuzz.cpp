// The settings reader: any bytes parse, and what is parsed writes back and re-reads to the
// same entries, except for the characters the writer must replace to keep one entry per line.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_check.hpp"
#include "shell/config_files.hpp"

namespace {

// What format_settings makes of an entry: quotes and line breaks would split it when read back.
std::string as_written(std::string entry) {
    for (char& c : entry) {
        if (c == '"') c = '\'';
        if (c == '\r' || c == '\n') c = ' ';
    }
    return entry;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size) {
    std::string_view const bytes(reinterpret_cast<char const*>(data), size);
    shell::ParsedSettings const first = shell::parse_settings(bytes);
    fuzz_support::check(first.entries.size() == shell::kSettingsEntries + 1, "21 entries");

    std::string const written = shell::format_settings(first.entries);
    shell::ParsedSettings const second = shell::parse_settings(written);
    fuzz_support::check(second.complete, "a written settings file is complete");
    // What the program writes it loads again, unless a count it was handed is no count at all.
    bool const counts = shell::is_count_entry(first.entries[5]) && shell::is_count_entry(first.entries[6]) &&
                        shell::is_count_entry(first.entries[7]);
    fuzz_support::check(!second.damaged || !counts, "a written settings file loads again");
    for (int n = 1; n <= shell::kSettingsEntries; ++n)
        fuzz_support::check(second.entries[n] == as_written(first.entries[n]), "an entry re-reads as written");
    fuzz_support::check(shell::format_settings(second.entries) == written, "writing is stable");
    return 0;
}
