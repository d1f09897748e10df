// The window in which the program says why it does not start shows every line whole: the data
// folder on a line of its own is never wrapped or cut inside a name.

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLabel>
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
