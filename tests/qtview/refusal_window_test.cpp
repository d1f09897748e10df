// The window in which the program says why it does not start shows every line whole: the data
// folder on a line of its own is never wrapped or cut inside a name.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QLayout>
#include <string>

#include "qtview/application.hpp"
#include "qtview/refusal_window.hpp"

TEST(RefusalWindow, ShowsEachLineWholeWithTheFolderOnALineOfItsOwn) {
    auto const app = qtview::ensure_application();
    std::string const folder = "/home/a player/.local/share/numyoso/drive_c-of-a-rather-long-folder-name";
    auto const window = qtview::make_refusal_window("このデータフォルダでは、すでに numyoso が動いています。\n" + folder +
                                                    "\n二つ目の numyoso は、どのファイルにも触れずに終わります。");
    window->show();
    window->layout()->activate();

    auto const labels = window->findChildren<QLabel*>();
    ASSERT_EQ(labels.size(), 3);
    EXPECT_EQ(labels[0]->text().toStdString(), "このデータフォルダでは、すでに numyoso が動いています。");
    EXPECT_EQ(labels[1]->text().toStdString(), folder);
    EXPECT_EQ(labels[2]->text().toStdString(), "二つ目の numyoso は、どのファイルにも触れずに終わります。");
    for (QLabel const* label : labels) {
        EXPECT_FALSE(label->wordWrap());
        EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text())) << label->text().toStdString();
        EXPECT_LE(label->geometry().right(), window->width()) << label->text().toStdString();
    }
}

// Esc closes the box, and Enter presses OK wherever the focus is: on OK, where the box opens
// with it, and on a line of text the user clicked into.
TEST(RefusalWindow, EscClosesItAndEnterPressesOkWhereverTheFocusIs) {
    auto const app = qtview::ensure_application();
    struct Case {
        char const* name;
        Qt::Key key;
        bool focus_on_text;
        bool accepted;
    };
    Case const cases[] = {
        {"Esc", Qt::Key_Escape, false, false},
        {"Esc on the text", Qt::Key_Escape, true, false},
        {"Enter", Qt::Key_Return, false, true},
        {"Enter on the text", Qt::Key_Return, true, true},
        {"keypad Enter on the text", Qt::Key_Enter, true, true},
    };
    for (Case const& c : cases) {
        auto const window = qtview::make_refusal_window("二つ目の numyoso は終わります。\n/a/folder");
        window->show();
        QApplication::setActiveWindow(window.get());
        QWidget* target = window->findChildren<QPushButton*>().front();
        if (c.focus_on_text) {
            QLabel* folder = window->findChildren<QLabel*>()[1];
            EXPECT_EQ(folder->focusPolicy(), Qt::ClickFocus) << c.name;  // as a click gives it
            folder->setFocus(Qt::MouseFocusReason);
            target = folder;
        }
        QKeyEvent press(QEvent::KeyPress, c.key, Qt::NoModifier);
        QApplication::sendEvent(target, &press);
        EXPECT_FALSE(window->isVisible()) << c.name;
        EXPECT_EQ(window->result(), c.accepted ? QDialog::Accepted : QDialog::Rejected) << c.name;
    }
}
