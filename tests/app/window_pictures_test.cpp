// The pictures of windows are the real windows, built in a program of their own that leaves
// nothing behind and never touches the user's drive.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "app/window_pictures.hpp"
#include "fixture.hpp"
#include "qtview/application.hpp"

using namespace testing_support;

namespace {

// The scratch folders of this process that are still in the temporary folder.
int scratch_folders_left() {
    std::string const prefix = "numyoso-pictures-" + std::to_string(::getpid()) + "-";
    int left = 0;
    for (auto const& entry : std::filesystem::directory_iterator(std::filesystem::temp_directory_path()))
        if (entry.path().filename().string().starts_with(prefix)) ++left;
    return left;
}

}  // namespace

TEST_F(ProgramTest, WindowPicturesAreTheWindowsAtTheirClientSize) {
    auto const app = qtview::ensure_application();
    t.install();
    start();
    std::string const settings_before = t.read(kInstall + "LOTOPSW.dat");

    for (char const* name : {"Form1", "Form9", "Form24"}) {
        // The user's program has only its start window; the picture's window is built elsewhere.
        ui::Form& form = rt().form(name);
        QImage const image = app::render_window_picture(name);
        EXPECT_EQ(image.size(), QSize(form.client_width(), form.client_height()) / ui::kTwipsPerPixel) << name;
        rt().close(name);
    }
    EXPECT_TRUE(app::render_window_picture("Form99").isNull());

    EXPECT_EQ(t.read(kInstall + "LOTOPSW.dat"), settings_before);
    EXPECT_EQ(scratch_folders_left(), 0);
}
