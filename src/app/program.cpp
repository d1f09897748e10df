#include "app/program.hpp"

#include "app/install_data.hpp"
#include "history/game_menu_window.hpp"
#include "history/list_window.hpp"
#include "prediction/history_window.hpp"
#include "prediction/prediction_window.hpp"
#include "shell/config_files.hpp"
#include "shell/failure_line.hpp"
#include "shell/game_profile.hpp"
#include "shell/help_windows.hpp"
#include "shell/install_folder.hpp"
#include "shell/start_window.hpp"
#include "stats/appearance_window.hpp"
#include "stats/search_window.hpp"
#include "stats/statistics_list_window.hpp"
#include "stats/statistics_window.hpp"
#include "wincheck/check_window.hpp"

namespace app {

bool report_end(std::ostream& err, std::string_view program, std::vector<std::string> const& failures,
                std::vector<std::string> const& notices) {
    for (std::string const& failure : failures) err << program << ": 保存できませんでした：" << failure << '\n';
    for (std::string const& notice : notices) err << program << ": " << notice << '\n';
    return !failures.empty();
}

std::optional<platform::DriveLock> lock_drive(std::filesystem::path const& drive_c, std::string& message) {
    auto taken = platform::DriveLock::take(drive_c);
    if (taken.ok()) return std::move(taken.value);
    // The folder has a line of its own, so that no window breaks it inside a name.
    if (taken.status.code == platform::Status::Code::InUse)
        message = "このデータフォルダでは、すでに numyoso が動いています。\n" + drive_c.string() +
                  "\n二つ目の numyoso は、どのファイルにも触れずに終わります。";
    else
        message = "このデータフォルダを使えません。\n" + drive_c.string() + "\n（" + taken.status.message +
                  "）\nnumyoso は、どのファイルにも触れずに終わります。";
    return std::nullopt;
}

namespace {

using GameWindowFactory = std::unique_ptr<ui::Form> (*)(ui::Runtime&, shell::ProgramState&, shell::GameProfile const&);

template <class Window>
std::unique_ptr<ui::Form> make_game_window(ui::Runtime& runtime, shell::ProgramState& state,
                                           shell::GameProfile const& game) {
    return std::make_unique<Window>(runtime, state, game);
}

// The window class of each game window role, one row per role; the names of its three windows
// come from game_windows(). A role without a row has no window yet.
struct RoleWindow {
    shell::Role role;
    GameWindowFactory make;
};
constexpr RoleWindow kRoleWindows[] = {
    {.role = shell::Role::Menu, .make = &make_game_window<history::GameMenuWindow>},
    {.role = shell::Role::HistoryList, .make = &make_game_window<history::HistoryListWindow>},
    {.role = shell::Role::Prediction, .make = &make_game_window<prediction::PredictionWindow>},
    {.role = shell::Role::Search, .make = &make_game_window<stats::SearchWindow>},
    {.role = shell::Role::Appearance, .make = &make_game_window<stats::AppearanceWindow>},
    {.role = shell::Role::TicketCheck, .make = &make_game_window<wincheck::TicketCheckWindow>},
    {.role = shell::Role::Statistics, .make = &make_game_window<stats::StatisticsWindow>},
    {.role = shell::Role::StatisticsList, .make = &make_game_window<stats::StatisticsListWindow>},
};

}  // namespace

void register_windows(ui::Runtime& runtime, shell::ProgramState& state) {
    runtime.register_form("Form1", [&state](ui::Runtime& rt) { return std::make_unique<shell::StartWindow>(rt, state); });
    for (shell::GameWindow const& window : shell::game_windows())
        for (RoleWindow const& row : kRoleWindows)
            if (row.role == window.role)
                runtime.register_form(std::string(window.form),
                                      [&state, &game = shell::profile(window.game), make = row.make](ui::Runtime& rt) {
                                          return make(rt, state, game);
                                      });
    runtime.register_form(std::string(prediction::kHistoryForm), [&state](ui::Runtime& rt) {
        return std::make_unique<prediction::PredictionHistoryWindow>(rt, state);
    });
    shell::register_help_windows(runtime, state);
}

Program::Program(Options options)
    : m_drive(options.lock ? platform::Drive(options.drive_c, *options.lock) : platform::Drive(options.drive_c)),
      m_runtime(std::make_unique<ui::Runtime>(m_drive, options.now.value_or(platform::DateTime::system_now()),
                                              options.seed)) {
    register_windows(*m_runtime, m_state);
}

namespace {

// Lies in an install folder from the first write of its first start until every install file is
// in place: a start that finds it knows that a layout was begun there. It does not say that the
// folder holds only what the layout wrote: a folder can be copied with it, or filled after a
// first start was cut short.
constexpr std::string_view kLayingOutMarker = ".numyoso-first-start";
constexpr std::string_view kLayingOutText = "numyoso lays this folder out; a start that finds this file finishes it.\r\n";

// Whether the folder holds a prediction file: the layout writes none, so one shows a folder used.
bool holds_prediction_file(platform::Drive& drive, std::string const& folder) {
    for (shell::Game g : shell::kGames)
        if (drive.file_exists(folder + std::string(shell::profile(g).prediction_file))) return true;
    return false;
}

// Whether the folder holds a file of an install: one the layout writes, or a prediction file.
bool holds_install_file(platform::Drive& drive, std::string const& folder) {
    for (std::size_t i = 0; i < kInstallFileCount; ++i)
        if (drive.file_exists(folder + std::string(kInstallFiles[i].name))) return true;
    return holds_prediction_file(drive, folder);
}

// Whether the file is exactly `bytes`; a file that cannot be read is not.
bool holds_bytes(platform::Drive& drive, std::string const& path, std::string_view bytes) {
    auto const size = drive.file_size(path);
    if (!size.ok() || size.value != static_cast<std::int64_t>(bytes.size())) return false;
    auto const read = drive.read_file(path);
    return read.ok() && read.value == bytes;
}

// What a folder that holds the marker holds beside it.
enum class MarkedFolder {
    Laying,        // install files only as the layout writes them, and no settings: a layout cut short
    WithSettings,  // its settings: a layout finished, or a folder in use
    Used,          // no settings, and an install file the layout does not write, or a prediction file:
                   // a folder that lost them
};

MarkedFolder marked_folder(platform::Drive& drive, std::string const& folder) {
    if (shell::holds_exactly(drive, folder, shell::kSettingsName)) return MarkedFolder::WithSettings;
    if (holds_prediction_file(drive, folder)) return MarkedFolder::Used;
    // Every install draw file is empty, so a draw file that holds a record shows a used folder,
    // and so does any install file that differs from the layout's, in its bytes or its name.
    for (std::size_t i = 0; i < kInstallFileCount; ++i) {
        InstallFile const& file = kInstallFiles[i];
        auto const stored = drive.lookup(folder, file.name);
        if (stored && (*stored != file.name || !holds_bytes(drive, folder + *stored, file.bytes)))
            return MarkedFolder::Used;
    }
    return MarkedFolder::Laying;
}

}  // namespace

void Program::install_if_new() {
    std::string const x86(shell::kFolderX86), plain(shell::kFolderPlain);
    auto const marker = [](std::string const& folder) { return folder + std::string(kLayingOutMarker); };
    // A first start that was cut short is finished where it began. Otherwise only a drive where
    // neither folder holds any install file is new, and it gets them in the folder that is there
    // (the "(x86)" one when both are), or in a new "(x86)" one. A folder that holds any install
    // file but its layout's own has been used: its settings were lost, not never there. Fresh
    // settings would count no draws and let the next one stored overwrite draw 1, or, laid out
    // beside it, hide its draws; so nothing is laid out and the start window says the settings
    // are not loaded.
    std::string folder;
    if (m_drive.file_exists(marker(x86)))
        folder = x86;
    else if (m_drive.file_exists(marker(plain)))
        folder = plain;
    if (!folder.empty()) {
        // Beside its settings, or in a folder used since, the marker has nothing left to say; a
        // folder with its settings is used as it stands, and nothing of it is replaced.
        if (marked_folder(m_drive, folder) != MarkedFolder::Laying) {
            static_cast<void>(m_drive.delete_file(marker(folder)));
            return;
        }
    } else if (!holds_install_file(m_drive, x86) && !holds_install_file(m_drive, plain)) {
        folder = !m_drive.folder_exists(x86) && m_drive.folder_exists(plain) ? plain : x86;
    }
    if (folder.empty() || holds_install_file(m_drive, folder == x86 ? plain : x86)) return;
    lay_out(folder);
}

void Program::lay_out(std::string const& folder) {
    std::string const marker = folder + std::string(kLayingOutMarker);
    if (!m_drive.folder_exists(folder)) {
        auto const created = m_drive.create_folder(folder);
        if (!created.ok()) {
            m_install_failures.push_back(shell::failure_line("インストールフォルダ", created));
            return;
        }
    }
    // No install file is written before the marker is in place: a folder with some of them and
    // no marker would pass for a used one.
    if (!m_drive.file_exists(marker)) {
        if (auto const marked = m_drive.write_file(marker, kLayingOutText); !marked.ok()) {
            m_install_failures.push_back(shell::failure_line("インストールフォルダ", marked));
            return;
        }
    }
    // What the folder holds stays (a file laid out before the cut, update copies, files of the
    // user's own). The settings come last, so that the folder is taken as the install folder only
    // once the rest is there.
    bool whole = true;
    auto const put = [&](InstallFile const& file) {
        std::string const name(file.name);
        if (m_drive.file_exists(folder + name)) return;
        auto const written = m_drive.write_file(folder + name, file.bytes);
        if (!written.ok()) m_install_failures.push_back(shell::failure_line(name, written));
        whole = whole && written.ok();
    };
    for (std::size_t i = 0; i < kInstallFileCount; ++i)
        if (kInstallFiles[i].name != shell::kSettingsName) put(kInstallFiles[i]);
    for (std::size_t i = 0; i < kInstallFileCount; ++i)
        if (kInstallFiles[i].name == shell::kSettingsName) put(kInstallFiles[i]);
    // A marker that stays is harmless: the next start finds the settings beside it and removes it.
    if (whole) static_cast<void>(m_drive.delete_file(marker));
}

std::vector<std::string> Program::failures() const {
    std::vector<std::string> out = m_install_failures;
    out.insert(out.end(), m_state.end_failures.begin(), m_state.end_failures.end());
    return out;
}

void Program::start() {
    install_if_new();
    m_runtime->form("Form1");
}

}  // namespace app
