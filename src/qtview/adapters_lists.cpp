// The adapters of the list box and the scroll bar, whose scrolling Qt does itself and
// reports back.

#include <QEvent>
#include <QKeyEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <algorithm>

#include "qtview/adapters.hpp"
#include "qtview/control_widgets.hpp"
#include "qtview/convert.hpp"
#include "ui/runtime.hpp"

namespace qtview {

using ui::Prop;

namespace {

class ListBoxAdapter final : public ControlAdapter {
public:
    QWidget* create(QWidget* parent) const override {
        auto* list = new ListWidget(parent);
        list->viewport()->setFocusPolicy(Qt::NoFocus);
        return list;
    }

    // One line: from the item's text margin to the right of the viewport, which is narrower
    // by the scroll bar when the lines do not all show; as tall as the model's line.
    QSize text_room(QWidget& widget, ui::Control const& control) const override {
        auto const& list = static_cast<ListWidget const&>(widget);
        auto const& box = static_cast<ui::ListBox const&>(control);
        QStyle const* style = list.style();
        int width = list.width() - 2 * list.frameWidth();
        if (box.list_count() > box.visible_lines()) width -= style->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &list);
        int const text_margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &list) + 1;
        return {width - text_margin, box.line_height() / ui::kTwipsPerPixel};
    }

    void hook(QWidget& widget, ui::Control const& control, ViewLink& view) const override {
        ControlAdapter::hook(widget, control, view);
        auto* list = static_cast<ListWidget*>(&widget);
        view.listen(*list->viewport());
        list->viewport()->setMouseTracking(true);
        QScrollBar* bar = list->verticalScrollBar();
        std::string const form = control.form().name(), name = control.name();
        QObject::connect(bar, &QAbstractSlider::actionTriggered, view.context(), [&view, bar, form, name](int) {
            auto* model = dynamic_cast<ui::ListBox*>(view.find(form, name));
            if (model && model->top_index() != bar->sliderPosition()) model->set_top_index(bar->sliderPosition());
        });
    }

    // A left or right press on the lines selects (or not) through the model; the rest of the
    // box takes no press.
    bool press(Press const& press) const override {
        auto& list = static_cast<ListWidget&>(press.widget);
        if (press.watched != list.viewport() || press.button == ui::MouseButton::Middle) return false;
        int const row = list.line_at(press.at);
        auto& model = static_cast<ui::ListBox&>(press.control);
        press.runtime.user_select_line(model, row >= 0 ? row : model.list_count(), press.button);
        return false;
    }

protected:
    void sync_own(QWidget& widget, ui::Control const& control, Changed what) const override {
        auto& w = static_cast<ListWidget&>(widget);
        auto const& c = static_cast<ui::ListBox const&>(control);
        // The bar's moves from here are not the user's: only its actions reach the model. Its
        // range signal must come through, for the box shows the bar only when lines are hidden.
        if (what.any({Prop::List})) w.set_lines(c.lines(), c.clears());
        sync_colors(w, c, what, QPalette::Base, QPalette::Text);
        if (what.any({Prop::FontName, Prop::FontSize, Prop::FontBold}))
            w.set_line_height(c.line_height() / ui::kTwipsPerPixel);
        // How far the bar reaches depends on the lines, the box's height and its font, which
        // the list has taken by now; a scroll step only moves the bar.
        w.scroll_to_top_line(c.top_index());
        // After the scroll, so that the two lines whose look the selection changes are asked
        // for where they now stand.
        if (what.any({Prop::List, Prop::ListIndex})) {
            int const index = c.list_index();
            if (index >= 0 && index < w.count()) {
                if (w.current_row() != index || !w.row_selected(index)) w.select_row(index);
            } else if (w.current_row() != -1 || w.any_selected()) {
                w.select_row(-1);
            }
        }
    }
};

// A bar of the forms model may count downwards (Min above Max); Qt's always counts from top to bottom,
// so a downward bar is shown mirrored.
class ScrollBarAdapter final : public ControlAdapter {
public:
    QWidget* create(QWidget* parent) const override { return new QScrollBar(Qt::Vertical, parent); }

    void hook(QWidget& widget, ui::Control const& control, ViewLink& view) const override {
        view.listen(widget);
        auto* bar = static_cast<QScrollBar*>(&widget);
        std::string const form = control.form().name(), name = control.name();
        // actionTriggered comes only from the user (arrows, page clicks, drags, the wheel),
        // never from the view setting the value.
        QObject::connect(bar, &QAbstractSlider::actionTriggered, view.context(), [&view, bar, form, name](int) {
            auto* model = dynamic_cast<ui::VScrollBar*>(view.find(form, name));
            if (!model) return;
            int const position = bar->sliderPosition();
            int const value = model->min() <= model->max() ? position : model->min() + model->max() - position;
            if (value != model->value()) view.runtime().user_scroll(*model, value);
            // The bar shows the model's value, whatever the handlers made of the move.
            view.resync(form, name);
        });
    }

    // The bar moves itself on the mouse and on its own keys; the move comes back as a scroll.
    Route route(QWidget&, QObject*, QEvent const& event) const override {
        switch (event.type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseMove:
            case QEvent::Wheel: return Route::Qt;
            case QEvent::KeyPress: {
                int const key = static_cast<QKeyEvent const&>(event).key();
                bool const own = key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp || key == Qt::Key_PageDown;
                return own ? Route::Qt : Route::Model;
            }
            default: return Route::Model;
        }
    }

protected:
    void sync_own(QWidget& widget, ui::Control const& control, Changed what) const override {
        if (!what.any({Prop::Min, Prop::Max, Prop::Value, Prop::SmallChange, Prop::LargeChange})) return;
        auto& w = static_cast<QScrollBar&>(widget);
        auto const& c = static_cast<ui::VScrollBar const&>(control);
        QSignalBlocker block(&w);
        int const low = std::min(c.min(), c.max()), high = std::max(c.min(), c.max());
        w.setRange(low, high);
        w.setValue(c.min() <= c.max() ? c.value() : low + high - c.value());
        w.setSingleStep(std::max(1, c.small_change()));
        w.setPageStep(std::max(1, c.large_change()));
    }
};

ListBoxAdapter const kListBoxAdapter;
ScrollBarAdapter const kScrollBarAdapter;

}  // namespace

ControlAdapter const& list_box_adapter = kListBoxAdapter;
ControlAdapter const& scroll_bar_adapter = kScrollBarAdapter;

}  // namespace qtview
