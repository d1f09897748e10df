#include "app/program.hpp"

#include "app/install_data.hpp"
#include "history/windows.hpp"
#include "prediction/windows.hpp"
#include "shell/help_windows.hpp"
#include "shell/install_folder.hpp"
#include "shell/start_window.hpp"

namespace app {

std::optional<platform::DriveLock> lock_drive(std::filesystem::path const& drive_c, std::string& message) {
    auto taken = platform::DriveLock::take(drive_c);
    if (taken.ok()) return std::move(taken.value);
    if (taken.status.code == platform::Status::Code::InUse)
        message = "the program already runs on the data folder " + drive_c.string() +
                  "; this copy ends without touching a file";
    else
        message = "cannot lock the data folder " + drive_c.string() + " (" + taken.status.message +
                  "); the program ends without touching a file";
    return std::nullopt;
}

void register_windows(ui::Runtime& runtime, shell::ProgramState& state) {
    runtime.register_form("Form1", [&state](ui::Runtime& rt) { return std::make_unique<shell::StartWindow>(rt, state); });
    history::register_windows(runtime, state, {.prediction = prediction::register_windows(runtime, state)});
    shell::register_help_windows(runtime, state);
}

Program::Program(Options options)
    : m_drive(options.drive_c),
      m_runtime(std::make_unique<ui::Runtime>(m_drive, options.now.value_or(platform::DateTime::system_now()),
                                              options.seed)) {
    register_windows(*m_runtime, m_state);
}

void Program::install_if_new() {
    if (m_drive.folder_exists(shell::kFolderX86) || m_drive.folder_exists(shell::kFolderPlain)) return;
    std::string const folder(shell::kFolderX86);
    if (!m_drive.create_folder(folder).ok()) return;
    for (std::size_t i = 0; i < kInstallFileCount; ++i)
        m_drive.write_file(folder + std::string(kInstallFiles[i].name), kInstallFiles[i].bytes);
}

void Program::start() {
    install_if_new();
    m_runtime->form("Form1");
}

}  // namespace app
