// numyoso: the program with its windows on the screen.

#include <QApplication>
#include <QEvent>
#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>

#include "app/program.hpp"
#include "app/window_pictures.hpp"
#include "qtview/application.hpp"
#include "qtview/qt_view.hpp"
#include "qtview/refusal_window.hpp"

namespace {

// The folder that plays C:, looked for before Qt starts, so that a second copy is refused
// before anything else happens; the full argument check follows once Qt has taken its own.
std::filesystem::path drive_c_argument(int argc, char** argv) {
    std::filesystem::path drive_c = platform::Drive::default_root();
    for (int i = 1; i + 1 < argc; ++i)
        if (std::string_view(argv[i]) == "--drive-c") drive_c = argv[++i];
    return drive_c;
}

// Whether Qt would show a window someone can see and close.
bool display_present() {
    char const* platform = std::getenv("QT_QPA_PLATFORM");
    if (platform && *platform) {
        std::string_view const name = platform;
        return !name.starts_with("offscreen") && !name.starts_with("minimal");
    }
    auto const set = [](char const* name) {
        char const* value = std::getenv(name);
        return value && *value;
    };
    return set("DISPLAY") || set("WAYLAND_DISPLAY");
}

// A small plain window of its own with the refusal, until the user closes it.
void show_refusal(int argc, char** argv, std::string const& message) {
    QApplication application(argc, argv);
    auto const window = qtview::make_refusal_window(message);
    window->exec();
}

// The windows are gone by now; what could not be written is said here, and the program does not
// end as a success. A backup END kept on purpose is said as well, but is no failure.
int report_failures(app::Program const& program, int status) {
    return app::report_end(std::cerr, "numyoso", program.failures(), program.notices()) ? 1 : status;
}

}  // namespace

int main(int argc, char** argv) {
    std::string refusal;
    auto const lock = app::lock_drive(drive_c_argument(argc, argv), refusal);
    if (!lock) {
        std::cerr << "numyoso: " << refusal << '\n';
        if (display_present()) show_refusal(argc, argv, refusal);
        return 1;
    }

    QApplication application(argc, argv);
    qtview::configure_application(application);

    // Qt has taken its own arguments out of argv by now.
    app::Options options;
    options.lock = &*lock;
    // For timing the start only: the program ends as soon as its first window is painted.
    bool exit_when_shown = false;
    for (int i = 1; i < argc; ++i) {
        std::string_view const arg = argv[i];
        if (arg == "--drive-c" && i + 1 < argc) {
            options.drive_c = argv[++i];
        } else if (arg == "--exit-when-shown") {
            exit_when_shown = true;
        } else {
            std::cerr << "numyoso: 分からない引数です：" << arg << "\n使い方：numyoso [--drive-c フォルダ]\n";
            return 2;
        }
    }

    app::Program program(options);
    app::register_window_pictures();
    qtview::QtView view(program.runtime());
    view.start_clock();
    program.start();
    // Start-up may already have ended the program (END) or closed every window.
    if (program.runtime().ended() || program.runtime().forms().empty()) return report_failures(program, 0);
    // The loop ends once the pass that paints the first window is over; nothing after it runs.
    struct EndAfterFirstPaint final : QObject {
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Paint) QCoreApplication::exit(0);
            return false;
        }
    } end_after_first_paint;
    if (exit_when_shown) application.installEventFilter(&end_after_first_paint);
    return report_failures(program, application.exec());
}
