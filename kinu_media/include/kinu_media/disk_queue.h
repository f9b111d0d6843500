#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace kinu::media {

// Disk work done in order on a thread of its own (started with the first piece): syncing files
// and folders to the disk takes milliseconds, tens of them on a busy disk, which the UI thread
// does not wait for. What is queued is done in the order it was queued; the queue's destruction
// waits for all of it.
class DiskQueue {
public:
    DiskQueue() = default;
    ~DiskQueue();
    DiskQueue(const DiskQueue &) = delete;
    DiskQueue &operator=(const DiskQueue &) = delete;

    void post(std::function<void()> work);

private:
    void run();

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<std::function<void()>> m_work;
    bool m_stop = false;
    std::thread m_thread;
};

} // namespace kinu::media
