// The plain baseline of the program's start: a bare Qt program that shows one window of the
// start window's size holding one text label (so that it loads fonts too), and ends once the
// window is shown.

#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.resize(329, 183);
    QLabel label(QStringLiteral("登録者名"), &window);
    label.move(32, 88);
    window.show();
    QTimer::singleShot(0, &application, [] { QCoreApplication::exit(0); });
    return application.exec();
}
