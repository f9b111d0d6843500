#pragma once

#include <QtCore/QList>
#include <QtCore/QSize>
#include <QtCore/QString>
#include <QtCore/QUrl>
#include <QtCore/QVariantMap>

namespace kinu {

// A page route: its name and the arguments its page is built with. The page
// component comes from the route table.
struct Route {
    QString name;
    QVariantMap arguments;

    // { name, url, properties } for the QML router; `url` is empty while the
    // route has no page in this build.
    QVariantMap toVariant() const;

    bool operator==(const Route &) const = default;
};

// Every route name of the module and the page that carries it.
struct RouteTable {
    static const QStringList &names();
    // The page component of a route, or an empty URL when that page is not part
    // of this build.
    static QUrl pageUrl(const QString &name);

    // A bitmap a page shows in its first frame (an `image://picture/` asset), at its
    // Image's sourceSize, so that a start can decode it ahead.
    struct Picture {
        QString asset;
        QSize sourceSize;
    };
    static QList<Picture> firstFramePictures(const QString &name);
};

} // namespace kinu
