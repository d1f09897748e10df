/*
 * String logic with no disk access: Windows paths become lists of names, names compare and match
 * with ASCII case folding, and the names of temporary and set-aside files are built and parsed
 * back. temp_file_name and temp_writer undo each other, as do aside_file_name and aside_file, and
 * both kinds share kTempPrefix. name_matches works on code points from utf8_to_u32, so '?' stands
 * for one character rather than one byte.
 */
#include "platform/win_path.hpp"

#include <algorithm>
#include <limits>

#include "platform/number.hpp"
#include "platform/text.hpp"

namespace platform {
namespace {

// Windows compares names with case folding; folding ASCII letters is enough for our names.
template <class Char>
Char fold(Char c) {
    // Only A to Z change, so bytes of non-ASCII characters compare exactly.
    return c >= 'A' && c <= 'Z' ? static_cast<Char>(c - 'A' + 'a') : c;
}

// '*' any run of characters, '?' exactly one, letter case ignored.
bool wildcard_match(std::u32string_view pattern, std::u32string_view name) {
    // star holds the last '*' seen and resume the name position it began at; on a mismatch the
    // star takes one more character and matching restarts after it. For "a*c" against "abc": the
    // 'a's match, '*' sets star 1, resume 1, 'c' misses 'b', so n becomes 2 and 'c' matches 'c'.
    std::size_t p = 0, n = 0, star = std::u32string_view::npos, resume = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == U'?' || fold(pattern[p]) == fold(name[n]))) {
            ++p, ++n;
        } else if (p < pattern.size() && pattern[p] == U'*') {
            star = p++;
            resume = n;
        } else if (star != std::u32string_view::npos) {
            p = star + 1;
            n = ++resume;
        } else {
            return false;
        }
    }
    // Trailing stars match an empty remainder, so "abc*" matches "abc".
    while (p < pattern.size() && pattern[p] == U'*')
        ++p;
    return p == pattern.size();
}

constexpr std::string_view kTempPrefix = ".numyoso-";
constexpr std::string_view kTempSuffix = ".tmp";

bool all_digits(std::string_view s) {
    return !s.empty() && s.find_first_not_of("0123456789") == std::string_view::npos;
}

}  // namespace

std::pair<std::string, std::string> split_path(std::string_view win_path) {
    std::size_t const pos = win_path.find_last_of("\\/");
    if (pos != std::string_view::npos)
        return {std::string(win_path.substr(0, pos + 1)), std::string(win_path.substr(pos + 1))};
    if (win_path.size() >= 2 && win_path[1] == ':')
        return {std::string(win_path.substr(0, 2)), std::string(win_path.substr(2))};
    return {std::string(), std::string(win_path)};
}

std::optional<std::vector<std::string>> parse_win_path(std::string_view path) {
    // A leading "C:" in either case is dropped, whether or not a separator follows it; any other
    // drive letter is refused.
    if (path.size() >= 2 && path[1] == ':' && fold(path[0]) >= 'a' && fold(path[0]) <= 'z') {
        if (fold(path[0]) != 'c')
            return std::nullopt;
        path.remove_prefix(2);
    }
    std::vector<std::string> names;
    while (!path.empty()) {
        std::size_t const end = std::min(path.find_first_of("\\/"), path.size());
        std::string_view const name = path.substr(0, end);
        path.remove_prefix(std::min(end + 1, path.size()));
        if (name.empty() || name == ".")
            continue;
        if (name == "..") {
            if (!names.empty())
                names.pop_back();
            continue;
        }
        if (name.find('\0') != std::string_view::npos)
            return std::nullopt;
        names.emplace_back(name);
    }
    return names;
}

bool same_name(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return fold(x) == fold(y); });
}

bool name_matches(std::string_view pattern, std::string_view name) {
    std::u32string const pat = utf8_to_u32(pattern);
    std::u32string const nm = utf8_to_u32(name);
    if (wildcard_match(pat, nm))
        return true;
    // "readme" fails "*.*" directly, having no dot, but matches the "*" left once ".*" is cut off.
    std::u32string_view const tail = U".*";
    return pat.size() >= 2 && pat.compare(pat.size() - 2, 2, tail) == 0 &&
           wildcard_match(std::u32string_view(pat).substr(0, pat.size() - 2), nm);
}

std::string temp_file_name(pid_t pid, std::int64_t nonce) {
    return std::string(kTempPrefix) + std::to_string(pid) + "-" + std::to_string(nonce) +
           std::string(kTempSuffix);
}

std::optional<pid_t> temp_writer(std::string_view name) {
    if (!name.starts_with(kTempPrefix) || !name.ends_with(kTempSuffix))
        return std::nullopt;
    name = name.substr(kTempPrefix.size(), name.size() - kTempPrefix.size() - kTempSuffix.size());
    std::size_t const dash = name.find('-');
    // The pid must be one to nine digits and the nonce at least one digit: ".numyoso-123-7.tmp"
    // gives 123.
    if (dash == std::string_view::npos || dash > 9 || !all_digits(name.substr(0, dash)) ||
        !all_digits(name.substr(dash + 1)))
        return std::nullopt;
    return parse_number<pid_t>(name.substr(0, dash));
}

constexpr std::string_view kAsideMark = "-aside-";

std::string aside_file_name(pid_t pid, std::int64_t nonce, std::string_view name) {
    return std::string(kTempPrefix) + std::to_string(pid) + "-" + std::to_string(nonce) + std::string(kAsideMark) +
           std::string(name);
}

std::optional<AsideFile> aside_file(std::string_view name) {
    if (!name.starts_with(kTempPrefix))
        return std::nullopt;
    name.remove_prefix(kTempPrefix.size());
    std::size_t const dash = name.find('-');
    // Pid and nonce are digits only, so the first "-aside-" ends the nonce and everything after it
    // is the former name. mark == dash rejects ".numyoso-123-aside-x", which has no nonce, and an
    // empty former name is refused.
    std::size_t const mark = name.find(kAsideMark);
    if (dash == std::string_view::npos || dash > 9 || mark == std::string_view::npos || mark <= dash ||
        !all_digits(name.substr(0, dash)) || !all_digits(name.substr(dash + 1, mark - dash - 1)) ||
        mark + kAsideMark.size() == name.size())
        return std::nullopt;
    auto const remover = parse_number<pid_t>(name.substr(0, dash));
    if (!remover)
        return std::nullopt;
    return AsideFile{.remover = *remover, .name = std::string(name.substr(mark + kAsideMark.size()))};
}

std::optional<std::int64_t> record_offset(std::int64_t n, std::int64_t length) {
    // The check keeps (n-1)*length + length within int64, so the record's end fits too; n 3 with
    // length 10 gives 20.
    if (n < 1 || length < 1 ||
        n - 1 > (std::numeric_limits<std::int64_t>::max() - length) / length)
        return std::nullopt;
    return (n - 1) * length;
}

}  // namespace platform
