#include "layout_check.h"

#include "ui_driver.h"

#include <QtCore/QRegularExpression>
#include <QtGui/QFont>
#include <QtGui/QFontMetricsF>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>

#include <algorithm>
#include <functional>
#include <optional>

namespace kinu::testing {

namespace {

// A text's glyph box in scene coordinates, from its content size and alignment.
QRectF glyphBox(const QQuickItem *text) {
    const double w = text->property("contentWidth").toDouble();
    const double h = text->property("contentHeight").toDouble();
    const int hAlign = text->property("effectiveHorizontalAlignment").toInt();
    const int vAlign = text->property("verticalAlignment").toInt();
    double x = 0;
    if (hAlign & Qt::AlignHCenter) {
        x = (text->width() - w) / 2;
    } else if (hAlign & Qt::AlignRight) {
        x = text->width() - w;
    }
    double y = 0;
    if (vAlign & Qt::AlignVCenter) {
        y = (text->height() - h) / 2;
    } else if (vAlign & Qt::AlignBottom) {
        y = text->height() - h;
    }
    return text->mapRectToScene(QRectF(x, y, w, h));
}

// The part of `rect` (scene coordinates) that the clipping items around
// `item` and the window let through.
std::optional<QRectF> visiblePart(const QQuickItem *item, QRectF rect, const QQuickWindow *window) {
    rect &= QRectF(0, 0, window->width(), window->height());
    for (const QQuickItem *i = item->parentItem(); i != nullptr; i = i->parentItem()) {
        if (i->clip()) {
            rect &= i->mapRectToScene(i->boundingRect());
        }
    }
    if (rect.width() < 1 || rect.height() < 1) {
        return std::nullopt;
    }
    return rect;
}

bool elides(const QQuickItem *text) {
    return text->property("elide").toInt() != Qt::ElideNone;
}

// The widest word of a text that wraps at word boundaries only: a word wider
// than the box runs out of it.
double widestWord(const QQuickItem *text) {
    if (text->property("wrapMode").toInt() != 1) { // Text.WordWrap
        return 0;
    }
    const QFontMetricsF metrics(text->property("font").value<QFont>());
    double widest = 0;
    QString shown = UiDriver::textOf(text);
    if (text->property("textFormat").toInt() != Qt::PlainText) {
        shown.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    }
    const QStringList words =
        shown.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    for (const QString &word : words) {
        widest = std::max(widest, metrics.horizontalAdvance(word));
    }
    return widest;
}

// Whether a view around `item` scrolls sideways: its texts may run past the
// window's edge, to be scrolled in.
bool inSidewaysView(const QQuickItem *item) {
    for (const QQuickItem *i = item->parentItem(); i != nullptr; i = i->parentItem()) {
        if (i->inherits("QQuickFlickable") &&
            i->property("contentWidth").toDouble() > i->width() + 1.0) {
            return true;
        }
    }
    return false;
}

// The nearest view around `item` that can scroll vertically, or null.
const QQuickItem *scrollingView(const QQuickItem *item) {
    for (const QQuickItem *i = item->parentItem(); i != nullptr; i = i->parentItem()) {
        if (i->inherits("QQuickFlickable") &&
            i->property("contentHeight").toDouble() > i->height() + 1.0) {
            return i;
        }
    }
    return nullptr;
}

bool isAncestor(const QQuickItem *a, const QQuickItem *b) {
    for (const QQuickItem *i = b->parentItem(); i != nullptr; i = i->parentItem()) {
        if (i == a) {
            return true;
        }
    }
    return false;
}

} // namespace

QList<LayoutFault> layoutFaults(const UiDriver &ui, QQuickItem *root) {
    QList<LayoutFault> faults;
    QQuickWindow *window = ui.window();
    if (window == nullptr) {
        return faults;
    }
    if (root == nullptr) {
        root = window->contentItem();
    }
    struct Shown {
        QQuickItem *item;
        QString text;
        QRectF box;
    };
    QList<Shown> shown;
    std::function<void(QQuickItem *)> visit = [&](QQuickItem *item) {
        if (!item->isVisible() || item->opacity() <= 0.0) {
            return;
        }
        if (item->inherits("QQuickText") && ui.isOnScreen(item)) {
            const QString text = UiDriver::textOf(item);
            const QRectF glyphs = glyphBox(item);
            const std::optional<QRectF> seen = visiblePart(item, glyphs, window);
            if (!text.trimmed().isEmpty() && seen) {
                // A text's bounding rectangle is its glyphs'; its box is its size.
                const QRectF box =
                    item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
                const bool pastWindow =
                    !inSidewaysView(item) &&
                    (glyphs.left() < -1.0 || glyphs.right() > window->width() + 1.0);
                const bool wider = glyphs.width() > box.width() + 1.0 ||
                                   widestWord(item) > box.width() + 1.0 || pastWindow;
                const bool taller = glyphs.height() > box.height() + 1.0;
                if (!elides(item) && (wider || taller)) {
                    faults.push_back({QStringLiteral("clipped"), text, {}, glyphs});
                }
                shown.push_back({item, text, *seen});
            }
        }
        for (QQuickItem *child : item->childItems()) {
            visit(child);
        }
    };
    visit(root);
    for (qsizetype i = 0; i < shown.size(); ++i) {
        for (qsizetype j = i + 1; j < shown.size(); ++j) {
            const Shown &a = shown[i];
            const Shown &b = shown[j];
            if (isAncestor(a.item, b.item) || isAncestor(b.item, a.item)) {
                continue;
            }
            // What scrolls under a control that stays (a floating button) can
            // be scrolled out from under it.
            if (scrollingView(a.item) != scrollingView(b.item)) {
                continue;
            }
            // A pixel of touching is not a crossing.
            const QRectF crossing = a.box.adjusted(1, 1, -1, -1) & b.box.adjusted(1, 1, -1, -1);
            if (crossing.width() > 0 && crossing.height() > 0) {
                faults.push_back({QStringLiteral("overlaps"), a.text, b.text, crossing});
            }
        }
    }
    return faults;
}

QString describe(const QList<LayoutFault> &faults) {
    QString out;
    for (const LayoutFault &f : faults) {
        out += QStringLiteral("%1 \"%2\"%3 at %4,%5 %6x%7\n")
                   .arg(f.what, f.text.left(40),
                        f.other.isEmpty() ? QString()
                                          : QStringLiteral(" and \"%1\"").arg(f.other.left(40)))
                   .arg(f.box.x())
                   .arg(f.box.y())
                   .arg(f.box.width())
                   .arg(f.box.height());
    }
    return out;
}

} // namespace kinu::testing
