// The whole start of the program, as a process, to its first window shown, against a bare
// Qt program that shows one window of the same size with one text label. Both run offscreen
// and end as soon as their window is shown.

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

// Runs a program to its end; false when it could not start or did not end well.
bool run(std::vector<std::string> args) {
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return false;
    int status = 0;
    return waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void start_process(benchmark::State& st, std::vector<std::string> const& args) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // The first run lays out a new drive; only later starts are timed.
    if (!run(args)) st.SkipWithError("the program did not start and end well");
    for (auto _ : st)
        if (!run(args)) st.SkipWithError("the program did not start and end well");
}

void ProcessStartNumyoso(benchmark::State& st) {
    auto const drive = std::filesystem::temp_directory_path() / ("numyoso-bench-start-" + std::to_string(getpid()));
    start_process(st, {NUMYOSO_PROGRAM, "--drive-c", drive.string(), "--exit-when-shown"});
    std::filesystem::remove_all(drive);
}

void ProcessStartBareQt(benchmark::State& st) { start_process(st, {BARE_QT_WINDOW}); }

BENCHMARK(ProcessStartNumyoso)->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(ProcessStartBareQt)->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
