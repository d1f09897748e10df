// The window-position reader: any bytes parse to 16-bit places, which write back and re-read
// unchanged.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz_check.hpp"
#include "shell/config_files.hpp"

// Parses any bytes as a positions file, writes the result back with format_positions and parses it
// again, aborting through fuzz_support::check when a property fails.
extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size) {
    std::string_view const bytes(reinterpret_cast<char const*>(data), size);
    shell::ParsedPositions const first = shell::parse_positions(bytes);
    // Whatever the input, index 0 of both arrays must stay zero, so places count from 1.
    fuzz_support::check(first.positions.top[0] == 0 && first.positions.left[0] == 0, "slot 0 stays unused");

    shell::ParsedPositions const second = shell::parse_positions(shell::format_positions(first.positions));
    fuzz_support::check(second.complete, "a written positions file is complete");
    // The formatted file must re-read to identical top and left arrays.
    fuzz_support::check(second.positions.top == first.positions.top && second.positions.left == first.positions.left,
                        "places re-read unchanged");
    return 0;
}
