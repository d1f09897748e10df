#include "app/program.hpp"

#include "app/install_data.hpp"
#include "history/game_menu_window.hpp"
#include "history/list_window.hpp"
#include "prediction/history_window.hpp"
#include "prediction/prediction_window.hpp"
#include "shell/config_files.hpp"
#include "shell/failure_line.hpp"
#include "shell/help_windows.hpp"
#include "shell/install_folder.hpp"
#include "shell/start_window.hpp"
#include "stats/appearance_window.hpp"
#include "stats/search_window.hpp"
#include "stats/statistics_list_window.hpp"
#include "stats/statistics_window.hpp"
#include "wincheck/check_window.hpp"

namespace app {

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

void Program::install_if_new() {
    if (shell::holds_exactly(m_drive, shell::kFolderX86, shell::kSettingsName) ||
        shell::holds_exactly(m_drive, shell::kFolderPlain, shell::kSettingsName))
        return;
    // The folder that is there (the "(x86)" one when both are), or a new "(x86)" one.
    bool const plain_only = !m_drive.folder_exists(shell::kFolderX86) && m_drive.folder_exists(shell::kFolderPlain);
    std::string const folder(plain_only ? shell::kFolderPlain : shell::kFolderX86);
    // A folder that holds any file of an install has been used: its settings were lost, not
    // never there. Fresh settings would count no draws and let the next one stored overwrite
    // draw 1, so it stays as it is and the start window says the settings are not loaded. A
    // folder that holds none (only update copies, say) is still waiting for its first start.
    for (std::size_t i = 0; i < kInstallFileCount; ++i)
        if (m_drive.file_exists(folder + std::string(kInstallFiles[i].name))) return;
    if (!m_drive.folder_exists(folder)) {
        auto const created = m_drive.create_folder(folder);
        if (!created.ok()) {
            m_install_failures.push_back(shell::failure_line("インストールフォルダ", created));
            return;
        }
    }
    for (std::size_t i = 0; i < kInstallFileCount; ++i) {
        std::string const name(kInstallFiles[i].name);
        auto const written = m_drive.write_file(folder + name, kInstallFiles[i].bytes);
        if (!written.ok()) m_install_failures.push_back(shell::failure_line(name, written));
    }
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
