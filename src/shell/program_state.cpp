/*
 * Answers queries for program state by name, as text. Plain names map straight to fields.
 * Call-like names such as "SettingsTable(3)" or "WindowPositionTable(40).Top" are split with
 * take_call, their numbers read with to_int, and game names looked up with profile_named. Each
 * indexed form starts again from the whole name, since a failed match may already have consumed
 * part of it. Unknown names or bad arguments give nullopt.
 */
#include "shell/program_state.hpp"

#include "platform/number.hpp"

namespace shell {
namespace {

// Parses "Name(arg)rest" into arg and rest; false when `text` does not start with "Name(".
bool take_call(std::string_view& text, std::string_view name, std::string_view& arg) {
    // The size check keeps the '(' lookup in range. An empty name matches any text that starts
    // with '(', which is how PositionColumn reads its second index.
    if (text.substr(0, name.size()) != name || text.size() <= name.size() || text[name.size()] != '(') return false;
    std::size_t close = text.find(')', name.size());
    if (close == std::string_view::npos) return false;
    // Example: "DrawLine(12)" with the name "DrawLine" gives arg "12" and leaves rest empty.
    arg = text.substr(name.size() + 1, close - name.size() - 1);
    text.remove_prefix(close + 1);
    return true;
}

bool to_int(std::string_view text, long& out) {
    std::optional<long> const value = platform::parse_number<long>(text);
    if (value) out = *value;
    return value.has_value();
}

std::optional<std::string> game_value(std::string_view arg, std::array<std::int16_t, 3> const& values) {
    if (GameProfile const* p = profile_named(arg)) return std::to_string(values[static_cast<std::size_t>(p->index())]);
    return std::nullopt;
}

}  // namespace

std::optional<std::string> query_state(ProgramState const& s, std::string_view name) {
    if (name == "GameMarker") return std::to_string(s.game_marker);
    if (name == "MenuMode") return s.menu_mode;
    if (name == "AnchorTop") return std::to_string(s.anchor_top);
    if (name == "AnchorLeft") return std::to_string(s.anchor_left);
    if (name == "InstallFolder") return s.install_folder;
    if (name == "BackupFolder") return s.backup_folder;
    if (name == "VersionText") return s.version_text;
    if (name == "SettingsLoaded") return std::string(s.settings_loaded ? "True" : "False");
    if (name == "CurrentGame") return std::string(s.current_game ? profile(*s.current_game).name : "");

    std::string_view rest = name;
    std::string_view arg;
    long i = 0;
    if (take_call(rest, "SettingsTable", arg) && rest.empty() && to_int(arg, i)) {
        // An index outside the table gives an empty string rather than nullopt.
        if (i < 0 || i >= static_cast<long>(s.settings.size())) return std::string();
        return s.settings[static_cast<std::size_t>(i)];
    }
    rest = name;
    // Accepts 0 through kWindowSlots, the arrays' whole range. A suffix other than ".Top" or
    // ".Left" is unknown.
    if (take_call(rest, "WindowPositionTable", arg) && to_int(arg, i) && i >= 0 && i <= kWindowSlots) {
        if (rest == ".Top") return std::to_string(s.slot_top[static_cast<std::size_t>(i)]);
        if (rest == ".Left") return std::to_string(s.slot_left[static_cast<std::size_t>(i)]);
        return std::nullopt;
    }
    rest = name;
    if (take_call(rest, "DrawCount", arg) && rest.empty()) return game_value(arg, s.draw_count);
    rest = name;
    if (take_call(rest, "EditDrawNumber", arg) && rest.empty()) return game_value(arg, s.edit_draw_number);
    rest = name;
    if (take_call(rest, "PositionColumn", arg) && to_int(arg, i)) {
        long d = 0;
        std::string_view darg;
        // Example: "PositionColumn(1)(12)" leaves "(12)" after the first call, and this call reads
        // 12 from it.
        if (take_call(rest, "", darg) && rest.empty() && to_int(darg, d))
            return std::string(s.history.column(static_cast<int>(i), static_cast<int>(d)));
        return std::nullopt;
    }
    rest = name;
    if (take_call(rest, "DrawLine", arg) && rest.empty() && to_int(arg, i)) return s.history.draw_line(static_cast<int>(i));
    rest = name;
    if (take_call(rest, "DrawRecordText", arg) && rest.empty() && to_int(arg, i))
        return s.history.record_text(static_cast<int>(i));
    return std::nullopt;
}

}  // namespace shell
