#include "platform/drive.hpp"

#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <limits>
#include <system_error>
#include <utility>

#include "platform/text.hpp"

namespace platform {
namespace fs = std::filesystem;
namespace {

using Code = Status::Code;

// Windows compares names with case folding; folding ASCII letters is enough for our names.
template <class Char>
Char fold(Char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<Char>(c - 'A' + 'a') : c;
}

bool same_ignoring_case(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (fold(a[i]) != fold(b[i]))
            return false;
    return true;
}

Status errno_status(int err, std::string_view what) {
    Code code = Code::Io;
    if (err == ENOSPC || err == EDQUOT)
        code = Code::DiskFull;
    else if (err == ENOENT || err == ENOTDIR)
        code = Code::NotFound;
    return Status::failure(code, std::string(what) + ": " + std::generic_category().message(err));
}

// The names of a Windows path below C:\ . A drive letter other than C fails; "." is dropped
// and ".." climbs, never above C:\ , as Windows does.
std::optional<std::vector<std::string>> parse_win_path(std::string_view path) {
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

// The entry of `folder` that matches `name` without regard to letter case: the exact name
// when the folder holds it, else the first match in byte order (so the answer is stable).
std::optional<std::string> find_entry(fs::path const& folder, std::string const& name) {
    std::error_code ec;
    if (fs::exists(fs::symlink_status(folder / name, ec)))
        return name;
    std::optional<std::string> found;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::string stored = it->path().filename().string();
        if (same_ignoring_case(stored, name) && (!found || stored < *found))
            found = std::move(stored);
    }
    return found;
}

// Follows `names` down from `folder`, each matched without regard to letter case.
std::optional<fs::path> walk(fs::path folder, std::vector<std::string> const& names,
                             std::size_t count) {
    // Nearly every path names each component exactly as stored, and then one look at the
    // whole path gives the answer the walk below would, without a look per component.
    if (count > 0) {
        fs::path exact = folder;
        for (std::size_t i = 0; i < count; ++i)
            exact /= names[i];
        struct stat st {};
        if (::lstat(exact.c_str(), &st) == 0)
            return exact;
    }
    std::error_code ec;
    if (!fs::is_directory(folder, ec))
        return std::nullopt;
    for (std::size_t i = 0; i < count; ++i) {
        std::optional<std::string> const stored = find_entry(folder, names[i]);
        if (!stored)
            return std::nullopt;
        folder /= *stored;
    }
    return folder;
}

bool is_folder(fs::path const& p) {
    std::error_code ec;
    return fs::is_directory(p, ec);
}

// Closes its file descriptor when it goes.
class Fd {
public:
    explicit Fd(int fd = -1) : m_fd(fd) {}
    ~Fd() { close(); }
    Fd(Fd const&) = delete;
    Fd& operator=(Fd const&) = delete;
    Fd& operator=(Fd&& other) noexcept {
        close();
        m_fd = std::exchange(other.m_fd, -1);
        return *this;
    }
    int get() const { return m_fd; }
    bool ok() const { return m_fd >= 0; }
    int release() { return std::exchange(m_fd, -1); }
    // Closes now; a failing close can lose written data, so it is an error worth reporting.
    int close() { return m_fd >= 0 ? ::close(std::exchange(m_fd, -1)) : 0; }

private:
    int m_fd;
};

// Never blocks: a FIFO or a device in place of a data file would otherwise hold the open (and
// the program) until some other process came along.
Fd open_fd(fs::path const& p, int flags, mode_t mode = 0666) {
    int fd;
    do
        fd = ::open(p.c_str(), flags | O_CLOEXEC | O_NONBLOCK, mode);
    while (fd < 0 && errno == EINTR);
    return Fd(fd);
}

Status write_all(int fd, std::string_view bytes, std::int64_t offset, std::string_view what) {
    while (!bytes.empty()) {
        ssize_t const n = ::pwrite(fd, bytes.data(), bytes.size(), offset);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return errno_status(n < 0 ? errno : ENOSPC, what);
        bytes.remove_prefix(static_cast<std::size_t>(n));
        offset += n;
    }
    return Status::success();
}

// Reads up to `limit` bytes from `offset`; fewer when the file ends first.
Result<std::string> read_at(int fd, std::int64_t offset, std::int64_t limit, std::string_view what) {
    Result<std::string> r;
    r.value.resize(static_cast<std::size_t>(limit));
    std::size_t got = 0;
    while (got < r.value.size()) {
        ssize_t const n = ::pread(fd, r.value.data() + got, r.value.size() - got,
                                  offset + static_cast<std::int64_t>(got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            r.status = errno_status(errno, what);
            return r;
        }
        if (n == 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    r.value.resize(got);
    return r;
}

// Only regular files hold data; anything else in a data file's place is refused as unreadable.
Status data_file_status(struct stat const& st, std::string_view what) {
    if (S_ISDIR(st.st_mode))
        return Status::failure(Code::Io, std::string(what) + ": is a folder");
    if (!S_ISREG(st.st_mode))
        return Status::failure(Code::Io, std::string(what) + ": not a regular file");
    return Status::success();
}

// Reads the first `limit` bytes of a host file (all of it when `limit` is negative).
Result<std::string> read_host_file(fs::path const& p, std::int64_t limit, std::string_view what) {
    Fd fd = open_fd(p, O_RDONLY);
    struct stat st {};
    if (!fd.ok() || ::fstat(fd.get(), &st) != 0)
        return {errno_status(errno, what), {}};
    if (Status const type = data_file_status(st, what); !type.ok())
        return {type, {}};
    std::int64_t const size = st.st_size;
    return read_at(fd.get(), 0, limit < 0 ? size : std::min(size, limit), what);
}

// The byte offset of record n of `length` bytes, or nullopt when n < 1 or it overflows.
std::optional<std::int64_t> record_offset(std::int64_t n, std::int64_t length) {
    if (n < 1 || length < 1 ||
        n - 1 > (std::numeric_limits<std::int64_t>::max() - length) / length)
        return std::nullopt;
    return (n - 1) * length;
}

Status bad_record(std::string_view win_path, std::int64_t n, std::int64_t length) {
    return Status::failure(Code::Io, "record " + std::to_string(n) + " of length " +
                                         std::to_string(length) + " in " +
                                         std::string(win_path) + ": out of range");
}

void sync_folder(fs::path const& folder) {
    Fd fd = open_fd(folder, O_RDONLY | O_DIRECTORY);
    if (fd.ok())
        ::fsync(fd.get());
}

// '*' any run of characters, '?' exactly one, letter case ignored.
bool wildcard_match(std::u32string_view pattern, std::u32string_view name) {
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
    while (p < pattern.size() && pattern[p] == U'*')
        ++p;
    return p == pattern.size();
}

// As Windows does, a pattern that ends in ".*" also matches a name without an extension,
// so "*.*" matches every file.
bool name_matches(std::string_view pattern, std::string_view name) {
    std::u32string const pat = utf8_to_u32(pattern);
    std::u32string const nm = utf8_to_u32(name);
    if (wildcard_match(pat, nm))
        return true;
    std::u32string_view const tail = U".*";
    return pat.size() >= 2 && pat.compare(pat.size() - 2, 2, tail) == 0 &&
           wildcard_match(std::u32string_view(pat).substr(0, pat.size() - 2), nm);
}

// A temporary file of a whole-file write: ".numyoso-<pid>-<nonce>.tmp", named after the process
// that writes it so that a leftover of a process that is gone can be told from a write in
// progress.
constexpr std::string_view kTempPrefix = ".numyoso-";
constexpr std::string_view kTempSuffix = ".tmp";

// The writer's pid of a temporary file's name; nullopt for any other name.
std::optional<pid_t> temp_writer(std::string_view name) {
    if (!name.starts_with(kTempPrefix) || !name.ends_with(kTempSuffix))
        return std::nullopt;
    name = name.substr(kTempPrefix.size(), name.size() - kTempPrefix.size() - kTempSuffix.size());
    std::size_t const dash = name.find('-');
    std::string_view const pid = name.substr(0, dash);
    if (dash == std::string_view::npos || pid.empty() || dash + 1 == name.size() ||
        pid.find_first_not_of("0123456789") != std::string_view::npos ||
        name.substr(dash + 1).find_first_not_of("0123456789") != std::string_view::npos || pid.size() > 9)
        return std::nullopt;
    return static_cast<pid_t>(std::stol(std::string(pid)));
}

bool process_runs(pid_t pid) {
    return pid > 0 && (::kill(pid, 0) == 0 || errno == EPERM);
}

// A write goes to a file whose folder exists and that is not a folder itself; `old` and
// `existed` tell what stands there now.
Status check_write_target(fs::path const& target, std::string_view win_path, struct stat& old, bool& existed) {
    if (target.empty())
        return Status::failure(Code::NotFound, std::string(win_path) + ": no such folder");
    existed = ::stat(target.c_str(), &old) == 0;
    return existed ? data_file_status(old, win_path) : Status::success();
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

Drive::Drive(std::filesystem::path root) : m_root(std::move(root)) {
    std::error_code ec;
    fs::create_directories(m_root, ec);
}

std::filesystem::path Drive::default_root() {
    // The XDG base directory rules: a relative or empty XDG_DATA_HOME is ignored.
    char const* data_home = std::getenv("XDG_DATA_HOME");
    if (data_home && data_home[0] == '/')
        return fs::path(data_home) / "numyoso" / "drive_c";
    fs::path home;
    if (char const* h = std::getenv("HOME"); h && *h) {
        home = h;
    } else {
        struct passwd pw {};
        struct passwd* found = nullptr;
        char buffer[4096];
        if (getpwuid_r(getuid(), &pw, buffer, sizeof buffer, &found) == 0 && found)
            home = found->pw_dir;
    }
    return home / ".local" / "share" / "numyoso" / "drive_c";
}

std::optional<std::filesystem::path> Drive::resolve(std::string_view win_path) const {
    auto const names = parse_win_path(win_path);
    if (!names)
        return std::nullopt;
    return walk(m_root, *names, names->size());
}

std::optional<std::string> Drive::lookup(std::string_view win_folder, std::string_view name) const {
    if (name.empty() || name == "." || name == ".." ||
        name.find_first_of(std::string_view("\\/\0", 3)) != std::string_view::npos)
        return std::nullopt;
    auto const folder = resolve(win_folder);
    if (!folder || !is_folder(*folder))
        return std::nullopt;
    return find_entry(*folder, std::string(name));
}

bool Drive::file_exists(std::string_view win_path) const {
    auto const p = resolve(win_path);
    std::error_code ec;
    return p && fs::is_regular_file(*p, ec);
}

bool Drive::folder_exists(std::string_view win_path) const {
    auto const p = resolve(win_path);
    return p && is_folder(*p);
}

std::filesystem::path Drive::host_path_for_create(std::string_view win_path) const {
    auto const names = parse_win_path(win_path);
    if (!names || names->empty())
        return {};
    auto const folder = walk(m_root, *names, names->size() - 1);
    if (!folder)
        return {};
    return *folder / find_entry(*folder, names->back()).value_or(names->back());
}

Result<std::string> Drive::read_file(std::string_view win_path, std::int64_t limit) const {
    auto const p = resolve(win_path);
    if (!p)
        return {Status::failure(Code::NotFound, std::string(win_path) + ": not found"), {}};
    try {
        return read_host_file(*p, limit, win_path);
    } catch (std::exception const& e) {
        return {Status::failure(Code::Io, std::string(win_path) + ": " + e.what()), {}};
    }
}

Status Drive::write_file(std::string_view win_path, std::string_view bytes) {
    Status const fault = check_write(win_path);
    return replace_file(win_path, bytes, fault);
}

Status Drive::copy_file(std::string_view from_win_path, std::string_view to_win_path) {
    Status const fault = check_write(to_win_path);
    auto const source = resolve(from_win_path);
    if (!source)
        return Status::failure(Code::NotFound, std::string(from_win_path) + ": not found");
    try {
        Result<std::string> const bytes = read_host_file(*source, -1, from_win_path);
        if (!bytes.ok())
            return bytes.status;
        return replace_file(to_win_path, bytes.value, fault);
    } catch (std::exception const& e) {
        return Status::failure(Code::Io, std::string(from_win_path) + ": " + e.what());
    }
}

// The one way a whole file is written: into a new temporary file in the target's folder,
// which then replaces the target by a rename, so the target is either old or new, never
// half-written. `fault` is the injected outcome of the write, decided by the caller.
Status Drive::replace_file(std::string_view win_path, std::string_view bytes, Status const& fault) {
    fs::path const target = host_path_for_create(win_path);
    struct stat old {};
    bool existed = false;
    if (Status const st = check_write_target(target, win_path, old, existed); !st.ok())
        return st;

    fs::path temp;
    Fd fd;
    auto const nonce = std::chrono::steady_clock::now().time_since_epoch().count();
    for (int attempt = 0; attempt < 100 && !fd.ok(); ++attempt) {
        temp = target.parent_path() / (std::string(kTempPrefix) + std::to_string(::getpid()) + "-" +
                                       std::to_string(nonce + attempt) + std::string(kTempSuffix));
        fd = open_fd(temp, O_WRONLY | O_CREAT | O_EXCL);
        if (!fd.ok() && errno != EEXIST)
            break;
    }
    if (!fd.ok())
        return errno_status(errno, std::string(win_path) + ": temporary file");
    if (existed)
        ::fchmod(fd.get(), old.st_mode & 07777);

    Status s = fault.ok() ? write_all(fd.get(), bytes, 0, win_path) : fault;
    if (s.ok() && ::fsync(fd.get()) != 0)
        s = errno_status(errno, win_path);
    if (fd.close() != 0 && s.ok())
        s = errno_status(errno, win_path);
    if (s.ok())
        s = check_rename(win_path);
    if (s.ok() && ::rename(temp.c_str(), target.c_str()) != 0)
        s = errno_status(errno, win_path);
    if (!s.ok()) {
        ::unlink(temp.c_str());
        return s;
    }
    sync_folder(target.parent_path());
    return s;
}

Status Drive::delete_file(std::string_view win_path) {
    if (m_faults.fail_delete)
        return Status::failure(Code::Io, std::string(win_path) + ": injected delete failure");
    auto const p = resolve(win_path);
    if (!p)
        return Status::failure(Code::NotFound, std::string(win_path) + ": not found");
    if (is_folder(*p))
        return Status::failure(Code::Io, std::string(win_path) + ": is a folder");
    if (::unlink(p->c_str()) != 0)
        return errno_status(errno, win_path);
    return Status::success();
}

Status Drive::delete_matching(std::string_view win_folder, std::string_view pattern) {
    if (m_faults.fail_delete)
        return Status::failure(Code::Io, std::string(win_folder) + ": injected delete failure");
    // A pattern may carry folders of its own ("LOTO\*.*"); the last name is the pattern.
    auto const [folder_path, name_pattern] =
        split_path(std::string(win_folder) + "\\" + std::string(pattern));
    auto const folder = resolve(folder_path);
    if (!folder || !is_folder(*folder))
        return Status::failure(Code::NotFound, folder_path + ": no such folder");
    try {
        std::vector<fs::path> doomed;
        std::error_code ec;
        for (fs::directory_iterator it(*folder, ec), end; !ec && it != end; it.increment(ec)) {
            std::error_code type_ec;
            if (!it->is_directory(type_ec) &&
                name_matches(name_pattern, it->path().filename().string()))
                doomed.push_back(it->path());
        }
        if (ec)
            return errno_status(ec.value(), folder_path);
        Status result;
        for (fs::path const& p : doomed)
            if (::unlink(p.c_str()) != 0 && result.ok())
                result = errno_status(errno, p.string());
        return result;
    } catch (std::exception const& e) {
        return Status::failure(Code::Io, folder_path + ": " + e.what());
    }
}

Status Drive::remove_stale_temporaries(std::string_view win_folder) {
    auto const folder = resolve(win_folder);
    if (!folder || !is_folder(*folder))
        return Status::failure(Code::NotFound, std::string(win_folder) + ": no such folder");
    Status result;
    std::error_code ec;
    for (fs::directory_iterator it(*folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::optional<pid_t> const writer = temp_writer(it->path().filename().string());
        std::error_code type_ec;
        if (writer && !process_runs(*writer) && it->is_regular_file(type_ec) &&
            ::unlink(it->path().c_str()) != 0 && result.ok())
            result = errno_status(errno, it->path().string());
    }
    if (ec)
        return errno_status(ec.value(), win_folder);
    return result;
}

Status Drive::create_folder(std::string_view win_path) {
    auto const names = parse_win_path(win_path);
    if (!names)
        return Status::failure(Code::NotFound, std::string(win_path) + ": not on drive C:");
    fs::path folder = m_root;
    for (std::string const& name : *names) {
        if (!is_folder(folder))
            return Status::failure(Code::Io, folder.string() + ": not a folder");
        if (std::optional<std::string> const stored = find_entry(folder, name)) {
            folder /= *stored;
            continue;
        }
        folder /= name;
        if (::mkdir(folder.c_str(), 0777) != 0 && errno != EEXIST)
            return errno_status(errno, win_path);
    }
    if (!is_folder(folder))
        return Status::failure(Code::Io, std::string(win_path) + ": a file has that name");
    return Status::success();
}

Status Drive::ensure_file(std::string_view win_path) {
    if (auto const p = resolve(win_path)) {
        struct stat st {};
        if (::stat(p->c_str(), &st) != 0)
            return errno_status(errno, win_path);
        return data_file_status(st, win_path);
    }
    fs::path const target = host_path_for_create(win_path);
    if (target.empty())
        return Status::failure(Code::NotFound, std::string(win_path) + ": no such folder");
    Fd fd = open_fd(target, O_WRONLY | O_CREAT);
    if (!fd.ok())
        return errno_status(errno, win_path);
    return Status::success();
}

Result<Drive::Record> Drive::read_record(std::string_view win_path, std::int64_t n, int length) const {
    auto const offset = record_offset(n, length);
    if (!offset)
        return {bad_record(win_path, n, length), {}};
    auto const p = resolve(win_path);
    if (!p)
        return {Status::failure(Code::NotFound, std::string(win_path) + ": not found"), {}};
    try {
        Fd fd = open_fd(*p, O_RDONLY);
        struct stat st {};
        if (!fd.ok() || ::fstat(fd.get(), &st) != 0)
            return {errno_status(errno, win_path), {}};
        if (Status const type = data_file_status(st, win_path); !type.ok())
            return {type, {}};
        Result<std::string> bytes = read_at(fd.get(), *offset, length, win_path);
        if (!bytes.ok())
            return {bytes.status, {}};
        Record record{std::move(bytes.value), false};
        record.beyond_end = record.bytes.size() < static_cast<std::size_t>(length);
        record.bytes.resize(static_cast<std::size_t>(length), '\0');
        return {Status::success(), std::move(record)};
    } catch (std::exception const& e) {
        return {Status::failure(Code::Io, std::string(win_path) + ": " + e.what()), {}};
    }
}

Result<std::vector<Drive::Record>> Drive::read_records(std::string_view win_path, std::int64_t count,
                                                       int length) const {
    if (count < 0 || (count > 0 && !record_offset(count, length)))
        return {bad_record(win_path, count, length), {}};
    auto const p = resolve(win_path);
    if (!p)
        return {Status::failure(Code::NotFound, std::string(win_path) + ": not found"), {}};
    try {
        // The whole span is read at once and cut, which is what makes this the fast way.
        Result<std::string> const data = read_host_file(*p, count * length, win_path);
        if (!data.ok())
            return {data.status, {}};
        auto const len = static_cast<std::size_t>(length);
        Result<std::vector<Record>> r;
        r.value.reserve(static_cast<std::size_t>(count));
        for (std::size_t offset = 0; r.value.size() < static_cast<std::size_t>(count); offset += len) {
            Record record;
            if (offset + len <= data.value.size()) {
                record.bytes = data.value.substr(offset, len);
            } else {
                record.bytes = offset < data.value.size() ? data.value.substr(offset) : std::string();
                record.bytes.resize(len, '\0');
                record.beyond_end = true;
            }
            r.value.push_back(std::move(record));
        }
        return r;
    } catch (std::exception const& e) {
        return {Status::failure(Code::Io, std::string(win_path) + ": " + e.what()), {}};
    }
}

Status Drive::write_record(std::string_view win_path, std::int64_t n, std::string_view bytes) {
    Status const fault = check_write(win_path);
    auto const length = static_cast<std::int64_t>(bytes.size());
    auto const offset = record_offset(n, length);
    if (!offset)
        return bad_record(win_path, n, length);
    if (!fault.ok())
        return fault;
    fs::path const target = host_path_for_create(win_path);
    struct stat old {};
    bool existed = false;
    if (Status const st = check_write_target(target, win_path, old, existed); !st.ok())
        return st;
    Fd fd = open_fd(target, O_RDWR | O_CREAT);
    if (!fd.ok())
        return errno_status(errno, win_path);
    // What the record covers now, kept so that a failed write can be undone. A write past the
    // end leaves a gap that reads as zero bytes.
    std::int64_t const old_size = existed ? old.st_size : 0;
    Result<std::string> const before = read_at(fd.get(), *offset, length, win_path);
    if (!before.ok())
        return before.status;
    Status s = write_all(fd.get(), bytes, *offset, win_path);
    // The record is on the disk before the caller goes on to write what counts it (the
    // settings), so a count never names a record that a power cut took away.
    if (s.ok() && ::fsync(fd.get()) != 0)
        s = errno_status(errno, win_path);
    if (!s.ok()) {
        // The caller hears of the failed write either way; the old bytes go back if they can.
        static_cast<void>(write_all(fd.get(), before.value, *offset, win_path));
        if (::ftruncate(fd.get(), old_size) == 0 && !existed)
            ::unlink(target.c_str());
        return s;
    }
    if (!existed)
        sync_folder(target.parent_path());
    return s;
}

Status Drive::shorten_file(std::string_view win_path, std::int64_t size) {
    if (Status const fault = check_write(win_path); !fault.ok())
        return fault;
    auto const p = resolve(win_path);
    if (!p)
        return Status::failure(Code::NotFound, std::string(win_path) + ": not found");
    Fd fd = open_fd(*p, O_RDWR);
    if (!fd.ok())
        return errno_status(errno, win_path);
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0)
        return errno_status(errno, win_path);
    if (Status const kind = data_file_status(st, win_path); !kind.ok())
        return kind;
    if (size < 0 || size >= st.st_size)
        return Status::success();
    if (::ftruncate(fd.get(), size) != 0 || ::fsync(fd.get()) != 0)
        return errno_status(errno, win_path);
    return Status::success();
}

Result<std::int64_t> Drive::file_size(std::string_view win_path) const {
    auto const p = resolve(win_path);
    if (!p)
        return {Status::failure(Code::NotFound, std::string(win_path) + ": not found"), 0};
    struct stat st {};
    if (::stat(p->c_str(), &st) != 0)
        return {errno_status(errno, win_path), 0};
    if (S_ISDIR(st.st_mode))
        return {Status::failure(Code::Io, std::string(win_path) + ": is a folder"), 0};
    return {Status::success(), static_cast<std::int64_t>(st.st_size)};
}

DriveLock::DriveLock(DriveLock&& other) noexcept : m_fd(std::exchange(other.m_fd, -1)) {}

DriveLock& DriveLock::operator=(DriveLock&& other) noexcept {
    if (this != &other) {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = std::exchange(other.m_fd, -1);
    }
    return *this;
}

DriveLock::~DriveLock() {
    if (m_fd >= 0)
        ::close(m_fd);
}

Result<DriveLock> DriveLock::take(std::filesystem::path const& root) {
    fs::path const file = root / kFileName;
    // An existing lock file is opened without O_CREAT, so a second program changes nothing;
    // only a drive that no program has used yet gets its folder and lock file made.
    Fd fd = open_fd(file, O_RDWR);
    if (!fd.ok() && errno == ENOENT) {
        std::error_code ec;
        fs::create_directories(root, ec);
        fd = open_fd(file, O_RDWR | O_CREAT);
    }
    if (!fd.ok())
        return {errno_status(errno, file.string()), {}};
    int locked;
    do
        locked = ::flock(fd.get(), LOCK_EX | LOCK_NB);
    while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        if (errno == EWOULDBLOCK)
            return {Status::failure(Code::InUse, root.string() + ": another program runs on this folder"), {}};
        return {errno_status(errno, file.string()), {}};
    }
    Result<DriveLock> r;
    r.value.m_fd = fd.release();
    return r;
}

void Drive::set_faults(FaultPlan plan) {
    m_faults = plan;
    m_writes = 0;
    m_renames = 0;
}

Status Drive::check_write(std::string_view what) {
    ++m_writes;
    if (m_faults.disk_full)
        return Status::failure(Code::DiskFull, std::string(what) + ": disk full (injected)");
    if (m_faults.fail_write_number == m_writes)
        return Status::failure(Code::Io, std::string(what) + ": injected write failure");
    return Status::success();
}

Status Drive::check_rename(std::string_view what) {
    ++m_renames;
    if (m_faults.fail_rename_number == m_renames)
        return Status::failure(Code::Io, std::string(what) + ": injected rename failure");
    return Status::success();
}

}  // namespace platform
