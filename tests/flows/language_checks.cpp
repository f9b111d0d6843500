/*
 * Walks the items a window is drawing and gathers lines of text that say what looks wrong in a
 * pseudo-locale. Three checks, for untranslated texts, reversed numbers and unturned arrows, each
 * make one pass through the same recursive walk with their own filter. The mirroring check needs
 * two drawings: namedBoxes is taken once left to right and once right to left, and unmirroredItems
 * compares the two maps without touching a window. The texts of the demo backend's JSON files are
 * the one state kept between calls.
 */
#include "language_checks.h"

#include "demo_backend_flow.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QRegularExpression>
#include <QtCore/QSet>
#include <QtGui/QTextDocumentFragment>
#include <QtGui/QTextLayout>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>

#include <algorithm>
#include <cmath>
#include <functional>

namespace kinu::testing {

namespace {

// Every item of the window that is drawn: visible, not transparent, with a
// part inside the window and its clipping ancestors (a list's rows scrolled
// out of view are not).
void forEachDrawnItem(QQuickItem *item, const QRectF &area,
                      const std::function<void(QQuickItem *)> &visit) {
    // Returning here drops the whole subtree, so children of a transparent parent are skipped
    // although their own opacity may be 1.
    if (!item->isVisible() || item->opacity() <= 0.01) {
        return;
    }
    const QRectF box = item->mapRectToScene(item->boundingRect());
    // An item without a size is not visited itself, but the walk still goes on to its children,
    // which may have one.
    if (box.width() > 0 && box.height() > 0 && box.intersects(area)) {
        visit(item);
    }
    // Only a clipping item narrows the area, since children may be drawn outside a parent that
    // does not clip. Once the area is empty nothing below intersects it.
    const QRectF inner = item->clip() ? area & box : area;
    for (QQuickItem *child : item->childItems()) {
        forEachDrawnItem(child, inner, visit);
    }
}

void forEachDrawnItem(QQuickWindow *window, const std::function<void(QQuickItem *)> &visit) {
    forEachDrawnItem(window->contentItem(), QRectF(QPointF(0, 0), QSizeF(window->size())), visit);
}

// Compares class names through the meta-object, so types derived from these three count as well.
bool isText(const QQuickItem *item) {
    return item->inherits("QQuickText") || item->inherits("QQuickTextEdit") ||
           item->inherits("QQuickTextInput");
}

// What a text item reads, rich text as its plain text.
QString plainTextOf(const QQuickItem *item) {
    const QString text = item->property("text").toString();
    return text.contains(u'<') ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
}

// Applied to both the fixtures' texts and the shown ones, so that "REACH  5" and "Reach 5" both
// become "reach 5" and compare equal.
QString normalised(const QString &text) {
    return text.toCaseFolded().simplified();
}

// Takes the values at any depth; object keys, numbers and booleans are left out.
void collectStrings(const QJsonValue &value, QStringList &into) {
    if (value.isString()) {
        // A page may show a text line by line.
        for (const QString &line : value.toString().split(u'\n')) {
            into << normalised(line);
        }
    } else if (value.isArray()) {
        for (const QJsonValue &element : value.toArray()) {
            collectStrings(element, into);
        }
    } else if (value.isObject()) {
        for (const QJsonValue &element : value.toObject()) {
            collectStrings(element, into);
        }
    }
}

// Every text the demo backend answers with, line by line: what a page may
// show as it came (in another case).
const QSet<QString> &backendTexts() {
    // Read on the first call and kept for the rest of the process, so later changes to the
    // fixtures are not seen.
    static const QSet<QString> texts = [] {
        QStringList all;
        const QDir fixtures(demoDataDir());
        for (const QString &name : fixtures.entryList({QStringLiteral("*.json")}, QDir::Files)) {
            QFile file(fixtures.filePath(name));
            if (file.open(QIODevice::ReadOnly)) {
                const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
                collectStrings(document.isArray() ? QJsonValue(document.array())
                                                  : QJsonValue(document.object()),
                               all);
            }
        }
        return QSet<QString>(all.begin(), all.end());
    }();
    return texts;
}

// Each line of the text is a whole text (or line) of the backend's: a word of
// the module's own that happens to stand in a backend's sentence is not.
bool isBackendText(const QString &shown) {
    const QStringList lines = shown.split(u'\n');
    return std::all_of(lines.begin(), lines.end(), [](const QString &line) {
        return backendTexts().contains(normalised(line));
    });
}

// Whether the glyphs of a text are laid out in the order the text is
// written, as a timer or a number is read.
bool readsLeftToRight(const QQuickItem *item) {
    const QString text = plainTextOf(item);
    // Lays the text out again by itself, on one line too wide to wrap, so that all x positions
    // belong to the same line and can be compared.
    QTextLayout layout(text, item->property("font").value<QFont>());
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(1e6);
    layout.endLayout();
    qreal last = -1;
    for (int i = 0; i < text.size(); ++i) {
        if (text[i].isSpace()) {
            continue;
        }
        const qreal x = line.cursorToX(i);
        // In "3 / 5" drawn as "5 / 3" the 3 stands rightmost, so x falls at the slash and the text
        // fails.
        if (x < last) {
            return false;
        }
        last = x;
    }
    return true;
}

} // namespace

QStringList untranslatedTexts(QQuickWindow *window) {
    static const QRegularExpression letter(QStringLiteral("\\p{L}"));
    QStringList found;
    forEachDrawnItem(window, [&](QQuickItem *item) {
        if (!isText(item)) {
            return;
        }
        const QString text = plainTextOf(item);
        // A text with no letter, such as "12:30", has nothing to translate. One bracket anywhere
        // is enough to count as the pseudo-locale's.
        if (text.contains(letter) && !text.contains(u'[') && !isBackendText(text)) {
            found << QStringLiteral("%1 \"%2\"").arg(item->objectName(), text);
        }
    });
    return found;
}

QStringList reversedNumbers(QQuickWindow *window) {
    // Needs at least one digit and allows only separators around it: "12:30" and "3 / 5" match,
    // ":" and "5 min" do not.
    static const QRegularExpression number(
        QStringLiteral("^[\\d\\s:./,%+\\-]*\\d[\\d\\s:./,%+\\-]*$"));
    QStringList found;
    forEachDrawnItem(window, [&](QQuickItem *item) {
        if (isText(item) && number.match(plainTextOf(item)).hasMatch() && !readsLeftToRight(item)) {
            found << QStringLiteral("%1 \"%2\"").arg(item->objectName(), plainTextOf(item));
        }
    });
    return found;
}

QStringList unturnedArrows(QQuickWindow *window) {
    static const QRegularExpression arrow(QStringLiteral("icon_arrow_(back|next)\\.svg$"));
    QStringList found;
    forEachDrawnItem(window, [&](QQuickItem *item) {
        const QVariant asset = item->property("asset");
        // An item without an asset property gives an invalid variant and drops out. One with an
        // arrow but no mirror property reads as false and is reported.
        if (asset.isValid() && arrow.match(asset.toString()).hasMatch() &&
            !item->property("mirror").toBool()) {
            found << QStringLiteral("%1 in %2")
                         .arg(asset.toString(), item->parentItem()->objectName());
        }
    });
    return found;
}

QHash<QString, QRectF> namedBoxes(QQuickWindow *window) {
    QHash<QString, QRectF> boxes;
    // Names seen twice stay here; without it a third item of the same name would be entered again
    // as if it were unique.
    QSet<QString> repeated;
    forEachDrawnItem(window, [&](QQuickItem *item) {
        const QString name = item->objectName();
        if (name.isEmpty() || name == QLatin1String("cachedImageLoading") ||
            repeated.contains(name)) {
            return;
        }
        if (boxes.contains(name)) {
            boxes.remove(name);
            repeated.insert(name);
            return;
        }
        // Scene coordinates make boxes comparable between two drawings, whatever the items'
        // parents are.
        boxes.insert(name, item->mapRectToScene(item->boundingRect()));
    });
    return boxes;
}

QStringList unmirroredItems(const QHash<QString, QRectF> &leftToRight,
                            const QHash<QString, QRectF> &rightToLeft, qreal windowWidth,
                            const QStringList &staying) {
    const qreal middle = windowWidth / 2;
    QStringList found;
    for (auto it = leftToRight.begin(); it != leftToRight.end(); ++it) {
        const auto mirrored = rightToLeft.constFind(it.key());
        const qreal offset = it->center().x() - middle;
        // At a width of 390 the middle is 195, and items whose centre lies less than 39 from it
        // are passed over. A name missing from the second drawing is skipped before its box is
        // read.
        if (mirrored == rightToLeft.end() || std::abs(offset) < windowWidth * 0.1 ||
            staying.contains(it.key())) {
            continue;
        }
        const qreal mirroredOffset = mirrored->center().x() - middle;
        // A positive product means the same side. With the width 390, a centre at 60 has offset
        // -135: at 330 in the other drawing it passes, at 60 it is reported, and so it is at 205,
        // less than 19.5 from the middle.
        if (offset * mirroredOffset > 0 || std::abs(mirroredOffset) < windowWidth * 0.05) {
            found << QStringLiteral("%1 at x %2 left to right, %3 right to left")
                         .arg(it.key())
                         .arg(it->center().x())
                         .arg(mirrored->center().x());
        }
    }
    // A QHash has no fixed order, so sorting keeps the report the same from run to run.
    found.sort();
    return found;
}

} // namespace kinu::testing
