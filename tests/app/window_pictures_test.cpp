// The pictures of windows are the real windows, brought up in a program of their own that
// leaves nothing behind and never touches the user's drive.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/window_pictures.hpp"
#include "fixture.hpp"
#include "qtview/application.hpp"
#include "qtview/help_pictures.hpp"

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

// Every row of the picture table that names a window brings that window up with its clicks,
// so a row switched over to a new window cannot leave its picture blank.
TEST_F(ProgramTest, EveryWindowPictureIsItsWindowAtItsClientSize) {
    auto const app = qtview::ensure_application();
    t.install();
    start();
    std::string const settings_before = t.read(kInstall + "LOTOPSW.dat");

    for (qtview::NamedPicture const& picture : qtview::help_pictures()) {
        if (picture.window.empty()) continue;
        QImage const image = app::render_window_picture(picture.window, picture.opened_by);
        // The user's program makes the window only to know its size.
        ui::Form& form = rt().form(picture.window);
        EXPECT_EQ(image.size(), QSize(form.client_width(), form.client_height()) / ui::kTwipsPerPixel)
            << picture.name;
        if (picture.window != "Form1") rt().close(picture.window);
    }
    // Clicks that do not bring the window up give no picture.
    EXPECT_TRUE(app::render_window_picture("Form9", "").isNull());
    EXPECT_TRUE(app::render_window_picture("Form9", "Form1.Command99").isNull());

    EXPECT_EQ(t.read(kInstall + "LOTOPSW.dat"), settings_before);
    EXPECT_EQ(scratch_folders_left(), 0);
}
