#include "qtview/control_widgets.hpp"

#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QStyleOption>
#include <algorithm>
#include <cstdlib>

#include "qtview/convert.hpp"
#include "qtview/pictures.hpp"

namespace qtview {

namespace {

// A raised (or, when pressed, sunken) bevel of two pixels.
void draw_bevel(QPainter& p, QRect r, QColor face, bool sunken) {
    p.fillRect(r, face);
    QColor light = face.lighter(150), lighter = QColor(255, 255, 255);
    QColor dark = face.darker(150), darker = QColor(0, 0, 0);
    if (sunken) {
        std::swap(light, darker);
        std::swap(lighter, dark);
    }
    QRect outer = r.adjusted(0, 0, -1, -1);
    QRect inner = outer.adjusted(1, 1, -1, -1);
    p.setPen(lighter);
    p.drawLine(outer.topLeft(), outer.topRight());
    p.drawLine(outer.topLeft(), outer.bottomLeft());
    p.setPen(darker);
    p.drawLine(outer.bottomLeft(), outer.bottomRight());
    p.drawLine(outer.topRight(), outer.bottomRight());
    p.setPen(light);
    p.drawLine(inner.topLeft(), inner.topRight());
    p.drawLine(inner.topLeft(), inner.bottomLeft());
    p.setPen(dark);
    p.drawLine(inner.bottomLeft(), inner.bottomRight());
    p.drawLine(inner.topRight(), inner.bottomRight());
}

}  // namespace

void FaceButton::set_look(Look look) {
    if (look == m_look) return;
    m_look = std::move(look);
    update();
}

void FaceButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    bool const down = isDown();
    draw_bevel(p, rect(), m_look.back, down);
    QRect inner = text_rect();
    if (down) inner.translate(1, 1);
    p.setFont(font());
    if (m_look.face) {
        p.fillRect(inner, m_look.face->ground);
        QColor letters = m_look.face->letters;
        if (!isEnabled()) letters.setAlpha(110);
        p.setPen(letters);
        p.drawText(inner, Qt::AlignCenter, m_look.face->word);
    } else {
        p.setPen(isEnabled() ? m_look.fore : m_look.back.darker(160));
        p.drawText(inner, Qt::AlignCenter | Qt::TextWordWrap, m_look.caption);
    }
    if (hasFocus()) {
        QPen pen(QColor(0, 0, 0));
        pen.setStyle(Qt::DotLine);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawRect(inner.adjusted(0, 0, -1, -1));
    }
}

void PictureWidget::set_look(Look look) {
    if (look == m_look) return;
    m_look = std::move(look);
    update();
}

QRect PictureWidget::inner_rect() const { return m_look.border ? rect().adjusted(2, 2, -2, -2) : rect(); }

void PictureWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QRect const inner = inner_rect();
    if (m_look.border) draw_bevel(p, rect(), m_look.back, true);
    p.fillRect(inner, m_look.back);
    draw_picture(m_look.picture, p, inner);
    p.setClipRect(inner);
    p.setFont(font());
    QFontMetrics const metrics(font());
    for (auto const& line : m_look.lines) {
        p.setPen(line.color);
        p.drawText(inner.topLeft() + line.at + QPoint(0, metrics.ascent()), line.text);
    }
}

void LineWidget::set_line(QPoint from, QPoint to, QColor color) {
    if (from == m_from && to == m_to && color == m_color) return;
    m_from = from;
    m_to = to;
    m_color = color;
    update();
}

void LineWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(m_color);
    p.drawLine(m_from, m_to);
}

void FrameWidget::set_look(Look look) {
    if (look == m_look) return;
    m_look = std::move(look);
    update();
}

void FrameWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), m_look.back);
    if (!m_look.border) return;
    QFontMetrics const metrics(font());
    int const edge = metrics.height() / 2;
    // An etched rectangle: a dark line with a light one just inside it.
    QRect box = rect().adjusted(0, edge, -2, -2);
    p.setPen(m_look.back.darker(150));
    p.drawRect(box);
    p.setPen(QColor(255, 255, 255));
    p.drawRect(box.translated(1, 1));
    if (m_look.caption.isEmpty()) return;
    QRect text_box(kCaptionLeft - 2, 0, metrics.horizontalAdvance(m_look.caption) + 4, metrics.height());
    p.fillRect(text_box, m_look.back);
    p.setFont(font());
    p.setPen(isEnabled() ? m_look.fore : m_look.back.darker(160));
    p.drawText(text_box, Qt::AlignCenter, m_look.caption);
}

namespace {

// Lines as tall as the list says, and no taller.
class LineDelegate final : public QStyledItemDelegate {
public:
    LineDelegate(QObject* parent, int const& height) : QStyledItemDelegate(parent), m_height(height) {}
    // A line is as wide as the list, which Qt makes it anyway; so the size reads no line's text.
    QSize sizeHint(QStyleOptionViewItem const& option, QModelIndex const& index) const override {
        if (m_height > 0) return {1, m_height};
        return QStyledItemDelegate::sizeHint(option, index);
    }

protected:
    // A font whose line is taller than the list's cannot centre it whole: a text whose
    // letters would lose their foot so sits on the line's bottom, when that keeps their top.
    void initStyleOption(QStyleOptionViewItem* option, QModelIndex const& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        QFontMetrics const& metrics = option->fontMetrics;
        int const taller = metrics.height() - m_height;
        if (m_height <= 0 || taller <= 0) return;
        QRect const ink = metrics.tightBoundingRect(option->text);
        if (ink.isEmpty()) return;
        int const centred_top = -taller / 2;  // as Qt centres: the difference halved towards 0
        bool const foot_cut = centred_top + metrics.ascent() + ink.bottom() >= m_height;
        bool const top_kept = metrics.ascent() + ink.top() >= taller;
        if (foot_cut && top_kept) option->displayAlignment = Qt::AlignLeft | Qt::AlignBottom;
    }

private:
    int const& m_height;
};

}  // namespace

ListWidget::ListWidget(QWidget* parent) : QListView(parent), m_lines(new LineModel(this)) {
    setModel(m_lines);
    setItemDelegate(new LineDelegate(this, m_line_height));
    setSpacing(0);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setUniformItemSizes(true);
    // The model scrolls a selected line into view itself; Qt must not scroll on its own.
    setAutoScroll(false);
    // Polished now, while it holds no line: polishing when first shown changes the font and
    // would lay a long list out a second time.
    ensurePolished();
}

void ListWidget::set_lines(std::shared_ptr<ui::ListLines const> lines, std::uint64_t clears) {
    // Qt lays the new lines out by itself on its next pass, once however many lines came.
    if (m_lines->set_lines(std::move(lines), clears)) m_laid_out = false;
}

void ListWidget::select_row(int row) {
    if (row < 0) {
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::Clear);
        return;
    }
    selectionModel()->setCurrentIndex(m_lines->index(row), QItemSelectionModel::ClearAndSelect);
}

void ListWidget::set_line_height(int pixels) {
    if (pixels == m_line_height) return;
    m_line_height = pixels;
    m_laid_out = false;
    scheduleDelayedItemsLayout();
}

void ListWidget::scroll_to_top_line(int top) {
    if (verticalScrollBar()->value() == top) return;
    if (!m_laid_out) doItemsLayout();
    verticalScrollBar()->setValue(top);
}

void ListWidget::doItemsLayout() {
    // Qt's own delayed layout comes here too; the explicit one cancels that.
    ++m_layouts;
    m_laid_out = true;
    QListView::doItemsLayout();
}

int LineModel::rowCount(QModelIndex const& parent) const { return parent.isValid() ? 0 : m_count; }

QVariant LineModel::data(QModelIndex const& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= m_count || !m_lines) return {};
    return qstr(m_lines->line(index.row()));
}

bool LineModel::set_lines(std::shared_ptr<ui::ListLines const> lines, std::uint64_t clears) {
    int const count = lines ? lines->count() : 0;
    // The same lines with lines added at the end: only those are news to Qt.
    if (lines == m_lines && clears == m_clears && count >= m_count) {
        if (count == m_count) return false;
        beginInsertRows({}, m_count, count - 1);
        m_count = count;
        endInsertRows();
        return true;
    }
    beginResetModel();
    m_lines = std::move(lines);
    m_count = count;
    m_clears = clears;
    endResetModel();
    return true;
}

}  // namespace qtview
