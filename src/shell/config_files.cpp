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

// Whether each of the first `lines` lines of `text` holds exactly one field in a form the
// writer makes: a quoted text with nothing but blanks after its closing quote, or an unquoted
// text without a comma. Any other line (a quote closed early, a quote left open, a comma outside
// quotes) would move every later field to another line's entry.
bool one_field_per_line(std::string_view text, std::size_t lines) {
    std::size_t i = 0;
    for (std::size_t line = 0; line < lines && i < text.size(); ++line) {
        std::size_t end = text.find_first_of("\r\n", i);
        if (end == std::string_view::npos) end = text.size();
        std::string_view const body = text.substr(i, end - i);
        std::size_t const first = body.find_first_not_of(' ');
        if (first != std::string_view::npos && body[first] == '"') {
            std::size_t const close = body.find('"', first + 1);
            if (close == std::string_view::npos) return false;
            if (body.find_first_not_of(' ', close + 1) != std::string_view::npos) return false;
        } else if (body.find(',') != std::string_view::npos) {
            return false;
        }
        i = end;
        if (i < text.size() && text[i] == '\r') ++i;
        if (i < text.size() && text[i] == '\n') ++i;
    }
    return true;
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
    std::string text;
    for (int n = 1; n <= kSettingsEntries; ++n) {
        std::string entry = n < static_cast<int>(entries.size()) ? entries[n] : std::string();
        // A quote or a line break inside an entry would split it when read back; the file
        // keeps one entry per line instead.
        for (char& c : entry) {
            if (c == '"') c = '\'';
            if (c == '\r' || c == '\n') c = ' ';
        }
        text += '"';
        text += entry;
        text += "\"\r\n";
    }
    return platform::utf8_to_cp932(text);
}

bool is_count_entry(std::string_view entry) {
    std::size_t const first = entry.find_first_not_of(' ');
    if (first == std::string_view::npos) return false;
    entry = entry.substr(first, entry.find_last_not_of(' ') - first + 1);
    if (entry.find_first_not_of("0123456789") != std::string_view::npos) return false;
    std::size_t const digits = entry.size() - std::min(entry.find_first_not_of('0'), entry.size());
    return digits <= 5 && text_value(entry) <= 32767;
}

ParsedSettings parse_settings(std::string_view bytes) {
    ParsedSettings out;
    out.entries.assign(kSettingsEntries + 1, std::string());
    auto fields = read_fields(bytes, kSettingsEntries);
    out.complete = fields.size() == static_cast<std::size_t>(kSettingsEntries);
    for (std::size_t i = 0; i < fields.size(); ++i) out.entries[i + 1] = platform::cp932_to_utf8(fields[i]);
    // One entry per line, or the entries cannot be told apart: a stray line reads as complete,
    // every later entry a line late.
    if (!one_field_per_line(bytes, kSettingsEntries)) out.damaged = true;
    // A file that ends before its counts is short, not damaged.
    for (Game g : kGames) {
        auto const entry = static_cast<std::size_t>(profile(g).settings_draw_count);
        if (entry <= fields.size() && !is_count_entry(out.entries[entry])) out.damaged = true;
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

LoadedSettings load_settings(platform::Drive& drive, std::string const& win_path) {
    LoadedSettings out;
    auto read = drive.read_file(win_path);
    if (!read.ok()) {
        out.entries.assign(kSettingsEntries + 1, std::string());
        return out;
    }
    auto parsed = parse_settings(read.value);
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
