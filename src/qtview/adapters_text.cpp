// The adapters of the kinds that show a caption or take a text: label, text box, combo box.

#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QInputMethod>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <algorithm>
#include <cmath>

#include "qtview/adapters.hpp"
#include "qtview/convert.hpp"
#include "ui/runtime.hpp"

namespace qtview {

using ui::Prop;

namespace {

// A label's caption, which starts at the top of its contents, or lower by `lowered` pixels.
class CaptionLabel final : public QLabel {
public:
    using QLabel::QLabel;
    int lowered() const { return m_lowered; }
    void set_lowered(int pixels) {
        if (pixels == m_lowered) return;
        m_lowered = pixels;
        update();
    }

protected:
    // As QLabel paints a plain text, in its contents less its margin, the text only lower.
    void paintEvent(QPaintEvent* event) override {
        if (m_lowered == 0) {
            QLabel::paintEvent(event);
            return;
        }
        QPainter painter(this);
        drawFrame(&painter);
        QRect const area = contentsRect().adjusted(margin(), margin() + m_lowered, -margin(), -margin());
        int const flags = QStyle::visualAlignment(layoutDirection(), alignment()) | (wordWrap() ? Qt::TextWordWrap : 0);
        style()->drawItemText(&painter, area, flags, palette(), isEnabled(), text(), foregroundRole());
    }

private:
    int m_lowered = 0;
};

// A number with more digits than its label was made for shows in the label's design font made
// smaller (ui::fit_number). Set from the label's top, its digits would stand higher than the
// design's digits do; it is lowered by the difference between the middles of the two fonts'
// digits, so a five-digit draw number stands where a four-digit one does.
int digits_lowered(ui::Control const& control) {
    if (control.font().size >= control.design_font().size) return 0;
    auto const middle = [](ui::Font const& font) {
        QFontMetrics const metrics(to_qfont(font));
        QRect const digit = metrics.tightBoundingRect(QStringLiteral("0"));
        return metrics.ascent() + (digit.top() + digit.bottom()) / 2.0;
    };
    return std::max(0, static_cast<int>(std::lround(middle(control.design_font()) - middle(control.font()))));
}

class LabelAdapter final : public ControlAdapter {
public:
    QWidget* create(QWidget* parent) const override {
        auto* label = new CaptionLabel(parent);
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setFrameShadow(QFrame::Plain);
        label->setLineWidth(1);
        // A bordered label's text starts just inside its line, not half a letter further in
        // on its aligned side and below its top as Qt would set it: a number cell one line
        // tall then shows its digits whole.
        label->setIndent(0);
        return label;
    }
    bool drawn_under() const override { return true; }

    // Inside its frame and margin and, where it has an indent, that far in on the side it is
    // aligned to and below its top (as QLabel lays its text out).
    QSize text_room(QWidget& widget, ui::Control const&) const override {
        auto const& label = static_cast<CaptionLabel const&>(widget);
        QRect r = label.contentsRect();
        int const margin = label.margin();
        r.adjust(margin, margin + label.lowered(), -margin, -margin);
        int indent = label.indent();
        if (indent < 0 && label.frameWidth() > 0)
            indent = label.fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - margin;
        if (indent > 0) {
            Qt::Alignment const align = label.alignment();
            if (align & Qt::AlignLeft) r.setLeft(r.left() + indent);
            if (align & Qt::AlignRight) r.setRight(r.right() - indent);
            if (align & Qt::AlignTop) r.setTop(r.top() + indent);
        }
        return r.size();
    }

protected:
    void sync_own(QWidget& widget, ui::Control const& control, Changed what) const override {
        auto& w = static_cast<CaptionLabel&>(widget);
        auto const& c = static_cast<ui::Label const&>(control);
        if (what.any({Prop::FontName, Prop::FontSize, Prop::FontBold})) w.set_lowered(digits_lowered(c));
        if (what.any({Prop::Caption}))
            if (QString const text = caption_text(c.caption()); w.text() != text) w.setText(text);
        if (what.any({Prop::Alignment})) w.setAlignment(to_alignment(c.alignment()) | Qt::AlignTop);
        if (what.any({Prop::BackStyle})) w.setAutoFillBackground(!c.transparent());
        sync_colors(w, c, what, QPalette::Window, QPalette::WindowText);
        if (what.any({Prop::BorderStyle})) w.setFrameShape(c.border() ? QFrame::Box : QFrame::NoFrame);
    }
};

// A text box's line edit. Qt's own answers an input method's question whether it takes its text
// with yes whenever it is enabled and writable, whatever its WA_InputMethodEnabled says; the
// method then takes the keys, toggle and all, and composes where a number box wants digits. This
// one answers from the attribute, which the box's IMEMode sets.
class BoxEdit final : public QLineEdit {
public:
    using QLineEdit::QLineEdit;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override {
        if (query == Qt::ImEnabled && !testAttribute(Qt::WA_InputMethodEnabled)) return false;
        return QLineEdit::inputMethodQuery(query);
    }
};

// A line edit takes no drops and has no menu: its text changes only by typing, through the model.
void take_typing_only(QLineEdit& edit) {
    edit.setAcceptDrops(false);
    edit.setContextMenuPolicy(Qt::NoContextMenu);
}

// The caret, or the selected text, of a line edit that shows `text`.
void show_caret(QLineEdit& w, QString const& text, ui::EditableText const& c) {
    int const start = utf16_index(text, c.sel_start());
    if (c.sel_length() > 0)
        w.setSelection(start, utf16_index(text, c.sel_start() + c.sel_length()) - start);
    else
        w.setCursorPosition(start);
}

// The text, caret and selection of a text box's line edit.
void sync_edit(QLineEdit& w, ui::EditableText const& c, Changed what) {
    if (!what.any({Prop::Text, Prop::SelStart, Prop::SelLength})) return;
    QString const text = qstr(c.text());
    if (w.text() != text) w.setText(text);
    // Setting a text moves Qt's caret, so it follows a change of any of them.
    show_caret(w, text, c);
}

// A line edit draws its text two pixels in from each side of its contents.
constexpr int kEditMargin = 2;

// A box that takes numbers keeps the input method off: typed digits arrive as they are, not
// as full-width characters to be converted.
void sync_input_method(QLineEdit& w, bool off) {
    if (w.testAttribute(Qt::WA_InputMethodEnabled) == !off) return;
    w.setAttribute(Qt::WA_InputMethodEnabled, !off);
    w.setInputMethodHints(off ? Qt::ImhDigitsOnly | Qt::ImhLatinOnly : Qt::ImhNone);
    if (w.hasFocus()) QGuiApplication::inputMethod()->update(Qt::ImEnabled | Qt::ImHints);
}

class TextBoxAdapter final : public ControlAdapter {
public:
    QWidget* create(QWidget* parent) const override {
        auto* edit = new BoxEdit(parent);
        take_typing_only(*edit);
        return edit;
    }

    // The style's contents area less the text margins (as QLineEdit paints).
    QSize text_room(QWidget& widget, ui::Control const&) const override {
        auto const& edit = static_cast<QLineEdit const&>(widget);
        QStyleOptionFrame option;
        option.initFrom(&edit);
        option.rect = edit.contentsRect();
        option.lineWidth = edit.hasFrame() ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit) : 0;
        option.midLineWidth = 0;
        option.state |= QStyle::State_Sunken;
        QRect const r = edit.style()->subElementRect(QStyle::SE_LineEditContents, &option, &edit).marginsRemoved(edit.textMargins());
        return {r.width() - 2 * kEditMargin, r.height()};
    }

protected:
    void sync_own(QWidget& widget, ui::Control const& control, Changed what) const override {
        auto& w = static_cast<QLineEdit&>(widget);
        auto const& c = static_cast<ui::TextBox const&>(control);
        if (what.any({Prop::Alignment})) w.setAlignment(to_alignment(c.alignment()) | Qt::AlignVCenter);
        if (what.any({Prop::IMEMode})) sync_input_method(w, c.input_method_off());
        sync_edit(w, c, what);
        sync_colors(w, c, what, QPalette::Base, QPalette::Text);
    }
};

class ComboBoxAdapter final : public ControlAdapter {
public:
    QWidget* create(QWidget* parent) const override {
        auto* combo = new QComboBox(parent);
        combo->setEditable(true);
        combo->setInsertPolicy(QComboBox::NoInsert);
        take_typing_only(*combo->lineEdit());
        combo->lineEdit()->setFocusPolicy(Qt::NoFocus);
        return combo;
    }

    void hook(QWidget& widget, ui::Control const& control, ViewLink& view) const override {
        ControlAdapter::hook(widget, control, view);
        auto* combo = static_cast<QComboBox*>(&widget);
        view.listen(*combo->lineEdit());
        combo->lineEdit()->setMouseTracking(true);
        std::string const form = control.form().name(), name = control.name();
        QObject::connect(combo, &QComboBox::activated, view.context(), [&view, form, name](int index) {
            if (auto* model = dynamic_cast<ui::ComboBox*>(view.find(form, name))) view.runtime().user_pick(*model, index);
            // Qt has already shown the picked line; show what the model holds instead.
            view.resync(form, name);
        });
    }

    Route route(QWidget& widget, QObject* watched, QEvent const& event) const override {
        // The wheel would change the line by itself; the drop-down arrow opens Qt's list.
        bool const in_text = watched == static_cast<QComboBox&>(widget).lineEdit();
        switch (event.type()) {
            case QEvent::Wheel: return Route::Nowhere;
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick:
            case QEvent::MouseButtonRelease: return in_text ? Route::Model : Route::Qt;
            default: return Route::Model;
        }
    }

    QWidget& keyboard_widget(QWidget& widget) const override { return *static_cast<QComboBox&>(widget).lineEdit(); }

    // The style's edit field, where the frameless line edit sits.
    QSize text_room(QWidget& widget, ui::Control const&) const override {
        auto const& combo = static_cast<QComboBox const&>(widget);
        QStyleOptionComboBox option;
        option.initFrom(&combo);
        option.editable = combo.isEditable();
        option.frame = combo.hasFrame();
        option.subControls = QStyle::SC_All;
        QRect const r = combo.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &combo);
        return {r.width() - 2 * kEditMargin, r.height()};
    }

protected:
    void sync_own(QWidget& widget, ui::Control const& control, Changed what) const override {
        auto& w = static_cast<QComboBox&>(widget);
        auto const& c = static_cast<ui::ComboBox const&>(control);
        QSignalBlocker block(&w);
        if (what.any({Prop::List})) {
            bool same = w.count() == c.list_count();
            for (int i = 0; same && i < w.count(); ++i) same = w.itemText(i) == qstr(c.items()[static_cast<std::size_t>(i)]);
            if (!same) {
                w.clear();
                for (auto const& item : c.items()) w.addItem(qstr(item));
            }
        }
        // Choosing a line shows its text in Qt; the model's text follows.
        if (what.any({Prop::List, Prop::ListIndex}) && w.currentIndex() != c.list_index())
            w.setCurrentIndex(c.list_index());
        if (what.any({Prop::List, Prop::ListIndex, Prop::Text, Prop::SelStart, Prop::SelLength})) {
            QString const text = qstr(c.text());
            if (w.currentText() != text) w.setEditText(text);
            show_caret(*w.lineEdit(), text, c);
        }
        sync_colors(w, c, what, QPalette::Base, QPalette::Text);
    }
};

LabelAdapter const kLabelAdapter;
TextBoxAdapter const kTextBoxAdapter;
ComboBoxAdapter const kComboBoxAdapter;

}  // namespace

ControlAdapter const& label_adapter = kLabelAdapter;
ControlAdapter const& text_box_adapter = kTextBoxAdapter;
ControlAdapter const& combo_box_adapter = kComboBoxAdapter;

}  // namespace qtview
