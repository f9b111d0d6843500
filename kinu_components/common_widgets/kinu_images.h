#pragma once

#include "common_widgets/shadow_layout.h"

#include <QtCore/QObject>
#include <QtCore/QUrl>
#include <QtGui/QColor>
#include <QtQml/QQmlEngine>

namespace kinu {

// `KinuImages`: the addresses of the module's generated pictures, so that no
// component builds image ids itself.
class KinuImages : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // The layout that draws nothing (a shadow that is switched off).
    Q_PROPERTY(kinu::ShadowLayout noShadow READ noShadow CONSTANT)

public:
    using QObject::QObject;

    // image://tinted/<aarrggbb>/<asset> for an asset name ("assets/icon_close.svg").
    Q_INVOKABLE QUrl tinted(const QString &asset, const QColor &color) const;
    // The same for an asset given by its resource address ("qrc:/assets/icon_close.svg").
    Q_INVOKABLE QUrl tintedResource(const QUrl &resource, const QColor &color) const;

    // image://corner/<aarrggbb>: the outside of a rounded corner in `color` (CornerMask).
    Q_INVOKABLE QUrl corner(const QColor &color) const;

    // The pre-rendered shadow of a shape `width` by `height` with corner
    // `radius`, cast `offsetX`, `offsetY` away, with the shape's `surface`
    // drawn over it unless transparent: where KinuShadow's BorderImage goes
    // and what it shows; the empty layout when there is nothing to draw.
    Q_INVOKABLE kinu::ShadowLayout shadow(qreal width, qreal height, qreal radius, qreal blur,
                                          const QColor &color, qreal offsetX, qreal offsetY,
                                          const QColor &surface) const;
    ShadowLayout noShadow() const { return {}; }
};

// What the common widgets need from an engine that shows the module: the
// tinted-icon, picture, corner and shadow image providers, and the import path of the module's
// own QML ("qrc:/qt/qml", which Qt 6.4 does not search by default; without it
// `import Kinu.Components` finds only the C++ types).
void installCommonWidgets(QQmlEngine *engine);

} // namespace kinu
