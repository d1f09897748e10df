// The store puts a draw's record on the disk before the settings file that counts it, so that
// a count on the disk never names a record that a power cut took away.

#include <dlfcn.h>
#include <errno.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "menu_fixture.hpp"

namespace {

// The paths of the files synced while a test listens, in order.
std::vector<std::string>* g_synced = nullptr;

}  // namespace

// Stands in for the system's sync in this test program: notes the path, then syncs.
extern "C" int fsync(int fd) {
    using Sync = int (*)(int);
    static Sync const real = reinterpret_cast<Sync>(::dlsym(RTLD_NEXT, "fsync"));
    if (g_synced) {
        char path[4096];
        ssize_t const n = ::readlink(("/proc/self/fd/" + std::to_string(fd)).c_str(), path, sizeof path);
        g_synced->push_back(n > 0 ? std::string(path, static_cast<std::size_t>(n)) : std::string());
    }
    if (!real) {
        errno = ENOSYS;
        return -1;
    }
    return real(fd);
}

namespace history_test {
namespace {

using shell::Game;

bool is_record_file(std::string const& path) { return path.ends_with("/LotoD6.dat"); }

class RecordSync : public MenuTest {};

TEST_F(RecordSync, TheRecordIsSyncedBeforeTheCountThatNamesIt) {
    start();
    enter_mode(Game::Loto6);
    type("03111725304108");
    std::vector<std::string> synced;
    g_synced = &synced;
    enter();
    g_synced = nullptr;
    ASSERT_EQ(state().count(Game::Loto6), 5);
    // The record first; the settings file that counts draw 5 after it.
    ASSERT_GE(synced.size(), 2u);
    EXPECT_TRUE(is_record_file(synced.front())) << synced.front();
    EXPECT_TRUE(std::any_of(synced.begin() + 1, synced.end(), [](auto const& p) { return p.ends_with(".tmp"); }));

    // A correction writes the record alone, and syncs it too.
    synced.clear();
    rt().user_click(box(Game::Loto6, 0));
    type("2");
    enter();
    focus_on(Game::Loto6, 7);
    g_synced = &synced;
    enter();
    g_synced = nullptr;
    EXPECT_EQ(state().menu_mode, "");
    EXPECT_EQ(std::count_if(synced.begin(), synced.end(), is_record_file), 1);
}

}  // namespace
}  // namespace history_test
