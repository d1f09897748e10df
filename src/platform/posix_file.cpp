/*
 * Thin wrappers over the POSIX calls the drive uses: opens retry on EINTR and add close-on-exec,
 * reads and writes loop until every byte is moved or the file ends, and each failure becomes a
 * Status through errno_status. read_host_file shows the usual path: open_fd, then fstat, then
 * data_file_status, then read_at bounded by the file's size.
 */
#include "platform/posix_file.hpp"

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

namespace platform::posix {

// Sets m_fd to -1 before closing, so the destructor never closes the same descriptor twice; with
// nothing open it returns 0.
int Fd::close() { return m_fd >= 0 ? ::close(std::exchange(m_fd, -1)) : 0; }

Status errno_status(int err, std::string_view what) {
    using Code = Status::Code;
    // Every errno other than the ones checked below counts as a general Io failure.
    Code code = Code::Io;
    if (err == ENOSPC || err == EDQUOT)
        code = Code::DiskFull;
    else if (err == ENOENT || err == ENOTDIR)
        code = Code::NotFound;
    return Status::failure(code, std::string(what) + ": " + std::generic_category().message(err));
}

Fd open_fd(std::filesystem::path const& p, int flags, mode_t mode) {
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
        // A write that moves zero bytes is taken as a full disk, so the loop cannot spin forever
        // on it.
        if (n <= 0)
            return errno_status(n < 0 ? errno : ENOSPC, what);
        bytes.remove_prefix(static_cast<std::size_t>(n));
        offset += n;
    }
    return Status::success();
}

Result<std::string> read_at(int fd, std::int64_t offset, std::int64_t limit, std::string_view what) {
    Result<std::string> r;
    // The buffer is sized to the whole limit and cut back to what was read, so a short file yields
    // fewer bytes without an error.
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

Status data_file_status(struct stat const& st, std::string_view what) {
    if (S_ISDIR(st.st_mode))
        return Status::failure(Status::Code::Io, std::string(what) + ": is a folder");
    if (!S_ISREG(st.st_mode))
        return Status::failure(Status::Code::Io, std::string(what) + ": not a regular file");
    return Status::success();
}

Result<std::string> read_host_file(std::filesystem::path const& p, std::int64_t limit, std::string_view what) {
    Fd fd = open_fd(p, O_RDONLY);
    struct stat st {};
    if (!fd.ok() || ::fstat(fd.get(), &st) != 0)
        return {errno_status(errno, what), {}};
    if (Status const type = data_file_status(st, what); !type.ok())
        return {type, {}};
    std::int64_t const size = st.st_size;
    // A negative limit reads the whole file; otherwise the smaller of size and limit, so size 100
    // with limit 40 reads 40 bytes.
    return read_at(fd.get(), 0, limit < 0 ? size : std::min(size, limit), what);
}

void sync_folder(std::filesystem::path const& folder) {
    Fd fd = open_fd(folder, O_RDONLY | O_DIRECTORY);
    if (fd.ok())
        ::fsync(fd.get());
}

bool process_runs(pid_t pid) {
    // Signal 0 only probes for the process; EPERM means it exists under another user, so it still
    // counts as running.
    return pid > 0 && (::kill(pid, 0) == 0 || errno == EPERM);
}

}  // namespace platform::posix
