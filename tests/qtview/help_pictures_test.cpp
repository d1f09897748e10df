// The pictures the short explanation and the help window name all have drawings or windows
// that fit their boxes, so no picture box stays blank for want of one; the pictures of windows
// are rendered only when a page that shows them is drawn, once each.

#include <gtest/gtest.h>

#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "fixture.hpp"
#include "qtview/application.hpp"
#include "qtview/help_pictures.hpp"
#include "qtview/pictures.hpp"
#include "qtview/qt_view.hpp"

using namespace testing_support;

TEST(HelpPictures, EveryPictureNamedHasADrawingThatFitsItsBox) {
    TestDrive t("help-pictures");
    app::Program p(t.options());
    p.start();
    for (char const* name : {"Form17", "Form20"}) {
        for (ui::Control* c : p.runtime().form(name).controls()) {
            auto const* box = dynamic_cast<ui::PictureBox*>(c);
            if (!box || box->picture().empty()) continue;
            QSize const size = qtview::picture_size(box->picture());
            ASSERT_FALSE(size.isEmpty()) << name << "." << c->name() << " " << box->picture();
            // The box's inner area is two pixels in from each side of its border.
            int const border = box->border() ? 4 : 0;
            EXPECT_LE(size.width(), c->geometry().width / ui::kTwipsPerPixel - border + 1) << c->name();
            EXPECT_LE(size.height(), c->geometry().height / ui::kTwipsPerPixel - border + 1) << c->name();
        }
    }
}

// The program on the screen, offscreen, with a renderer that answers every window as a plain
// red image twice as wide as high and notes which windows it was asked for.
class WindowPictureTest : public ProgramTest {
protected:
    WindowPictureTest() {
        qtview::set_window_renderer([this](std::string_view window, std::string_view) {
            asked.emplace_back(window);
            QImage image(300, 150, QImage::Format_ARGB32);
            image.fill(Qt::red);
            return image;
        });
        t.install();
        start();
        view = std::make_unique<qtview::QtView>(rt());
    }
    ~WindowPictureTest() override {
        view.reset();
        qtview::set_window_renderer({});
    }

    // Paints a control's widget as the screen would, into an image.
    QImage painted(char const* form, char const* control) {
        QWidget* widget = view->control_widget(form, control);
        if (!widget) throw std::invalid_argument(std::string("no widget for ") + form + "." + control);
        return widget->grab().toImage();
    }

    std::unique_ptr<qtview::OwnedApplication> app = qtview::ensure_application();
    std::unique_ptr<qtview::QtView> view;
    std::vector<std::string> asked;
};

TEST_F(WindowPictureTest, RenderedWhenAPageShowingThemIsDrawnOnceEach) {
    // Start-up draws the start window and nothing of another program.
    view->window_widget("Form1")->grab();
    EXPECT_TRUE(asked.empty());

    // The short explanation shows the start window, scaled down whole: 104 x 52 of its 104 x 57.
    press_help();
    EXPECT_TRUE(asked.empty()) << "rendered before anything was drawn";
    QImage const small = painted("Form17", "Picture1");
    EXPECT_EQ(asked, std::vector<std::string>{"Form1"});
    QPoint const inner(2, 2);  // inside the box's border
    EXPECT_EQ(small.pixelColor(inner + QPoint(50, 25)), QColor(Qt::red));
    EXPECT_NE(small.pixelColor(inner + QPoint(50, 55)), QColor(Qt::red)) << "stretched out of its shape";

    // The help window's top page shows the start window again (rendered once for both), its
    // menu page the LOTO6 menu, its search page the LOTO6 search window.
    click("Form17.Command1");
    EXPECT_EQ(painted("Form20", "Picture4").pixelColor(inner + QPoint(90, 50)), QColor(Qt::red));
    click("Form20.Command2");
    painted("Form20", "Picture5");
    click("Form20.Command3");
    EXPECT_EQ(painted("Form20", "Picture6").pixelColor(inner + QPoint(90, 50)), QColor(Qt::red));
    EXPECT_EQ(asked, (std::vector<std::string>{"Form1", "Form9", "Form11"}));
}
