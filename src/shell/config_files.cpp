#include "shell/config_files.hpp"

#include <algorithm>

#include "platform/text.hpp"
#include "shell/text_format.hpp"

namespace shell {

namespace {

// Hands each field of `text` to `take`, by the reading rule of read_fields, until `count`
// fields were read or the text ends; answers how many were read. Readers that want values
// rather than texts take the fields where they lie.
template <class Take>
std::size_t for_each_field(std::string_view text, std::size_t count, Take take) {
    std::size_t read = 0;
    std::size_t i = 0;
    auto at_line_end = [&](std::size_t j) { return j < text.size() && (text[j] == '\r' || text[j] == '\n'); };
    // Steps over one line end (CR LF, LF or CR) at i.
    auto skip_line_end = [&] {
        if (i < text.size() && text[i] == '\r') ++i;
        if (i < text.size() && text[i] == '\n') ++i;
    };
    // After a field: a comma leads to the next field on the same line, a line end to the
    // next line.
    auto end_field = [&] {
        if (i < text.size() && text[i] == ',')
            ++i;
        else
            skip_line_end();
    };
    while (read < count && i < text.size()) {
        while (i < text.size() && text[i] == ' ') ++i;
        std::string_view field;
        if (i < text.size() && text[i] == '"') {
            std::size_t close = text.find('"', i + 1);
            if (close == std::string_view::npos) close = text.size();
            field = text.substr(i + 1, close - i - 1);
            i = close < text.size() ? close + 1 : close;
            while (i < text.size() && text[i] != ',' && !at_line_end(i)) ++i;
        } else {
            std::size_t start = i;
            while (i < text.size() && text[i] != ',' && !at_line_end(i)) ++i;
            field = text.substr(start, i - start);
        }
        end_field();
        take(field);
        ++read;
    }
    return read;
}

}  // namespace

std::vector<std::string> read_fields(std::string_view text, std::size_t count) {
    std::vector<std::string> fields;
    // Every field takes at least one byte of the text, so a configuration file's fields fit
    // in one allocation.
    fields.reserve(std::min({count, text.size(), static_cast<std::size_t>(kSettingsEntries)}));
    for_each_field(text, count, [&](std::string_view field) { fields.emplace_back(field); });
    return fields;
}

std::string format_settings(std::vector<std::string> const& entries) {
    std::string bytes;
    for (int n = 1; n <= kSettingsEntries; ++n) {
        std::string entry = platform::utf8_to_cp932(n < static_cast<int>(entries.size()) ? entries[n] : std::string());
        // Replaced in the file's bytes, not in the text: a character that stands for a byte of
        // its own (a damaged file's, or one typed) turns into that byte only here. No byte of a
        // two-byte CP932 character is a quote or a line end, so no character is cut.
        for (char& c : entry) {
            if (c == '"') c = '\'';
            if (c == '\r' || c == '\n') c = ' ';
        }
        bytes += '"';
        bytes += entry;
        bytes += "\"\r\n";
    }
    return bytes;
}

bool is_count_entry(std::string_view entry) {
    std::size_t const first = entry.find_first_not_of(' ');
    if (first == std::string_view::npos) return false;
    entry = entry.substr(first, entry.find_last_not_of(' ') - first + 1);
    if (entry.find_first_not_of("0123456789") != std::string_view::npos) return false;
    std::size_t const digits = entry.size() - std::min(entry.find_first_not_of('0'), entry.size());
    return digits <= 5 && text_value(entry) <= 32767;
}

bool is_prediction_count_entry(std::string_view entry) {
    return entry.empty() || (is_count_entry(entry) && text_value(entry) <= kPredictionRecordLimit);
}

ParsedSettings parse_settings(std::string_view bytes, SettingsSource source) {
    ParsedSettings out;
    out.entries.assign(kSettingsEntries + 1, std::string());
    std::size_t lines = 0;
    for (std::size_t i = 0; lines < static_cast<std::size_t>(kSettingsEntries) && i < bytes.size();) {
        std::size_t end = bytes.find_first_of("\r\n", i);
        if (end == std::string_view::npos) end = bytes.size();
        std::string_view const line = bytes.substr(i, end - i);
        ++lines;
        if (line.size() >= 2 && line.front() == '"' && line.back() == '"')
            out.entries[lines] = platform::cp932_to_utf8(line.substr(1, line.size() - 2));
        else
            out.damaged = true;
        i = end;
        if (i < bytes.size() && bytes[i] == '\r') ++i;
        if (i < bytes.size() && bytes[i] == '\n') ++i;
    }
    out.complete = lines == static_cast<std::size_t>(kSettingsEntries);
    // A file that ends before its counts is short, not damaged.
    for (Game g : kGames) {
        auto const entry = static_cast<std::size_t>(profile(g).settings_draw_count);
        if (entry <= lines && !is_count_entry(out.entries[entry])) out.damaged = true;
        auto const sets = static_cast<std::size_t>(profile(g).settings_prediction_count);
        if (source == SettingsSource::SettingsFile && sets <= lines && !is_prediction_count_entry(out.entries[sets]))
            out.damaged = true;
    }
    return out;
}

std::string format_positions(Positions const& p) {
    std::string text;
    for (int slot = 1; slot <= kWindowSlots; ++slot) {
        text += std::to_string(p.top[slot]);
        text += ',';
        text += std::to_string(p.left[slot]);
        text += "\r\n";
    }
    return text;
}

ParsedPositions parse_positions(std::string_view bytes) {
    ParsedPositions out;
    std::size_t i = 0;
    std::size_t const read = for_each_field(bytes, 2 * kWindowSlots, [&](std::string_view field) {
        std::int16_t v = clamp16(text_value(field));
        std::size_t slot = i / 2 + 1;
        (i % 2 == 0 ? out.positions.top : out.positions.left)[slot] = v;
        ++i;
    });
    out.complete = read == static_cast<std::size_t>(2 * kWindowSlots);
    return out;
}

LoadedSettings load_settings(platform::Drive& drive, std::string const& win_path, SettingsSource source) {
    LoadedSettings out;
    auto read = drive.read_file(win_path);
    if (!read.ok()) {
        out.entries.assign(kSettingsEntries + 1, std::string());
        return out;
    }
    auto parsed = parse_settings(read.value, source);
    if (parsed.damaged) {
        // Handled as a file that is not there: none of its entries is shown or counted.
        out.entries.assign(kSettingsEntries + 1, std::string());
        out.state = FileState::Damaged;
        return out;
    }
    out.entries = std::move(parsed.entries);
    out.state = parsed.complete ? FileState::Complete : FileState::Short;
    return out;
}

platform::Status write_settings(platform::Drive& drive, ProgramState const& state, std::string_view name) {
    if (!state.settings_loaded)
        return platform::Status::failure(platform::Status::Code::Io,
                                         "the settings file was not loaded at start-up");
    return drive.write_file(state.install_folder + std::string(name), format_settings(state.settings));
}

}  // namespace shell
