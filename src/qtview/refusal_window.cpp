#include "qtview/refusal_window.hpp"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace qtview {

std::unique_ptr<QDialog> make_refusal_window(std::string_view message) {
    auto window = std::make_unique<QDialog>();
    window->setWindowTitle("numyoso");
    // Its role names it among the program's windows, as the windows' names do theirs.
    window->setWindowRole(QStringLiteral("refusal"));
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
    // A dialog gives Esc and Enter their meaning: Esc rejects, and Enter that no focused widget
    // takes (a line of text takes none) presses the default button.
    auto* ok = new QPushButton("OK", window.get());
    ok->setDefault(true);
    ok->setFocus();
    QObject::connect(ok, &QPushButton::clicked, window.get(), &QDialog::accept);
    layout->addWidget(ok, 0, Qt::AlignRight);
    return window;
}

}  // namespace qtview
