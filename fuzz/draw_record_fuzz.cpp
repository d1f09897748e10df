// The draw record reader: records of any bytes, of any game, are loaded into the history as a
// whole file is, and come back out as the texts the windows show. The first byte picks the
// game; the rest is the file (a short last record lies partly beyond the end).

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_check.hpp"
#include "shell/draw_file.hpp"
#include "shell/draw_history.hpp"

namespace {

// Every live column of draw d is its cell of `text`, the record's digits ("" for an empty
// cell).
bool columns_match(shell::DrawHistory const& history, int d, std::string_view text) {
    for (int k = 1; k <= history.fields(); ++k) {
        std::string_view cell = text.empty() ? std::string_view() : text.substr(2 * (k - 1), 2);
        if (cell == std::string_view("\0\0", 2)) cell = {};
        if (history.column(k, d) != cell) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size) {
    if (size == 0) return 0;
    shell::GameProfile const& game = shell::profile(static_cast<shell::Game>(data[0] % 3));
    std::string_view const file(reinterpret_cast<char const*>(data + 1), size - 1);
    auto const length = static_cast<std::size_t>(game.record_length);
    // One draw more than the file holds, so that a count beyond the file is loaded too.
    int const count = static_cast<int>((file.size() + length - 1) / length) + 1;

    shell::DrawHistory history;
    history.reset(game.fields(), count);
    // A draw written before the load, which the load must replace.
    history.set_column(1, 1, "99");
    history.commit_records(1, count, file, length, 2);
    platform::Drive::Record record;
    std::vector<bool> lacking(static_cast<std::size_t>(count) + 1, false);  // by the plain rule, per draw
    for (int d = 1; d <= count; ++d) {
        auto const at = static_cast<std::size_t>(d - 1) * length;
        record.bytes.assign(at < file.size() ? file.substr(at, length) : std::string_view());
        record.beyond_end = record.bytes.size() < length;
        record.bytes.resize(length, '\0');
        lacking[static_cast<std::size_t>(d)] = record.beyond_end || record.bytes.find_first_not_of('\0') == std::string::npos;
        std::string const digits = shell::decode_draw_digits(game, record);
        fuzz_support::check(digits.empty() || digits.size() == static_cast<std::size_t>(game.digits()),
                            "a record holds all its digits or none");
        if (!digits.empty())
            fuzz_support::check(
                shell::decode_draw_digits(game, {shell::encode_draw_record(game, 1, digits), false}) == digits,
                "a record writes back to the same digits");

        fuzz_support::check(history.present(d) == !digits.empty(), "a draw is held exactly when its record holds one");
        fuzz_support::check(history.record_text(d) == digits, "DrawRecordText is the record's digits");
        std::string const line = history.draw_line(d);
        fuzz_support::check(line.empty() == digits.empty() &&
                                (line.empty() || line.size() == static_cast<std::size_t>(3 * game.fields() - 1)),
                            "DrawLine has every field");
        fuzz_support::check(columns_match(history, d, digits), "the columns are the record's cells");
    }
    // The first draw the file lacks: one that it ends before or inside, or one of zero bytes only.
    for (int from : {1, (count + 1) / 2, count}) {
        int first = 0;
        for (int d = from; d <= count && first == 0; ++d)
            if (lacking[static_cast<std::size_t>(d)]) first = d;
        fuzz_support::check(shell::first_draw_lacking(game, file, count, from) == first,
                            "the first draw lacking is the first record beyond the end or of zero bytes");
    }
    // Live cells written over a few draws, stored or not, go back to what the records hold.
    int const written[] = {0, 1, (count + 1) / 2, count};
    for (int d : written) history.set_column(1 + d % game.fields(), d, "99");
    history.revert_all();
    for (int d : written)
        fuzz_support::check(columns_match(history, d, history.record_text(d)), "revert restores the committed cells");

    // The rule that keeps a draw file from being replaced by less, against its plain reading: the
    // first half of the bytes in the place of the second, under counts within and past its end.
    std::string_view const newer = file.substr(0, file.size() / 2);
    std::string_view const older = file.substr(file.size() / 2);
    auto const nonzero = [](std::string_view bytes) { return bytes.find_first_not_of('\0') != std::string_view::npos; };
    for (int c : {0, count / 2, count}) {
        shell::Replacement expected;
        if (static_cast<int>(newer.size() / length) < c) {
            expected = {shell::Replacement::Verdict::ShortOfCount, static_cast<int>(newer.size() / length) + 1};
        } else {
            for (std::size_t d = 1; d * length <= older.size(); ++d) {
                bool const held = d * length <= newer.size() && nonzero(newer.substr((d - 1) * length, length));
                if (nonzero(older.substr((d - 1) * length, length)) && !held) {
                    expected = {shell::Replacement::Verdict::LacksDraw, static_cast<int>(d)};
                    break;
                }
            }
        }
        shell::Replacement const weighed = shell::weigh_replacement(game, newer, c, older);
        fuzz_support::check(weighed.verdict == expected.verdict && weighed.draw == expected.draw,
                            "a file replaces another only holding its count and every draw the other holds");
        fuzz_support::check(shell::weigh_replacement(game, newer, 0, newer).whole(), "a file may replace itself");
    }
    return 0;
}
