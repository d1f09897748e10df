#include "platform/text.hpp"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/clock.hpp"

namespace {

using platform::cp932_to_utf8;
using platform::utf8_to_cp932;

// The UTF-8 form of the private-use character that keeps one undecodable byte.
std::string kept(unsigned char byte) { return platform::u32_to_utf8(std::u32string(1, 0x10FF00 + byte)); }

TEST(PlatformCp932, DecodesLosslesslyAndEncodesBackByteForByte) {
    struct Case { std::string bytes; std::string utf8; };
    Case const cases[] = {
        {"\x93\x6F\x98\x5E\x8E\xD2\x96\xBC", "登録者名"},
        {"\xB1\xC4\xDE\xDA\xBD", "ｱﾄﾞﾚｽ"},
        {"\"LOTO6\",  12\r\n", "\"LOTO6\",  12\r\n"},
        {"\x81\xE0", "≒"},
        {"\x87\x90", kept(0x87) + kept(0x90)},            // NEC duplicate of 81 E0
        {"\xED\x40", kept(0xED) + kept(0x40)},            // NEC-selected IBM duplicate of FA 5C
        {"A\x80" "B\xFF", "A" + kept(0x80) + "B" + kept(0xFF)},  // bytes that are no character
        {"\x85\x40", kept(0x85) + kept(0x40)},            // an unassigned double-byte code
        {"\x81" " ", kept(0x81) + " "},                   // a lead byte without its trail byte
        {"\x96\xBC\x96", "名" + kept(0x96)},              // truncated at the end
        {std::string("a\0b", 3), std::string("a\0b", 3)},
    };
    for (auto const& [bytes, utf8] : cases) {
        EXPECT_EQ(cp932_to_utf8(bytes), utf8) << utf8;
        bool lossy = false;
        EXPECT_EQ(utf8_to_cp932(utf8, &lossy), bytes) << utf8;
        EXPECT_FALSE(lossy) << utf8;
    }
}

TEST(PlatformCp932, AnyBytesSurviveARoundTrip) {
    std::string pairs;  // every two-byte sequence, then random runs
    for (int lead = 0; lead < 256; ++lead)
        for (int trail = 0; trail < 256; ++trail)
            pairs += {static_cast<char>(lead), static_cast<char>(trail)};
    ASSERT_EQ(utf8_to_cp932(cp932_to_utf8(pairs)), pairs);
    platform::Random random(7);
    for (int i = 0; i < 200; ++i) {
        std::string bytes(static_cast<std::size_t>(random.next() * 40), '\0');
        for (char& c : bytes)
            c = static_cast<char>(random.next() * 256);
        EXPECT_EQ(utf8_to_cp932(cp932_to_utf8(bytes)), bytes);
    }
}

// Each thread converts with converters of its own, which learn the codes they meet: threads
// that meet them at once, in other orders, still convert alike and losslessly.
TEST(PlatformCp932, ThreadsConvertAlike) {
    std::string text;  // every two-byte sequence whose first byte is a lead byte, then the single bytes
    for (int lead : {0x81, 0x87, 0x88, 0x96, 0xED, 0xEE, 0xFA, 0xFC})
        for (int trail = 0; trail < 256; ++trail)
            text += {static_cast<char>(lead), static_cast<char>(trail)};
    for (int b = 0x80; b < 256; ++b)
        text += static_cast<char>(b);
    std::string const expected = cp932_to_utf8(text);
    std::vector<std::string> decoded(4);
    std::vector<std::thread> threads;
    for (std::size_t t = 0; t < decoded.size(); ++t)
        threads.emplace_back([&, t] {
            // Half of the threads meet one half of the codes first, the others the other half.
            std::string const part = t % 2 ? text.substr(text.size() / 2) : text.substr(0, text.size() / 2);
            cp932_to_utf8(part);
            decoded[t] = cp932_to_utf8(text);
        });
    for (auto& thread : threads)
        thread.join();
    for (std::string const& d : decoded)
        EXPECT_EQ(d, expected);
    EXPECT_EQ(utf8_to_cp932(expected), text);
}

TEST(PlatformCp932, PutsAQuestionMarkForWhatItCannotHold) {
    struct Case { std::string utf8; std::string bytes; bool lossy; };
    for (auto const& [utf8, bytes, lossy] : {Case{"€5", "?5", true},
                                             {"名😀", "\x96\xBC?", true},
                                             {"a\xFF", "a?", true},  // not UTF-8
                                             {"登録", "\x93\x6F\x98\x5E", false}}) {
        bool was_lossy = false;
        EXPECT_EQ(utf8_to_cp932(utf8, &was_lossy), bytes) << utf8;
        EXPECT_EQ(was_lossy, lossy) << utf8;
    }
    EXPECT_EQ(utf8_to_cp932("€"), "?");
}

TEST(PlatformUtf8, SplitsIntoCharactersAndKeepsInvalidBytes) {
    EXPECT_EQ(platform::utf8_to_u32("aあ😀"), (std::u32string{U'a', U'あ', U'😀'}));
    // A stray byte, a truncated sequence, an overlong form and an encoded surrogate.
    std::string const broken = "\xFF" "x\xE3\x81" "\xC0\xAF" "\xED\xB2\x80";
    std::u32string const chars = platform::utf8_to_u32(broken);
    EXPECT_EQ(chars.size(), 9u);
    EXPECT_EQ(chars[0], char32_t{0xDCFF});
    EXPECT_EQ(chars[1], U'x');
    EXPECT_EQ(platform::u32_to_utf8(chars), broken);
    EXPECT_EQ(platform::u32_to_utf8(platform::utf8_to_u32(kept(0x87))), kept(0x87));
}

TEST(PlatformUtf8, CountsAndFindsCharactersAsItSplitsThem) {
    // Each text with where its characters start; a broken byte is a character of its own.
    struct Case { std::string text; std::vector<std::size_t> starts; };
    for (auto const& [text, starts] : {Case{"", {}},
                                       {"ab", {0, 1}},
                                       {"aあ😀", {0, 1, 4}},
                                       {"\x80\x80", {0, 1}},             // lone continuation bytes
                                       {"\xE3\x81x", {0, 1, 2}},         // a truncated sequence
                                       {"x\xF0\x9F\x98", {0, 1, 2, 3}}}) {  // truncated at the end
        EXPECT_EQ(platform::utf8_length(text), starts.size()) << text;
        EXPECT_EQ(platform::utf8_length(text), platform::utf8_to_u32(text).size()) << text;
        for (std::size_t i = 0; i < starts.size(); ++i)
            EXPECT_EQ(platform::utf8_offset(text, i), starts[i]) << text << " at " << i;
        EXPECT_EQ(platform::utf8_offset(text, starts.size()), text.size()) << text;
        EXPECT_EQ(platform::utf8_offset(text, starts.size() + 5), text.size()) << text;
    }
}

}  // namespace
