#pragma once

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QVariantAnimation>
#include <QtGui/QColor>
#include <QtQml/QQmlEngine>

namespace kinu {

// The one shimmer of the loading placeholders: a light band (0xFFF5F5F5)
// sweeping every 1.5 s across grey shapes (0xFFE0E0E0). The clock runs while
// a ShimmerBlock is on screen; each block asks where the band lies on it.
class ShimmerClock : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(qreal phase READ phase NOTIFY phaseChanged)
    Q_PROPERTY(QColor baseColor READ baseColor CONSTANT)
    Q_PROPERTY(QColor highlightColor READ highlightColor CONSTANT)

public:
    static constexpr int kPeriodMs = 1500;

    explicit ShimmerClock(QObject *parent = nullptr);

    qreal phase() const { return m_phase; }
    QColor baseColor() const { return QColor::fromRgba(0xFFE0E0E0); }
    QColor highlightColor() const { return QColor::fromRgba(0xFFF5F5F5); }

    // A shown block starts the clock, the last hidden one stops it.
    Q_INVOKABLE void acquire();
    Q_INVOKABLE void release();

    // The gradient stops (base, highlight, base) at `phase` for a block at
    // `sceneX`, `width` wide, in a scene `sceneWidth` wide, as positions along
    // the block (they may lie outside 0..1).
    Q_INVOKABLE QList<qreal> bandStops(qreal phase, qreal sceneX, qreal width,
                                       qreal sceneWidth) const;

signals:
    void phaseChanged();

private:
    QVariantAnimation m_animation;
    qreal m_phase = 0;
    int m_users = 0;
};

} // namespace kinu
