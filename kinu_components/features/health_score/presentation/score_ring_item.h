#pragma once

#include <QtGui/QColor>
#include <QtQml/QQmlEngine>
#include <QtQuick/QQuickItem>

namespace kinu {

// Draws the score ring: a full ring in `trackColor` and, from the 3 o'clock
// position clockwise, the part `fraction` (0 to 1) of it in `progressColor`,
// both `strokeWidth` wide and centred in the item. The ends of the filled
// part are cut straight across at its angle. Each arc is a band of
// triangles whose edges fade over one device pixel, made at the window's
// device pixel ratio (sharp, neither jagged nor blurred, at every ratio),
// with a few thousand vertices at most, remade when the frame is
// synchronised, so a fill that changes every frame costs next to nothing.
class ScoreRingItem : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal fraction READ fraction WRITE setFraction NOTIFY fractionChanged)
    Q_PROPERTY(qreal strokeWidth READ strokeWidth WRITE setStrokeWidth NOTIFY strokeWidthChanged)
    Q_PROPERTY(QColor trackColor READ trackColor WRITE setTrackColor NOTIFY trackColorChanged)
    Q_PROPERTY(
        QColor progressColor READ progressColor WRITE setProgressColor NOTIFY progressColorChanged)

public:
    explicit ScoreRingItem(QQuickItem *parent = nullptr);

    qreal fraction() const { return m_fraction; }
    void setFraction(qreal fraction);
    qreal strokeWidth() const { return m_strokeWidth; }
    void setStrokeWidth(qreal width);
    QColor trackColor() const { return m_trackColor; }
    void setTrackColor(const QColor &color);
    QColor progressColor() const { return m_progressColor; }
    void setProgressColor(const QColor &color);

signals:
    void fractionChanged();
    void strokeWidthChanged();
    void trackColorChanged();
    void progressColorChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *old, UpdatePaintNodeData *) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    // A new window or pixel ratio makes the ring again at the new ratio.
    void itemChange(ItemChange change, const ItemChangeData &data) override;

private:
    qreal m_fraction = 0;
    qreal m_strokeWidth = 36;
    QColor m_trackColor = Qt::lightGray;
    QColor m_progressColor = Qt::black;
};

} // namespace kinu
