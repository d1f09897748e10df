#include "platform/text.hpp"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <optional>

namespace platform {
namespace {

// A byte that CP932 decoding cannot keep as a character is carried as U+10FF00 + byte.
constexpr char32_t kByteEscapeBase = 0x10FF00;
// An invalid UTF-8 byte becomes the lone surrogate U+DC00 + byte in a u32string (bytes 0x80
// to 0xFF only: every byte below 0x80 is valid UTF-8). Valid UTF-8 never holds surrogates,
// so this value cannot be mistaken for a real character and turns back into its byte.
constexpr char32_t kInvalidUtf8Base = 0xDC00;

struct Decoded {
    char32_t code_point;
    std::size_t length;  // 0: the byte at the position starts no valid UTF-8 sequence
};

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
Decoded decode_utf8(std::string_view s, std::size_t i) {
    auto const b0 = static_cast<unsigned char>(s[i]);
    if (b0 < 0x80)
        return {b0, 1};
    std::size_t length = 0;
    char32_t cp = 0, min = 0;
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        length = 2, cp = b0 & 0x1F, min = 0x80;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        length = 3, cp = b0 & 0x0F, min = 0x800;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        length = 4, cp = b0 & 0x07, min = 0x10000;
    } else {
        return {0, 0};
    }
    if (s.size() - i < length)
        return {0, 0};
    for (std::size_t k = 1; k < length; ++k) {
        auto const b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80)
            return {0, 0};
        cp = (cp << 6) | (b & 0x3F);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return {0, 0};
    return {cp, length};
}

void append_utf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// One iconv conversion descriptor, open for the life of one call of the public functions.
class Iconv {
public:
    Iconv(char const* to, char const* from) : m_cd(iconv_open(to, from)) {}
    ~Iconv() {
        if (ok())
            iconv_close(m_cd);
    }
    Iconv(Iconv const&) = delete;
    Iconv& operator=(Iconv const&) = delete;

    bool ok() const { return m_cd != reinterpret_cast<iconv_t>(-1); }

    // Converts `in` whole; nullopt when any part of it does not convert.
    std::optional<std::string> convert(std::string_view in) {
        std::string out(in.size() * 4 + 8, '\0');
        char* in_ptr = const_cast<char*>(in.data());
        std::size_t in_left = in.size();
        char* out_ptr = out.data();
        std::size_t out_left = out.size();
        std::size_t const rc = iconv(m_cd, &in_ptr, &in_left, &out_ptr, &out_left);
        iconv(m_cd, nullptr, nullptr, nullptr, nullptr);  // back to the initial state
        if (rc == static_cast<std::size_t>(-1) || in_left != 0)
            return std::nullopt;
        out.resize(out.size() - out_left);
        return out;
    }

    // Converts a run of valid UTF-8 characters, putting '?' for each one that the target
    // cannot hold.
    void convert_or_replace(std::string_view in, std::string& out, bool& lossy) {
        std::size_t const start = out.size();
        out.resize(start + in.size() + 8);
        char* in_ptr = const_cast<char*>(in.data());
        std::size_t in_left = in.size();
        std::size_t used = start;
        while (in_left > 0) {
            char* out_ptr = out.data() + used;
            std::size_t out_left = out.size() - used;
            std::size_t const rc = iconv(m_cd, &in_ptr, &in_left, &out_ptr, &out_left);
            used = out.size() - out_left;
            if (rc != static_cast<std::size_t>(-1))
                break;
            if (errno == E2BIG) {
                out.resize(out.size() * 2);
                continue;
            }
            // EILSEQ (or anything else): skip one character and mark it.
            iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
            std::string_view const rest(in_ptr, in_left);
            std::size_t const skip = std::max<std::size_t>(1, decode_utf8(rest, 0).length);
            in_ptr += std::min(skip, in_left);
            in_left -= std::min(skip, in_left);
            if (used == out.size())
                out.resize(out.size() * 2);
            out[used++] = '?';
            lossy = true;
        }
        out.resize(used);
    }

private:
    iconv_t m_cd;
};

bool is_lead_byte(unsigned char b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }
bool is_trail_byte(unsigned char b) { return b >= 0x40 && b <= 0xFC && b != 0x7F; }

bool is_ascii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

}  // namespace

std::string cp932_to_utf8(std::string_view bytes) {
    // CP932 and UTF-8 agree on every byte below 0x80, and most texts in our files are only
    // those: they need no converter, which is costly to open.
    if (is_ascii(bytes))
        return std::string(bytes);
    Iconv decoder("UTF-8", "CP932");
    Iconv encoder("CP932", "UTF-8");
    bool const have_iconv = decoder.ok() && encoder.ok();
    std::string out;
    out.reserve(bytes.size() * 2);
    std::size_t i = 0;
    while (i < bytes.size()) {
        auto const b = static_cast<unsigned char>(bytes[i]);
        std::size_t length = 1;
        if (is_lead_byte(b) && i + 1 < bytes.size() &&
            is_trail_byte(static_cast<unsigned char>(bytes[i + 1])))
            length = 2;
        std::string_view const unit = bytes.substr(i, length);
        // A character is kept only when it encodes back to the very bytes it came from, which
        // is what makes a read-and-write-back byte-identical (duplicate codes fail this test).
        std::optional<std::string> decoded;
        if (have_iconv)
            decoded = decoder.convert(unit);
        if (decoded && !decoded->empty() && encoder.convert(*decoded) == std::string(unit)) {
            out += *decoded;
        } else {
            for (char c : unit)
                append_utf8(out, kByteEscapeBase + static_cast<unsigned char>(c));
        }
        i += length;
    }
    return out;
}

std::string utf8_to_cp932(std::string_view utf8, bool* lossy) {
    if (is_ascii(utf8))
        return std::string(utf8);
    Iconv encoder("CP932", "UTF-8");
    bool any_lossy = false;
    std::string out;
    out.reserve(utf8.size());
    std::size_t run_start = 0;  // the start of the pending run of ordinary characters
    auto flush = [&](std::size_t end) {
        std::string_view const run = utf8.substr(run_start, end - run_start);
        if (run.empty())
            return;
        if (encoder.ok()) {
            encoder.convert_or_replace(run, out, any_lossy);
        } else {
            for (std::size_t k = 0; k < run.size(); k += decode_utf8(run, k).length) {
                out += '?';
                any_lossy = true;
            }
        }
    };
    std::size_t i = 0;
    while (i < utf8.size()) {
        Decoded const d = decode_utf8(utf8, i);
        if (d.length == 0) {
            flush(i);
            out += '?';
            any_lossy = true;
            run_start = i += 1;
        } else if (d.code_point >= kByteEscapeBase) {
            flush(i);
            out += static_cast<char>(d.code_point - kByteEscapeBase);
            run_start = i += d.length;
        } else {
            i += d.length;
        }
    }
    flush(i);
    if (lossy && any_lossy)
        *lossy = true;
    return out;
}

std::u32string utf8_to_u32(std::string_view utf8) {
    std::u32string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        Decoded const d = decode_utf8(utf8, i);
        if (d.length == 0) {
            out += kInvalidUtf8Base + static_cast<unsigned char>(utf8[i]);
            i += 1;
        } else {
            out += d.code_point;
            i += d.length;
        }
    }
    return out;
}

std::size_t utf8_offset(std::string_view utf8, std::size_t index) {
    std::size_t offset = 0;
    for (; index > 0 && offset < utf8.size(); --index)
        offset += std::max<std::size_t>(1, decode_utf8(utf8, offset).length);
    return offset;
}

std::size_t utf8_length(std::string_view utf8) {
    std::size_t count = 0;
    for (std::size_t offset = 0; offset < utf8.size(); ++count)
        offset += std::max<std::size_t>(1, decode_utf8(utf8, offset).length);
    return count;
}

std::string u32_to_utf8(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t cp : text) {
        if (cp >= kInvalidUtf8Base + 0x80 && cp <= kInvalidUtf8Base + 0xFF)
            out += static_cast<char>(cp - kInvalidUtf8Base);
        else if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            append_utf8(out, 0xFFFD);
        else
            append_utf8(out, cp);
    }
    return out;
}

}  // namespace platform
