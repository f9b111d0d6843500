#pragma once

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QString>

namespace kinu::media {

class FileCache;

// Fetches one URL through the file cache for a requester on another thread (QML loads images
// on a thread of its own; the cache lives on the UI thread). The relay is moved to the cache's
// thread, does the lookup (with the file's check) or download there, and reports through its
// signal, connected (queued) to the requester: Qt drops the report safely when the requester
// was deleted meanwhile. It deletes itself afterwards.
class FileCacheRelay : public QObject {
    Q_OBJECT

public:
    FileCacheRelay(QPointer<FileCache> cache, QString url);

    // Starts the work on the cache's thread; call once, after connecting to located().
    void start();

signals:
    // The local path of the file, or a non-empty `error`.
    void located(const QString &path, const QString &error);

private:
    QPointer<FileCache> m_cache;
    QString m_url;
};

} // namespace kinu::media
