/*
 * Merges any number of requests into one flush on a later event loop turn.
 */
#include "kinu_state/detail/scheduler.h"

#include <QtCore/QMetaObject>

#include <utility>

namespace kinu::state::detail {

Scheduler::Scheduler(std::function<void()> flush)
    : m_context(std::make_unique<QObject>())
    , m_flush(std::move(flush)) {}

Scheduler::~Scheduler() = default;

void Scheduler::request() {
    if (m_requested) {
        return;
    }
    m_requested = true;
    // The context object drops the queued call if the scheduler is destroyed first.
    QMetaObject::invokeMethod(
        m_context.get(),
        [this] {
            // Reset before flushing, so a request made during the flush queues another.
            m_requested = false;
            m_flush();
        },
        Qt::QueuedConnection);
}

} // namespace kinu::state::detail
