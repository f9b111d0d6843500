#include "kinu_state/fire_and_forget.h"

#include <QtCore/QByteArray>
#include <QtCore/QtGlobal>

#include <exception>
#include <utility>

namespace kinu::state {

namespace {

// Awaits `task` so that its exception, if any, is caught here rather than lost in a promise
// nobody reads. Parameters by value: they live in this frame.
QCoro::Task<> reportingFailures(QCoro::Task<> task, QByteArray what) {
    try {
        co_await task;
    } catch (const std::exception &error) {
        qWarning("%s failed: %s", what.constData(), error.what());
    } catch (...) {
        qWarning("%s failed with an exception that is not a std::exception", what.constData());
    }
}

} // namespace

void fireAndForget(QCoro::Task<> task, const char *what) {
    // Dropping the returned task leaves the coroutine running; it frees itself when done.
    static_cast<void>(reportingFailures(std::move(task),
                                        QByteArray(what != nullptr ? what : "a background task")));
}

} // namespace kinu::state
