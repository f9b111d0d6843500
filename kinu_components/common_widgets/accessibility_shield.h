#pragma once

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtQml/QQmlEngine>
#include <QtQuick/QQuickItem>

namespace kinu {

// Takes what a modal dialog covers, or a page the navigation stack covers,
// out of the accessibility tree while `active`: every accessible item under
// `target` (without one, the whole window of `keep`), bar those under `keep`
// (the dialog's own content), is ignored by assistive technology, and is
// given back as it was when the shield goes inactive or away. A Qt Quick item
// an assistive technology skips still lends its children to the tree, so
// each accessible item is ignored on its own.
//
// The keyboard focus is not its business: the view's `KeyboardNavigation`
// moves it into a dialog that opens and back when it closes.
class AccessibilityShield : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem *target READ target WRITE setTarget NOTIFY targetChanged)
    Q_PROPERTY(QQuickItem *keep READ keep WRITE setKeep NOTIFY keepChanged)
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)

public:
    using QObject::QObject;
    ~AccessibilityShield() override;

    QQuickItem *target() const { return m_target; }
    void setTarget(QQuickItem *target);
    QQuickItem *keep() const { return m_keep; }
    void setKeep(QQuickItem *keep);
    bool active() const { return m_active; }
    void setActive(bool active);

signals:
    void targetChanged();
    void keepChanged();
    void activeChanged();

private:
    void raise();
    void lower();
    void ignoreUnder(QQuickItem *item);

    QPointer<QQuickItem> m_target;
    QPointer<QQuickItem> m_keep;
    bool m_active = false;
    bool m_raised = false;
    // The accessible parts this shield set ignored, to be given back.
    QList<QPointer<QObject>> m_ignored;
};

} // namespace kinu
