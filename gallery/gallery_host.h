#pragma once

#include <QtCore/QObject>
#include <QtNetwork/QTcpServer>
#include <QtQml/QQmlEngine>

namespace kinu::gallery {

// The gallery's stand-in for the host: sends configurations to the module
// the gallery shows, as a host would, and serves a picture address that
// never answers so that a picture can be seen loading.
class GalleryHost : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString stalledPictureUrl READ stalledPictureUrl CONSTANT)
    // Whether the window should be as tall as its content (for a screenshot).
    Q_PROPERTY(bool showEverything READ showEverything CONSTANT)

public:
    explicit GalleryHost(QObject *parent = nullptr);

    QString stalledPictureUrl() const;
    bool showEverything() const;

    // Configures the module with or without drop shadows.
    Q_INVOKABLE void setHideDropShadow(bool hide);

private:
    // Accepts connections and never replies.
    QTcpServer m_stalled;
};

} // namespace kinu::gallery
