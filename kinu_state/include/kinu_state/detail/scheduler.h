#pragma once

#include <QtCore/QObject>

#include <functional>
#include <memory>

namespace kinu::state::detail {

// Runs the container's flush on the next event-loop turn, once however often it is requested
// before then. Destroying the scheduler drops a pending flush.
class Scheduler {
public:
    explicit Scheduler(std::function<void()> flush);
    ~Scheduler();
    Scheduler(const Scheduler &) = delete;
    Scheduler &operator=(const Scheduler &) = delete;

    void request();

private:
    std::unique_ptr<QObject> m_context;
    std::function<void()> m_flush;
    bool m_requested = false;
};

} // namespace kinu::state::detail
