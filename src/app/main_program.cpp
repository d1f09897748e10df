// numyoso: the program with its windows on the screen.

#include <QApplication>
#include <iostream>
#include <string_view>

#include "app/program.hpp"
#include "qtview/application.hpp"
#include "qtview/qt_view.hpp"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    qtview::configure_application(application);

    // Qt has taken its own arguments out of argv by now.
    app::Options options;
    for (int i = 1; i < argc; ++i) {
        std::string_view const arg = argv[i];
        if (arg == "--drive-c" && i + 1 < argc) {
            options.drive_c = argv[++i];
        } else {
            std::cerr << "numyoso: unexpected argument " << arg << "\nusage: numyoso [--drive-c DIR]\n";
            return 2;
        }
    }

    app::Program program(options);
    qtview::QtView view(program.runtime());
    view.start_clock();
    program.start();
    // Start-up may already have ended the program (END) or closed every window.
    if (program.runtime().ended() || program.runtime().forms().empty()) return 0;
    return application.exec();
}
