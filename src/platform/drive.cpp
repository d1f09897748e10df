#include "platform/drive.hpp"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <system_error>
#include <utility>

#include "platform/posix_file.hpp"

namespace platform {
namespace fs = std::filesystem;
using namespace posix;
namespace {

using Code = Status::Code;

// The entry of `folder` that matches `name` without regard to letter case: the exact name
// when the folder holds it, else the first match in byte order (so the answer is stable).
std::optional<std::string> find_entry(fs::path const& folder, std::string const& name) {
    std::error_code ec;
    if (fs::exists(fs::symlink_status(folder / name, ec)))
        return name;
    std::optional<std::string> found;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::string stored = it->path().filename().string();
        if (same_name(stored, name) && (!found || stored < *found))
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

// The Windows path of the file `name` of the folder `win_folder`.
std::string win_child(std::string_view win_folder, std::string_view name) {
    std::string path(win_folder);
    if (!path.empty() && path.back() != '\\')
        path += '\\';
    return path.append(name);
}

bool is_folder(fs::path const& p) {
    std::error_code ec;
    return fs::is_directory(p, ec);
}

Status bad_record(std::string_view win_path, std::int64_t n, std::int64_t length) {
    return Status::failure(Code::Io, "record " + std::to_string(n) + " of length " +
                                         std::to_string(length) + " in " +
                                         std::string(win_path) + ": out of range");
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

Drive::Drive(std::filesystem::path root) : m_root(std::move(root)), m_base(m_root) {
    std::error_code ec;
    fs::create_directories(m_root, ec);
}

Drive::Drive(std::filesystem::path root, DriveLock const& lock) : Drive(std::move(root)) {
    int const fd = lock.held() ? ::fcntl(lock.folder(), F_DUPFD_CLOEXEC, 0) : -1;
    if (fd < 0)
        return;
    m_held = std::shared_ptr<int const>(new int(fd), [](int const* held) {
        ::close(*held);
        delete held;
    });
    // The system's name of an open file: it leads to the folder itself, wherever it is moved.
    fs::path const through = fs::path("/proc/self/fd") / std::to_string(fd);
    struct stat held {}, reached {};
    if (::fstat(fd, &held) == 0 && ::stat(through.c_str(), &reached) == 0 && held.st_dev == reached.st_dev &&
        held.st_ino == reached.st_ino)
        m_base = through;
}

Status Drive::check_held(std::string_view what) const {
    if (!m_held)
        return Status::success();
    struct stat held {}, now {};
    if (::fstat(*m_held, &held) == 0 && ::stat(m_base.c_str(), &now) == 0 && held.st_dev == now.st_dev &&
        held.st_ino == now.st_ino)
        return Status::success();
    return Status::failure(Code::Io, std::string(what) + ": the data folder " + m_root.string() +
                                         " is no longer the one this program holds");
}

Result<std::filesystem::path> Drive::folder_to_change(std::string_view win_folder) const {
    if (Status held = check_held(win_folder); !held.ok())
        return {std::move(held), {}};
    auto folder = resolve(win_folder);
    if (!folder || !is_folder(*folder))
        return {Status::failure(Code::NotFound, std::string(win_folder) + ": no such folder"), {}};
    return {Status::success(), std::move(*folder)};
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
    return walk(m_base, *names, names->size());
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
    auto const folder = walk(m_base, *names, names->size() - 1);
    if (!folder)
        return {};
    return *folder / find_entry(*folder, names->back()).value_or(names->back());
}

Result<std::string> Drive::read_file(std::string_view win_path, std::int64_t limit) const {
    if (m_faults.before_read)
        m_faults.before_read(win_path);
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
    if (m_faults.before_read)
        m_faults.before_read(from_win_path);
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
    if (Status const held = check_held(win_path); !held.ok())
        return held;
    fs::path const target = host_path_for_create(win_path);
    struct stat old {};
    bool existed = false;
    if (Status const st = check_write_target(target, win_path, old, existed); !st.ok())
        return st;

    fs::path temp;
    Fd fd;
    auto const nonce = std::chrono::steady_clock::now().time_since_epoch().count();
    for (int attempt = 0; attempt < 100 && !fd.ok(); ++attempt) {
        temp = target.parent_path() / temp_file_name(::getpid(), nonce + attempt);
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
    if (Status const held = check_held(win_path); !held.ok())
        return held;
    auto const p = resolve(win_path);
    if (!p)
        return Status::failure(Code::NotFound, std::string(win_path) + ": not found");
    if (is_folder(*p))
        return Status::failure(Code::Io, std::string(win_path) + ": is a folder");
    before_change(win_path);
    if (::unlink(p->c_str()) != 0)
        return errno_status(errno, win_path);
    return Status::success();
}

Status Drive::delete_matching(std::string_view win_folder, std::string_view pattern,
                              std::vector<std::string> const& keep) {
    if (m_faults.fail_delete)
        return Status::failure(Code::Io, std::string(win_folder) + ": injected delete failure");
    // A pattern may carry folders of its own ("LOTO\*.*"); the last name is the pattern.
    auto const [folder_path, name_pattern] =
        split_path(std::string(win_folder) + "\\" + std::string(pattern));
    auto const folder = folder_to_change(folder_path);
    if (!folder.ok())
        return folder.status;
    try {
        std::vector<fs::path> doomed;
        std::error_code ec;
        for (fs::directory_iterator it(folder.value, ec), end; !ec && it != end; it.increment(ec)) {
            std::error_code type_ec;
            std::string const name = it->path().filename().string();
            auto const kept = [&name](std::string const& k) { return same_name(k, name); };
            if (!it->is_directory(type_ec) && name_matches(name_pattern, name) &&
                std::none_of(keep.begin(), keep.end(), kept))
                doomed.push_back(it->path());
        }
        if (ec)
            return errno_status(ec.value(), folder_path);
        Status result;
        if (!doomed.empty())
            before_change(folder_path);
        for (fs::path const& p : doomed)
            if (::unlink(p.c_str()) != 0 && result.ok())
                result = errno_status(errno, p.string());
        return result;
    } catch (std::exception const& e) {
        return Status::failure(Code::Io, folder_path + ": " + e.what());
    }
}

namespace {

FileStamp stamp_of(std::string name, struct stat const& st) {
    return {.name = std::move(name),
            .size = static_cast<std::int64_t>(st.st_size),
            .modified_ns = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec,
            .changed_ns = static_cast<std::int64_t>(st.st_ctim.tv_sec) * 1'000'000'000 + st.st_ctim.tv_nsec,
            .device = static_cast<std::uint64_t>(st.st_dev),
            .inode = static_cast<std::uint64_t>(st.st_ino)};
}

}  // namespace

Result<std::vector<FileStamp>> Drive::stamp_matching(std::string_view win_folder, std::string_view pattern) const {
    auto const folder = resolve(win_folder);
    if (!folder || !is_folder(*folder))
        return {Status::failure(Code::NotFound, std::string(win_folder) + ": no such folder"), {}};
    std::vector<FileStamp> stamps;
    std::error_code ec;
    for (fs::directory_iterator it(*folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        struct stat st {};
        if (name_matches(pattern, name) && ::lstat(it->path().c_str(), &st) == 0 && !S_ISDIR(st.st_mode))
            stamps.push_back(stamp_of(std::move(name), st));
    }
    if (ec)
        return {errno_status(ec.value(), win_folder), {}};
    return {Status::success(), std::move(stamps)};
}

namespace {

// Whether the file at `p` stands exactly as `stamp` stamped it.
bool stands_as(fs::path const& p, FileStamp const& stamp) {
    struct stat st {};
    return ::lstat(p.c_str(), &st) == 0 && stamp_of(stamp.name, st) == stamp;
}

// Whether the file at `p`, moved there since, is the file `stamp` stamped with the bytes it had:
// the same file on the disk, of the same size and modification time. The move itself set its
// change time, so that is not compared.
bool is_stamped_file(fs::path const& p, FileStamp const& stamp) {
    struct stat st {};
    if (::lstat(p.c_str(), &st) != 0)
        return false;
    FileStamp moved = stamp_of(stamp.name, st);
    moved.changed_ns = stamp.changed_ns;
    return moved == stamp;
}

// Renames `from` to `to` only while no file has the name `to`: 0, EEXIST when one has, or the
// error. A file system without the flag for it gets a second name for the file, then loses the
// first; one without second names either is looked at first (a file may then slip in between).
int rename_without_replacing(fs::path const& from, fs::path const& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS)
        return errno;
    if (::link(from.c_str(), to.c_str()) == 0)
        return ::unlink(from.c_str()) == 0 || errno == ENOENT ? 0 : errno;
    if (errno != EPERM && errno != EOPNOTSUPP)
        return errno;
    struct stat st {};
    if (::lstat(to.c_str(), &st) == 0)
        return EEXIST;
    return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

// A name for a file of `folder` moved aside by this process that no file has.
fs::path aside_path(fs::path const& folder, std::string const& name) {
    auto const nonce = std::chrono::steady_clock::now().time_since_epoch().count();
    fs::path aside;
    for (int attempt = 0; attempt < 100; ++attempt) {
        aside = folder / aside_file_name(::getpid(), nonce + attempt, name);
        struct stat st {};
        if (::lstat(aside.c_str(), &st) != 0)
            break;
    }
    return aside;
}

}  // namespace

Status Drive::delete_unchanged(std::string_view win_folder, std::vector<FileStamp> const& stamps,
                               std::vector<std::string> const& keep, FileStamp const* anchor) {
    if (m_faults.fail_delete)
        return Status::failure(Code::Io, std::string(win_folder) + ": injected delete failure");
    auto const folder = folder_to_change(win_folder);
    if (!folder.ok())
        return folder.status;
    Status result;
    // Whether every file of the set that was to go went: a file changed since its stamp stays, and
    // then so does the anchor, for a later start to weigh the set again.
    bool set_gone = true;
    auto const remove = [&](FileStamp const& stamp) {
        auto const kept = [&stamp](std::string const& k) { return same_name(k, stamp.name); };
        if (std::any_of(keep.begin(), keep.end(), kept))
            return;
        bool stays = false;
        if (Status s = delete_if_stamped(win_folder, folder.value, stamp, anchor, stays); !s.ok() && result.ok())
            result = std::move(s);
        set_gone = set_gone && !stays;
    };
    auto const is_anchor = [anchor](FileStamp const& stamp) { return anchor && stamp == *anchor; };
    for (FileStamp const& stamp : stamps)
        if (!is_anchor(stamp))
            remove(stamp);
    for (FileStamp const& stamp : stamps)
        if (is_anchor(stamp) && set_gone)
            remove(stamp);
    return result;
}

// The check of the file and its removal are one step, so that a file renamed in or written
// between the two never goes: the file is moved aside first, and what is deleted is the file
// moved, once it shows it is the one stamped. A stamp's change time moves with the move, so the
// whole stamp is compared before it.
Status Drive::delete_if_stamped(std::string_view win_folder, fs::path const& folder, FileStamp const& stamp,
                                FileStamp const* anchor, bool& stays) {
    fs::path const p = folder / stamp.name;
    auto const set_stands = [&] { return !anchor || *anchor == stamp || stands_as(folder / anchor->name, *anchor); };
    auto const present = [&p] {
        struct stat st {};
        return ::lstat(p.c_str(), &st) == 0;
    };
    stays = true;
    if (!stands_as(p, stamp) || !set_stands()) {
        stays = present();
        return Status::success();
    }
    fs::path const aside = aside_path(folder, stamp.name);
    before_change(win_child(win_folder, stamp.name));
    if (::rename(p.c_str(), aside.c_str()) != 0) {
        stays = errno != ENOENT;
        return errno == ENOENT ? Status::success() : errno_status(errno, p.string());
    }
    if (!is_stamped_file(aside, stamp) || !set_stands())
        return put_back(win_folder, aside, p);
    before_change(win_child(win_folder, aside.filename().string()));
    if (::unlink(aside.c_str()) != 0 && errno != ENOENT)
        return errno_status(errno, aside.string());
    stays = false;
    return Status::success();
}

// A file taken from `target` goes back there. When another file has taken the name meanwhile,
// the one aside goes instead: it is the older of the two, and the rename that brought the other
// one would have replaced it, had it stood there.
Status Drive::put_back(std::string_view win_folder, fs::path const& aside, fs::path const& target) {
    std::string const win_aside = win_child(win_folder, aside.filename().string());
    before_change(win_aside);
    int const err = rename_without_replacing(aside, target);
    if (err == 0)
        return Status::success();
    if (err != EEXIST)
        return errno_status(err, target.string());
    before_change(win_aside);
    if (::unlink(aside.c_str()) != 0 && errno != ENOENT)
        return errno_status(errno, aside.string());
    return Status::success();
}

Status Drive::recover_from_killed_processes(std::string_view win_folder) {
    auto const folder = folder_to_change(win_folder);
    if (!folder.ok())
        return folder.status;
    Status result;
    std::error_code ec;
    for (fs::directory_iterator it(folder.value, ec), end; !ec && it != end; it.increment(ec)) {
        std::string const name = it->path().filename().string();
        std::optional<AsideFile> const aside = aside_file(name);
        std::optional<pid_t> const writer = aside ? std::optional<pid_t>(aside->remover) : temp_writer(name);
        std::error_code type_ec;
        if (!writer || process_runs(*writer) || !it->is_regular_file(type_ec))
            continue;
        Status s;
        if (aside) {
            s = put_back(win_folder, it->path(), folder.value / aside->name);
        } else {
            before_change(win_child(win_folder, name));
            if (::unlink(it->path().c_str()) != 0)
                s = errno_status(errno, it->path().string());
        }
        if (!s.ok() && result.ok())
            result = std::move(s);
    }
    if (ec)
        return errno_status(ec.value(), win_folder);
    return result;
}

Status Drive::create_folder(std::string_view win_path) {
    auto const names = parse_win_path(win_path);
    if (!names)
        return Status::failure(Code::NotFound, std::string(win_path) + ": not on drive C:");
    if (Status const held = check_held(win_path); !held.ok())
        return held;
    fs::path folder = m_base;
    for (std::string const& name : *names) {
        if (!is_folder(folder))
            return Status::failure(Code::Io, folder.string() + ": not a folder");
        if (std::optional<std::string> const stored = find_entry(folder, name)) {
            folder /= *stored;
            continue;
        }
        folder /= name;
        before_change(win_path);
        if (::mkdir(folder.c_str(), 0777) != 0 && errno != EEXIST)
            return errno_status(errno, win_path);
    }
    if (!is_folder(folder))
        return Status::failure(Code::Io, std::string(win_path) + ": a file has that name");
    return Status::success();
}

Status Drive::ensure_file(std::string_view win_path) {
    if (Status const held = check_held(win_path); !held.ok())
        return held;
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

Status Drive::write_record(std::string_view win_path, std::int64_t n, std::string_view bytes) {
    Status const fault = check_write(win_path);
    auto const length = static_cast<std::int64_t>(bytes.size());
    auto const offset = record_offset(n, length);
    if (!offset)
        return bad_record(win_path, n, length);
    if (!fault.ok())
        return fault;
    if (Status const held = check_held(win_path); !held.ok())
        return held;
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
    before_change(win_path);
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
    if (Status const held = check_held(win_path); !held.ok())
        return held;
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
    before_change(win_path);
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

void Drive::set_faults(FaultPlan plan) {
    m_faults = std::move(plan);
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
    before_change(what);
    return Status::success();
}

void Drive::before_change(std::string_view what) const {
    if (m_faults.before_change)
        m_faults.before_change(what);
}

}  // namespace platform
