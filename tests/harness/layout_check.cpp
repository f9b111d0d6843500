/*
 * Walks the item tree under a window or item, turns the drawn texts and controls into scene
 * rectangles, then compares those rectangles pair by pair. `collect` goes depth first and passes
 * texts to `checkText`, which writes width, height and sideways faults at once; both add to one
 * shared list of boxes. Overlaps are judged only after the walk, when that list is complete, so
 * their lines follow the others. The window overload first picks the root, the popup layer before
 * the page when a popup is shown, and hands it to the item overload.
 */
#include "layout_check.h"

#include <QtCore/QMetaObject>
#include <QtCore/QPair>
#include <QtCore/QRectF>
#include <QtCore/QSet>
#include <QtCore/QVariant>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>

#include <optional>
#include <vector>

namespace kinu::testing {

namespace {

// A pixel of slack: text metrics and layouts round to whole pixels.
constexpr qreal kSlack = 1.0;

// Naming classes by string reaches Qt Quick's private types without their headers. Base classes
// count too, so a QML type built on a Button matches, and an unknown name simply gives false.
bool inherits(const QObject *object, const char *className) {
    return object->inherits(className);
}

bool isTextItem(const QQuickItem *item) {
    return inherits(item, "QQuickText") || inherits(item, "QQuickTextInput") ||
           inherits(item, "QQuickTextEdit");
}

bool isControl(const QQuickItem *item) {
    static const char *const kControls[] = {
        "QQuickAbstractButton", "QQuickSlider",   "QQuickRangeSlider", "QQuickComboBox",
        "QQuickTextField",      "QQuickTextArea", "QQuickSpinBox",     "QQuickDial",
    };
    for (const char *name : kControls) {
        if (inherits(item, name)) {
            return true;
        }
    }
    return false;
}

// `opacity()` is an item's own value, so the chain is multiplied: 0.5 inside 0.5 gives 0.25, and
// one ancestor at 0 hides an item whose own opacity is 1.
qreal effectiveOpacity(const QQuickItem *item) {
    qreal opacity = 1.0;
    for (const QQuickItem *at = item; at != nullptr; at = at->parentItem()) {
        opacity *= at->opacity();
    }
    return opacity;
}

// A property the item lacks reads as 0 rather than failing.
qreal number(const QQuickItem *item, const char *property) {
    return item->property(property).toReal();
}

// The part of the window the item may draw in: the window cut by every
// clipping ancestor.
QRectF drawableArea(const QQuickItem *item) {
    const QQuickWindow *window = item->window();
    // Without a window the area is a square of a million units, so in practice only the clipping
    // ancestors cut it.
    QRectF area(QPointF(0, 0), window != nullptr ? QSizeF(window->size()) : QSizeF(1e6, 1e6));
    for (const QQuickItem *at = item->parentItem(); at != nullptr; at = at->parentItem()) {
        if (at->clip()) {
            area &= at->mapRectToScene(at->boundingRect());
        }
    }
    return area;
}

bool scrollsSideways(const QQuickItem *item) {
    for (const QQuickItem *at = item->parentItem(); at != nullptr; at = at->parentItem()) {
        // Content 600 wide in a view 400 wide scrolls; 400.5 in 400 is within the slack and does
        // not. The walk goes on past views that do not scroll sideways, as an outer one still may.
        if (inherits(at, "QQuickFlickable") && number(at, "contentWidth") > at->width() + kSlack) {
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
    // With 60 of content in a box of 100, right alignment gives x 40 and centring 20; other
    // alignments stay at 0. Content of 120 centred in the same box starts at -10, so it overruns
    // both edges.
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

QString describe(const QQuickItem *item) {
    QString name = item->objectName();
    const QString text = item->property("text").toString();
    QString what = QString::fromLatin1(item->metaObject()->className());
    // Types defined in QML carry a generated suffix after an underscore; cutting there keeps fault
    // lines readable and stable between runs.
    what = what.section(QLatin1Char('_'), 0, 0);
    if (!name.isEmpty()) {
        what += QStringLiteral(" \"%1\"").arg(name);
    }
    if (!text.isEmpty()) {
        what += QStringLiteral(" '%1'").arg(text.left(60));
    }
    // With neither a name nor a text to go by, the nearest named ancestor tells the reader where
    // to look.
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

// Holds a borrowed pointer, valid only while the audited tree stays unchanged, which is the length
// of one audit.
struct Box {
    const QQuickItem *item;
    QRectF rect; // in the scene, cut to what is drawn
};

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

// The nearest view around `item` that scrolls up and down, or null.
const QQuickItem *scrollingView(const QQuickItem *item) {
    for (const QQuickItem *at = item->parentItem(); at != nullptr; at = at->parentItem()) {
        if (at->inherits("QQuickFlickable") &&
            at->property("contentHeight").toDouble() > at->height() + kSlack) {
            return at;
        }
    }
    return nullptr;
}

bool isAncestor(const QQuickItem *ancestor, const QQuickItem *item) {
    for (const QQuickItem *at = item->parentItem(); at != nullptr; at = at->parentItem()) {
        if (at == ancestor) {
            return true;
        }
    }
    return false;
}

void checkText(const QQuickItem *item, QStringList &problems, std::vector<Box> &boxes) {
    if (item->property("text").toString().trimmed().isEmpty()) {
        return;
    }
    const QRectF area = drawableArea(item);
    const QRectF box = item->mapRectToScene(item->boundingRect());
    // A text scrolled or clipped wholly out of view leaves here, before it can be reported as cut
    // off.
    if (!box.intersects(area)) {
        return;
    }
    const bool elides =
        item->property("elide").toInt() != Qt::ElideNone || item->property("truncated").toBool();
    const QRectF painted = paintedTextRect(item);
    if (!elides) {
        if (painted.width() > item->width() + kSlack) {
            problems << QStringLiteral("clipped: %1 is %2 wide in a box %3 wide")
                            .arg(describe(item))
                            .arg(painted.width(), 0, 'f', 0)
                            .arg(item->width(), 0, 'f', 0);
        }
        if (painted.height() > item->height() + kSlack) {
            problems << QStringLiteral("clipped: %1 is %2 high in a box %3 high")
                            .arg(describe(item))
                            .arg(painted.height(), 0, 'f', 0)
                            .arg(item->height(), 0, 'f', 0);
        }
    }
    // The glyphs are measured here, not the box: a short text in a box reaching past the edge is
    // no fault. Only left and right are compared, so in an area ending at 400, glyphs ending at
    // 405 are reported and at 400.5 are not.
    const QRectF inScene = item->mapRectToScene(painted);
    if (!scrollsSideways(item) &&
        (inScene.left() < area.left() - kSlack || inScene.right() > area.right() + kSlack)) {
        problems << QStringLiteral("cut off: %1 %2 runs past %3")
                        .arg(describe(item), rectText(inScene), rectText(area));
    }
    const QRectF drawn = item->mapRectToScene(painted) & area;
    if (!drawn.isEmpty()) {
        boxes.push_back({item, drawn});
    }
}

void collect(const QQuickItem *item, QStringList &problems, std::vector<Box> &boxes) {
    // Skipping the whole subtree loses nothing, since children of a hidden or fully transparent
    // item are not drawn either.
    if (!item->isVisible() || effectiveOpacity(item) <= 0.0) {
        return;
    }
    // Text fields and text areas derive from the text classes, so they take this branch and are
    // measured by their painted text.
    if (isTextItem(item)) {
        checkText(item, problems, boxes);
    } else if (isControl(item)) {
        const QRectF drawn = item->mapRectToScene(item->boundingRect()) & drawableArea(item);
        if (!drawn.isEmpty()) {
            boxes.push_back({item, drawn});
        }
    }
    // The walk continues inside controls too, so that a button's label gets its own width and
    // height checks.
    for (const QQuickItem *child : item->childItems()) {
        collect(child, problems, boxes);
    }
}

// Tests `item` itself and then at most `depth` levels below it, which keeps the search from
// walking the whole page.
QQuickItem *findOverlay(QQuickItem *item, int depth) {
    if (inherits(item, "QQuickOverlay")) {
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
    // Finding the overlay is not enough, as it can exist with no popup shown; a visible popup item
    // among its children decides.
    for (QQuickItem *child : overlay->childItems()) {
        if (child->isVisible() && inherits(child, "QQuickPopupItem")) {
            return overlay;
        }
    }
    return nullptr;
}

} // namespace

QStringList layoutProblems(QQuickItem *root) {
    QStringList problems;
    std::vector<Box> boxes;
    if (root == nullptr) {
        return problems;
    }
    collect(root, problems, boxes);
    // Each two owners are reported once, by the first of their items that meet.
    QSet<QPair<const QQuickItem *, const QQuickItem *>> reported;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        for (std::size_t j = i + 1; j < boxes.size(); ++j) {
            const Box &a = boxes[i];
            const Box &b = boxes[j];
            const QQuickItem *ownerA = ownerOf(a.item);
            const QQuickItem *ownerB = ownerOf(b.item);
            // The pair needs checking in one order only: the depth-first walk keeps an owner's
            // boxes together, so of two owners that do not contain each other, the same one comes
            // first each time. Owners nested in one another are skipped, as a button placed inside
            // another control is meant to lie over it.
            if (ownerA == ownerB || isAncestor(ownerA, ownerB) || isAncestor(ownerB, ownerA) ||
                reported.contains(qMakePair(ownerA, ownerB))) {
                continue;
            }
            // One drawn wholly inside the other sits on it, as a title on its tile's
            // header does; overlapping means reaching over an edge.
            const QRectF common = a.rect & b.rect;
            const bool inside = common == a.rect || common == b.rect;
            // What scrolls under a control that stays (a floating button) can be
            // scrolled out from under it.
            const bool scrollsApart = scrollingView(a.item) != scrollingView(b.item);
            // The shared area must exceed a pixel both ways. A button spanning x 0 to 100 and a
            // text on its row from 98 to 140 share 2 and are reported; a text starting at 99.5
            // shares only 0.5 and is not.
            if (!inside && !scrollsApart && common.width() > kSlack && common.height() > kSlack) {
                reported.insert(qMakePair(ownerA, ownerB));
                problems << QStringLiteral("overlap: %1 %2 and %3 %4")
                                .arg(describe(a.item), rectText(a.rect), describe(b.item),
                                     rectText(b.rect));
            }
        }
    }
    return problems;
}

QStringList layoutProblems(QQuickWindow *window) {
    if (window == nullptr) {
        return {};
    }
    // The whole layer becomes the root, so several open popups are checked together and against
    // each other.
    if (QQuickItem *popups = openPopupLayer(window)) {
        return layoutProblems(popups);
    }
    return layoutProblems(window->contentItem());
}

} // namespace kinu::testing
