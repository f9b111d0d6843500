#include "layout_audit.h"

#include <QtCore/QPair>
#include <QtCore/QSet>
#include <QtCore/QVariant>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>

#include <functional>
#include <optional>
#include <vector>

namespace kinu::testing {

namespace {

// Overlaps and overhangs of up to this many pixels are rounding, not faults.
constexpr qreal kSlack = 2.0;
// A text may paint a pixel past its box: text metrics round to whole pixels.
constexpr qreal kTextSlack = 1.0;

bool isControl(const QQuickItem *item) {
    static const char *const kControls[] = {
        "QQuickAbstractButton", "QQuickSlider", "QQuickRangeSlider", "QQuickComboBox",
        "QQuickSpinBox",        "QQuickDial",   "QQuickTextInput",   "QQuickTextEdit",
    };
    for (const char *name : kControls) {
        if (item->inherits(name)) {
            return true;
        }
    }
    return false;
}

// A text item that shows a text (a text field too: it is a control as well).
bool isText(const QQuickItem *item) {
    return (item->inherits("QQuickText") || item->inherits("QQuickTextInput") ||
            item->inherits("QQuickTextEdit")) &&
           !item->property("text").toString().trimmed().isEmpty();
}

qreal effectiveOpacity(const QQuickItem *item) {
    qreal opacity = 1.0;
    for (const QQuickItem *at = item; at != nullptr; at = at->parentItem()) {
        opacity *= at->opacity();
    }
    return opacity;
}

qreal number(const QQuickItem *item, const char *property) {
    return item->property(property).toReal();
}

QString describe(const QQuickItem *item) {
    QString name = item->objectName();
    const QString text = item->property("text").toString();
    QString what = QString::fromLatin1(item->metaObject()->className());
    what = what.section(QLatin1Char('_'), 0, 0);
    if (!name.isEmpty()) {
        what += QStringLiteral(" \"%1\"").arg(name);
    }
    if (!text.isEmpty()) {
        what += QStringLiteral(" '%1'").arg(text.left(60));
    }
    if (name.isEmpty() && text.isEmpty()) {
        for (const QQuickItem *at = item->parentItem(); at != nullptr; at = at->parentItem()) {
            if (!at->objectName().isEmpty()) {
                what += QStringLiteral(" in \"%1\"").arg(at->objectName());
                break;
            }
        }
    }
    return what;
}

QString rectText(const QRectF &rect) {
    return QStringLiteral("(%1,%2 %3x%4)")
        .arg(rect.x(), 0, 'f', 0)
        .arg(rect.y(), 0, 'f', 0)
        .arg(rect.width(), 0, 'f', 0)
        .arg(rect.height(), 0, 'f', 0);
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

// The part of the window the item may draw in: the window cut by every
// clipping ancestor.
QRectF drawableArea(const QQuickItem *item) {
    const QQuickWindow *window = item->window();
    QRectF area(QPointF(0, 0), window != nullptr ? QSizeF(window->size()) : QSizeF(1e6, 1e6));
    for (const QQuickItem *at = item->parentItem(); at != nullptr; at = at->parentItem()) {
        if (at->clip()) {
            area &= at->mapRectToScene(at->boundingRect());
        }
    }
    return area;
}

bool isAncestor(const QQuickItem *ancestor, const QQuickItem *item) {
    for (const QQuickItem *at = item->parentItem(); at != nullptr; at = at->parentItem()) {
        if (at == ancestor) {
            return true;
        }
    }
    return false;
}

// The control a text or control belongs to: the nearest control around it,
// or the item itself. A label and its button are one thing to overlap with.
const QQuickItem *ownerOf(const QQuickItem *item) {
    for (const QQuickItem *at = item; at != nullptr; at = at->parentItem()) {
        if (isControl(at)) {
            return at;
        }
    }
    return item;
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

bool scrollsSideways(const QQuickItem *item) {
    for (const QQuickItem *at = item->parentItem(); at != nullptr; at = at->parentItem()) {
        if (at->inherits("QQuickFlickable") &&
            number(at, "contentWidth") > at->width() + kTextSlack) {
            return true;
        }
    }
    return false;
}

// The rectangle the text's glyphs cover, in the item's own coordinates: its
// content size placed by its alignment inside its box.
QRectF paintedTextRect(const QQuickItem *item) {
    const qreal width = number(item, "contentWidth");
    const qreal height = number(item, "contentHeight");
    const int horizontal = item->property("effectiveHorizontalAlignment").toInt();
    const int vertical = item->property("verticalAlignment").toInt();
    qreal x = 0;
    if (horizontal & Qt::AlignRight) {
        x = item->width() - width;
    } else if (horizontal & Qt::AlignHCenter) {
        x = (item->width() - width) / 2;
    }
    qreal y = 0;
    if (vertical & Qt::AlignBottom) {
        y = item->height() - height;
    } else if (vertical & Qt::AlignVCenter) {
        y = (item->height() - height) / 2;
    }
    return QRectF(x, y, width, height);
}

// Whether `above` is painted after `below`: of the two branches from their
// nearest common ancestor, the one higher in z or, at the same z, later among
// its siblings. An item is painted before what it holds.
bool paintedAbove(const QQuickItem *above, const QQuickItem *below) {
    if (isAncestor(below, above)) {
        return true;
    }
    if (isAncestor(above, below)) {
        return false;
    }
    for (const QQuickItem *a = above; a->parentItem() != nullptr; a = a->parentItem()) {
        const QQuickItem *parent = a->parentItem();
        if (!isAncestor(parent, below)) {
            continue;
        }
        const QQuickItem *b = below;
        while (b->parentItem() != parent) {
            b = b->parentItem();
        }
        if (a->z() != b->z()) {
            return a->z() > b->z();
        }
        const QList<QQuickItem *> siblings = parent->childItems();
        return siblings.indexOf(const_cast<QQuickItem *>(a)) >
               siblings.indexOf(const_cast<QQuickItem *>(b));
    }
    return false;
}

// One thing drawn: a text (by its painted text) or a control (by its box),
// cut to what the window shows of it.
struct Drawn {
    const QQuickItem *item;
    QRectF rect;
    bool text;
};

void checkText(const QQuickItem *item, QStringList &faults, std::vector<Drawn> &drawn) {
    const QRectF area = drawableArea(item);
    const QRectF box = item->mapRectToScene(item->boundingRect());
    if (!box.intersects(area)) {
        return;
    }
    const bool elides =
        item->property("elide").toInt() != Qt::ElideNone || item->property("truncated").toBool();
    const QRectF painted = paintedTextRect(item);
    if (!elides) {
        if (painted.width() > item->width() + kTextSlack) {
            faults << QStringLiteral("clipped: %1 is %2 wide in a box %3 wide")
                          .arg(describe(item))
                          .arg(painted.width(), 0, 'f', 0)
                          .arg(item->width(), 0, 'f', 0);
        }
        if (painted.height() > item->height() + kTextSlack) {
            faults << QStringLiteral("clipped: %1 is %2 high in a box %3 high")
                          .arg(describe(item))
                          .arg(painted.height(), 0, 'f', 0)
                          .arg(item->height(), 0, 'f', 0);
        }
    }
    const QRectF inScene = item->mapRectToScene(painted);
    if (!scrollsSideways(item) && (inScene.left() < area.left() - kTextSlack ||
                                   inScene.right() > area.right() + kTextSlack)) {
        faults << QStringLiteral("cut off: %1 %2 runs past %3")
                      .arg(describe(item), rectText(inScene), rectText(area));
    }
    const QRectF shown = inScene & area;
    if (!shown.isEmpty()) {
        drawn.push_back({item, shown, true});
    }
}

void collect(const QQuickItem *item, const QQuickWindow *window, QStringList &faults,
             std::vector<Drawn> &drawn) {
    if (!item->isVisible() || effectiveOpacity(item) <= 0.0) {
        return;
    }
    if (isControl(item) && item->isEnabled() && !reachable(item, window)) {
        faults << QStringLiteral("outside: %1 %2 lies outside the window")
                      .arg(describe(item), rectText(item->mapRectToScene(item->boundingRect())));
    }
    if (isText(item)) {
        checkText(item, faults, drawn);
    } else if (isControl(item)) {
        if (const auto part = visiblePart(item, window)) {
            drawn.push_back({item, *part, false});
        }
    }
    for (const QQuickItem *child : item->childItems()) {
        collect(child, window, faults, drawn);
    }
}

// Whether two things that meet are meant to: parts of one control, one
// drawn on a surface that stands for the other's parent, one sitting wholly
// on a control drawn beneath it, or one that scrolls clear of the other.
bool meantToMeet(const Drawn &a, const Drawn &b, const QRectF &common) {
    const QQuickItem *ownerA = ownerOf(a.item);
    const QQuickItem *ownerB = ownerOf(b.item);
    if (ownerA == ownerB || isAncestor(ownerA, ownerB) || isAncestor(ownerB, ownerA)) {
        return true;
    }
    // A control that covers its parent (a card's tap surface) stands for the
    // parent: what the parent holds is drawn on the control, not under it.
    const QQuickItem *surfaceA = isControl(ownerA) ? surfaceOwner(ownerA) : ownerA;
    const QQuickItem *surfaceB = isControl(ownerB) ? surfaceOwner(ownerB) : ownerB;
    if (isAncestor(surfaceA, b.item) || isAncestor(surfaceB, a.item)) {
        return true;
    }
    // A title on its tile's header, a button on a card: wholly inside a
    // control, and drawn above it. Two texts never sit on each other.
    const auto sitsOn = [&](const Drawn &inner, const Drawn &outer) {
        return !outer.text && common == inner.rect && paintedAbove(inner.item, outer.item);
    };
    if (sitsOn(a, b) || sitsOn(b, a)) {
        return true;
    }
    return partedByScrolling(a.item, a.rect, b.item, b.rect);
}

QQuickItem *findOverlay(QQuickItem *item, int depth) {
    if (item->inherits("QQuickOverlay")) {
        return item;
    }
    if (depth == 0) {
        return nullptr;
    }
    for (QQuickItem *child : item->childItems()) {
        if (QQuickItem *found = findOverlay(child, depth - 1)) {
            return found;
        }
    }
    return nullptr;
}

// The popup layer when a popup is open, else none.
QQuickItem *openPopupLayer(QQuickWindow *window) {
    QQuickItem *overlay = findOverlay(window->contentItem(), 3);
    if (overlay == nullptr) {
        return nullptr;
    }
    for (QQuickItem *child : overlay->childItems()) {
        if (child->isVisible() && child->inherits("QQuickPopupItem")) {
            return overlay;
        }
    }
    return nullptr;
}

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
                              .arg(describe(item->parentItem()))
                              .arg(pixels.width())
                              .arg(pixels.height())
                              .arg(border)
                              .arg(rectText(drawn))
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

QStringList layoutFaults(QQuickItem *root) {
    QStringList faults;
    if (root == nullptr || root->window() == nullptr) {
        return faults;
    }
    std::vector<Drawn> drawn;
    collect(root, root->window(), faults, drawn);
    // Each two owners are reported once, by the first of their items that meet.
    QSet<QPair<const QQuickItem *, const QQuickItem *>> reported;
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        for (std::size_t j = i + 1; j < drawn.size(); ++j) {
            const Drawn &a = drawn[i];
            const Drawn &b = drawn[j];
            const QRectF common = a.rect & b.rect;
            if (common.width() <= kSlack || common.height() <= kSlack) {
                continue;
            }
            const auto owners = qMakePair(ownerOf(a.item), ownerOf(b.item));
            if (reported.contains(owners) || meantToMeet(a, b, common)) {
                continue;
            }
            reported.insert(owners);
            faults << QStringLiteral("overlap: %1 %2 and %3 %4")
                          .arg(describe(a.item), rectText(a.rect), describe(b.item),
                               rectText(b.rect));
        }
    }
    return faults;
}

QStringList layoutFaults(QQuickWindow *window) {
    if (window == nullptr) {
        return {};
    }
    if (QQuickItem *popups = openPopupLayer(window)) {
        return layoutFaults(popups);
    }
    return layoutFaults(window->contentItem());
}

} // namespace kinu::testing
