/*
 * Runs posted work one piece at a time, in the order posted, on a single thread that the first
 * post starts. The destructor waits until the queue is empty.
 */
#include "kinu_media/disk_queue.h"

namespace kinu::media {

DiskQueue::~DiskQueue() {
    {
        std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_changed.notify_all();
    if (m_thread.joinable()) {
        m_thread.join();
    }
}

void DiskQueue::post(std::function<void()> work) {
    {
        std::lock_guard lock(m_mutex);
        m_work.push_back(std::move(work));
        if (!m_thread.joinable()) {
            m_thread = std::thread([this] { run(); });
        }
    }
    m_changed.notify_all();
}

void DiskQueue::run() {
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, [this] { return m_stop || !m_work.empty(); });
        // Tests the queue and not m_stop, so work still waiting at shutdown is run first.
        if (m_work.empty()) {
            return; // stopping with nothing left
        }
        std::function<void()> work = std::move(m_work.front());
        m_work.pop_front();
        // Unlocked during the work, so post() need not wait for it and the work may itself post
        // more.
        lock.unlock();
        work();
        lock.lock();
    }
}

} // namespace kinu::media
