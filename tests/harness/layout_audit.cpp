#include "layout_audit.h"

#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>

#include <functional>
#include <optional>

namespace kinu::testing {

namespace {

// Overlaps and overhangs of up to this many pixels are rounding, not faults.
constexpr qreal kSlack = 2.0;

bool isControl(const QQuickItem *item) {
    return item->inherits("QQuickAbstractButton") || item->inherits("QQuickSlider") ||
           item->inherits("QQuickComboBox") || item->inherits("QQuickTextInput") ||
           item->inherits("QQuickTextEdit");
}

bool isText(const QQuickItem *item) {
    return item->inherits("QQuickText") && !item->property("text").toString().trimmed().isEmpty();
}

qreal effectiveOpacity(const QQuickItem *item) {
    qreal opacity = 1.0;
    for (const QQuickItem *at = item; at != nullptr; at = at->parentItem()) {
        opacity *= at->opacity();
    }
    return opacity;
}

QString nameOf(const QQuickItem *item) {
    if (!item->objectName().isEmpty()) {
        return item->objectName();
    }
    const QString text = item->property("text").toString();
    if (!text.isEmpty()) {
        return QStringLiteral("\"%1\"").arg(text.left(40));
    }
    const QString accessible = item->property("accessibleName").toString();
    return QStringLiteral("%1 %2").arg(QString::fromLatin1(item->metaObject()->className()),
                                       accessible);
}

QString describe(const QRectF &r) {
    return QStringLiteral("(%1,%2 %3x%4)")
        .arg(r.x(), 0, 'f', 0)
        .arg(r.y(), 0, 'f', 0)
        .arg(r.width(), 0, 'f', 0)
        .arg(r.height(), 0, 'f', 0);
}

// The part of `item` drawn inside the window and every clipping ancestor.
std::optional<QRectF> visiblePart(const QQuickItem *item, const QQuickWindow *window) {
    QRectF area(QPointF(0, 0), window->size());
    for (const QQuickItem *at = item->parentItem(); at != nullptr; at = at->parentItem()) {
        if (at->clip()) {
            area &= at->mapRectToScene(at->boundingRect());
        }
    }
    const QRectF part = item->mapRectToScene(item->boundingRect()) & area;
    if (part.width() <= 0 || part.height() <= 0) {
        return std::nullopt;
    }
    return part;
}

bool isAncestor(const QQuickItem *ancestor, const QQuickItem *item) {
    for (const QQuickItem *at = item->parentItem(); at != nullptr; at = at->parentItem()) {
        if (at == ancestor) {
            return true;
        }
    }
    return false;
}

const QQuickItem *controlAround(const QQuickItem *item) {
    for (const QQuickItem *at = item->parentItem(); at != nullptr; at = at->parentItem()) {
        if (isControl(at)) {
            return at;
        }
    }
    return nullptr;
}

// A control that covers its parent (a card's tap surface) stands for the
// parent: what the parent holds is drawn on the control, not under it.
const QQuickItem *surfaceOwner(const QQuickItem *control) {
    const QQuickItem *parent = control->parentItem();
    if (parent != nullptr && control->x() <= kSlack && control->y() <= kSlack &&
        control->width() >= parent->width() - kSlack &&
        control->height() >= parent->height() - kSlack) {
        return parent;
    }
    return control;
}

const QQuickItem *flickableAround(const QQuickItem *item) {
    for (const QQuickItem *at = item->parentItem(); at != nullptr; at = at->parentItem()) {
        if (at->inherits("QQuickFlickable")) {
            return at;
        }
    }
    return nullptr;
}

// Whether `item`'s list can scroll it clear of `cover` (a floating button
// over the end of a list, say): it scrolls on its own, and has the room to
// move the item past the cover's top or bottom edge.
bool scrollsClear(const QQuickItem *item, const QRectF &cover) {
    const QQuickItem *flickable = flickableAround(item);
    if (flickable == nullptr || !flickable->property("interactive").toBool()) {
        return false;
    }
    const QRectF rect = item->mapRectToScene(item->boundingRect());
    const qreal contentY = flickable->property("contentY").toReal();
    const qreal originY = flickable->property("originY").toReal();
    const qreal lowest = originY - flickable->property("topMargin").toReal();
    const qreal highest = originY + flickable->property("contentHeight").toReal() +
                          flickable->property("bottomMargin").toReal() - flickable->height();
    const qreal upToClear = rect.bottom() - cover.top();
    const qreal downToClear = cover.bottom() - rect.top();
    return contentY + upToClear <= highest + kSlack || contentY - downToClear >= lowest - kSlack;
}

// An overlap of two things one of which scrolls away from the other (and
// not with it) is no fault when the scroll has the room to part them.
bool partedByScrolling(const QQuickItem *a, const QRectF &aPart, const QQuickItem *b,
                       const QRectF &bPart) {
    const QQuickItem *aList = flickableAround(a);
    const QQuickItem *bList = flickableAround(b);
    if (aList == bList) {
        return false;
    }
    return (aList != nullptr && !isAncestor(aList, b) && scrollsClear(a, bPart)) ||
           (bList != nullptr && !isAncestor(bList, a) && scrollsClear(b, aPart));
}

bool overlapsMoreThanSlack(const QRectF &a, const QRectF &b) {
    const QRectF both = a & b;
    return both.width() > kSlack && both.height() > kSlack;
}

bool reachable(const QQuickItem *item, const QQuickWindow *window) {
    const QQuickItem *at = item;
    QRectF rect = item->boundingRect();
    for (const QQuickItem *parent = item->parentItem(); parent != nullptr;
         parent = parent->parentItem()) {
        if (parent->inherits("QQuickFlickable")) {
            const QQuickItem *content = parent->property("contentItem").value<QQuickItem *>();
            if (content != nullptr && isAncestor(content, item)) {
                const QRectF inContent = at->mapRectToItem(content, rect);
                const qreal originX = parent->property("originX").toReal();
                const qreal originY = parent->property("originY").toReal();
                const QRectF extent(
                    originX - parent->property("leftMargin").toReal(),
                    originY - parent->property("topMargin").toReal(),
                    qMax(parent->property("contentWidth").toReal(), parent->width()) +
                        parent->property("leftMargin").toReal() +
                        parent->property("rightMargin").toReal(),
                    qMax(parent->property("contentHeight").toReal(), parent->height()) +
                        parent->property("topMargin").toReal() +
                        parent->property("bottomMargin").toReal());
                if (!extent.adjusted(-kSlack, -kSlack, kSlack, kSlack).contains(inContent)) {
                    return false;
                }
                // Scrolled into view, the item takes at most the view's size.
                rect = QRectF(QPointF(0, 0), parent->size());
                at = parent;
                continue;
            }
        }
    }
    const QRectF inScene = at->mapRectToScene(rect);
    return QRectF(QPointF(0, 0), window->size())
        .adjusted(-kSlack, -kSlack, kSlack, kSlack)
        .contains(inScene);
}

struct Shown {
    QQuickItem *item;
    QRectF part;
};

} // namespace

bool reachableByScrolling(const QQuickItem *item) {
    return item != nullptr && item->window() != nullptr && reachable(item, item->window());
}

std::optional<QRectF> drawnPart(const QQuickItem *item) {
    if (item == nullptr || item->window() == nullptr) {
        return std::nullopt;
    }
    return visiblePart(item, item->window());
}

bool drawnApart(const QQuickItem *a, const QQuickItem *b) {
    return !overlapsMoreThanSlack(a->mapRectToScene(a->boundingRect()),
                                  b->mapRectToScene(b->boundingRect()));
}

QStringList coarsePictures(QQuickWindow *window) {
    QStringList coarse;
    if (window == nullptr) {
        return coarse;
    }
    const qreal ratio = window->effectiveDevicePixelRatio();
    std::function<void(QQuickItem *)> visit = [&](QQuickItem *item) {
        if (!item->isVisible() || item->opacity() <= 0.0) {
            return;
        }
        if (item->inherits("QQuickBorderImage") && visiblePart(item, window)) {
            const QSize pixels = item->property("sourceSize").toSize();
            const QRectF drawn = item->mapRectToScene(item->boundingRect());
            const QObject *grid = item->property("border").value<QObject *>();
            const int border = grid != nullptr ? grid->property("left").toInt() : 0;
            // A nine-patch's corners take `border` of the item each, drawn
            // from `border` times the ratio of the picture's pixels.
            const bool coarseOrBroken =
                border > 0 ? 2 * border * ratio > qMin(pixels.width(), pixels.height()) + kSlack
                           : pixels.width() + kSlack < drawn.width() * ratio ||
                                 pixels.height() + kSlack < drawn.height() * ratio;
            if (coarseOrBroken) {
                coarse << QStringLiteral(
                              "picture %1 of %2x%3 pixels, border %4, drawn over %5 at ratio %6")
                              .arg(nameOf(item->parentItem()))
                              .arg(pixels.width())
                              .arg(pixels.height())
                              .arg(border)
                              .arg(describe(drawn))
                              .arg(ratio);
            }
        }
        for (QQuickItem *child : item->childItems()) {
            visit(child);
        }
    };
    visit(window->contentItem());
    return coarse;
}

QStringList layoutFaults(QQuickWindow *window) {
    QStringList faults;
    if (window == nullptr) {
        return faults;
    }
    QQuickItem *root = window->contentItem();
    while (root->parentItem() != nullptr) {
        root = root->parentItem();
    }

    QList<QQuickItem *> controls, texts;
    QList<QQuickItem *> popupControls, popupTexts;
    bool popupShown = false;
    std::function<void(QQuickItem *, bool)> visit = [&](QQuickItem *item, bool inOverlay) {
        if (!item->isVisible() || item->opacity() <= 0.0) {
            return;
        }
        if (inOverlay && item->inherits("QQuickPopupItem")) {
            popupShown = true;
        }
        if (isControl(item) && item->isEnabled()) {
            (inOverlay ? popupControls : controls).append(item);
        }
        if (isText(item)) {
            (inOverlay ? popupTexts : texts).append(item);
        }
        for (QQuickItem *child : item->childItems()) {
            visit(child, inOverlay || child->inherits("QQuickOverlay"));
        }
    };
    visit(root, false);
    if (popupShown) {
        controls = popupControls;
        texts = popupTexts;
    }

    QList<Shown> shownControls;
    for (QQuickItem *control : std::as_const(controls)) {
        if (effectiveOpacity(control) <= 0.0) {
            continue;
        }
        if (!reachable(control, window)) {
            faults << QStringLiteral("control %1 %2 lies outside the window")
                          .arg(nameOf(control),
                               describe(control->mapRectToScene(control->boundingRect())));
        }
        if (const auto part = visiblePart(control, window)) {
            shownControls.append({control, *part});
        }
    }
    for (qsizetype i = 0; i < shownControls.size(); ++i) {
        for (qsizetype j = i + 1; j < shownControls.size(); ++j) {
            const Shown &a = shownControls[i];
            const Shown &b = shownControls[j];
            const QQuickItem *ownerA = surfaceOwner(a.item);
            const QQuickItem *ownerB = surfaceOwner(b.item);
            if (isAncestor(ownerA, b.item) || isAncestor(ownerB, a.item)) {
                continue;
            }
            if (overlapsMoreThanSlack(a.part, b.part) &&
                !partedByScrolling(a.item, a.part, b.item, b.part)) {
                faults << QStringLiteral("control %1 %2 and control %3 %4 overlap")
                              .arg(nameOf(a.item), describe(a.part), nameOf(b.item),
                                   describe(b.part));
            }
        }
    }

    QList<Shown> shownTexts;
    for (QQuickItem *text : std::as_const(texts)) {
        if (effectiveOpacity(text) <= 0.0) {
            continue;
        }
        if (const auto part = visiblePart(text, window)) {
            shownTexts.append({text, *part});
        }
    }
    for (qsizetype i = 0; i < shownTexts.size(); ++i) {
        for (qsizetype j = i + 1; j < shownTexts.size(); ++j) {
            const Shown &a = shownTexts[i];
            const Shown &b = shownTexts[j];
            if (overlapsMoreThanSlack(a.part, b.part) &&
                !partedByScrolling(a.item, a.part, b.item, b.part)) {
                faults << QStringLiteral("text %1 %2 and text %3 %4 overlap")
                              .arg(nameOf(a.item), describe(a.part), nameOf(b.item),
                                   describe(b.part));
            }
        }
    }
    // A text over a control it is not part of is drawn over that control.
    for (const Shown &text : std::as_const(shownTexts)) {
        const QQuickItem *owner = controlAround(text.item);
        for (const Shown &control : std::as_const(shownControls)) {
            if (control.item == owner || isAncestor(surfaceOwner(control.item), text.item) ||
                (owner != nullptr && isAncestor(owner, control.item))) {
                continue;
            }
            if (overlapsMoreThanSlack(text.part, control.part) &&
                !partedByScrolling(text.item, text.part, control.item, control.part)) {
                faults << QStringLiteral("text %1 %2 and control %3 %4 overlap")
                              .arg(nameOf(text.item), describe(text.part), nameOf(control.item),
                                   describe(control.part));
            }
        }
    }
    return faults;
}

} // namespace kinu::testing
