// numyoso-scenario: runs the program headless from a script (see scenario.hpp).

#include <cstdint>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/program.hpp"
#include "app/scenario.hpp"
#include "app/window_pictures.hpp"
#include "shell/program_state.hpp"

namespace {

constexpr char kUsage[] =
    "usage: numyoso-scenario [--drive-c DIR] [--now \"YYYY-MM-DD hh:mm:ss\"] [--seed N] [--render DIR] [FILE]\n";

int usage_error(std::string const& message) {
    std::cerr << "numyoso-scenario: " << message << '\n' << kUsage;
    return app::Scenario::kError;
}

// A --seed value: a whole number that fits 32 bits, and nothing after it.
std::optional<std::uint32_t> seed_value(std::string const& text) {
    try {
        std::size_t used = 0;
        unsigned long const seed = std::stoul(text, &used);
        if (used == text.size() && seed <= 0xFFFFFFFFul) return static_cast<std::uint32_t>(seed);
    } catch (std::exception const&) {
    }
    return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
    app::Options options;
    std::filesystem::path render_dir;
    std::optional<std::string> file;
    for (int i = 1; i < argc; ++i) {
        std::string_view const arg = argv[i];
        bool const has_value = i + 1 < argc;
        if (arg == "--drive-c" && has_value) {
            options.drive_c = argv[++i];
        } else if (arg == "--now" && has_value) {
            platform::DateTime now;
            if (!now.parse(argv[++i])) return usage_error(std::string("not a date and time: ") + argv[i]);
            options.now = now;
        } else if (arg == "--seed" && has_value) {
            std::optional<std::uint32_t> const seed = seed_value(argv[++i]);
            if (!seed) return usage_error(std::string("not a seed: ") + argv[i]);
            options.seed = *seed;
        } else if (arg == "--render" && has_value) {
            render_dir = argv[++i];
        } else if (arg.starts_with("--") || file) {
            return usage_error("unexpected argument " + std::string(arg));
        } else {
            file = std::string(arg);
        }
    }

    std::ifstream script_file;
    if (file) {
        script_file.open(*file);
        if (!script_file) return usage_error("cannot read " + *file);
    }
    std::istream& script = file ? static_cast<std::istream&>(script_file) : std::cin;

    std::string refusal;
    auto const lock = app::lock_drive(options.drive_c, refusal);
    if (!lock) {
        std::cerr << "numyoso-scenario: " << refusal << '\n';
        return app::Scenario::kError;
    }
    options.lock = &*lock;

    // END ends a program; `restart` starts the next one on the same drive, as a user would.
    // What each program could not write, or kept on purpose, is said once the script has run.
    auto program = std::make_unique<app::Program>(options);
    std::vector<std::string> failures, notices;
    auto const gather = [&] {
        auto const failed = program->failures();
        failures.insert(failures.end(), failed.begin(), failed.end());
        notices.insert(notices.end(), program->notices().begin(), program->notices().end());
    };
    app::register_window_pictures();
    app::Scenario scenario(program->runtime(),
                           {[&program] { program->start(); },
                            [&program](std::string_view name) { return shell::query_state(program->state(), name); },
                            [&program, &options, &gather]() -> ui::Runtime& {
                                gather();
                                program = std::make_unique<app::Program>(options);
                                program->start();
                                return program->runtime();
                            }},
                           render_dir, std::cout, std::cerr);
    int const status = scenario.run(script);
    gather();
    // As the program does: what END (or the first start) could not write fails the run.
    bool const unwritten = app::report_end(std::cerr, "numyoso-scenario", failures, notices);
    return status == app::Scenario::kPassed && unwritten ? app::Scenario::kError : status;
}
