#pragma once
// The whole program without a display: the drive, the window runtime, the program-wide state
// and every window registered. `numyoso`, `numyoso-scenario` and the tests all build on it.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clock.hpp"
#include "platform/drive.hpp"
#include "shell/program_state.hpp"
#include "ui/runtime.hpp"

namespace app {

struct Options {
    std::filesystem::path drive_c = platform::Drive::default_root();
    std::optional<platform::DateTime> now;  // the clock's start; the system time when absent
    std::uint32_t seed = 1;
    // The lock this process holds on drive_c (lock_drive): the program then reaches its files
    // through the locked folder, even when that folder is renamed while it runs.
    platform::DriveLock const* lock = nullptr;
};

class Program {
public:
    explicit Program(Options options);

    platform::Drive& drive() { return m_drive; }
    ui::Runtime& runtime() { return *m_runtime; }
    shell::ProgramState& state() { return m_state; }

    // Before the first start, when neither candidate install folder holds any of the install
    // files, lays them out in the folder that is there (the "(x86)" one when both are), as an
    // installer would; on a new drive into a new "C:\Program Files (x86)\NUMYOSO\". A first
    // start that was cut short (killed, a power cut, a full disk) is finished by the next one:
    // the folder carries a marker from before its first install file until its last. A marked
    // folder that holds its settings, or an install file the layout does not write (a draw file
    // with a draw, a file of the user's own, a prediction file), is not laid out, and its marker
    // goes. What the folder holds (update copies, files of the user's own) stays as it is. Every
    // file is tried; a file that cannot be written is noted in failures().
    void install_if_new();
    // Starts the program: install_if_new, then the start window is created and its load
    // step runs start-up.
    void start();
    // What the program could not write: the install files and the steps of END, one line each,
    // in Japanese, for standard error.
    // A start-up without settings says so on the start window as well.
    std::vector<std::string> failures() const;
    // What END left as it was on purpose (a backup kept beside a draw file that lacks draws), one
    // line each, in Japanese: said on standard error as well, but no failure.
    std::vector<std::string> const& notices() const { return m_state.end_notices; }

private:
    void lay_out(std::string const& folder);

    platform::Drive m_drive;
    std::unique_ptr<ui::Runtime> m_runtime;
    shell::ProgramState m_state;
    std::vector<std::string> m_install_failures;
};

// Takes the lock of the folder that plays C: for this process, before anything touches it.
// When another program already runs on that folder (or the lock cannot be taken), answers
// nullopt and puts the words for the user into `message`: lines of Japanese with the folder on
// a line of its own.
std::optional<platform::DriveLock> lock_drive(std::filesystem::path const& drive_c, std::string& message);

// What a run's END (or first start) could not write, and what END kept on purpose, said on
// `err` once the windows are gone, one line each after the program's name; answers whether
// anything could not be written, which no run may end as a success with.
bool report_end(std::ostream& err, std::string_view program, std::vector<std::string> const& failures,
                std::vector<std::string> const& notices);

// Registers every window of every subsystem with the runtime.
void register_windows(ui::Runtime& runtime, shell::ProgramState& state);

}  // namespace app
