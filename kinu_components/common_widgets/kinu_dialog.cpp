/*
 * Opens a QML component in a popup frame and gives the caller a session through which the outcome
 * is reported. show() builds the session and then the frame, ties the frame's life to the session
 * and lists the session until it finishes. close() ends the newest unfinished session, and
 * result() turns a session's end into a value a coroutine can await.
 */
#include "common_widgets/kinu_dialog.h"

#include <QCoro/QCoroSignal>
#include <QtQml/QQmlContext>

#include <memory>

namespace kinu {

namespace {

const QUrl
    kFrameUrl(QStringLiteral("qrc:/qt/qml/Kinu/Components/common_widgets/KinuDialogFrame.qml"));

// Relays a session's end to an object the awaiting coroutine owns, so the
// wait also ends when the session is destroyed first.
class ResultRelay : public QObject {
    Q_OBJECT

signals:
    void ended(const QVariant &result);
};

} // namespace

KinuDialogSession *KinuDialog::show(QQuickItem *context, QQmlComponent *child,
                                    const QVariantMap &properties, const QJSValue &onClose) {
    QQmlEngine *engine = context != nullptr ? qmlEngine(context) : nullptr;
    if (engine == nullptr || child == nullptr) {
        qWarning("KinuDialog.show: needs an item of a QML scene and a child component");
        return nullptr;
    }
    auto *session = new KinuDialogSession(context);
    session->setCloseAction(onClose);

    QQmlComponent frameComponent(engine, kFrameUrl);
    // Passed as initial properties so that the frame has them before its completion handlers run.
    QObject *frame = frameComponent.createWithInitialProperties(
        {{QStringLiteral("session"), QVariant::fromValue(session)},
         {QStringLiteral("child"), QVariant::fromValue(child)},
         {QStringLiteral("childProperties"), properties},
         {QStringLiteral("parent"), QVariant::fromValue(context)}},
        engine->rootContext());
    if (frame == nullptr) {
        qWarning("KinuDialog.show: %s", qPrintable(frameComponent.errorString()));
        session->deleteLater();
        return nullptr;
    }
    frame->setParent(session);
    // Keeps the JavaScript garbage collector from deleting the frame while it is shown.
    QQmlEngine::setObjectOwnership(frame, QQmlEngine::CppOwnership);
    // Connected by name, because the frame is known here only as a QObject.
    connect(frame, SIGNAL(closed()), frame, SLOT(deleteLater()));
    m_open.removeAll(nullptr);
    // Listed before the frame opens, so a close() called while it opens finds this session.
    m_open.push_back(session);
    connect(session, &KinuDialogSession::finished, this,
            [this, session] { m_open.removeAll(session); });
    QMetaObject::invokeMethod(frame, "open");
    return session;
}

void KinuDialog::close(const QVariant &result) {
    if (KinuDialogSession *session = current()) {
        session->done(result);
    }
}

KinuDialogSession *KinuDialog::current() const {
    for (auto it = m_open.crbegin(); it != m_open.crend(); ++it) {
        // Entries may be null or finished, so the search runs back from the newest to the first
        // live one.
        if (*it && !(*it)->isFinished()) {
            return *it;
        }
    }
    return nullptr;
}

QCoro::Task<QVariant> KinuDialog::result(KinuDialogSession *session) {
    if (session == nullptr) {
        co_return QVariant();
    }
    // A finished session is answered from its stored result; waiting for its signal now might
    // never end.
    if (session->isFinished()) {
        co_return session->result();
    }
    auto relay = std::make_unique<ResultRelay>();
    ResultRelay *target = relay.get();
    connect(session, &KinuDialogSession::finished, target, &ResultRelay::ended);
    // An abandoned session yields an invalid QVariant. The relay is also the connection's context,
    // so the captured pointer is not used after the coroutine has destroyed it.
    connect(session, &KinuDialogSession::abandoned, target,
            [target] { emit target->ended(QVariant()); });
    const QVariant value = co_await qCoro(target, &ResultRelay::ended);
    co_return value;
}

KinuDialog *KinuDialog::of(QQmlEngine *engine) {
    if (engine == nullptr) {
        return nullptr;
    }
    // Looked up on the first call and kept, so the QML type must be registered by then.
    static const int typeId = qmlTypeId("Kinu.Components", 1, 0, "KinuDialog");
    return engine->singletonInstance<KinuDialog *>(typeId);
}

} // namespace kinu

#include "kinu_dialog.moc"
