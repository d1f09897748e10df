#include <gtest/gtest.h>

#include "fixture.hpp"
#include "shell/config_files.hpp"

using namespace shell;
using testing_support::settings_bytes;

TEST(SettingsFile, RoundTripsByteForByte) {
    // Counts keep their blank, empty entries stay empty, a comma inside quotes belongs to the
    // text, Japanese text survives in CP932.
    std::vector<std::string> entries{"", "山田 太郎", "2024/06/14", "Ver3.70", " 12", " 0", " 118", "a,b",
                                     " 13", "50000", "20000", "10000", "", "x", " 7", "0", " 0",
                                     "06-14-2024 19:05:33", "", ""};
    std::string const bytes = settings_bytes(entries);
    auto parsed = parse_settings(bytes);
    ASSERT_TRUE(parsed.complete);
    for (std::size_t i = 0; i < entries.size(); ++i) EXPECT_EQ(parsed.entries[i + 1], entries[i]) << i + 1;
    EXPECT_EQ(format_settings(parsed.entries), bytes);
    EXPECT_EQ(bytes.substr(4, 10), "\"\x8e\x52\x93\x63\x20\x91\xbe\x98\x59");
}

TEST(SettingsFile, CountLineIsBlankThenDigits) {
    std::vector<std::string> entries(21);
    entries[5] = " 12";
    std::string const bytes = format_settings(entries);
    EXPECT_NE(bytes.find(std::string("\x22\x20\x31\x32\x22\x0D\x0A")), std::string::npos);
    EXPECT_EQ(bytes.size(), 19 * 4 + 7u);
}

TEST(SettingsFile, LinesBeyondTwentyAreDroppedAtTheNextWrite) {
    auto entries = testing_support::default_settings();
    std::string bytes = settings_bytes(entries) + "\"extra\"\r\n\"more\"\r\n";
    auto parsed = parse_settings(bytes);
    EXPECT_TRUE(parsed.complete);
    EXPECT_EQ(format_settings(parsed.entries), settings_bytes(entries));
}

TEST(SettingsFile, QuoteAndLineBreakCannotSplitAnEntry) {
    std::vector<std::string> entries(21);
    entries[2] = "say \"hi\"\r\nnext";
    entries[3] = "2024/06/14";
    auto back = parse_settings(format_settings(entries));
    ASSERT_TRUE(back.complete);
    EXPECT_EQ(back.entries[2], "say 'hi'  next");
    EXPECT_EQ(back.entries[3], "2024/06/14");
}

TEST(SettingsFile, ShortOrHandEditedFiles) {
    // Fewer than 20 lines: the missing entries are empty and the file counts as short.
    auto shortfile = parse_settings("\"a\"\r\n\"b\"\r\n");
    EXPECT_FALSE(shortfile.complete);
    EXPECT_EQ(shortfile.entries[2], "b");
    EXPECT_EQ(shortfile.entries[3], "");
    EXPECT_EQ(shortfile.entries.size(), 21u);

    // A line without quotes that holds a comma gives two entries, pushing the rest down.
    auto fields = read_fields("a,b\r\n\"c,d\" junk\r\n  e \r\n\r\nf", 10);
    EXPECT_EQ(fields, (std::vector<std::string>{"a", "b", "c,d", "e ", "", "f"}));
}

TEST(SettingsFile, CountEntriesAreWholeNumbersFromZeroTo32767) {
    struct Case { std::string_view entry; bool count; };
    for (auto [entry, count] : {Case{" 12", true}, {"0", true}, {"  32767  ", true}, {"000012", true},
                                {" 32768", false}, {" 100000", false}, {"", false}, {"  ", false},
                                {" -1", false}, {"+1", false}, {" 3.5", false}, {"1e9", false},
                                {"&H10", false}, {std::string_view(" 3\0", 3), false}, {"\t3", false}, {"1 2", false}})
        EXPECT_EQ(is_count_entry(entry), count) << '"' << entry << '"';
    // A quote left open carries the next line into the field: the file is damaged.
    EXPECT_TRUE(parse_settings("\"a\r\n\"b\"\r\n").damaged);
    EXPECT_FALSE(parse_settings(testing_support::settings_bytes(testing_support::default_settings(1, 2, 3))).damaged);
}

TEST(SettingsFile, LoadsOnlyWhenEachOfTheTwentyLinesHoldsOneField) {
    // Line 9 of an otherwise good file replaced by each text: a quoted text with nothing but
    // blanks after it, or an unquoted field without a comma, is one field; anything else would
    // move the later entries to other lines.
    struct Case { std::string_view line; bool damaged; };
    for (auto [line, damaged] : {Case{"\" 13\"", false}, {"  \"a,b\"   ", false}, {" 13", false}, {"", false},
                                 {"ab\"c", false}, {"\"5\"unclosed", true}, {"\"5\" ,", true}, {"a,b", true},
                                 {"\"a\"\"b\"", true}, {"\"5\"\t", true}}) {
        auto entries = testing_support::default_settings(1, 2, 3);
        std::string bytes;
        for (std::size_t i = 0; i < entries.size(); ++i)
            bytes += (i == 8 ? std::string(line) : "\"" + entries[i] + "\"") + "\r\n";
        EXPECT_EQ(parse_settings(bytes).damaged, damaged) << '"' << line << '"';
    }
    // Lines after the 20th are never read, whatever they hold.
    EXPECT_FALSE(parse_settings(settings_bytes(testing_support::default_settings()) + "a,\"b\"c\r\n").damaged);
}

TEST(PositionsFile, RoundTripsAndReadsSixteenBitValues) {
    Positions p;
    p.top[1] = 0;
    p.left[1] = 5340;
    p.top[40] = -120;
    p.left[40] = 300;
    p.top[100] = 32767;
    std::string const bytes = format_positions(p);
    EXPECT_EQ(bytes.substr(0, 8), "0,5340\r\n");
    auto back = parse_positions(bytes + "1,2\r\n");  // a 101st line is not read
    ASSERT_TRUE(back.complete);
    EXPECT_EQ(back.positions.top, p.top);
    EXPECT_EQ(back.positions.left, p.left);
    EXPECT_EQ(format_positions(back.positions), bytes);

    auto odd = parse_positions(" 2.5,3.5\r\n40000,-40000\r\n,7\r\n");
    EXPECT_FALSE(odd.complete);
    EXPECT_EQ(odd.positions.top[1], 2);
    EXPECT_EQ(odd.positions.left[1], 4);
    EXPECT_EQ(odd.positions.top[2], 32767);
    EXPECT_EQ(odd.positions.left[2], -32768);
    EXPECT_EQ(odd.positions.top[3], 0);
    EXPECT_EQ(odd.positions.left[3], 7);
    EXPECT_EQ(odd.positions.top[4], 0);
}
