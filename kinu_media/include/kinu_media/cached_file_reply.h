#pragma once

#include <QtCore/QFile>
#include <QtCore/QPointer>
#include <QtNetwork/QNetworkReply>

namespace kinu::media {

class FileCache;

// The answer to a GET that the file cache serves: the body is the cached file of the URL (once
// checked against its checksum), fetched into the cache first when it is not there or damaged
// (joining a fetch already under way). It
// reports HTTP 200 with the file's length, or the cache's failure as a network error.
class CachedFileReply : public QNetworkReply {
    Q_OBJECT

public:
    CachedFileReply(QPointer<FileCache> cache, const QNetworkRequest &request,
                    QObject *parent = nullptr);

    void abort() override;
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override;

protected:
    qint64 readData(char *data, qint64 maxSize) override;

private:
    void onLocated(const QString &path, const QString &error);
    void failWith(NetworkError code, const QString &message);

    QFile m_file;
};

} // namespace kinu::media
