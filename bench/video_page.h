#pragma once

// The page the video-opening benchmarks open: a title and the video's place (a `VideoOutput`
// named "video"), below the window's first 120 pixels.

#include <QtCore/QUrl>
#include <QtQml/QQmlComponent>

#include <cstdio>

namespace kinu::bench {

// Gives `page` the page's QML; false (with the reason printed) when it does not compile.
inline bool loadVideoPage(QQmlComponent &page) {
    page.setData(R"(
        import QtQuick
        import QtMultimedia
        Item {
            anchors.fill: parent
            anchors.topMargin: 120
            Text { text: "Exercise"; font.pixelSize: 24 }
            VideoOutput { objectName: "video"; anchors.fill: parent; anchors.topMargin: 40 }
        })",
                 QUrl());
    if (!page.isReady()) {
        std::fprintf(stderr, "%s\n", qPrintable(page.errorString()));
        return false;
    }
    return true;
}

} // namespace kinu::bench
