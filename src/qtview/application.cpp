#include "qtview/application.hpp"

#include <QEvent>
#include <QIcon>
#include <QTimer>
#include <QStyle>
#include <QStyleFactory>

#include "qtview/pictures.hpp"

namespace qtview {

namespace {

// Waits for the first paint that any widget gets, then hands `then` to the event loop and
// goes away.
class FirstPaint final : public QObject {
public:
    explicit FirstPaint(std::function<void()> then) : m_then(std::move(then)) {
        QCoreApplication::instance()->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && m_then) {
            QTimer::singleShot(0, QCoreApplication::instance(), std::move(m_then));
            m_then = nullptr;
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> m_then;
};

}  // namespace

void after_first_paint(std::function<void()> then) {
    auto* watch = new FirstPaint(std::move(then));
    watch->setParent(QCoreApplication::instance());
}

void configure_application(QApplication& app) {
    // The bevelled "Windows" style suits windows laid out for it; Fusion when it is missing.
    if (QStyle* style = QStyleFactory::create(QStringLiteral("Windows")))
        QApplication::setStyle(style);
    else if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion")))
        QApplication::setStyle(fusion);
    // The icon is painted with antialiased shading: the first window is on the screen before.
    after_first_paint([] { QApplication::setWindowIcon(QIcon(picture_pixmap("icon"))); });
    app.setQuitOnLastWindowClosed(false);
}

OwnedApplication::OwnedApplication() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    m_app = std::make_unique<QApplication>(m_argc, m_argv);
    configure_application(*m_app);
}

OwnedApplication::~OwnedApplication() = default;

std::unique_ptr<OwnedApplication> ensure_application() {
    if (QCoreApplication::instance()) return nullptr;
    return std::make_unique<OwnedApplication>();
}

}  // namespace qtview
