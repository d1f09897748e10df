#pragma once
// The POSIX primitives the drive is built on: file descriptors that close themselves, opens
// that never block, whole reads and writes at an offset, and errors turned into a Status.
// Not part of the layer's interface.

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

#include "platform/drive.hpp"

namespace platform::posix {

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
    int close();

private:
    int m_fd;
};

// A failed call's errno as a Status: a full disk is DiskFull, a missing file NotFound.
Status errno_status(int err, std::string_view what);

// Never blocks: a FIFO or a device in place of a data file would otherwise hold the open (and
// the program) until some other process came along.
Fd open_fd(std::filesystem::path const& p, int flags, mode_t mode = 0666);

Status write_all(int fd, std::string_view bytes, std::int64_t offset, std::string_view what);
// Reads up to `limit` bytes from `offset`; fewer when the file ends first.
Result<std::string> read_at(int fd, std::int64_t offset, std::int64_t limit, std::string_view what);

// Only regular files hold data; anything else in a data file's place is refused as unreadable.
Status data_file_status(struct stat const& st, std::string_view what);

// Reads the first `limit` bytes of a host file (all of it when `limit` is negative).
Result<std::string> read_host_file(std::filesystem::path const& p, std::int64_t limit, std::string_view what);

// Makes the entries of a folder (a rename, a new file) last through a power cut.
void sync_folder(std::filesystem::path const& folder);

bool process_runs(pid_t pid);

}  // namespace platform::posix
