// The adapters of the kinds the view draws itself: picture box, line, browser pane.

#include "qtview/adapters.hpp"
#include "qtview/browser_pane.hpp"
#include "qtview/control_widgets.hpp"
#include "qtview/convert.hpp"

namespace qtview {

using ui::Prop;

namespace {

class PictureBoxAdapter final : public ControlAdapter {
public:
    QWidget* create(QWidget* parent) const override { return new PictureWidget(parent); }
    QSize text_room(QWidget& widget, ui::Control const&) const override {
        // The text room is the picture widget's inner rectangle.
        return static_cast<PictureWidget&>(widget).inner_rect().size();
    }

protected:
    void sync_own(QWidget& widget, ui::Control const& control, Changed what) const override {
        // Any of these changes rebuilds the whole Look, copying every drawn line again.
        if (!what.any({Prop::Picture, Prop::Lines, Prop::BackColor, Prop::BorderStyle})) return;
        auto const& c = static_cast<ui::PictureBox const&>(control);
        PictureWidget::Look look;
        look.picture = c.picture();
        look.back = to_qcolor(c.back_color());
        look.border = c.border();
        look.lines.reserve(c.lines().size());
        for (auto const& line : c.lines())
            look.lines.push_back({qstr(line.text), to_qcolor(line.color), QPoint(px(line.x), px(line.y))});
        static_cast<PictureWidget&>(widget).set_look(std::move(look));
    }
};

// A line's widget covers the box between its two ends, which set its place and size.
class LineAdapter final : public ControlAdapter {
public:
    QWidget* create(QWidget* parent) const override {
        auto* line = new LineWidget(parent);
        // Presses pass through the line's box to whatever lies under it.
        line->setAttribute(Qt::WA_TransparentForMouseEvents);
        return line;
    }
    bool drawn_under() const override { return true; }

protected:
    void sync_geometry(QWidget& widget, ui::Control const& control, Changed what) const override {
        if (!what.any({Prop::X1, Prop::Y1, Prop::X2, Prop::Y2, Prop::Left, Prop::Top, Prop::Width, Prop::Height,
                       Prop::ForeColor}))
            return;
        auto const& line = static_cast<ui::Line const&>(control);
        // Only the two ends decide the geometry, even when Left, Top, Width or Height changed. For
        // example, ends (50,10) and (10,30) normalize to a box at (10,10), 41 by 21 pixels. The
        // line inside it is then drawn from (40,0) to (0,20).
        QPoint const from(px(line.x1()), px(line.y1())), to(px(line.x2()), px(line.y2()));
        QRect const box = QRect(from, to).normalized();
        widget.setGeometry(box.left(), box.top(), box.width(), box.height());
        static_cast<LineWidget&>(widget).set_line(from - box.topLeft(), to - box.topLeft(),
                                                  to_qcolor(line.border_color()));
    }
    // Everything a line shows is set in sync_geometry, so there is nothing left to do here.
    void sync_own(QWidget&, ui::Control const&, Changed) const override {}
};

class BrowserAdapter final : public ControlAdapter {
public:
    QWidget* create(QWidget* parent) const override { return new BrowserPane(parent); }

protected:
    void sync_own(QWidget& widget, ui::Control const& control, Changed what) const override {
        // Only the back colour is synced for a browser pane.
        if (!what.any({Prop::BackColor})) return;
        // The palette is copied, changed and set back, so its other roles keep their colours.
        QPalette palette = widget.palette();
        palette.setColor(QPalette::Window, to_qcolor(control.back_color()));
        widget.setPalette(palette);
    }
};

// One stateless const instance serves every control of each of these kinds.
PictureBoxAdapter const kPictureBoxAdapter;
LineAdapter const kLineAdapter;
BrowserAdapter const kBrowserAdapter;

}  // namespace

// Other files reach these adapters through the exported references.
ControlAdapter const& picture_box_adapter = kPictureBoxAdapter;
ControlAdapter const& line_adapter = kLineAdapter;
ControlAdapter const& browser_adapter = kBrowserAdapter;

}  // namespace qtview
