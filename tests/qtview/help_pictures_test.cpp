// The pictures the short explanation and the help window name all have drawings that fit
// their boxes, so no picture box stays blank for want of a drawing.

#include <gtest/gtest.h>

#include "fixture.hpp"
#include "qtview/pictures.hpp"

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
