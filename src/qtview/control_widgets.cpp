#include "qtview/control_widgets.hpp"

#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>
#include <cstdlib>
#include <vector>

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

ListWidget::ListWidget(QWidget* parent) : QAbstractScrollArea(parent) {
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    verticalScrollBar()->setSingleStep(1);
    // Polished now: polishing when first shown changes the font.
    ensurePolished();
}

void ListWidget::set_lines(std::shared_ptr<ui::ListLines const> lines, std::uint64_t clears) {
    int const count = lines ? lines->count() : 0;
    // The same lines with lines added at the end: the current line stays.
    if (lines == m_lines && clears == m_clears && count >= m_count) {
        if (count == m_count) return;
    } else {
        m_lines = std::move(lines);
        m_clears = clears;
        m_current = -1;
        m_selected = false;
    }
    m_count = count;
    lay_out();
}

// Only the line that was current and the one that is now change their look.
void ListWidget::select_row(int row) {
    int const current = row >= 0 && row < m_count ? row : -1;
    bool const selected = current >= 0;
    if (current == m_current && selected == m_selected) return;
    int const before = m_current;
    m_current = current;
    m_selected = selected;
    update_line(before);
    update_line(current);
}

void ListWidget::update_line(int row) {
    if (row < 0 || row >= m_count) return;
    QRect const shown = line_rect(row).intersected(viewport()->rect());
    if (!shown.isEmpty()) viewport()->update(shown);
}

// The focus changes how the current line is drawn (its focus frame, and the highlight of a
// selected line, active or not), and may change the box's frame; the other lines change only
// where the palette gives text or ground another colour while the box has no focus.
void ListWidget::focus_look_changed() {
    QPalette const& p = palette();
    bool const every_line = p.color(QPalette::Active, QPalette::Text) != p.color(QPalette::Inactive, QPalette::Text) ||
                            p.color(QPalette::Active, QPalette::Base) != p.color(QPalette::Inactive, QPalette::Base);
    if (every_line) {
        update();
        return;
    }
    int const w = frameWidth();
    if (w > 0) update(QRegion(rect()) - QRegion(rect().adjusted(w, w, -w, -w)));
    update_line(m_current);
}

void ListWidget::focusInEvent(QFocusEvent*) { focus_look_changed(); }
void ListWidget::focusOutEvent(QFocusEvent*) { focus_look_changed(); }

void ListWidget::set_line_height(int pixels) {
    if (pixels == m_line_height) return;
    m_line_height = pixels;
    lay_out();
}

void ListWidget::scroll_to_top_line(int top) {
    // The bar's move scrolls the lines shown (scrollContentsBy).
    verticalScrollBar()->setValue(top);
}

int ListWidget::line_height() const { return m_line_height > 0 ? m_line_height : fontMetrics().height(); }

// From the box's own height: the lines' area follows it only when Qt next lays the box out,
// which for a hidden window is when it is first shown or drawn.
int ListWidget::page_lines() const { return std::max(1, (height() - 2 * frameWidth()) / line_height()); }

void ListWidget::lay_out() {
    ++m_layouts;
    int const page = page_lines();
    int const last_top = std::max(0, m_count - page);
    QScrollBar* bar = verticalScrollBar();
    bar->setPageStep(page);
    bar->setRange(0, last_top);
    // The bar shows exactly when lines are hidden, decided now rather than on Qt's next pass,
    // so a window drawn at once shows it right.
    Qt::ScrollBarPolicy const policy = last_top > 0 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
    if (verticalScrollBarPolicy() != policy) setVerticalScrollBarPolicy(policy);
    viewport()->update();
}

int ListWidget::line_at(QPoint point) const {
    if (point.y() < 0) return -1;
    int const row = verticalScrollBar()->value() + point.y() / line_height();
    return row < m_count ? row : -1;
}

QRect ListWidget::line_rect(int row) const {
    int const height = line_height();
    return {0, (row - verticalScrollBar()->value()) * height, viewport()->width(), height};
}

QString ListWidget::line_text(int row) const {
    if (!m_lines || row < 0 || row >= m_count) return {};
    return qstr(m_lines->line(row));
}

void ListWidget::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    lay_out();
}

// The lines still shown move; only the lines that come into view are painted.
void ListWidget::scrollContentsBy(int, int lines) { viewport()->scroll(0, lines * line_height()); }

void ListWidget::paintEvent(QPaintEvent* event) {
    // The lines the parts of the region touch: a press asks for two lines that may lie far
    // apart, and the region's bounding rectangle would take in every line between them.
    int const height = line_height();
    int const top = verticalScrollBar()->value();
    std::vector<int> rows;
    for (QRect const& area : event->region()) {
        int const first = top + std::max(0, area.top()) / height;
        int const last = std::min(m_count - 1, top + std::max(0, area.bottom()) / height);
        for (int row = first; row <= last; ++row) rows.push_back(row);
    }
    if (rows.empty()) return;
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    QPainter painter(viewport());

    // What every line shares, as Qt's own list sets it up for its item painter.
    QStyle const* const style = this->style();
    QStyleOptionViewItem base;
    base.initFrom(this);
    base.state &= ~(QStyle::State_MouseOver | QStyle::State_HasFocus);
    if (!hasFocus()) base.state &= ~QStyle::State_Active;
    base.font = font();
    base.fontMetrics = QFontMetrics(base.font);
    int const icon = style->pixelMetric(QStyle::PM_ListViewIconSize, nullptr, this);
    base.decorationSize = QSize(icon, icon);
    base.decorationPosition = QStyleOptionViewItem::Left;
    base.decorationAlignment = Qt::AlignCenter;
    base.textElideMode = Qt::ElideRight;
    // A selected line is highlighted across the list, as styles do for a list (they ask
    // whether the widget is Qt's own list).
    base.showDecorationSelected = true;
    base.features = QStyleOptionViewItem::HasDisplay;
    base.widget = this;
    bool const enabled = base.state & QStyle::State_Enabled;
    if (enabled) base.palette.setCurrentColorGroup(QPalette::Normal);
    QFontMetrics const& metrics = base.fontMetrics;
    int const taller = metrics.height() - height;

    for (int row : rows) {
        QStyleOptionViewItem option = base;
        option.rect = line_rect(row);
        option.text = qstr(m_lines->line(row));
        option.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
        if (row_selected(row)) option.state |= QStyle::State_Selected;
        if (row == m_current && hasFocus()) option.state |= QStyle::State_HasFocus;
        // A font whose line is taller than the list's cannot centre it whole: a text whose
        // letters would lose their foot so sits on the line's bottom, when that keeps their top.
        if (taller > 0) {
            QRect const ink = metrics.tightBoundingRect(option.text);
            int const centred_top = -taller / 2;  // as Qt centres: the difference halved towards 0
            bool const foot_cut = centred_top + metrics.ascent() + ink.bottom() >= height;
            bool const top_kept = metrics.ascent() + ink.top() >= taller;
            if (!ink.isEmpty() && foot_cut && top_kept) option.displayAlignment = Qt::AlignLeft | Qt::AlignBottom;
        }
        style->drawControl(QStyle::CE_ItemViewItem, &option, &painter, this);
    }
}

}  // namespace qtview
