// Converting a whole text between CP932 and UTF-8, as the settings and explanation files are
// read and written, against one plain converter call over the same bytes.

#include <benchmark/benchmark.h>
#include <iconv.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <thread>

#include "platform/text.hpp"

namespace {

constexpr std::size_t kTextBytes = 1 << 20;

// About 1 MB of CP932 text by a fixed-seed generator: ASCII words, numbers and line breaks,
// kanji (all of the first level, so that thousands of different characters occur), hiragana
// and half-width katakana. Every character of it is one that converts both ways.
std::string make_mixed_text() {
    static constexpr std::string_view kWords[] = {"LOTO6", "Mini", " ", ", ", "\r\n", "2026/12/12", "\"Name\"",
                                                  "07 12 23 31"};
    std::uint32_t seed = 2026;
    auto next = [&seed](std::uint32_t n) {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) % n;
    };
    std::string text;
    text.reserve(kTextBytes + 16);
    while (text.size() < kTextBytes) {
        std::uint32_t const kind = next(20);
        if (kind < 8) {
            text += kWords[next(std::size(kWords))];
        } else if (kind < 15) {  // kanji: leads 0x89..0x97 hold whole rows
            auto trail = 0x40 + next(188);
            if (trail >= 0x7F) ++trail;
            text += static_cast<char>(0x89 + next(15));
            text += static_cast<char>(trail);
        } else if (kind < 19) {  // hiragana
            text += '\x82';
            text += static_cast<char>(0x9F + next(83));
        } else {  // half-width katakana
            text += static_cast<char>(0xA1 + next(63));
        }
    }
    return text;
}

std::string const& mixed_cp932() {
    static std::string const text = make_mixed_text();
    return text;
}

std::string const& mixed_utf8() {
    static std::string const text = platform::cp932_to_utf8(mixed_cp932());
    return text;
}

// The plain baseline: one call of a converter opened beforehand, into a buffer made beforehand.
void plain_iconv(benchmark::State& st, char const* to, char const* from, std::string const& in) {
    iconv_t const cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        st.SkipWithError("no converter");
        return;
    }
    std::string out(in.size() * 2 + 16, '\0');
    for (auto _ : st) {
        char* in_ptr = const_cast<char*>(in.data());
        std::size_t in_left = in.size();
        char* out_ptr = out.data();
        std::size_t out_left = out.size();
        if (iconv(cd, &in_ptr, &in_left, &out_ptr, &out_left) == static_cast<std::size_t>(-1) || in_left != 0)
            st.SkipWithError("the text did not convert whole");
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    iconv_close(cd);
}

void Cp932DecodePlain(benchmark::State& st) { plain_iconv(st, "UTF-8", "CP932", mixed_cp932()); }
void Cp932EncodePlain(benchmark::State& st) { plain_iconv(st, "CP932", "UTF-8", mixed_utf8()); }

void Cp932Decode(benchmark::State& st) {
    std::string const& in = mixed_cp932();
    std::string out;
    for (auto _ : st) {
        out = platform::cp932_to_utf8(in);
        benchmark::DoNotOptimize(out.data());
    }
    if (platform::utf8_to_cp932(out) != in) st.SkipWithError("the text did not convert back");
}

// The same on a thread's first conversion: its converters open and meet every character of
// the text for the first time.
void Cp932DecodeFirstUse(benchmark::State& st) {
    std::string const& in = mixed_cp932();
    std::string out;
    for (auto _ : st) {
        std::thread([&] { out = platform::cp932_to_utf8(in); }).join();
        benchmark::DoNotOptimize(out.data());
    }
    if (out != mixed_utf8()) st.SkipWithError("a first use converted differently");
}

void Cp932Encode(benchmark::State& st) {
    std::string const& in = mixed_utf8();
    std::string out;
    for (auto _ : st) {
        out = platform::utf8_to_cp932(in);
        benchmark::DoNotOptimize(out.data());
    }
    if (out != mixed_cp932()) st.SkipWithError("the text did not convert back");
}

BENCHMARK(Cp932Decode)->Unit(benchmark::kMicrosecond);
BENCHMARK(Cp932DecodeFirstUse)->Unit(benchmark::kMicrosecond);
BENCHMARK(Cp932DecodePlain)->Unit(benchmark::kMicrosecond);
BENCHMARK(Cp932Encode)->Unit(benchmark::kMicrosecond);
BENCHMARK(Cp932EncodePlain)->Unit(benchmark::kMicrosecond);

}  // namespace
