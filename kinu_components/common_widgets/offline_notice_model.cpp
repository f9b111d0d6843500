/*
 * Presents the last-known-content state to QML as a flag and a sentence. attached() fetches that
 * state and relays its change signal; until then offline() is false, text() is empty and
 * tryAgain() does nothing.
 */
#include "common_widgets/offline_notice_model.h"

#include "companion/module_handle.h"
#include "persistence/offline/last_known_content_provider.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QLocale>

namespace kinu {

void OfflineNoticeModel::attached(ModuleHandle &module) {
    m_content = module.container().read(lastKnownContentProvider);
    connect(m_content.get(), &LastKnownContent::offlineChanged, this, &OfflineNoticeModel::changed);
    // Bindings evaluated before attachment saw no content, so they have to read again.
    emit changed();
}

bool OfflineNoticeModel::offline() const {
    return m_content && m_content->isOffline();
}

QString OfflineNoticeModel::noticeText(const QDateTime &shownSince) {
    return QCoreApplication::translate("OfflineNotice", "Offline. Showing what you saw on %1.")
        .arg(QLocale().toString(shownSince.toLocalTime(), QLocale::ShortFormat));
}

QString OfflineNoticeModel::text() const {
    return offline() ? noticeText(m_content->shownSince()) : QString();
}

void OfflineNoticeModel::tryAgain() {
    if (m_content) {
        m_content->tryAgain();
    }
}

} // namespace kinu
