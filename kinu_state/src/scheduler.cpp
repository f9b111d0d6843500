/*
 * Merges flush requests: those made before the queued call runs share a single flush on a later
 * turn of the event loop.
 */
#include "kinu_state/detail/scheduler.h"

#include <QtCore/QMetaObject>

#include <utility>

namespace kinu::state::detail {

Scheduler::Scheduler(std::function<void()> flush)
    : context_(std::make_unique<QObject>())
    , flush_(std::move(flush)) {}

Scheduler::~Scheduler() = default;

void Scheduler::request() {
    if (requested_) {
        return;
    }
    requested_ = true;
    QMetaObject::invokeMethod(
        context_.get(),
        [this] {
            // Cleared before flush_, so a request made during the flush queues another one.
            requested_ = false;
            flush_();
        },
        Qt::QueuedConnection);
}

} // namespace kinu::state::detail
