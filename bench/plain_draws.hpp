#pragma once
// The draws of a game's file as plain code reads them: the file's bytes read with the C library
// and cut into numbers, before any timed loop. The baselines read these numbers and call
// nothing of the program.

#include <string>
#include <vector>

#include "bench_drive.hpp"

namespace bench_support {

// Every draw of a game's file as numbers, `fields` a draw, draw n (from 1) at (n - 1) * fields.
struct PlainDraws {
    int fields = 0;
    std::vector<unsigned char> numbers;

    PlainDraws(BenchDrive const& drive, shell::GameProfile const& game) : fields(game.fields()) {
        std::string const bytes = read_plain(drive.host(game.draw_file));
        auto const length = static_cast<std::size_t>(game.record_length);
        for (std::size_t at = 0; at + length <= bytes.size(); at += length)
            for (int k = 0; k < fields; ++k) {
                char const* cell = bytes.data() + at + 2 + 2 * static_cast<std::size_t>(k);
                numbers.push_back(static_cast<unsigned char>((cell[0] - '0') * 10 + (cell[1] - '0')));
            }
    }
    int count() const { return fields == 0 ? 0 : static_cast<int>(numbers.size()) / fields; }
    int number(int draw, int k) const { return numbers[static_cast<std::size_t>((draw - 1) * fields + k)]; }
};

}  // namespace bench_support
