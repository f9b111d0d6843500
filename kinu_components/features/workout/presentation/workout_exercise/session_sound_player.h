#pragma once

#include "companion/module_companion.h"

#include <QtCore/QObject>
#include <QtQml/QQmlEngine>

namespace kinu {

namespace media {
class AudioPlaylistPlayer;
}

// A sound a session screen plays once when it opens (the welcome sound of
// every phase screen, the complete sound): the audio session is set up for
// spoken audio, the sound given to the player and played. Any failure leaves
// the screen silent. Going to the background stops it; it goes with its
// screen.
class SessionSoundPlayer : public kinu::ModuleCompanion {
    Q_OBJECT
    QML_ELEMENT
    // An asset name, "assets/audio/audio-welcome.mp3"; read on completion.
    Q_PROPERTY(QString source READ source WRITE setSource NOTIFY sourceChanged)

public:
    explicit SessionSoundPlayer(QObject *parent = nullptr);
    ~SessionSoundPlayer() override;

    QString source() const { return m_source; }
    void setSource(const QString &source);

    media::AudioPlaylistPlayer *audio() const { return m_audio; }

signals:
    void sourceChanged();

private:
    void attached(ModuleHandle &module) override;

    QString m_source;
    media::AudioPlaylistPlayer *m_audio = nullptr;
};

} // namespace kinu
