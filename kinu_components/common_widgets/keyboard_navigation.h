#pragma once

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtQml/QQmlEngine>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>

namespace kinu {

// The keyboard in the module's view. Tab and Shift+Tab move through the
// controls of the open dialog or, without one, of the current page, in the
// order they are drawn (rows from the top, each from the left), and scroll the
// control they reach into view; Enter and Return press the focused button as
// Space does. Focus lands on the first control of a page when it becomes
// current and of a dialog when it opens (the page or dialog itself when it
// has none), and goes back to the control it left when the dialog closes.
// The focus is drawn only while the keyboard is in use.
class KeyboardNavigation : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The module's view: keys are handled for it and its dialogs.
    Q_PROPERTY(QQuickItem *moduleView READ view WRITE setView NOTIFY viewChanged)
    // The current page of the navigation stack.
    Q_PROPERTY(QQuickItem *page READ page WRITE setPage NOTIFY pageChanged)
    // The pages are drawn right to left: each row is read from the right.
    Q_PROPERTY(bool rightToLeft MEMBER m_rightToLeft NOTIFY rightToLeftChanged)

public:
    using QObject::QObject;

    QQuickItem *view() const { return m_view; }
    void setView(QQuickItem *view);
    QQuickItem *page() const { return m_page; }
    void setPage(QQuickItem *page);

    // The controls of `scope` (shown, enabled, taking Tab focus), in the
    // order they are read: rows from the top, each from the left (from the
    // right when `rightToLeft`).
    static QList<QQuickItem *> controlsOf(QQuickItem *scope, bool rightToLeft = false);
    // Focuses the first control of `scope`, or `scope` itself when it has
    // none and the focus is not already inside it.
    Q_INVOKABLE void enter(QQuickItem *scope);

signals:
    void viewChanged();
    void pageChanged();
    void rightToLeftChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void attachWindow();
    // The module's open dialog holding `item`, else the current page; null
    // for an item that is neither the module's nor its dialogs'.
    QQuickItem *scopeOf(QQuickItem *item) const;
    // The last open dialog of the module (not of the host).
    QQuickItem *topDialog() const;
    // Whether the popup of `popupItem` was opened by the module.
    bool isModuleDialog(const QQuickItem *popupItem) const;
    bool moveFocus(bool forward);
    void focus(QQuickItem *item);
    void activeFocusChanged();
    void settleFocus();
    // Each frame while the focus waits on a page or dialog without controls.
    void frameWhileWaiting();

    QPointer<QQuickItem> m_view;
    bool m_rightToLeft = false;
    QPointer<QQuickItem> m_page;
    QPointer<QQuickWindow> m_window;
    // The page's control that had the focus last (where it returns when a
    // dialog closes).
    QPointer<QQuickItem> m_pageControl;
    QMetaObject::Connection m_focusConnection;
    QMetaObject::Connection m_frameConnection;
    // The page or dialog holding the focus itself until it has a control.
    QPointer<QQuickItem> m_waitingScope;
    bool m_keyboardInUse = false;
    bool m_settlePending = false;
};

} // namespace kinu
