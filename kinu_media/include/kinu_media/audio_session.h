#pragma once

#include "kinu_media/audio_session_configuration.h"

#ifndef Q_MOC_RUN // moc cannot parse the C++20 headers behind these
#include <QCoro/QCoroTask>
#endif
#include <QtCore/QObject>

#include <optional>

namespace kinu::media {

// The app's one audio session. On a desktop most of its notions map to nothing:
// - category and mode: there is no session category; every output of every app mixes in the
//   system mixer, so "playback" (not silenced by a mute switch) and "spoken audio" change
//   nothing;
// - content type and usage: Qt's audio output has no stream attributes to carry them;
// - audio focus: desktops have no focus requests and nobody takes the output away;
// - pausing when ducked: no other app ducks the module's audio.
// What remains is the record of the configuration, which the players read (the video's sound
// mixes with the audio cues either way), and the asynchronous shape of the call, so that the
// callers wait for it as they must on a phone.
class AudioSession : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    QCoro::Task<> configure(AudioSessionConfiguration configuration);
    const std::optional<AudioSessionConfiguration> &configuration() const {
        return m_configuration;
    }

signals:
    void configured();

private:
    std::optional<AudioSessionConfiguration> m_configuration;
};

} // namespace kinu::media
