// The short-explanation reader: any file becomes list lines, each of them trimmed, and reading
// never runs past the file.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "fuzz_check.hpp"
#include "shell/short_explanation.hpp"

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size) {
    // A drive of its own, in a folder that goes with the input: no state outlives one run.
    auto const root = std::filesystem::temp_directory_path() / ("numyoso-fuzz-explanation-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "NUMYOSO");
    {
        std::ofstream out(root / "NUMYOSO" / std::string(shell::kExplanationName), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<char const*>(data), static_cast<std::streamsize>(size));
    }
    platform::Drive drive(root);
    std::vector<std::string> const lines = shell::read_explanation(drive, "C:\\NUMYOSO\\");
    fuzz_support::check(lines.size() <= size + 1, "no more lines than the file has bytes");
    for (std::string const& line : lines)
        fuzz_support::check(line.empty() || (line.front() != ' ' && line.back() != ' '), "each line is trimmed");
    std::filesystem::remove_all(root);
    return 0;
}
