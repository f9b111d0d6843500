#include "common_widgets/video/cached_video_player_model.h"

#include "companion/module_handle.h"
#include "kinu_media/video_player_providers.h"
#include "services/error_report.h"

namespace kinu {

void CachedVideoPlayerModel::setUrl(const QString &url) {
    // Read once, when the player is first shown.
    if (url != m_url && !m_subscription.active()) {
        m_url = url;
        emit urlChanged();
    }
}

void CachedVideoPlayerModel::attached(ModuleHandle &module) {
    m_subscription = module.container().listen(
        cachedFileProvider(m_url), [this](const auto *, const auto &value) { show(value); }, true);
}

void CachedVideoPlayerModel::show(const state::AsyncValue<std::optional<QString>> &value) {
    if (m_ready) {
        // The player already shows what the first result said.
        return;
    }
    if (const std::optional<QString> *entry = value.valueOrNull()) {
        m_ready = true;
        m_cachedFile = entry->value_or(QString());
    }
    if (value.hasError() && !m_failed && module() != nullptr) {
        // The screen shows its error instead of the exercise.
        reportShownError(module()->container(), mediaError(value.error()));
    }
    m_failed = value.hasError();
    emit stateChanged();
}

} // namespace kinu
