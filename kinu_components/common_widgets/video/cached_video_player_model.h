#pragma once

#include "companion/module_companion.h"

#ifndef Q_MOC_RUN // moc cannot parse the C++20 headers behind these
#include <kinu_state/kinu_state.h>
#endif

#include <QtCore/QObject>
#include <QtQml/QQmlEngine>

#include <optional>

namespace kinu {

// The companion of CachedVideoPlayer: watches cachedFileProvider for `url` (a first visit
// starts the copy into the cache). Once it has a result, `ready` with `cachedFile` the local
// file, or the empty text when the video is not cached yet; `failed` when the lookup failed.
// Neither `url` nor `cachedFile` changes once ready, so the view makes its KinuVideoPlayer
// when `ready` turns and hands it both.
class CachedVideoPlayerModel : public kinu::ModuleCompanion {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString url READ url WRITE setUrl NOTIFY urlChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY stateChanged)
    Q_PROPERTY(bool ready READ ready NOTIFY stateChanged)
    Q_PROPERTY(bool failed READ failed NOTIFY stateChanged)
    Q_PROPERTY(QString cachedFile READ cachedFile NOTIFY stateChanged)

public:
    using ModuleCompanion::ModuleCompanion;

    QString url() const { return m_url; }
    void setUrl(const QString &url);
    bool loading() const { return !m_ready && !m_failed; }
    bool ready() const { return m_ready; }
    bool failed() const { return m_failed; }
    QString cachedFile() const { return m_cachedFile; }

signals:
    void urlChanged();
    void stateChanged();

private:
    void attached(ModuleHandle &module) override;
    void show(const state::AsyncValue<std::optional<QString>> &value);

    state::Subscription m_subscription;
    QString m_url;
    QString m_cachedFile;
    bool m_ready = false;
    bool m_failed = false;
};

} // namespace kinu
