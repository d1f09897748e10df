#pragma once
// The widgets that stand for controls Qt has no close match for. Each one only paints what
// the view last copied into it from the model; none of them decides anything.

#include <QColor>
#include <QFont>
#include <QAbstractScrollArea>
#include <QPoint>
#include <QPushButton>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/controls.hpp"

namespace qtview {

// A command button: a raised button of its BackColor showing either its picture face (a word
// in the face's letter colour on the face's ground colour) or its caption.
class FaceButton final : public QPushButton {
public:
    struct Face {
        QString word;
        QColor letters;
        QColor ground;
        bool operator==(Face const&) const = default;
    };
    struct Look {
        std::optional<Face> face;
        QString caption;
        QColor back;
        QColor fore;
        bool operator==(Look const&) const = default;
    };

    explicit FaceButton(QWidget* parent) : QPushButton(parent) {}
    void set_look(Look look);
    // Where the face or the caption is drawn: inside the bevel.
    QRect text_rect() const { return rect().adjusted(3, 3, -3, -3); }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    Look m_look;
};

// A picture box: its named picture, then the lines printed into it.
class PictureWidget final : public QWidget {
public:
    struct Printed {
        QString text;
        QColor color;
        QPoint at;  // pixels within the box's inner area
        bool operator==(Printed const&) const = default;
    };
    struct Look {
        std::string picture;
        std::vector<Printed> lines;
        QColor back;
        bool border = true;
        bool operator==(Look const&) const = default;
    };

    explicit PictureWidget(QWidget* parent) : QWidget(parent) {}
    void set_look(Look look);
    // The inner area the picture and the printed text use (inside the border).
    QRect inner_rect() const;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    Look m_look;
};

// A line shape. The widget covers the bounding box of the line's two ends.
class LineWidget final : public QWidget {
public:
    explicit LineWidget(QWidget* parent) : QWidget(parent) {}
    void set_line(QPoint from, QPoint to, QColor color);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QPoint m_from, m_to;
    QColor m_color;
};

// A frame: an etched rectangle with its caption in the top edge; it holds other controls.
class FrameWidget final : public QWidget {
public:
    struct Look {
        QString caption;
        bool border = true;
        QColor back;
        QColor fore;
        bool operator==(Look const&) const = default;
    };

    explicit FrameWidget(QWidget* parent) : QWidget(parent) {}
    void set_look(Look look);
    // Where the caption's text starts in the top edge, in pixels from the left.
    static constexpr int kCaptionLeft = 10;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    Look m_look;
};

// A list box: a frame around lines of one height, with a vertical scroll bar whose value is
// the top line shown. It reads the model's lines, shared, only for the lines it paints, and
// working out the scroll range costs the same for any count: a list of 32,767 lines costs
// what it shows. It looks like Qt's own list (the style draws each line).
class ListWidget final : public QAbstractScrollArea {
public:
    explicit ListWidget(QWidget* parent);
    // The model's lines and its count of clears: lines added to the same lines since the last
    // call keep the current line; anything else is a new list, with no line current.
    void set_lines(std::shared_ptr<ui::ListLines const> lines, std::uint64_t clears);
    int count() const { return m_count; }
    int current_row() const { return m_current; }
    bool row_selected(int row) const { return m_selected && row >= 0 && row == m_current; }
    bool any_selected() const { return m_selected && m_current >= 0; }
    // The line made current and the only one selected; -1 clears both.
    void select_row(int row);
    // Every line is this many pixels tall, as the model counts them, whatever the font's own
    // spacing; so the box shows the lines the model says it shows.
    void set_line_height(int pixels);
    // The top line shown, as the model's TopIndex.
    void scroll_to_top_line(int top);
    // The line under a point of the lines' area, or -1 below the last line.
    int line_at(QPoint point) const;
    // Where a line is drawn in the lines' area (it may be outside it).
    QRect line_rect(int row) const;
    // A line's text as it is drawn; empty outside the list.
    QString line_text(int row) const;
    // How many times the scroll range was worked out again (for tests and measuring): once
    // for each change of the lines, their height or the box's size, never for a scroll.
    int layouts() const { return m_layouts; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    int line_height() const;
    // Asks for a paint of one line where it is shown; nothing for a line out of view.
    void update_line(int row);
    void focus_look_changed();
    // Full lines the lines' area shows.
    int page_lines() const;
    void lay_out();

    std::shared_ptr<ui::ListLines const> m_lines;
    int m_count = 0;  // the lines taken from the model; the shared lines may have more by now
    std::uint64_t m_clears = 0;
    int m_line_height = 0;
    int m_current = -1;
    bool m_selected = false;
    int m_layouts = 0;
};

}  // namespace qtview
