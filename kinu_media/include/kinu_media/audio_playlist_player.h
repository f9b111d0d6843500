#pragma once

#include "kinu_media/silent_track.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QUrl>

class QMediaPlayer;

namespace kinu::media {

// An audio player with one concatenated playlist: the items play one after another and the
// player stops after the last. Items are asset sources ("qrc:/assets/audio/...", see
// assetSource) or URLs; an item whose address is empty or that fails to play is skipped.
//
// The position is a cursor in the concatenation: an item and a time in it, or the end of the
// playlist. Appending while playing at the end starts the new item (so play() on an empty
// playlist followed by appends plays them); stop() keeps the cursor, so play() continues where
// it stood; play() on a playing player does nothing; seekToItem() moves to the start of an item.
// Without an audio device the player plays silently (Qt 6.4's FFmpeg backend crashes on an
// audio output without a device): each item is still opened (so failures are seen and its
// duration known) and then takes its time on a SilentTrack.
//
// A media player that has sounded is never given a new source, stopped or deleted in place
// (see kAudioSettleMs): it is paused and set aside, deleted once its sound has settled, and a
// fresh one takes over.
class AudioPlaylistPlayer : public QObject {
    Q_OBJECT
    Q_PROPERTY(int currentIndex READ currentIndex NOTIFY currentIndexChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(bool playing READ playing NOTIFY playingChanged)
    Q_PROPERTY(bool completed READ completed NOTIFY completedChanged)

public:
    // `withSound` false leaves the sound out even when there is a device.
    explicit AudioPlaylistPlayer(QObject *parent = nullptr, bool withSound = true);
    ~AudioPlaylistPlayer() override;

    // "assets/audio/audio-countdown.mp3" as a source: "qrc:/assets/audio/audio-countdown.mp3".
    static QUrl assetSource(const QString &assetName);

    void append(const QUrl &source);
    // An address as the backend gives it; the empty text is kept as an item that is skipped.
    void append(const QString &address);
    void clear();
    // Moves to the start of the item at `index` (ignored when out of range); keeps playing or
    // stopped as it was.
    void seekToItem(int index);
    void play();
    void stop();
    // Stops and empties the player for good; later calls do nothing.
    void dispose();

    // The item at the cursor (the last item once the playlist has completed); -1 when empty.
    int currentIndex() const;
    int count() const { return static_cast<int>(m_items.size()); }
    bool playing() const { return m_playing; }
    // The cursor is past the last item.
    bool completed() const { return !m_items.isEmpty() && m_index >= count(); }
    const QList<QUrl> &items() const { return m_items; }
    // Milliseconds into the current item.
    qint64 position() const;
    bool hasSound() const { return m_withSound; }
    // The media player now in use.
    QMediaPlayer *mediaPlayer() const { return m_player; }

signals:
    // The item at `index` began to sound (after a load or a seek; not again on resume).
    void itemStarted(int index);
    // The item at `index` was passed over: empty address, or it failed to load or play.
    void itemSkipped(int index);
    void currentIndexChanged();
    void countChanged();
    void playingChanged();
    void completedChanged();

private:
    void makePlayer();
    // Lets go of the loaded source: stopped in place, or, after sound, set aside.
    void dropSource();
    // Sets the media player that has sounded aside until its sound has settled; a new one
    // takes its place.
    void setPlayerAside();
    void sync();
    void onStatus(int status);
    void advance(int generation);
    void setIndex(int index);
    bool playable(int index) const;

    QMediaPlayer *m_player = nullptr;
    bool m_withSound = false;
    // The media player in use has played sound.
    bool m_sounded = false;
    SilentTrack m_silent;
    QList<QUrl> m_items;
    int m_index = 0;
    int m_loaded = -1;
    // Counts loads, so that a late event of an earlier item is ignored.
    int m_generation = 0;
    // The load that failed last.
    int m_failedGeneration = -1;
    bool m_started = false;
    bool m_playing = false;
    bool m_disposed = false;
};

} // namespace kinu::media
