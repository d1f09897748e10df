#include "qtview/refusal_window.hpp"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace qtview {

std::unique_ptr<QWidget> make_refusal_window(std::string_view message) {
    auto window = std::make_unique<QWidget>();
    window->setWindowTitle("numyoso");
    auto* layout = new QVBoxLayout(window.get());
    // The layout gives the window the width of its longest line: nothing is cut or wrapped.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    QStringList const lines =
        QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size())).split(QLatin1Char('\n'));
    for (QString const& line : lines) {
        auto* text = new QLabel(line, window.get());
        text->setWordWrap(false);
        text->setTextFormat(Qt::PlainText);
        text->setTextInteractionFlags(Qt::TextSelectableByMouse);
        layout->addWidget(text);
    }
    auto* ok = new QPushButton("OK", window.get());
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, window.get(), &QWidget::close);
    layout->addWidget(ok, 0, Qt::AlignRight);
    return window;
}

}  // namespace qtview
