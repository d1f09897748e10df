#pragma once
// The QApplication the view needs. The program makes its own; the scenario runner and the
// tests make one only when they draw, offscreen unless a platform was chosen.

#include <QApplication>
#include <functional>
#include <memory>

namespace qtview {

// Settings every QApplication of ours gets: the bevelled widget style, the program icon (drawn
// once the first window has been painted, off the way to it), and no quitting when the last
// Qt window closes (the model decides when the program ends).
void configure_application(QApplication& app);

// Runs `then` once, on the event loop's pass after the first paint of any window has ended.
void after_first_paint(std::function<void()> then);

// A QApplication made by ensure_application, with the arguments it needs to outlive it.
class OwnedApplication {
public:
    OwnedApplication();
    ~OwnedApplication();
    OwnedApplication(OwnedApplication const&) = delete;
    OwnedApplication& operator=(OwnedApplication const&) = delete;

private:
    int m_argc = 1;
    char m_name[9] = "numyoso";
    char* m_argv[2] = {m_name, nullptr};
    std::unique_ptr<QApplication> m_app;
};

// Null when a QApplication exists already; otherwise a new one (with the offscreen platform
// when QT_QPA_PLATFORM is unset), which lives as long as the caller keeps it.
std::unique_ptr<OwnedApplication> ensure_application();

}  // namespace qtview
