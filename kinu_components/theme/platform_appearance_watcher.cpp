/*
 * Filters the application object's events and has the appearance provider refresh on a palette or
 * font change.
 */
#include "theme/platform_appearance_watcher.h"

#include "theme/theme_providers.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>

namespace kinu {

PlatformAppearanceWatcher::PlatformAppearanceWatcher(state::Container &container, QObject *parent)
    : QObject(parent)
    , m_container(container) {
    if (QCoreApplication *app = QCoreApplication::instance()) {
        app->installEventFilter(this);
    }
}

bool PlatformAppearanceWatcher::eventFilter(QObject *watched, QEvent *event) {
    // A filter on the application sees events bound for other objects too, so the target is
    // checked as well as the type.
    if (watched == QCoreApplication::instance() &&
        (event->type() == QEvent::ApplicationPaletteChange ||
         event->type() == QEvent::ApplicationFontChange)) {
        m_container.read(platformAppearanceProvider.notifier()).refresh();
    }
    return QObject::eventFilter(watched, event);
}

} // namespace kinu
