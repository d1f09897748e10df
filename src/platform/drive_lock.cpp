// One running program per drive: the lock on the folder that plays C: itself.
#include "platform/drive.hpp"

#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "platform/posix_file.hpp"

namespace platform {
namespace fs = std::filesystem;
using posix::errno_status;
using posix::open_fd;
using posix::Fd;

namespace {

// An exclusive lock on an open file or folder, without waiting: false with errno set when it
// cannot be had (EWOULDBLOCK: another process holds it).
bool lock_now(int fd) {
    int locked;
    do
        locked = ::flock(fd, LOCK_EX | LOCK_NB);
    while (locked != 0 && errno == EINTR);
    return locked == 0;
}

Status lock_failure(int err, fs::path const& root, fs::path const& what) {
    if (err == EWOULDBLOCK)
        return Status::failure(Status::Code::InUse, root.string() + ": another program runs on this folder");
    return errno_status(err, what.string());
}

}  // namespace

DriveLock::DriveLock(DriveLock&& other) noexcept
    : m_folder_fd(std::exchange(other.m_folder_fd, -1)), m_file_fd(std::exchange(other.m_file_fd, -1)) {}

DriveLock& DriveLock::operator=(DriveLock&& other) noexcept {
    if (this != &other) {
        release();
        m_folder_fd = std::exchange(other.m_folder_fd, -1);
        m_file_fd = std::exchange(other.m_file_fd, -1);
    }
    return *this;
}

DriveLock::~DriveLock() { release(); }

void DriveLock::release() {
    for (int* fd : {&m_file_fd, &m_folder_fd})
        if (*fd >= 0) ::close(std::exchange(*fd, -1));
}

Result<DriveLock> DriveLock::take(std::filesystem::path const& root) {
    // The folder itself is what is locked: a running program holds it open, and no one can take
    // it from under the program the way a lock file can be deleted. A second program on the
    // folder stops here, before it creates or changes anything.
    Fd folder = open_fd(root, O_RDONLY | O_DIRECTORY);
    if (!folder.ok() && errno == ENOENT) {
        std::error_code ec;
        fs::create_directories(root, ec);
        folder = open_fd(root, O_RDONLY | O_DIRECTORY);
    }
    if (!folder.ok())
        return {errno_status(errno, root.string()), {}};
    if (!lock_now(folder.get()))
        return {lock_failure(errno, root, root), {}};

    // The lock file as well, which is what a program of an earlier build locks: while one of
    // those runs on the folder, this one must not.
    fs::path const file = root / kFileName;
    Fd fd = open_fd(file, O_RDWR | O_CREAT);
    if (!fd.ok())
        return {errno_status(errno, file.string()), {}};
    if (!lock_now(fd.get()))
        return {lock_failure(errno, root, file), {}};

    Result<DriveLock> r;
    r.value.m_folder_fd = folder.release();
    r.value.m_file_fd = fd.release();
    return r;
}

}  // namespace platform
