#include "qtview/form_widget.hpp"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <algorithm>

#include "qtview/browser_pane.hpp"
#include "qtview/control_widgets.hpp"
#include "qtview/convert.hpp"

namespace qtview {

namespace {

Qt::Alignment to_alignment(ui::Align a) {
    switch (a) {
        case ui::Align::Right: return Qt::AlignRight;
        case ui::Align::Center: return Qt::AlignHCenter;
        case ui::Align::Left: break;
    }
    return Qt::AlignLeft;
}

// Labels and lines are drawn on the window itself in the classic toolkit, under every other
// control.
bool drawn_under(ui::Kind kind) { return kind == ui::Kind::Label || kind == ui::Kind::Line; }

QWidget* create_widget(ui::Control const& control, QWidget* parent) {
    switch (control.kind()) {
        case ui::Kind::Label: {
            auto* label = new QLabel(parent);
            label->setTextFormat(Qt::PlainText);
            label->setWordWrap(true);
            return label;
        }
        case ui::Kind::TextBox: {
            auto* edit = new QLineEdit(parent);
            edit->setAcceptDrops(false);
            edit->setContextMenuPolicy(Qt::NoContextMenu);
            return edit;
        }
        case ui::Kind::CommandButton: return new FaceButton(parent);
        case ui::Kind::OptionButton: {
            auto* option = new QRadioButton(parent);
            // The model keeps each group to one option; Qt must not turn any off by itself.
            option->setAutoExclusive(false);
            option->setAutoFillBackground(true);
            return option;
        }
        case ui::Kind::Frame: return new FrameWidget(parent);
        case ui::Kind::ListBox: return new ListWidget(parent);
        case ui::Kind::PictureBox: return new PictureWidget(parent);
        case ui::Kind::VScrollBar: return new QScrollBar(Qt::Vertical, parent);
        case ui::Kind::Line: {
            auto* line = new LineWidget(parent);
            line->setAttribute(Qt::WA_TransparentForMouseEvents);
            return line;
        }
        case ui::Kind::ComboBox: {
            auto* combo = new QComboBox(parent);
            combo->setEditable(true);
            combo->setInsertPolicy(QComboBox::NoInsert);
            combo->lineEdit()->setAcceptDrops(false);
            combo->lineEdit()->setContextMenuPolicy(Qt::NoContextMenu);
            combo->lineEdit()->setFocusPolicy(Qt::NoFocus);
            return combo;
        }
        case ui::Kind::Browser: return new BrowserPane(parent);
        case ui::Kind::Timer: break;
    }
    return nullptr;
}

// Sets the colours a widget draws its ground and its text with, in every state but disabled
// text, which stays grey as the classic toolkit draws it.
void set_colors(QWidget& widget, QPalette::ColorRole ground_role, QColor ground,
                QPalette::ColorRole text_role, QColor text) {
    QPalette palette = widget.palette();
    palette.setColor(ground_role, ground);
    palette.setColor(text_role, text);
    palette.setColor(QPalette::Disabled, text_role, QColor(128, 128, 128));
    if (palette != widget.palette()) widget.setPalette(palette);
}

void sync_label(QLabel& w, ui::Label const& c) {
    QString text = caption_text(c.caption());
    if (w.text() != text) w.setText(text);
    w.setAlignment(to_alignment(c.alignment()) | Qt::AlignTop);
    w.setAutoFillBackground(!c.transparent());
    set_colors(w, QPalette::Window, to_qcolor(c.back_color()), QPalette::WindowText,
               to_qcolor(c.fore_color()));
    w.setFrameShape(c.border() ? QFrame::Box : QFrame::NoFrame);
    w.setFrameShadow(QFrame::Plain);
    w.setLineWidth(1);
}

void sync_text_box(QLineEdit& w, ui::TextBox const& c) {
    QString text = qstr(c.text());
    if (w.text() != text) w.setText(text);
    w.setAlignment(to_alignment(c.alignment()) | Qt::AlignVCenter);
    w.setCursorPosition(utf16_index(text, c.sel_start()));
    set_colors(w, QPalette::Base, to_qcolor(c.back_color()), QPalette::Text, to_qcolor(c.fore_color()));
}

void sync_button(FaceButton& w, ui::CommandButton const& c) {
    FaceButton::Look look;
    if (auto const& face = c.face())
        look.face = FaceButton::Face{qstr(face->word), to_qcolor(face->letters), to_qcolor(face->ground)};
    look.caption = caption_text(c.caption());
    look.back = to_qcolor(c.back_color());
    look.fore = to_qcolor(c.fore_color());
    w.set_look(std::move(look));
}

void sync_option(QRadioButton& w, ui::OptionButton const& c) {
    QString text = caption_text(c.caption());
    if (w.text() != text) w.setText(text);
    w.setChecked(c.value());
    set_colors(w, QPalette::Window, to_qcolor(c.back_color()), QPalette::WindowText,
               to_qcolor(c.fore_color()));
}

void sync_frame(FrameWidget& w, ui::Frame const& c) {
    w.set_look({caption_text(c.caption()), c.border(), to_qcolor(c.back_color()), to_qcolor(c.fore_color())});
}

void sync_list(ListWidget& w, ui::ListBox const& c) {
    // Filling the list moves Qt's scroll bar; those moves are not the user's.
    QSignalBlocker block_bar(w.verticalScrollBar());
    w.set_lines(c.items());
    int const index = c.list_index();
    if (index >= 0 && index < w.count()) {
        if (w.currentRow() != index || !w.item(index)->isSelected())
            w.setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
    } else if (w.currentRow() != -1 || !w.selectedItems().isEmpty()) {
        w.setCurrentRow(-1, QItemSelectionModel::Clear);
    }
    set_colors(w, QPalette::Base, to_qcolor(c.back_color()), QPalette::Text, to_qcolor(c.fore_color()));
    w.doItemsLayout();
    w.verticalScrollBar()->setValue(c.top_index());
}

void sync_picture(PictureWidget& w, ui::PictureBox const& c) {
    PictureWidget::Look look;
    look.picture = c.picture();
    look.back = to_qcolor(c.back_color());
    look.border = c.border();
    look.lines.reserve(c.lines().size());
    for (auto const& line : c.lines())
        look.lines.push_back({qstr(line.text), to_qcolor(line.color), QPoint(px(line.x), px(line.y))});
    w.set_look(std::move(look));
}

// The classic bar may count downwards (Min above Max); Qt's always counts from top to bottom,
// so a downward bar is shown mirrored.
void sync_scroll_bar(QScrollBar& w, ui::VScrollBar const& c) {
    QSignalBlocker block(&w);
    int const low = std::min(c.min(), c.max()), high = std::max(c.min(), c.max());
    w.setRange(low, high);
    w.setValue(c.min() <= c.max() ? c.value() : low + high - c.value());
    w.setSingleStep(std::max(1, c.small_change()));
    w.setPageStep(std::max(1, c.large_change()));
}

void sync_combo(QComboBox& w, ui::ComboBox const& c) {
    QSignalBlocker block(&w);
    bool same = w.count() == c.list_count();
    for (int i = 0; same && i < w.count(); ++i) same = w.itemText(i) == qstr(c.items()[i]);
    if (!same) {
        w.clear();
        for (auto const& item : c.items()) w.addItem(qstr(item));
    }
    if (w.currentIndex() != c.list_index()) w.setCurrentIndex(c.list_index());
    QString text = qstr(c.text());
    if (w.currentText() != text) w.setEditText(text);
    w.lineEdit()->setCursorPosition(utf16_index(text, c.sel_start()));
    set_colors(w, QPalette::Base, to_qcolor(c.back_color()), QPalette::Text, to_qcolor(c.fore_color()));
}

}  // namespace

FormWidget::FormWidget(ui::Form const& form, InputHook* hook) : QWidget(nullptr, Qt::Window), m_hook(hook) {
    setObjectName(qstr(form.name()));
    setAutoFillBackground(true);
    // A window designed without caption and control box keeps its border but has no title
    // bar; the design fixes this before the window is first shown.
    if (!form.title_bar()) setWindowFlags(Qt::Window | Qt::CustomizeWindowHint);
}

void FormWidget::sync(ui::Form const& form) {
    QString title = qstr(form.caption());
    if (windowTitle() != title) setWindowTitle(title);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, to_qcolor(form.back_color()));
    if (palette != this->palette()) setPalette(palette);
    QSize const size(px(form.client_width()), px(form.client_height()));
    if (this->size() != size) resize(size);
    build_missing(form);
    for (ui::Control* control : form.controls()) sync_control(*control);
}

void FormWidget::build_missing(ui::Form const& form) {
    bool built = false;
    for (ui::Control* control : form.controls()) {
        if (m_widgets.contains(control->name())) continue;
        QWidget* widget = create_widget(*control, this);
        if (!widget) continue;
        widget->setObjectName(qstr(control->name()));
        widget->setProperty(kControlNameProperty, qstr(control->name()));
        // The model owns the focus; Qt moves it only when the model says so.
        widget->setFocusPolicy(Qt::NoFocus);
        if (auto* list = dynamic_cast<QListWidget*>(widget)) list->viewport()->setFocusPolicy(Qt::NoFocus);
        m_widgets.emplace(control->name(), widget);
        if (m_hook) m_hook->hook_control(*widget, *control);
        built = true;
    }
    if (!built) return;
    // Put every control into its frame first, so the stacking below holds within each parent.
    for (ui::Control* control : form.controls())
        if (QWidget* widget = control_widget(control->name())) place(*widget, *control);
    // Later controls lie on top of earlier ones; labels and lines lie under all others.
    auto const controls = form.controls();
    for (ui::Control* control : controls)
        if (QWidget* widget = control_widget(control->name()); widget && !drawn_under(control->kind()))
            widget->raise();
    for (auto it = controls.rbegin(); it != controls.rend(); ++it)
        if (QWidget* widget = control_widget((*it)->name()); widget && drawn_under((*it)->kind()))
            widget->lower();
}

void FormWidget::place(QWidget& widget, ui::Control const& control) {
    QWidget* parent = this;
    if (!control.container().empty())
        if (QWidget* frame = control_widget(control.container())) parent = frame;
    if (widget.parentWidget() != parent) widget.setParent(parent);
}

void FormWidget::sync_control(ui::Control const& control) {
    QWidget* widget = control_widget(control.name());
    if (!widget) return;
    place(*widget, control);
    if (control.kind() == ui::Kind::Line) {
        auto const& line = static_cast<ui::Line const&>(control);
        QPoint const from(px(line.x1()), px(line.y1())), to(px(line.x2()), px(line.y2()));
        QRect const box = QRect(from, to).normalized();
        widget->setGeometry(box.left(), box.top(), box.width(), box.height());
        static_cast<LineWidget*>(widget)->set_line(from - box.topLeft(), to - box.topLeft(),
                                                   to_qcolor(line.border_color()));
    } else {
        QRect const geometry = px_rect(control.geometry());
        if (widget->geometry() != geometry) widget->setGeometry(geometry);
    }
    QFont const font = to_qfont(control.font());
    if (widget->font() != font) widget->setFont(font);
    QString const tooltip = qstr(control.tooltip());
    if (widget->toolTip() != tooltip) widget->setToolTip(tooltip);
    widget->setEnabled(control.enabled());

    switch (control.kind()) {
        case ui::Kind::Label:
            sync_label(*static_cast<QLabel*>(widget), static_cast<ui::Label const&>(control));
            break;
        case ui::Kind::TextBox:
            sync_text_box(*static_cast<QLineEdit*>(widget), static_cast<ui::TextBox const&>(control));
            break;
        case ui::Kind::CommandButton:
            sync_button(*static_cast<FaceButton*>(widget), static_cast<ui::CommandButton const&>(control));
            break;
        case ui::Kind::OptionButton:
            sync_option(*static_cast<QRadioButton*>(widget), static_cast<ui::OptionButton const&>(control));
            break;
        case ui::Kind::Frame:
            sync_frame(*static_cast<FrameWidget*>(widget), static_cast<ui::Frame const&>(control));
            break;
        case ui::Kind::ListBox:
            sync_list(*static_cast<ListWidget*>(widget), static_cast<ui::ListBox const&>(control));
            break;
        case ui::Kind::PictureBox:
            sync_picture(*static_cast<PictureWidget*>(widget), static_cast<ui::PictureBox const&>(control));
            break;
        case ui::Kind::VScrollBar:
            sync_scroll_bar(*static_cast<QScrollBar*>(widget), static_cast<ui::VScrollBar const&>(control));
            break;
        case ui::Kind::ComboBox:
            sync_combo(*static_cast<QComboBox*>(widget), static_cast<ui::ComboBox const&>(control));
            break;
        case ui::Kind::Browser: {
            QPalette palette = widget->palette();
            palette.setColor(QPalette::Window, to_qcolor(control.back_color()));
            widget->setPalette(palette);
            break;
        }
        case ui::Kind::Line:
        case ui::Kind::Timer: break;
    }
    widget->setVisible(control.visible());
}

QWidget* FormWidget::control_widget(std::string_view name) const {
    auto it = m_widgets.find(name);
    return it == m_widgets.end() ? nullptr : it->second;
}

QWidget* FormWidget::focus_widget(std::string_view name) const {
    QWidget* widget = control_widget(name);
    if (auto* combo = dynamic_cast<QComboBox*>(widget)) return combo->lineEdit();
    return widget;
}

}  // namespace qtview
