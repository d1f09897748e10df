// The prediction record reader: a record of any bytes, of any game, reads as a text of its
// width that writes back to a record of its length, and prints as its rows.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_check.hpp"
#include "platform/text.hpp"
#include "prediction/record_file.hpp"

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size) {
    if (size == 0) return 0;
    shell::GameProfile const& game = shell::profile(static_cast<shell::Game>(data[0] % 3));
    std::string_view const bytes(reinterpret_cast<char const*>(data + 1), size - 1);
    auto const width = static_cast<std::size_t>(prediction::record_text_width(game));

    std::string const text = prediction::record_text(game, bytes);
    fuzz_support::check(platform::utf8_to_u32(text).size() == width, "a record reads as a text of its width");
    fuzz_support::check(platform::u32_to_utf8(platform::utf8_to_u32(text)) == text, "the text is whole characters");

    // Written back, any text is a record of the file's length that starts with its number and
    // reads again as itself once it has been through a record.
    int const k = 1 + static_cast<int>(size % 200);
    std::string const record = prediction::record_bytes(game, k, text);
    fuzz_support::check(record.size() == static_cast<std::size_t>(game.prediction_record_length),
                        "a record has the file's length");
    fuzz_support::check(static_cast<unsigned char>(record[0]) + 256 * static_cast<unsigned char>(record[1]) == k,
                        "a record starts with its number");
    std::string const again = prediction::record_text(game, std::string_view(record).substr(2));
    fuzz_support::check(prediction::record_text(game, std::string_view(prediction::record_bytes(game, k, again)).substr(2)) ==
                            again,
                        "a text written and read back stays as it is");

    // The printed form: five rows of 2 M characters, seven columns each.
    auto const rows = prediction::record_rows(text, game.main_count);
    std::array<std::string, 5> printed;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        fuzz_support::check(platform::utf8_to_u32(rows[r]).size() == static_cast<std::size_t>(2 * game.main_count),
                            "a row has two characters for each number");
        printed[r] = prediction::printed_row(rows[r], game.main_count);
        fuzz_support::check(platform::utf8_to_u32(printed[r]).size() == 7 * 2 + 6 * 2, "a printed row has seven columns");
    }
    fuzz_support::check(!prediction::printed_lines(printed)[8].empty(), "row E is printed");
    return 0;
}
