#pragma once
// The stand-in for the Windows file system: a folder of ours plays drive C:, and every
// path the program uses is a Windows path ("C:\Program Files\NUMYOSO\LOTOPSW.dat").
//
// Path components are resolved without regard to letter case, as Windows does, while a
// look-up of one name answers the name exactly as stored so that callers can compare it.
// Every operation reports failure through its result; nothing throws past this layer.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/win_path.hpp"

namespace platform {

// The outcome of a file operation. `ok()` is true when it succeeded; otherwise `message`
// says what went wrong in plain words (for logs and tests, not for the windows).
struct [[nodiscard]] Status {
    enum class Code { Ok, NotFound, Io, DiskFull, InUse };
    Code code = Code::Ok;
    std::string message;

    bool ok() const { return code == Code::Ok; }
    static Status success() { return {}; }
    static Status failure(Code c, std::string msg) { return {c, std::move(msg)}; }
};

template <class T>
struct [[nodiscard]] Result {
    Status status;
    T value{};
    bool ok() const { return status.ok(); }
};

// Test double for the disk: makes chosen operations fail, as a full or broken disk would.
// Counting starts when the plan is installed; "write" counts every whole-file write,
// record write and copy (each is one write), "rename" every rename that ends an atomic
// write or copy.
struct FaultPlan {
    int fail_write_number = 0;   // fail the n-th write from now (1-based); 0: never
    int fail_rename_number = 0;  // fail the n-th rename from now (1-based); 0: never
    bool disk_full = false;      // every write fails with DiskFull while set
    bool fail_delete = false;    // every delete fails
    // Called with the Windows path just before each change the drive makes on the disk: a rename
    // that ends a whole-file write or copy, a record written in place, a file cut short, a delete
    // (of files by a pattern: the path of their folder), a file moved aside or back (the path
    // of the file aside), a folder made. A test does there what another process would do
    // meanwhile, or ends the process as a kill would.
    std::function<void(std::string_view)> before_change = {};
    // Called with the Windows path just before each whole file is read (a read, or the read of a
    // copy's source): a test changes the file there as a writer still at work on it would.
    std::function<void(std::string_view)> before_read = {};
};

// A file as it stands: its name as the folder stores it, its size, its modification and change
// times and its identity on the disk. Two stamps of one file are equal only while nothing has
// written, replaced or renamed it (the change time follows every write, also one that sets the
// modification time back).
struct FileStamp {
    std::string name;
    std::int64_t size = 0;
    std::int64_t modified_ns = 0;
    std::int64_t changed_ns = 0;
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    bool operator==(FileStamp const&) const = default;
};

class DriveLock;

class Drive {
public:
    // `root` is the host folder that plays C:\ . It is created when missing.
    explicit Drive(std::filesystem::path root);
    // The drive of a program that holds `lock` on `root`: every file is reached through the
    // locked folder itself, so that when the folder is renamed while the program runs, the
    // program goes on reading and writing its own files there, and never those of a folder made
    // under the old name since. Where the system cannot reach a folder through its open handle,
    // every write to a folder that no longer stands under `root` is refused instead.
    Drive(std::filesystem::path root, DriveLock const& lock);

    // The default root: $XDG_DATA_HOME/numyoso/drive_c, else ~/.local/share/numyoso/drive_c.
    static std::filesystem::path default_root();

    std::filesystem::path const& root() const { return m_root; }

    // The host path of an existing file or folder, each component matched without regard to
    // letter case; nullopt when some component does not exist. The drive letter may be left
    // out; any letter but C fails.
    std::optional<std::filesystem::path> resolve(std::string_view win_path) const;

    // The name of `name` in `win_folder` exactly as the folder stores it ("LOTOPSW.DAT" for a
    // look-up of "LOTOPSW.dat"), or nullopt when the folder holds no such name.
    std::optional<std::string> lookup(std::string_view win_folder, std::string_view name) const;

    bool file_exists(std::string_view win_path) const;
    bool folder_exists(std::string_view win_path) const;

    // Whole files (bytes, no conversion); with a `limit` of 0 or more, only the first `limit`
    // bytes (fewer when the file is shorter), read at once.
    Result<std::string> read_file(std::string_view win_path, std::int64_t limit = -1) const;
    // Writes the whole file through a temporary file in the same folder and a rename, so a
    // failure leaves the old file as it was. The folder must exist.
    Status write_file(std::string_view win_path, std::string_view bytes);
    // Copies a file over another (replacing it), through a temporary file and a rename.
    Status copy_file(std::string_view from_win_path, std::string_view to_win_path);
    Status delete_file(std::string_view win_path);
    // Deletes every file of `win_folder` whose name matches `pattern` ('*' and '?'), letter
    // case ignored; "*.*" matches every file. Folders are left alone, and so are the files
    // named in `keep` (letter case ignored). Matching no file is success.
    Status delete_matching(std::string_view win_folder, std::string_view pattern,
                           std::vector<std::string> const& keep = {});
    // The stamps of the files of `win_folder` whose names match `pattern`, as delete_matching
    // matches them.
    Result<std::vector<FileStamp>> stamp_matching(std::string_view win_folder, std::string_view pattern) const;
    // Deletes each file of `win_folder` that still stands exactly as `stamps` stamped it and is
    // not named in `keep` (letter case ignored). A file written, replaced or renamed since stays,
    // and so does every other file; a stamped file that is gone is no failure. What goes is the
    // file checked, whatever arrives meanwhile: the file is moved aside under a name of the
    // drive's own (aside_file_name) and deleted only when the file moved is the one stamped, else
    // put back. With an `anchor` the files are one set: each goes only while the anchor still
    // stands as stamped, checked once the file is aside, and the anchor, when it is among
    // `stamps`, goes last, so that a process killed in between leaves the anchor with the rest of
    // its set, and only once every other file of the set that was to go went: beside a file that
    // changed since its stamp the anchor stays. A file that a killed process left aside is put
    // back by recover_from_killed_processes.
    Status delete_unchanged(std::string_view win_folder, std::vector<FileStamp> const& stamps,
                            std::vector<std::string> const& keep = {}, FileStamp const* anchor = nullptr);
    // Tidies what processes that no longer run left half done in `win_folder`: deletes the
    // temporary files of their unfinished whole-file writes (a process killed during a write
    // leaves one behind), and puts back under its name each file that a removal of theirs left
    // moved aside (delete_unchanged), which may be a player's update copy; one whose name another
    // file has taken since goes, as older than that one.
    Status recover_from_killed_processes(std::string_view win_folder);
    // Creates the folder and any missing parents.
    Status create_folder(std::string_view win_path);

    // Fixed-length record files: record n (from 1) starts at byte (n - 1) * length.
    // Opening a file that does not exist creates it empty (ensure_file); a record that lies
    // wholly or partly beyond the end reads as the bytes that exist, padded with NULs, and
    // `beyond_end` tells the caller so. Reading a missing file is NotFound; a record number
    // below 1 is a failure.
    Status ensure_file(std::string_view win_path);
    struct Record {
        std::string bytes;     // always exactly `length` bytes
        bool beyond_end = false;
    };
    Result<Record> read_record(std::string_view win_path, std::int64_t n, int length) const;
    // Writes record n in place; a file shorter than the record's start grows with zero bytes.
    // A missing file is created (its folder must exist).
    Status write_record(std::string_view win_path, std::int64_t n, std::string_view bytes);
    Result<std::int64_t> file_size(std::string_view win_path) const;
    // Cuts a file back to `size` bytes (a file already that short stays as it is): the undo of a
    // record written past the end. Counts as a write for fault injection.
    Status shorten_file(std::string_view win_path, std::int64_t size);

    // Fault injection for tests.
    void set_faults(FaultPlan plan);
    FaultPlan const& faults() const { return m_faults; }

private:
    std::filesystem::path host_path_for_create(std::string_view win_path) const;
    Status replace_file(std::string_view win_path, std::string_view bytes, Status const& fault);
    Status check_write(std::string_view what);
    Status check_rename(std::string_view what);
    void before_change(std::string_view what) const;
    // One file of delete_unchanged, and the putting back of a file moved aside.
    // `stays` tells whether a file still stands under the stamp's name afterwards. `win_folder`
    // is the Windows path of the host folder `folder`, for the fault hook.
    Status delete_if_stamped(std::string_view win_folder, std::filesystem::path const& folder, FileStamp const& stamp,
                             FileStamp const* anchor, bool& stays);
    Status put_back(std::string_view win_folder, std::filesystem::path const& aside, std::filesystem::path const& target);
    // Whether the folder the drive reaches its files through is still the locked one.
    Status check_held(std::string_view what) const;
    // The host path of a folder that a delete may change: it exists, and the drive still holds
    // the folder it was locked on.
    Result<std::filesystem::path> folder_to_change(std::string_view win_folder) const;

    std::filesystem::path m_root;
    // Where the files are reached: the locked folder through its open handle, else `m_root`.
    std::filesystem::path m_base;
    std::shared_ptr<int const> m_held;  // the locked folder, open; none without a lock
    FaultPlan m_faults;
    int m_writes = 0;
    int m_renames = 0;
};

// One running program per drive: an exclusive lock on the folder that plays C: (and on a lock
// file in it), which the system releases when the process ends, however it ends. Two programs
// on one drive would each count draws the other stores and overwrite them.
class DriveLock {
public:
    DriveLock() = default;
    DriveLock(DriveLock&& other) noexcept;
    DriveLock& operator=(DriveLock&& other) noexcept;
    ~DriveLock();

    // Takes the lock on `root`, creating the folder and the lock file when they are missing.
    // Fails with InUse while another process holds it; nothing is then created or changed.
    // Deleting the lock file does not release it.
    static Result<DriveLock> take(std::filesystem::path const& root);
    bool held() const { return m_folder_fd >= 0; }
    // The locked folder, open for as long as the lock is held.
    int folder() const { return m_folder_fd; }

    static constexpr std::string_view kFileName = ".numyoso.lock";

private:
    void release();

    int m_folder_fd = -1;
    int m_file_fd = -1;
};

}  // namespace platform
