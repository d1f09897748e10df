#pragma once
// Test support: a fresh drive C: in a temporary folder, with helpers that lay out an install
// folder the way tests need it, and one fixture for the tests that drive the program's windows.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/program.hpp"
#include "platform/drive.hpp"
#include "platform/text.hpp"
#include "rows.hpp"
#include "scratch_folder.hpp"
#include "shell/game_profile.hpp"
#include "ui/runtime.hpp"

namespace testing_support {

// A step that lays out a test's drive must work: a failure throws, which fails the test.
inline void must(platform::Status const& status) {
    if (!status.ok()) throw std::runtime_error("a test's file step failed: " + status.message);
}

// Settings file bytes from 20 UTF-8 entries (entries[0] is entry 1).
inline std::string settings_bytes(std::vector<std::string> const& entries) {
    std::string text;
    for (auto const& e : entries) text += "\"" + e + "\"\r\n";
    return platform::utf8_to_cp932(text);
}

// Settings file bytes with some entries written anew, each by its number from 1: line n of the
// file is entry n in double quotes, ended by CR LF. Entries are ASCII here.
inline std::string with_entries(std::string const& bytes, std::map<int, std::string> const& entries) {
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < bytes.size();) {
        std::size_t const end = bytes.find("\r\n", at);
        if (end == std::string::npos) {
            lines.push_back(bytes.substr(at));
            break;
        }
        lines.push_back(bytes.substr(at, end - at));
        at = end + 2;
    }
    for (auto const& [n, text] : entries) {
        if (n < 1 || static_cast<std::size_t>(n) > lines.size()) throw std::runtime_error("no such settings line");
        lines[static_cast<std::size_t>(n - 1)] = "\"" + text + "\"";
    }
    std::string out;
    for (auto const& line : lines) out += line + "\r\n";
    return out;
}

// The settings a fresh install would hold, with the given draw counts.
inline std::vector<std::string> default_settings(int mini = 0, int loto6 = 0, int loto7 = 0) {
    // Appended rather than concatenated: the optimiser's overlap check misreads " " + text.
    auto const count = [](int n) { return std::string(" ").append(std::to_string(n)); };
    return {"", "Name", "2024/01/02", "Ver3.70", count(mini), count(loto6), count(loto7), "", " 1", "50000", "50000", "50000", "", "", " 0", " 0", " 0",
            "01-01-2024 10:00:00", "01-02-2024 11:00:00", "01-03-2024 12:00:00"};
}

inline std::string positions_bytes() {
    std::string text;
    for (int i = 1; i <= 100; ++i) text += std::to_string(i * 10) + "," + std::to_string(i * 20) + "\r\n";
    return text;
}

// A draw record: the 16-bit draw number, then the digits.
inline std::string record(int n, std::string const& digits) {
    std::string r;
    r += static_cast<char>(n & 0xFF);
    r += static_cast<char>((n >> 8) & 0xFF);
    return r + digits;
}

inline std::string const kInstall = "C:\\Program Files (x86)\\NUMYOSO\\";

inline std::string const kNow = "2024-06-14 19:05:33";

struct TestDrive {
    ScratchFolder folder;
    std::filesystem::path root = folder.path;
    platform::Drive drive{root};

    explicit TestDrive(std::string const& name) : folder(name) {}

    void install(std::vector<std::string> const& settings = default_settings()) {
        must(drive.create_folder(kInstall));
        must(drive.write_file(kInstall + "LOTOPSW.dat", settings_bytes(settings)));
        must(drive.write_file(kInstall + "LOTOADOR.dat", positions_bytes()));
        for (auto f : {"LotoDm.dat", "LotoD6.dat", "LotoD7.dat"}) must(drive.write_file(kInstall + f, ""));
    }
    std::string read(std::string const& win_path) { return drive.read_file(win_path).value; }
    void write(std::string const& win_path, std::string const& bytes) { must(drive.write_file(win_path, bytes)); }

    // Copies tests/fixtures/NAME onto the drive (its tree mirrors drive C:).
    void copy_fixture(std::string const& name) {
        std::filesystem::copy(std::filesystem::path(NUMYOSO_TEST_DATA) / "fixtures" / name, root,
                              std::filesystem::copy_options::recursive);
    }

    app::Options options(std::string const& now = kNow) const {
        app::Options o;
        o.drive_c = root;
        platform::DateTime t;
        t.parse(now);
        o.now = t;
        return o;
    }
};

// The fixture of every test that drives the program: a drive of its own, the program on it once
// started, and controls looked up by "Form.Control".
class ProgramTest : public ::testing::Test {
public:
    // Starts the program on the drive as it stands (lay it out first: t.install()).
    app::Program& start(std::string const& now = kNow) {
        m_program = std::make_unique<app::Program>(t.options(now));
        m_program->start();
        return *m_program;
    }
    app::Program& program() { return *m_program; }
    ui::Runtime& rt() { return m_program->runtime(); }
    ui::Form& form(std::string_view name) { return rt().form(name); }

    // The control "Form.Control" of that kind; a missing window or control fails the test with
    // both names.
    template <class C = ui::Control>
    C& control(std::string_view target) {
        auto const dot = target.find('.');
        std::string const form_name(target.substr(0, dot));
        std::string const control_name(dot == std::string_view::npos ? "" : target.substr(dot + 1));
        if (control_name.empty() || !rt().is_registered(form_name))
            throw std::invalid_argument("no control " + control_name + " in the window " + form_name +
                                        ": no such window");
        return rt().form(form_name).control<C>(control_name);
    }
    void click(std::string_view target) { rt().user_click(control(target)); }
    std::string caption(std::string_view label) { return control<ui::Label>(label).caption(); }
    // The start window's HELP button.
    void press_help() { click("Form1.Command4"); }

    TestDrive t{"program"};

private:
    std::unique_ptr<app::Program> m_program;
};

}  // namespace testing_support
