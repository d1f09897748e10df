#include "qtview/application.hpp"

#include <QIcon>
#include <QStyle>
#include <QStyleFactory>

#include "qtview/pictures.hpp"

namespace qtview {

void configure_application(QApplication& app) {
    // The bevelled "Windows" style suits windows laid out for it; Fusion when it is missing.
    if (QStyle* style = QStyleFactory::create(QStringLiteral("Windows")))
        QApplication::setStyle(style);
    else if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion")))
        QApplication::setStyle(fusion);
    QApplication::setWindowIcon(QIcon(picture_pixmap("icon")));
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
