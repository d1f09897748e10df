#pragma once
// A fresh folder in the temporary folder for the running test. Its name carries the test's
// name and the process id, so test programs that run side by side never share a folder.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace testing_support {

// Empties (or makes) the folder "numyoso-WHAT-Suite.Test-PID" and answers its path.
inline std::filesystem::path fresh_folder(std::string const& what) {
    std::string name = "numyoso-" + what;
    if (auto const* test = ::testing::UnitTest::GetInstance()->current_test_info())
        name.append("-").append(test->test_suite_name()).append(".").append(test->name());
    name.append("-").append(std::to_string(::getpid()));
    for (char& c : name)
        if (c == '/') c = '_';
    auto const dir = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

// A fresh folder that goes away with its owner.
struct ScratchFolder {
    std::filesystem::path path;

    explicit ScratchFolder(std::string const& what) : path(fresh_folder(what)) {}
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    ScratchFolder(ScratchFolder const&) = delete;
    ScratchFolder& operator=(ScratchFolder const&) = delete;
};

}  // namespace testing_support
