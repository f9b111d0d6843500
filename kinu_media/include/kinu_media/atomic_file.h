#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>

class QFile;

namespace kinu::media {

// The durable-write steps of the file cache. A file becomes visible under its final name only
// complete and on disk: it is written under a temporary name in the same file system, flushed
// and synced, then renamed over the final name (an atomic replace), and the folder is synced so
// that the rename itself survives a power cut.

// Flushes `file` (open for writing) and syncs its data to the disk.
bool syncFile(QFile &file);

// Another descriptor of the open `file`, for syncing it on another thread with
// syncAndClose (-1 where the platform has no descriptors).
int duplicateHandle(QFile &file);

// Syncs the file of descriptor `handle` to the disk and closes the descriptor (true where the
// platform has no descriptors).
bool syncAndClose(int handle);

// Syncs the folder `path` so that a rename or delete inside it is durable. A no-op where the
// platform has no such notion.
bool syncFolder(const QString &path);

// Renames `from` to `to`, replacing `to` if it exists (the folder is not synced).
bool renameFile(const QString &from, const QString &to);

// Renames `from` to `to`, replacing `to` if it exists, and syncs the folder of `to`.
bool replaceFile(const QString &from, const QString &to);

// Writes `bytes` to `path` through a temporary file in `temporaryFolder` (which must be on the
// same file system) named after `pattern` (a QTemporaryFile template without the folder): a
// reader sees the old file or the new one, never a part. Any thread.
bool writeFileAtomically(const QString &path, const QByteArray &bytes,
                         const QString &temporaryFolder,
                         const QString &pattern = QStringLiteral("write-XXXXXX.part"));

} // namespace kinu::media
