// The settings reader: any bytes parse, and what is parsed writes back and re-reads to the
// same entries, except for the characters the writer must replace to keep one entry per line.
// The writer: any text as a name (the name box takes anything) gives a file that loads.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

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
    bool counts = true;
    for (int entry : {5, 6, 7}) counts = counts && shell::is_count_entry(first.entries[static_cast<std::size_t>(entry)]);
    for (int entry : {15, 16, 17})
        counts = counts && shell::is_prediction_count_entry(first.entries[static_cast<std::size_t>(entry)]);
    fuzz_support::check(!second.damaged || !counts, "a written settings file loads again");
    for (int n = 1; n <= shell::kSettingsEntries; ++n)
        fuzz_support::check(second.entries[n] == as_written(first.entries[n]), "an entry re-reads as written");
    fuzz_support::check(shell::format_settings(second.entries) == written, "writing is stable");

    std::vector<std::string> named = second.entries;
    for (int entry : {5, 6, 7, 15, 16, 17}) named[static_cast<std::size_t>(entry)] = " 0";
    named[2] = std::string(bytes);
    shell::ParsedSettings const with_name = shell::parse_settings(shell::format_settings(named));
    fuzz_support::check(with_name.complete && !with_name.damaged, "a file written with any name loads");
    for (int n = 3; n <= shell::kSettingsEntries; ++n)
        fuzz_support::check(with_name.entries[n] == named[n], "a name keeps to its own line");
    return 0;
}
