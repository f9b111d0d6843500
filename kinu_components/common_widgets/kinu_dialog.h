#pragma once

#include "common_widgets/kinu_dialog_session.h"

#ifndef Q_MOC_RUN // moc cannot parse the C++20 headers behind these
#include <QCoro/QCoroTask>
#endif
#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QVariantMap>
#include <QtQml/QJSValue>
#include <QtQml/QQmlComponent>
#include <QtQml/QQmlEngine>
#include <QtQuick/QQuickItem>

namespace kinu {

// `KinuDialog.show(page, child, properties, onClose)`: opens the module's
// dialog frame (KinuDialogFrame.qml: modal, dimmed barrier, not closed by a
// tap outside) over the window of `page`, holding an instance of `child`
// made with `properties`. Returns the session, whose `finished(result)`
// reports how the dialog closed; C++ can `co_await KinuDialog::result(s)`.
class KinuDialog : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE kinu::KinuDialogSession *show(QQuickItem *context, QQmlComponent *child,
                                              const QVariantMap &properties = {},
                                              const QJSValue &onClose = QJSValue());
    // Closes the dialog opened last that is still open, with `result`.
    Q_INVOKABLE void close(const QVariant &result = QVariant(false));
    // The session of the dialog opened last that is still open, or null.
    Q_INVOKABLE kinu::KinuDialogSession *current() const;

    // Completes with the dialog's result, or an empty value when the session
    // goes before it finished.
    static QCoro::Task<QVariant> result(KinuDialogSession *session);

    // The engine's instance (the one QML sees).
    static KinuDialog *of(QQmlEngine *engine);

private:
    QList<QPointer<KinuDialogSession>> m_open;
};

} // namespace kinu
