/*
 * Mirrors the application's state as Qt reports it and turns its changes into signals: one for
 * each change, and a further one when the change crosses between background and foreground.
 */
#include "kinu_media/app_lifecycle.h"

#include <QtGui/QGuiApplication>

namespace kinu::media {

AppLifecycle::AppLifecycle(QGuiApplication *application, QObject *parent)
    : QObject(parent) {
    if (application == nullptr) {
        application = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
    }
    if (application != nullptr) {
        m_state = QGuiApplication::applicationState();
        connect(application, &QGuiApplication::applicationStateChanged, this,
                &AppLifecycle::applyState);
    }
}

bool AppLifecycle::isBackground(Qt::ApplicationState state) {
    // ApplicationInactive is left out: a window that has merely lost the focus still counts as
    // foreground.
    return state == Qt::ApplicationHidden || state == Qt::ApplicationSuspended;
}

void AppLifecycle::applyState(Qt::ApplicationState state) {
    if (state == m_state) {
        return;
    }
    // Taken before the state is replaced, so that going from Hidden to Suspended emits
    // stateChanged() alone.
    const bool wasBackground = inBackground();
    m_state = state;
    emit stateChanged();
    if (wasBackground != inBackground()) {
        if (inBackground()) {
            emit background();
        } else {
            emit foreground();
        }
    }
}

} // namespace kinu::media
