#pragma once

#include <QtCore/QObject>
#include <QtGui/QColor>
#include <QtQml/QQmlEngine>

namespace kinu {

// The one look of the loading placeholders' shimmer: a light band (0xFFF5F5F5)
// sweeping every 1.5 s across grey shapes (0xFFE0E0E0). Each ShimmerBlock runs
// its own phase from 0 to 1 over the period (the blocks of a placeholder are
// made together, so they sweep together).
class ShimmerBand : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int periodMs READ periodMs CONSTANT)
    Q_PROPERTY(QColor baseColor READ baseColor CONSTANT)
    Q_PROPERTY(QColor highlightColor READ highlightColor CONSTANT)

public:
    using QObject::QObject;

    int periodMs() const { return 1500; }
    QColor baseColor() const { return QColor::fromRgba(0xFFE0E0E0); }
    QColor highlightColor() const { return QColor::fromRgba(0xFFF5F5F5); }
};

} // namespace kinu
