#include "features/health_score/presentation/score_ring_item.h"

#include <QtQuick/QSGFlatColorMaterial>
#include <QtQuick/QSGGeometryNode>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kinu {

namespace {

// One arc of the ring as a triangle strip, outer and inner edge in turn:
// from angle 0 (3 o'clock) clockwise over `sweep` (radians, 0 to 2 pi).
void fillArc(QSGGeometry &geometry, QPointF centre, qreal radius, qreal width, qreal sweep) {
    if (sweep <= 0 || width <= 0) {
        geometry.allocate(0);
        return;
    }
    // About one segment per 2 degrees: smooth at the ring's size.
    const int segments = std::max(2, static_cast<int>(std::ceil(sweep / (std::numbers::pi / 90))));
    geometry.allocate(2 * (segments + 1));
    QSGGeometry::Point2D *points = geometry.vertexDataAsPoint2D();
    const qreal outer = radius + width / 2;
    const qreal inner = std::max<qreal>(0, radius - width / 2);
    for (int i = 0; i <= segments; ++i) {
        const qreal angle = sweep * i / segments;
        const qreal c = std::cos(angle);
        const qreal s = std::sin(angle); // y grows downwards: clockwise on screen
        points[2 * i].set(static_cast<float>(centre.x() + outer * c),
                          static_cast<float>(centre.y() + outer * s));
        points[2 * i + 1].set(static_cast<float>(centre.x() + inner * c),
                              static_cast<float>(centre.y() + inner * s));
    }
}

QSGGeometryNode *arcNode(const QColor &color) {
    auto *node = new QSGGeometryNode;
    auto *geometry = new QSGGeometry(QSGGeometry::defaultAttributes_Point2D(), 0);
    geometry->setDrawingMode(QSGGeometry::DrawTriangleStrip);
    node->setGeometry(geometry);
    node->setFlag(QSGNode::OwnsGeometry);
    auto *material = new QSGFlatColorMaterial;
    material->setColor(color);
    node->setMaterial(material);
    node->setFlag(QSGNode::OwnsMaterial);
    return node;
}

void updateArc(QSGGeometryNode *node, const QColor &color, QPointF centre, qreal radius,
               qreal width, qreal sweep) {
    auto *material = static_cast<QSGFlatColorMaterial *>(node->material());
    if (material->color() != color) {
        material->setColor(color);
        node->markDirty(QSGNode::DirtyMaterial);
    }
    fillArc(*node->geometry(), centre, radius, width, sweep);
    node->markDirty(QSGNode::DirtyGeometry);
}

} // namespace

ScoreRingItem::ScoreRingItem(QQuickItem *parent)
    : QQuickItem(parent) {
    setFlag(ItemHasContents);
}

void ScoreRingItem::setFraction(qreal fraction) {
    fraction = std::clamp<qreal>(fraction, 0, 1);
    if (fraction != m_fraction) {
        m_fraction = fraction;
        emit fractionChanged();
        update();
    }
}

void ScoreRingItem::setStrokeWidth(qreal width) {
    if (width != m_strokeWidth) {
        m_strokeWidth = width;
        emit strokeWidthChanged();
        update();
    }
}

void ScoreRingItem::setTrackColor(const QColor &color) {
    if (color != m_trackColor) {
        m_trackColor = color;
        emit trackColorChanged();
        update();
    }
}

void ScoreRingItem::setProgressColor(const QColor &color) {
    if (color != m_progressColor) {
        m_progressColor = color;
        emit progressColorChanged();
        update();
    }
}

void ScoreRingItem::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size()) {
        update();
    }
}

QSGNode *ScoreRingItem::updatePaintNode(QSGNode *old, UpdatePaintNodeData *) {
    QSGNode *root = old;
    if (root == nullptr) {
        root = new QSGNode;
        root->appendChildNode(arcNode(m_trackColor));
        root->appendChildNode(arcNode(m_progressColor));
    }
    const QPointF centre(width() / 2, height() / 2);
    const qreal radius = std::max<qreal>(0, std::min(width(), height()) / 2 - m_strokeWidth / 2);
    updateArc(static_cast<QSGGeometryNode *>(root->firstChild()), m_trackColor, centre, radius,
              m_strokeWidth, 2 * std::numbers::pi);
    updateArc(static_cast<QSGGeometryNode *>(root->lastChild()), m_progressColor, centre, radius,
              m_strokeWidth, 2 * std::numbers::pi * m_fraction);
    return root;
}

} // namespace kinu
