#pragma once

#include <kinu_state/deferred_work.h>

#include <coroutine>
#include <exception>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace kinu::media {

// A one-time event that any number of coroutines can wait for: `co_await done.wait()` returns
// once complete() was called, or rethrows what fail() was given. Waiters are resumed on a later
// event-loop turn, never from inside complete()/fail(), so the code that completes it may go on
// (or be destroyed) first. Destroying an unfinished Completion fails its waiters, so nobody
// waits forever for an owner that is gone. The resumptions are deferred work
// (kinu_state/deferred_work.h): the module does them at once as it goes.
class Completion {
public:
    struct State {
        bool done = false;
        std::exception_ptr error;
        std::vector<std::coroutine_handle<>> waiters;
    };

    Completion()
        : m_state(std::make_shared<State>()) {}
    ~Completion() {
        if (!m_state->done) {
            fail(std::make_exception_ptr(std::runtime_error("the operation was abandoned")));
        }
    }
    Completion(const Completion &) = delete;
    Completion &operator=(const Completion &) = delete;

    bool isDone() const { return m_state->done; }
    bool hasFailed() const { return m_state->error != nullptr; }

    void complete() { finish(nullptr); }
    void fail(std::exception_ptr error) { finish(std::move(error)); }

    class Awaiter {
    public:
        explicit Awaiter(std::shared_ptr<State> state)
            : m_state(std::move(state)) {}
        bool await_ready() const noexcept { return m_state->done; }
        void await_suspend(std::coroutine_handle<> handle) { m_state->waiters.push_back(handle); }
        void await_resume() const {
            if (m_state->error) {
                std::rethrow_exception(m_state->error);
            }
        }

    private:
        std::shared_ptr<State> m_state;
    };

    // The awaiter keeps the shared state, so it may outlive this object.
    Awaiter wait() const { return Awaiter(m_state); }

private:
    void finish(std::exception_ptr error) {
        if (m_state->done) {
            return;
        }
        m_state->done = true;
        m_state->error = std::move(error);
        for (std::coroutine_handle<> handle : std::exchange(m_state->waiters, {})) {
            state::runLater([handle] { handle.resume(); });
        }
    }

    std::shared_ptr<State> m_state;
};

} // namespace kinu::media
