#include "kinu_state/deferred_work.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QList>
#include <QtCore/QMetaObject>
#include <QtCore/QObject>
#include <QtCore/QPointer>

namespace kinu::state {

namespace {

// The receiver of the queued calls: one per application, deleted with it.
QObject *receiver() {
    static QPointer<QObject> object;
    if (!object) {
        object = new QObject(QCoreApplication::instance());
    }
    return object;
}

// Queued calls not yet run.
int &pendingCalls() {
    static int count = 0;
    return count;
}

// Objects handed to deleteLater() that may still be there.
QList<QPointer<QObject>> &pendingDeletions() {
    static QList<QPointer<QObject>> objects;
    return objects;
}

} // namespace

void runLater(std::function<void()> work) {
    ++pendingCalls();
    QMetaObject::invokeMethod(
        receiver(),
        [work = std::move(work)] {
            --pendingCalls();
            work();
        },
        Qt::QueuedConnection);
}

void deleteLater(QObject *object) {
    if (object == nullptr) {
        return;
    }
    QList<QPointer<QObject>> &objects = pendingDeletions();
    objects.removeAll(nullptr);
    objects.append(object);
    object->deleteLater();
}

void finishDeferredWork() {
    // A resumed coroutine may release an object, and a deleted one may fail what waits for it:
    // round after round until nothing is left (bounded, should some work queue itself for ever).
    for (int round = 0; round < 100; ++round) {
        if (pendingCalls() > 0) {
            QCoreApplication::sendPostedEvents(receiver(), QEvent::MetaCall);
        }
        // A copy: a deletion may hand further objects over.
        const QList<QPointer<QObject>> objects = pendingDeletions();
        for (const QPointer<QObject> &object : objects) {
            if (object) {
                QCoreApplication::sendPostedEvents(object, QEvent::DeferredDelete);
            }
        }
        pendingDeletions().removeAll(nullptr);
        if (pendingCalls() == 0 && pendingDeletions().isEmpty()) {
            return;
        }
    }
}

} // namespace kinu::state
