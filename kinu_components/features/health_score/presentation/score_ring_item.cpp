#include "features/health_score/presentation/score_ring_item.h"

#include <QtCore/QVarLengthArray>
#include <QtQuick/QQuickWindow>
#include <QtQuick/QSGGeometryNode>
#include <QtQuick/QSGVertexColorMaterial>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kinu {

namespace {

// The largest distance, in device pixels, between the true circle and the
// straight sides the ring is made of: well under what the eye sees.
constexpr qreal kMaxChordError = 0.1;

// One ring vertex: a position and the colour there, premultiplied.
void setVertex(QSGGeometry::ColoredPoint2D &vertex, QPointF at, const QColor &color,
               qreal coverage) {
    const qreal alpha = color.alphaF() * coverage;
    const auto channel = [alpha](qreal c) {
        return static_cast<uchar>(std::lround(c * alpha * 255));
    };
    vertex.set(static_cast<float>(at.x()), static_cast<float>(at.y()), channel(color.redF()),
               channel(color.greenF()), channel(color.blueF()), channel(1));
}

// One arc of the ring, from angle 0 (3 o'clock) clockwise over `sweep`
// (radians, 0 to 2 pi), as a grid of triangles. Across the ring each column
// has four vertices: half a device pixel outside the outer edge (clear), half
// a pixel inside it (opaque), the same at the inner edge, so that each edge
// fades over one device pixel and stays sharp at every pixel ratio. An arc
// short of the full ring ends in a column of its own on each side, half a
// pixel beyond its cut, clear: the cut is smoothed the same way.
void fillArc(QSGGeometry &geometry, const QColor &color, QPointF centre, qreal radius, qreal width,
             qreal sweep, qreal devicePixelRatio) {
    if (sweep <= 0 || width <= 0) {
        geometry.allocate(0, 0);
        return;
    }
    const qreal half = 0.5 / devicePixelRatio;
    const qreal outer = radius + width / 2;
    const qreal inner = std::max<qreal>(0, radius - width / 2);
    // Enough sides that none leaves the circle by more than kMaxChordError.
    const qreal outerPixels = std::max<qreal>(1, (outer + half) * devicePixelRatio);
    const qreal step = 2 * std::acos(std::max<qreal>(0, 1 - kMaxChordError / outerPixels));
    const int segments = std::clamp(static_cast<int>(std::ceil(sweep / step)), 2, 4000);
    const bool closed = sweep >= 2 * std::numbers::pi;

    struct Column {
        qreal angle;
        qreal along; // offset along the ring, clockwise
        qreal coverage;
    };
    QVarLengthArray<Column, 512> columns;
    if (!closed) {
        columns.push_back({0, -half, 0});
        columns.push_back({0, half, 1});
    } else {
        columns.push_back({0, 0, 1});
    }
    for (int i = 1; i < segments; ++i) {
        columns.push_back({sweep * i / segments, 0, 1});
    }
    if (!closed) {
        columns.push_back({sweep, -half, 1});
        columns.push_back({sweep, half, 0});
    } else {
        columns.push_back({0, 0, 1}); // the first column again: no gap where the ring closes
    }

    const qreal radii[4] = {outer + half, outer - half, inner + half,
                            std::max<qreal>(0, inner - half)};
    const qreal across[4] = {0, 1, 1, 0};
    const int columnCount = static_cast<int>(columns.size());
    geometry.allocate(columnCount * 4, (columnCount - 1) * 3 * 6);
    QSGGeometry::ColoredPoint2D *vertices = geometry.vertexDataAsColoredPoint2D();
    for (int c = 0; c < columnCount; ++c) {
        const Column &column = columns[c];
        const qreal cos = std::cos(column.angle);
        const qreal sin = std::sin(column.angle); // y grows downwards: clockwise on screen
        const QPointF along(-sin * column.along, cos * column.along);
        for (int r = 0; r < 4; ++r) {
            const QPointF at = centre + QPointF(radii[r] * cos, radii[r] * sin) + along;
            setVertex(vertices[c * 4 + r], at, color, column.coverage * across[r]);
        }
    }
    quint16 *indices = geometry.indexDataAsUShort();
    for (int c = 0; c + 1 < columnCount; ++c) {
        for (int r = 0; r < 3; ++r) {
            const auto a = static_cast<quint16>(c * 4 + r);
            const auto b = static_cast<quint16>(a + 1);
            const auto d = static_cast<quint16>(a + 4);
            const auto e = static_cast<quint16>(a + 5);
            for (quint16 index : {a, b, d, b, e, d}) {
                *indices++ = index;
            }
        }
    }
}

QSGGeometryNode *arcNode() {
    auto *node = new QSGGeometryNode;
    auto *geometry = new QSGGeometry(QSGGeometry::defaultAttributes_ColoredPoint2D(), 0, 0,
                                     QSGGeometry::UnsignedShortType);
    geometry->setDrawingMode(QSGGeometry::DrawTriangles);
    node->setGeometry(geometry);
    node->setFlag(QSGNode::OwnsGeometry);
    node->setMaterial(new QSGVertexColorMaterial);
    node->setFlag(QSGNode::OwnsMaterial);
    return node;
}

void updateArc(QSGGeometryNode *node, const QColor &color, QPointF centre, qreal radius,
               qreal width, qreal sweep, qreal devicePixelRatio) {
    fillArc(*node->geometry(), color, centre, radius, width, sweep, devicePixelRatio);
    node->markDirty(QSGNode::DirtyGeometry);
}

} // namespace

ScoreRingItem::ScoreRingItem(QQuickItem *parent)
    : QQuickItem(parent) {
    // Without this flag Qt Quick never calls `updatePaintNode`.
    setFlag(ItemHasContents);
}

void ScoreRingItem::setFraction(qreal fraction) {
    // Clamped before the comparison, so going from 1.5 to 2 stays at 1 and emits nothing.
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
    // Vertices are in item coordinates, so a mere move needs no new arcs.
    if (newGeometry.size() != oldGeometry.size()) {
        update();
    }
}

QSGNode *ScoreRingItem::updatePaintNode(QSGNode *old, UpdatePaintNodeData *) {
    QSGNode *root = old;
    if (root == nullptr) {
        root = new QSGNode;
        root->appendChildNode(arcNode());
        root->appendChildNode(arcNode());
    }
    const qreal ratio = window() != nullptr ? window()->effectiveDevicePixelRatio() : 1;
    const QPointF centre(width() / 2, height() / 2);
    const qreal radius = std::max<qreal>(0, std::min(width(), height()) / 2 - m_strokeWidth / 2);
    // The fill lies over the whole track: where the two meet, the fill's
    // smoothed cut fades into the track, with no gap between them.
    updateArc(static_cast<QSGGeometryNode *>(root->firstChild()), m_trackColor, centre, radius,
              m_strokeWidth, 2 * std::numbers::pi, ratio);
    updateArc(static_cast<QSGGeometryNode *>(root->lastChild()), m_progressColor, centre, radius,
              m_strokeWidth, 2 * std::numbers::pi * m_fraction, ratio);
    return root;
}

void ScoreRingItem::itemChange(ItemChange change, const ItemChangeData &data) {
    QQuickItem::itemChange(change, data);
    if (change == ItemDevicePixelRatioHasChanged || change == ItemSceneChange) {
        update();
    }
}

} // namespace kinu
