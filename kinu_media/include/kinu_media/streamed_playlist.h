#pragma once

#include <QtCore/QString>
#include <QtCore/QUrl>

namespace kinu::media {

// Whether `url` names an HLS playlist (its path ends in ".m3u8", as video hosts that serve only
// streams give them): a list of the segments a player fetches as it plays, not a video file. The
// file cache keeps nothing of it; the player streams it from its address every time.
inline bool isStreamedPlaylist(const QString &url) {
    return QUrl(url).path().endsWith(QLatin1String(".m3u8"), Qt::CaseInsensitive);
}

} // namespace kinu::media
