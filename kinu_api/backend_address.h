#pragma once

#include <QtCore/QString>
#include <QtCore/QUrl>

namespace kinu {

// The address a picture, video or sound named by the backend is fetched from:
// an absolute http(s) address as it is; a relative one resolved against the
// backend's base URL `base` (never against the module's own files, which is
// what a relative address would otherwise mean to the toolkit); anything else
// (the module's resources "qrc:", local files, other schemes, a broken
// address, a relative one without a base) is the empty text, which the
// screens show as "no picture" or "no video" and the audio player skips.
QString resolveBackendAddress(const QString &address, const QUrl &base);

} // namespace kinu
