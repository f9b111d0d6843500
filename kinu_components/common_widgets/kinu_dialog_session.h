#pragma once

#include <QtCore/QObject>
#include <QtCore/QVariant>
#include <QtQml/QJSValue>
#include <QtQml/QQmlEngine>

namespace kinu {

// One opening of a `KinuDialog`: what its close button does and the result it
// closed with. The dialog closes when the session finishes; a session
// finishes once.
class KinuDialogSession : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The opener's `onClose`; without one the close button finishes with false.
    Q_PROPERTY(QJSValue closeAction READ closeAction WRITE setCloseAction NOTIFY closeActionChanged)
    Q_PROPERTY(bool isFinished READ isFinished NOTIFY finished)

public:
    using QObject::QObject;
    ~KinuDialogSession() override;

    QJSValue closeAction() const { return m_closeAction; }
    void setCloseAction(const QJSValue &action);
    bool isFinished() const { return m_finished; }
    // What the opener closed it with (its own value: a flag, a choice's
    // name); QML hears it with `finished`.
    QVariant result() const { return m_result; }

    // The dialog's close button.
    Q_INVOKABLE void closePressed();
    // Closes the dialog with `result` (only the first call counts).
    Q_INVOKABLE void done(const QVariant &result);

signals:
    void closeActionChanged();
    void finished(const QVariant &result);
    // The session goes before it finished (its page went).
    void abandoned();

private:
    QJSValue m_closeAction;
    QVariant m_result;
    bool m_finished = false;
};

} // namespace kinu
