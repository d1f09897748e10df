#pragma once
// The plain baselines of the presses through the view: what a competent engineer would write
// with Qt alone to show the same data. The draws are read from the draw file and cut into
// their cells with plain code; a bare QListView over a model shows them as lines, formatted
// when Qt asks for a line. Nothing here calls the program's own code.

#include <QAbstractListModel>
#include <QAbstractScrollArea>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QScrollBar>
#include <QWidget>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "paint_settle.hpp"
#include "plain_draws.hpp"

namespace bench_support {

// Two digits of a number, as plain code writes them.
inline void put2(QString& s, int v) {
    s += QChar('0' + v / 10);
    s += QChar('0' + v % 10);
}

// A draw's line: its number in four digits, then its numbers.
inline QString plain_line(PlainDraws const& draws, int draw) {
    QString s;
    s.reserve(8 + 3 * draws.fields);
    put2(s, draw / 100 % 100);
    put2(s, draw % 100);
    s += QLatin1String(")");
    for (int k = 0; k < draws.fields; ++k) {
        s += QChar(' ');
        put2(s, draws.number(draw, k));
    }
    return s;
}

// A list model whose line i is made by a function when Qt asks for it.
class PlainModel final : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;
    int rowCount(QModelIndex const& parent = {}) const override { return parent.isValid() ? 0 : m_count; }
    QVariant data(QModelIndex const& index, int role) const override {
        if (role != Qt::DisplayRole || !index.isValid()) return {};
        return m_line(index.row());
    }
    void set(int count, std::function<QString(int)> line) {
        beginResetModel();
        m_count = count;
        m_line = std::move(line);
        endResetModel();
    }

private:
    int m_count = 0;
    std::function<QString(int)> m_line;
};

// A window of the list window's size with a bare list view in it.
struct BareListWindow {
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    QListView* view = new QListView(window.get());
    PlainModel* model = new PlainModel(window.get());

    BareListWindow() {
        window->resize(330, 305);
        view->setGeometry(8, 60, 314, 160);
        view->setUniformItemSizes(true);
        view->setModel(model);
    }
    void select_last() {
        QModelIndex const last = model->index(model->rowCount() - 1);
        view->setCurrentIndex(last);
        view->scrollToBottom();
    }
};

// A second baseline: a plain scroll area that paints only the lines it shows, its bar's value
// the top line, with each line made by a function when it is painted.
class PlainLinesArea final : public QAbstractScrollArea {
public:
    using QAbstractScrollArea::QAbstractScrollArea;
    void set(int count, std::function<QString(int)> line) {
        m_count = count;
        m_line = std::move(line);
        int const page = std::max(1, viewport()->height() / line_height());
        verticalScrollBar()->setPageStep(page);
        verticalScrollBar()->setRange(0, std::max(0, count - page));
        viewport()->update();
    }
    void select_last() {
        m_selected = m_count - 1;
        verticalScrollBar()->setValue(verticalScrollBar()->maximum());
        viewport()->update();
    }

protected:
    void scrollContentsBy(int, int) override { viewport()->update(); }
    void paintEvent(QPaintEvent*) override {
        QPainter painter(viewport());
        int const height = line_height(), top = verticalScrollBar()->value();
        int const width = viewport()->width();
        for (int row = top, y = 0; row < m_count && y < viewport()->height(); ++row, y += height) {
            QRect const line(0, y, width, height);
            bool const selected = row == m_selected;
            if (selected) painter.fillRect(line, palette().highlight());
            painter.setPen(selected ? palette().color(QPalette::HighlightedText) : palette().color(QPalette::Text));
            painter.drawText(line.adjusted(3, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, m_line(row));
        }
    }

private:
    int line_height() const { return fontMetrics().height(); }
    int m_count = 0;
    int m_selected = -1;
    std::function<QString(int)> m_line;
};

// A window of the list window's size with the plain scroll area in it.
struct PlainLinesWindow {
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    PlainLinesArea* view = new PlainLinesArea(window.get());

    PlainLinesWindow() {
        window->resize(330, 305);
        view->setGeometry(8, 60, 314, 160);
        view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
};

}  // namespace bench_support
