#pragma once

#include <QtCore/QObject>
#include <QtQml/QQmlEngine>

namespace kinu {

// The open flag of one `ExpandedTile`, closed when made. Every operation
// notifies, whether or not the flag changed.
class ExpandedTileController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isExpanded READ isExpanded WRITE _setExpanded NOTIFY isExpandedChanged)

public:
    using QObject::QObject;

    bool isExpanded() const { return m_expanded; }

    Q_INVOKABLE void toggle();
    Q_INVOKABLE void collapse();
    void _setExpanded(bool expanded);

signals:
    void isExpandedChanged();

private:
    bool m_expanded = false;
};

} // namespace kinu
