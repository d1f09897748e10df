// Start-up, a game switch and a draw store, measured on a drive that holds the largest
// histories the files can hold.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>

#include "app/program.hpp"
#include "bench_drive.hpp"
#include "history/entry_rules.hpp"
#include "shell/install_folder.hpp"
#include "shell/start_window.hpp"
#include "shell/text_format.hpp"

namespace {

using bench_support::BenchDrive;
using bench_support::kMaxDraws;
using testing_support::kInstall;

// The configuration files as the start window's load step reads them: the settings through
// load_settings, the window positions through the drive and parse_positions.
void StartupConfigFiles(benchmark::State& st) {
    BenchDrive d("startup");
    platform::Drive& drive = d.t.drive;
    std::string const folder(shell::kFolderX86);
    for (auto _ : st) {
        auto loaded = shell::load_settings(drive, folder + std::string(shell::kSettingsName));
        auto positions = drive.read_file(folder + std::string(shell::kPositionsName));
        auto parsed = shell::parse_positions(positions.value);
        if (loaded.state != shell::FileState::Complete || !parsed.complete)
            st.SkipWithError("the configuration files did not read back whole");
        benchmark::DoNotOptimize(loaded);
        benchmark::DoNotOptimize(parsed);
    }
}

// The same with what the load step does around them: finding the install folder and
// looking for an installer's update copy of the settings.
void StartupFolderAndConfigFiles(benchmark::State& st) {
    BenchDrive d("startup-folder");
    platform::Drive& drive = d.t.drive;
    for (auto _ : st) {
        shell::ProgramState state;
        shell::probe_install_folder(drive, state, shell::Probe::A);
        bool const update = shell::holds_exactly(drive, state.install_folder, shell::kSettingsCopyName);
        auto loaded = shell::load_settings(drive, state.install_folder + std::string(shell::kSettingsName));
        auto positions = drive.read_file(state.install_folder + std::string(shell::kPositionsName));
        auto parsed = shell::parse_positions(positions.value);
        if (update || loaded.state != shell::FileState::Complete || !parsed.complete)
            st.SkipWithError("the configuration files did not read back whole");
        benchmark::DoNotOptimize(loaded);
        benchmark::DoNotOptimize(parsed);
    }
}

// The plain baseline: both files read into memory with the C library.
void RawConfigFiles(benchmark::State& st) {
    BenchDrive d("startup-raw");
    auto const settings = d.host(shell::kSettingsName);
    auto const positions = d.host(shell::kPositionsName);
    for (auto _ : st) {
        std::string a = bench_support::read_plain(settings);
        std::string b = bench_support::read_plain(positions);
        benchmark::DoNotOptimize(a);
        benchmark::DoNotOptimize(b);
    }
}

// The whole start of the program: the window runtime, the start window and its load step.
void ProgramStart(benchmark::State& st) {
    BenchDrive d("program-start");
    for (auto _ : st) {
        app::Program p(d.t.options());
        p.start();
        benchmark::DoNotOptimize(p.state());
    }
}

BENCHMARK(StartupConfigFiles)->Unit(benchmark::kMicrosecond);
BENCHMARK(StartupFolderAndConfigFiles)->Unit(benchmark::kMicrosecond);
BENCHMARK(RawConfigFiles)->Unit(benchmark::kMicrosecond);
BENCHMARK(ProgramStart)->Unit(benchmark::kMicrosecond);

// A click on the start window's LOTO-7 button with 32,767 draws stored: every other window
// closes, the history loads and the menu opens.
void GameSwitch(benchmark::State& st, shell::Game g) {
    shell::GameProfile const& game = shell::profile(g);
    BenchDrive d("switch");
    app::Program p(d.t.options());
    if (!p.runtime().is_registered(game.menu_form)) {
        st.SkipWithError("the game's menu window is not registered yet");
        for (auto _ : st) {
        }
        return;
    }
    p.start();
    ui::Runtime& rt = p.runtime();
    auto& button = rt.form("Form1").control<ui::CommandButton>(shell::StartWindow::game_button(game.game));
    for (auto _ : st) rt.user_click(button);
    if (p.state().count(g) != kMaxDraws || !p.state().history.present(kMaxDraws))
        st.SkipWithError("the switch did not load the whole history");
}

BENCHMARK_CAPTURE(GameSwitch, LOTO7, shell::Game::Loto7)->Unit(benchmark::kMicrosecond);

// Each run stores this many new draws after the stored ones, and stays within 16-bit draw numbers.
constexpr int kStores = 500;
constexpr int kStoredBefore = kMaxDraws - kStores - 1;
constexpr std::string_view kStoredDigits = "03111725304108";

// A new LOTO6 draw stored as a user stores it: the boxes of the menu in entry mode are
// typed (not timed), then Enter in the last box writes the record and the settings file.
void DrawStore(benchmark::State& st) {
    shell::GameProfile const& game = shell::profile(shell::Game::Loto6);
    BenchDrive d("store", kStoredBefore);
    app::Program p(d.t.options());
    p.start();
    ui::Runtime& rt = p.runtime();
    rt.user_click(rt.form("Form1").control<ui::CommandButton>(shell::StartWindow::game_button(game.game)));
    rt.user_click(rt.form(game.menu_form).control<ui::CommandButton>("Command6"));
    for (auto _ : st) {
        st.PauseTiming();
        // Entering entry mode may build the menu anew, so it is looked up by name each time.
        rt.user_focus(rt.form(game.menu_form).control<ui::TextBox>("Text2"));
        rt.user_type(kStoredDigits.substr(0, 12));
        rt.user_type(kStoredDigits.substr(12));
        st.ResumeTiming();
        rt.user_key(ui::Key::Enter);
    }
    if (p.state().count(game.game) != kStoredBefore + static_cast<int>(st.iterations()))
        st.SkipWithError("a draw was not stored");
}

// The plain baseline: the same record and the same settings bytes written with nothing but
// the system calls, with the syncs the store does: the record in place and synced, then the
// settings through a synced temporary file, a rename and a sync of the folder. The record is
// laid out before the loop (the draw number in its first two bytes, little-endian, then the
// digits); each run writes its draw number into it.
void RawDrawStore(benchmark::State& st) {
    shell::GameProfile const& game = shell::profile(shell::Game::Loto6);
    BenchDrive d("store-raw", kStoredBefore);
    std::filesystem::path const draws = d.host(game.draw_file);
    std::filesystem::path const settings = d.host(shell::kSettingsName);
    std::filesystem::path const temp = settings.parent_path() / "settings.tmp";
    std::string const settings_bytes = bench_support::read_plain(settings);
    std::string record(static_cast<std::size_t>(game.record_length), '\0');
    record.replace(2, kStoredDigits.size(), kStoredDigits);
    int n = kStoredBefore;
    for (auto _ : st) {
        ++n;
        record[0] = static_cast<char>(n & 0xFF);
        record[1] = static_cast<char>((n >> 8) & 0xFF);
        bool ok = true;
        int fd = ::open(draws.c_str(), O_RDWR);
        ok = fd >= 0 &&
             ::pwrite(fd, record.data(), record.size(), static_cast<off_t>(n - 1) * game.record_length) ==
                 static_cast<ssize_t>(record.size()) &&
             ::fsync(fd) == 0;
        if (fd >= 0) ::close(fd);
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ok = ok && fd >= 0 &&
             ::write(fd, settings_bytes.data(), settings_bytes.size()) ==
                 static_cast<ssize_t>(settings_bytes.size()) &&
             ::fsync(fd) == 0;
        if (fd >= 0) ::close(fd);
        ok = ok && ::rename(temp.c_str(), settings.c_str()) == 0;
        fd = ::open(settings.parent_path().c_str(), O_RDONLY | O_DIRECTORY);
        ok = ok && fd >= 0 && ::fsync(fd) == 0;
        if (fd >= 0) ::close(fd);
        if (!ok) st.SkipWithError("a write failed");
    }
}

BENCHMARK(DrawStore)->Iterations(kStores)->Unit(benchmark::kMicrosecond);
BENCHMARK(RawDrawStore)->Iterations(kStores)->Unit(benchmark::kMicrosecond);

}  // namespace
