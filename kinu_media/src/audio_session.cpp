/*
 * Keeps the audio configuration and signals only when a new one differs from it.
 */
#include "kinu_media/audio_session.h"

namespace kinu::media {

QCoro::Task<> AudioSession::configure(AudioSessionConfiguration configuration) {
    if (m_configuration != configuration) {
        m_configuration = configuration;
        emit configured();
    }
    co_return;
}

} // namespace kinu::media
