#include "platform/text.hpp"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <vector>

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

// One iconv conversion descriptor.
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
        reset();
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
            reset();
            std::string_view const rest(in_ptr, in_left);
            std::size_t const skip = std::max<std::size_t>(1, decode_utf8(rest, 0).length);
            in_ptr += std::min(skip, in_left);
            in_left -= std::min(skip, in_left);
            if (used == out.size())
                out.resize(out.size() * 2);
            out[used++] = '?';
            lossy = true;
        }
        reset();
        out.resize(used);
    }

private:
    // Back to the initial shift state, so that the next text starts afresh.
    void reset() { iconv(m_cd, nullptr, nullptr, nullptr, nullptr); }

    iconv_t m_cd;
};

bool is_lead_byte(unsigned char b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }
bool is_trail_byte(unsigned char b) { return b >= 0x40 && b <= 0xFC && b != 0x7F; }

std::size_t ascii_prefix(std::string_view text) {
    return static_cast<std::size_t>(std::find_if(text.begin(), text.end(),
                                                 [](char c) { return static_cast<unsigned char>(c) >= 0x80; }) -
                                    text.begin());
}

// The converters of one thread, open for as long as the thread lives, and what the decoder
// has answered so far for each CP932 code. Opening converters costs far more than converting,
// and asking them one character at a time (as the round-trip check must) costs more than a
// table: so each code is asked once and its answer kept.
class Cp932Codec {
public:
    // What a code stands for when it is no character that encodes back to it.
    static constexpr char32_t kKeepBytes = 0xFFFFFFFF;

    Cp932Codec() : m_known(kSingleCodes + kLeadBytes * kTrailBytes, kUnknown) {}

    Iconv& encoder() { return m_encoder; }

    // The character of a one-byte code (trail 0) or a lead and trail byte, or kKeepBytes.
    char32_t decode(unsigned char lead, unsigned char trail) {
        char32_t& known = m_known[index(lead, trail)];
        if (known == kUnknown)
            known = ask(lead, trail);
        return known;
    }

private:
    static constexpr char32_t kUnknown = 0;  // no code >= 0x80 decodes to U+0000
    static constexpr std::size_t kSingleCodes = 0x80;
    static constexpr std::size_t kLeadBytes = (0x9F - 0x81 + 1) + (0xFC - 0xE0 + 1);
    static constexpr std::size_t kTrailBytes = 0xFC - 0x40 + 1;

    static std::size_t index(unsigned char lead, unsigned char trail) {
        if (trail == 0)
            return lead - kSingleCodes;
        std::size_t const row = lead <= 0x9F ? lead - 0x81u : lead - 0xE0u + (0x9F - 0x81 + 1);
        return kSingleCodes + row * kTrailBytes + (trail - 0x40u);
    }

    // A code is a character only when it decodes to one that encodes back to the very same
    // bytes: that is what makes a read-and-write-back byte-identical (CP932's duplicate codes
    // fail this test).
    char32_t ask(unsigned char lead, unsigned char trail) {
        if (!m_decoder.ok() || !m_encoder.ok())
            return kKeepBytes;
        char const unit_bytes[2] = {static_cast<char>(lead), static_cast<char>(trail)};
        std::string_view const unit(unit_bytes, trail == 0 ? 1 : 2);
        std::optional<std::string> const decoded = m_decoder.convert(unit);
        if (!decoded || decoded->empty())
            return kKeepBytes;
        Decoded const d = decode_utf8(*decoded, 0);
        if (d.length != decoded->size() || d.code_point == kUnknown || m_encoder.convert(*decoded) != unit)
            return kKeepBytes;
        return d.code_point;
    }

    Iconv m_decoder{"UTF-8", "CP932"};
    Iconv m_encoder{"CP932", "UTF-8"};
    std::vector<char32_t> m_known;
};

Cp932Codec& codec() {
    thread_local Cp932Codec c;
    return c;
}

}  // namespace

std::string cp932_to_utf8(std::string_view bytes) {
    // CP932 and UTF-8 agree on every byte below 0x80, and most of the text in our files is
    // only those: such runs are copied as they stand.
    std::size_t i = ascii_prefix(bytes);
    if (i == bytes.size())
        return std::string(bytes);
    Cp932Codec& c = codec();
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 2 + 16);
    out.append(bytes.data(), i);
    while (i < bytes.size()) {
        auto const b = static_cast<unsigned char>(bytes[i]);
        if (b < 0x80) {
            std::size_t const run = ascii_prefix(bytes.substr(i));
            out.append(bytes.data() + i, run);
            i += run;
            continue;
        }
        unsigned char trail = 0;
        if (is_lead_byte(b) && i + 1 < bytes.size() && is_trail_byte(static_cast<unsigned char>(bytes[i + 1])))
            trail = static_cast<unsigned char>(bytes[i + 1]);
        std::size_t const length = trail == 0 ? 1 : 2;
        char32_t const cp = c.decode(b, trail);
        if (cp == Cp932Codec::kKeepBytes) {
            for (std::size_t k = 0; k < length; ++k)
                append_utf8(out, kByteEscapeBase + static_cast<unsigned char>(bytes[i + k]));
        } else {
            append_utf8(out, cp);
        }
        i += length;
    }
    return out;
}

std::string utf8_to_cp932(std::string_view utf8, bool* lossy) {
    if (ascii_prefix(utf8) == utf8.size())
        return std::string(utf8);
    Iconv& encoder = codec().encoder();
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
