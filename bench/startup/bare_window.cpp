// The plain baseline of the program's start: a bare Qt program that shows one window of the
// start window's size holding one text label (so that it loads fonts too), and ends once the
// window has been painted.

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.resize(329, 183);
    QLabel label(QStringLiteral("登録者名"), &window);
    label.move(32, 88);
    // The loop ends once the pass that paints the window is over.
    struct Painted final : QObject {
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Paint) QCoreApplication::exit(0);
            return false;
        }
    } painted;
    application.installEventFilter(&painted);
    window.show();
    return application.exec();
}
