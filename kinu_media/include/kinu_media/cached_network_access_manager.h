#pragma once

#include <QtCore/QPointer>
#include <QtNetwork/QNetworkAccessManager>

namespace kinu::media {

class FileCache;

// A network access manager whose GETs of http(s) URLs are served by the file cache: each
// address crosses the network once, then comes from its local file. Other requests go out as
// usual. Made by CachedNetworkAccessManagerFactory, one per QML thread.
class CachedNetworkAccessManager : public QNetworkAccessManager {
    Q_OBJECT

public:
    explicit CachedNetworkAccessManager(QPointer<FileCache> cache, QObject *parent = nullptr);

protected:
    QNetworkReply *createRequest(Operation operation, const QNetworkRequest &request,
                                 QIODevice *outgoingData) override;

private:
    QPointer<FileCache> m_cache;
};

} // namespace kinu::media
