#pragma once
// The settings file "LOTOPSW.dat" (20 quoted text lines) and the window-position file
// "LOTOADOR.dat" (100 lines "Top,Left"), both CP932 text with CR LF line ends.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/drive.hpp"
#include "shell/program_state.hpp"

namespace shell {

// Reads up to `count` fields by the reading rule of the window-position file and the short
// explanation's text (the settings file has a stricter rule, parse_settings): blanks before a
// field are skipped; a field that begins with a double quote runs to the next double quote
// (commas inside are kept) and whatever follows up to the next comma or line end is
// skipped; any other field runs to the next comma or line end. Fewer fields come back when
// the text ends first.
std::vector<std::string> read_fields(std::string_view text, std::size_t count);

// Settings text (UTF-8) to file bytes and back. Entries are indexed 1..20 (index 0 unused).
// Each entry is written as one line: a double quote, its text, a double quote, CR LF. A double
// quote inside an entry is written as ' and a line break as a blank, so that no entry ever
// reads back as two or ends its line early.
std::string format_settings(std::vector<std::string> const& entries);
struct ParsedSettings {
    std::vector<std::string> entries;  // 21 texts; missing entries are empty
    bool complete = false;             // all 20 lines were there
    // One of the first 20 lines that does not begin and end with a double quote (an empty
    // line, blanks, a text without quotes, a quote left open, text after the closing quote),
    // a draw count that is not a whole number from 0 to 32767, or (in the settings file) a
    // prediction count that is neither empty nor a whole number from 0 to 200: the writers
    // never make such a file, and which line holds which entry cannot be trusted.
    bool damaged = false;
};
// Which file the settings are read from: the update copy's prediction counts are never taken,
// so they damage nothing.
enum class SettingsSource { SettingsFile, UpdateCopy };
// Line n (1 to 20) gives entry n: the text between its first and its last double quote, quotes
// inside included, so that a name written with a quote in it still gives exactly one entry.
// Lines end with CR LF, LF or CR; what follows line 20 is not read.
ParsedSettings parse_settings(std::string_view bytes, SettingsSource source = SettingsSource::SettingsFile);

// Whether a draw count entry is what the writer stores: a whole number from 0 to 32767,
// blanks around it allowed.
bool is_count_entry(std::string_view entry);
// Whether a prediction count entry is what its writers store: a whole number from 0 to 200,
// blanks around it allowed ("0" after the prediction history's delete-all), or the empty text
// of settings that no registration has written.
bool is_prediction_count_entry(std::string_view entry);

struct Positions {
    std::array<std::int16_t, kWindowSlots + 1> top{};
    std::array<std::int16_t, kWindowSlots + 1> left{};
};
std::string format_positions(Positions const& p);
struct ParsedPositions {
    Positions positions;   // missing slots are 0
    bool complete = false;
};
ParsedPositions parse_positions(std::string_view bytes);

enum class FileState { Missing, Short, Damaged, Complete };
struct LoadedSettings {
    std::vector<std::string> entries;
    FileState state = FileState::Missing;
};
LoadedSettings load_settings(platform::Drive& drive, std::string const& win_path,
                             SettingsSource source = SettingsSource::SettingsFile);

inline constexpr std::string_view kSettingsName = "LOTOPSW.dat";
inline constexpr std::string_view kSettingsOtherName = "LOTOPSW.txt";
inline constexpr std::string_view kSettingsCopyName = "LOTOPSW.lot";
inline constexpr std::string_view kUpdateCopies = "Loto*.lot";  // the settings copy and every draw copy
inline constexpr std::string_view kPositionsName = "LOTOADOR.dat";

// Writes SettingsTable entries 1..20 to `name` in the install folder, whole. Refused (and
// nothing written) while the settings file was not loaded at start-up, so empty entries
// never replace a user's settings.
platform::Status write_settings(platform::Drive& drive, ProgramState const& state,
                                std::string_view name = kSettingsName);

}  // namespace shell
