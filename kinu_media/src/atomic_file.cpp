/*
 * Replaces a file in one step, so that a reader finds the old content or the new. The bytes go to
 * a temporary file and are synced, the file is renamed over the target, and the folder is synced
 * so that the rename lasts too. Outside Unix, syncing goes no further than flushing Qt's buffer.
 */
#include "kinu_media/atomic_file.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryFile>

#include <filesystem>
#include <system_error>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace kinu::media {

bool syncFile(QFile &file) {
    // fsync() covers only what the system already holds, so Qt's own buffer has to go first.
    if (!file.flush()) {
        return false;
    }
#ifdef Q_OS_UNIX
    return ::fsync(file.handle()) == 0;
#else
    return true;
#endif
}

int duplicateHandle(QFile &file) {
#ifdef Q_OS_UNIX
    // The duplicate stays usable after the QFile closes; its holder must close it, as
    // syncAndClose() does.
    return ::fcntl(file.handle(), F_DUPFD_CLOEXEC, 0);
#else
    Q_UNUSED(file);
    return -1;
#endif
}

bool syncAndClose(int handle) {
#ifdef Q_OS_UNIX
    if (handle < 0) {
        return false;
    }
    const bool synced = ::fsync(handle) == 0;
    ::close(handle);
    return synced;
#else
    Q_UNUSED(handle);
    return true;
#endif
}

bool syncFolder(const QString &path) {
#ifdef Q_OS_UNIX
    return syncAndClose(::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY));
#else
    Q_UNUSED(path);
    return true;
#endif
}

bool renameFile(const QString &from, const QString &to) {
    std::error_code error;
    // Takes the place of an existing target, which QFile::rename() refuses to do.
    std::filesystem::rename(std::filesystem::path(QFile::encodeName(from).toStdString()),
                            std::filesystem::path(QFile::encodeName(to).toStdString()), error);
    return !error;
}

bool replaceFile(const QString &from, const QString &to) {
    if (!renameFile(from, to)) {
        return false;
    }
    syncFolder(QFileInfo(to).absolutePath());
    return true;
}

bool writeFileAtomically(const QString &path, const QByteArray &bytes,
                         const QString &temporaryFolder, const QString &pattern) {
    QTemporaryFile temporary(temporaryFolder + QLatin1Char('/') + pattern);
    if (!temporary.open()) {
        return false;
    }
    if (temporary.write(bytes) != bytes.size() || !syncFile(temporary)) {
        return false;
    }
    temporary.close();
    // A rename cannot cross file systems, so the temporary folder must be on the target's. On
    // failure the QTemporaryFile removes its file.
    if (!replaceFile(temporary.fileName(), path)) {
        return false;
    }
    // Renamed away: nothing left for the QTemporaryFile to remove.
    temporary.setAutoRemove(false);
    return true;
}

} // namespace kinu::media
