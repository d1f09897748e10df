#pragma once
// The widgets that stand for controls Qt has no close match for. Each one only paints what
// the view last copied into it from the model; none of them decides anything.

#include <QColor>
#include <QFont>
#include <QAbstractListModel>
#include <QListView>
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

// The lines of a list box as Qt's list reads them: the model's own lines, shared, read and
// made Qt strings only for the lines Qt draws. A list of 32,767 lines costs what it shows.
class LineModel final : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;
    int rowCount(QModelIndex const& parent = {}) const override;
    QVariant data(QModelIndex const& index, int role) const override;
    // The model's lines and its count of clears: lines added to the same lines since the last
    // call are announced as added, and anything else as a new list. Answers whether the count
    // of lines changed.
    bool set_lines(std::shared_ptr<ui::ListLines const> lines, std::uint64_t clears);

private:
    std::shared_ptr<ui::ListLines const> m_lines;
    int m_count = 0;  // the lines announced to Qt; the shared lines may have more by now
    std::uint64_t m_clears = 0;
};

// A list box. Adding lines to the end of a list announces only the new lines. The lines are
// laid out once for each change of the lines or of their height, never for a scroll.
class ListWidget final : public QListView {
public:
    explicit ListWidget(QWidget* parent);
    void set_lines(std::shared_ptr<ui::ListLines const> lines, std::uint64_t clears);
    int count() const { return m_lines->rowCount(); }
    int current_row() const { return currentIndex().isValid() ? currentIndex().row() : -1; }
    bool row_selected(int row) const { return selectionModel()->isRowSelected(row, {}); }
    bool any_selected() const { return selectionModel()->hasSelection(); }
    // The line made current and the only one selected; -1 clears both.
    void select_row(int row);
    // Every line is this many pixels tall, as the model counts them, whatever the font's own
    // spacing; so the box shows the lines the model says it shows.
    void set_line_height(int pixels);
    // The top line shown, as the model's TopIndex: the lines are laid out first only when they
    // changed since their last layout, so that the scroll range is known.
    void scroll_to_top_line(int top);
    // How many times the lines were laid out (for tests and measuring).
    int layouts() const { return m_layouts; }

    void doItemsLayout() override;

private:
    LineModel* m_lines;
    int m_line_height = 0;
    bool m_laid_out = true;
    int m_layouts = 0;
};

}  // namespace qtview
