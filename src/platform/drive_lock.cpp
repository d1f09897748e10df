// One running program per drive: the lock on a file in the folder that plays C:.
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
            return {Status::failure(Status::Code::InUse, root.string() + ": another program runs on this folder"), {}};
        return {errno_status(errno, file.string()), {}};
    }
    Result<DriveLock> r;
    r.value.m_fd = fd.release();
    return r;
}

}  // namespace platform
