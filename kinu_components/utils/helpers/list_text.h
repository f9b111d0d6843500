#pragma once

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QStringList>

namespace kinu {

// One piece of a text drawn in one style; `style` names a slot of the text
// theme ("bodyLarge", ...).
struct StyledText {
    Q_GADGET
    Q_PROPERTY(QString text MEMBER text)
    Q_PROPERTY(QString style MEMBER style)

public:
    QString text;
    QString style;

    bool operator==(const StyledText &) const = default;
};

// The pieces of a question that may name a side of the body, in reading
// order. The first "{side}" in `text` becomes " <side>" in `sideStyle`
// followed by " Side" in `style`, and so does everything after it when it
// holds another marker; the other parts are drawn in `style`, empty parts are
// left out. A text without the marker is one piece, followed by the side
// pieces when `isBilateral`.
QList<StyledText> generateListText(const QString &side, bool isBilateral, const QString &style,
                                   const QString &sideStyle, const QString &text);

// The items one per line, without a line break at the end; "None" for no items.
QString addBreakLinesToList(const QStringList &items);

// Whether some element of `first` is contained in `second`.
template <class T> bool elementsAppearInBothList(const QList<T> &first, const QList<T> &second) {
    for (const T &element : first) {
        if (second.contains(element)) {
            return true;
        }
    }
    return false;
}

} // namespace kinu
