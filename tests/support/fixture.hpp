#pragma once
// Test support: a fresh drive C: in a temporary folder, with helpers that lay out an install
// folder the way tests need it.

#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/program.hpp"
#include "platform/drive.hpp"
#include "platform/text.hpp"

namespace testing_support {

// A step that lays out a test's drive must work: a failure throws, which fails the test.
inline void must(platform::Status const& status) {
    if (!status.ok()) throw std::runtime_error("a test's file step failed: " + status.message);
}

inline std::filesystem::path fresh_folder(std::string const& name) {
    auto dir = std::filesystem::temp_directory_path() / ("numyoso-test-" + name + "-" +
                                                         std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

// Settings file bytes from 20 UTF-8 entries (entries[0] is entry 1).
inline std::string settings_bytes(std::vector<std::string> const& entries) {
    std::string text;
    for (auto const& e : entries) text += "\"" + e + "\"\r\n";
    return platform::utf8_to_cp932(text);
}

// The settings a fresh install would hold, with the given draw counts.
inline std::vector<std::string> default_settings(int mini = 0, int loto6 = 0, int loto7 = 0) {
    return {"", "Name", "2024/01/02", "Ver3.70", " " + std::to_string(mini), " " + std::to_string(loto6),
            " " + std::to_string(loto7), "", " 1", "50000", "50000", "50000", "", "", " 0", " 0", " 0",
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

struct TestDrive {
    std::filesystem::path root;
    platform::Drive drive;

    explicit TestDrive(std::string const& name) : root(fresh_folder(name)), drive(root) {}
    ~TestDrive() { std::filesystem::remove_all(root); }

    void install(std::vector<std::string> const& settings = default_settings()) {
        must(drive.create_folder(kInstall));
        must(drive.write_file(kInstall + "LOTOPSW.dat", settings_bytes(settings)));
        must(drive.write_file(kInstall + "LOTOADOR.dat", positions_bytes()));
        for (auto f : {"LotoDm.dat", "LotoD6.dat", "LotoD7.dat"}) must(drive.write_file(kInstall + f, ""));
    }
    std::string read(std::string const& win_path) { return drive.read_file(win_path).value; }
    void write(std::string const& win_path, std::string const& bytes) { must(drive.write_file(win_path, bytes)); }

    app::Options options(std::string const& now = "2024-06-14 19:05:33") const {
        app::Options o;
        o.drive_c = root;
        platform::DateTime t;
        t.parse(now);
        o.now = t;
        return o;
    }
};

}  // namespace testing_support
