#pragma once

// What a window of the module's widgets drew, in device pixels, for the tests
// that look at the pixels at each device pixel ratio.

#include "common_widgets/kinu_images.h"

#include "event_loop.h"

#include <gtest/gtest.h>

#include <QtGui/QImage>
#include <QtQml/QQmlComponent>
#include <QtQml/QQmlEngine>
#include <QtQuick/QQuickWindow>

#include <cmath>
#include <memory>

namespace kinu::testing {

struct DrawnFrame {
    QImage image;
    qreal ratio = 1;

    // The pixel under the logical point (x, y).
    QRgb at(qreal x, qreal y) const {
        return image.pixel(static_cast<int>(std::floor((x + 0.5) * ratio)),
                           static_cast<int>(std::floor((y + 0.5) * ratio)));
    }
};

// Shows `window` (a QML Window, with QtQuick and Kinu.Components imported) and
// grabs its first frame; an empty image when it does not load.
inline DrawnFrame drawWindow(const QString &window) {
    QQmlEngine engine;
    kinu::installCommonWidgets(&engine);
    QQmlComponent component(&engine);
    component.setData(
        (QStringLiteral("import QtQuick\nimport Kinu.Components\n") + window).toUtf8(), QUrl());
    std::unique_ptr<QQuickWindow> shown(qobject_cast<QQuickWindow *>(component.create()));
    if (!shown) {
        ADD_FAILURE() << qPrintable(component.errorString());
        return {};
    }
    EXPECT_TRUE(waitUntil([&] { return shown->isExposed(); }));
    return {shown->grabWindow().convertToFormat(QImage::Format_RGB32),
            shown->effectiveDevicePixelRatio()};
}

} // namespace kinu::testing
