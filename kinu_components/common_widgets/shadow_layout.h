#pragma once

#include <QtCore/QObject>
#include <QtCore/QUrl>
#include <QtQml/QQmlEngine>

namespace kinu {

// Where KinuShadow places its pre-rendered picture: a BorderImage of
// `source` reaching `margin` beyond the shape on every side, a nine-patch
// with `border` (0: the picture has exactly that size). The empty layout has
// no source and draws nothing.
struct ShadowLayout {
    Q_GADGET
    QML_VALUE_TYPE(shadowLayout)
    Q_PROPERTY(QUrl source MEMBER source)
    Q_PROPERTY(int border MEMBER border)
    Q_PROPERTY(int margin MEMBER margin)

public:
    QUrl source;
    int border = 0;
    int margin = 0;

    bool operator==(const ShadowLayout &) const = default;
};

} // namespace kinu
