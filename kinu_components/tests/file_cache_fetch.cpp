// A process that fetches one URL into a file cache and then waits to be killed: the file
// cache's kill test stops it with SIGKILL half-way through the download.
//   file_cache_fetch <cache folder> <url>

#include "kinu_media/file_cache.h"

#include <QtCore/QCoreApplication>
#include <QtNetwork/QNetworkAccessManager>

int main(int argc, char *argv[]) {
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        return 2;
    }
    QNetworkAccessManager network;
    kinu::media::FileCache cache({.folder = QString::fromLocal8Bit(argv[1])}, &network);
    cache.startDownload(QString::fromLocal8Bit(argv[2]));
    return QCoreApplication::exec();
}
