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
    // Typed or pasted, and also as the characters that stand for a single byte of a damaged
    // file (U+10FF22, U+10FF0D, U+10FF0A): each would end the line or the entry early.
    std::vector<std::string> entries(21);
    entries[2] = "say \"hi\"\r\nnext \xF4\x8F\xBC\xA2x\xF4\x8F\xBC\x8Dy\xF4\x8F\xBC\x8Az";
    entries[3] = "2024/06/14";
    for (int count : {5, 6, 7}) entries[static_cast<std::size_t>(count)] = " 0";
    std::string const bytes = format_settings(entries);
    EXPECT_EQ(bytes.substr(4, 25), "\"say 'hi'  next 'x y z\"\r\n");
    auto back = parse_settings(bytes);
    ASSERT_TRUE(back.complete);
    EXPECT_FALSE(back.damaged);
    EXPECT_EQ(back.entries[2], "say 'hi'  next 'x y z");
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

TEST(SettingsFile, EachOfTheTwentyLinesIsAQuoteATextAndAQuote) {
    // Line 9, and the last line, of an otherwise good file replaced by each text. A line that
    // begins and ends with a double quote gives the text between its first and its last quote,
    // quotes inside included (a name written with a quote in it); any other line would leave the
    // entries one line off.
    struct Case { std::string_view line; bool damaged; std::string_view entry; };
    for (std::size_t at : {9u, 20u}) {
        for (auto [line, damaged, entry] :
             {Case{"\" 13\"", false, " 13"}, {"\"\"", false, ""}, {"\"ab\"cd\"", false, "ab\"cd"},
              {"\"a,b\"", false, "a,b"}, {"\"\"\"\"", false, "\"\""}, {"\" \"  \"", false, " \"  "},
              {"", true, ""}, {"   ", true, ""}, {" 13", true, ""}, {"50000", true, ""}, {"\"", true, ""},
              {"\"open", true, ""}, {"\"5\"unclosed", true, ""}, {"\"5\" ", true, ""}, {" \"5\"", true, ""},
              {"a,b", true, ""}, {"\"5\"\t", true, ""}, {"ab\"c", true, ""}}) {
            auto entries = testing_support::default_settings(1, 2, 3);
            std::string bytes;
            for (std::size_t i = 0; i < entries.size(); ++i)
                bytes += (i + 1 == at ? std::string(line) : "\"" + entries[i] + "\"") + "\r\n";
            auto const parsed = parse_settings(bytes);
            EXPECT_EQ(parsed.damaged, damaged) << "line " << at << " [" << line << ']';
            EXPECT_TRUE(parsed.complete) << "line " << at << " [" << line << ']';
            if (!damaged) {
                EXPECT_EQ(parsed.entries[at], entry) << "line " << at << " [" << line << ']';
                EXPECT_EQ(parsed.entries[10], "50000") << "line " << at << " [" << line << ']';
                EXPECT_EQ(parsed.entries[19], "01-02-2024 11:00:00") << "line " << at << " [" << line << ']';
            }
        }
    }
    // A stray line among the first 20 (empty, blanks, or a text without quotes) pushes entry 20
    // out of them: damaged, not a complete file one entry late.
    for (std::string_view stray : {"", "   ", "50000"}) {
        std::string bytes = settings_bytes(testing_support::default_settings(1, 2, 3));
        std::size_t const line11 = bytes.find("\"50000\"\r\n\"50000\"\r\n") + 9;
        bytes.insert(line11, std::string(stray) + "\r\n");
        EXPECT_TRUE(parse_settings(bytes).damaged) << '[' << stray << ']';
    }
    // Lines after the 20th are never read, whatever they hold: blank lines, an end-of-file byte.
    EXPECT_FALSE(parse_settings(settings_bytes(testing_support::default_settings()) + "a,\"b\"c\r\n").damaged);
    EXPECT_FALSE(parse_settings(settings_bytes(testing_support::default_settings()) + "\r\n  \r\n\x1A").damaged);
    // The last line may end without CR LF; a line may end with LF alone.
    std::string bare = settings_bytes(testing_support::default_settings(1, 2, 3));
    bare.resize(bare.size() - 2);
    EXPECT_TRUE(parse_settings(bare).complete);
    EXPECT_FALSE(parse_settings(bare).damaged);
    EXPECT_FALSE(parse_settings("\"\"\n\"Name\"\n\"\"\n\"\"\n\" 1\"\n\" 2\"\n\" 3\"\n").damaged);
}

TEST(SettingsFile, JapaneseNamesAtTheEdgesOfTheLeadByteRangesReadAndWriteBack) {
    // Lead bytes 0x81 and 0x9F, 0xE0 and 0xFC begin and end the two ranges; trail bytes 0x40
    // and 0xFC begin and end theirs.
    struct Case { std::string_view bytes; std::string_view name; };
    for (auto [bytes, name] : {Case{"\x81\x40\x81\xFC", "\u3000◯"}, {"\x9F\x4E\x88\xE4", "櫻井"},
                               {"\x9F\x40\x9F\xFC", "檗滌"}, {"\xE0\x40\xE0\xFC", "漾珱"},
                               {"\xFC\x40\xFC\x4B", "髜黑"}}) {
        std::string file = settings_bytes(testing_support::default_settings());
        file.replace(file.find("Name"), 4, bytes);
        auto const parsed = parse_settings(file);
        EXPECT_FALSE(parsed.damaged) << name;
        EXPECT_EQ(parsed.entries[2], name);
        EXPECT_EQ(format_settings(parsed.entries), file) << name;
    }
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
