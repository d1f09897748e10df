// The short-explanation reader: any file becomes list lines, each of them trimmed, and reading
// never runs past the file. The bytes go straight to the reader: no drive, no disk.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_check.hpp"
#include "shell/short_explanation.hpp"

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size) {
    std::string_view const bytes(reinterpret_cast<char const*>(data), size);
    std::vector<std::string> const lines = shell::explanation_lines(bytes);
    fuzz_support::check(lines.size() <= size + 1, "no more lines than the file has bytes");
    for (std::string const& line : lines)
        fuzz_support::check(line.empty() || (line.front() != ' ' && line.back() != ' '), "each line is trimmed");
    return 0;
}
