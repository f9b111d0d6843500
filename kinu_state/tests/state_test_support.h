#pragma once

#include <kinu_state/kinu_state.h>

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace kinu::state::testing {

// A notifier holding an int the test sets.
class IntCell : public Notifier<int> {
public:
    int build() override { return 0; }
    void set(int value) { setState(value); }
};

// An asynchronous build that completes when the test opens its gate, with the gate's value or
// error. Opening resumes the build at once, inside the test's call.
class Gate {
public:
    void open(QString value) {
        m_value = std::move(value);
        release();
    }
    void fail(std::exception_ptr error) {
        m_error = std::move(error);
        release();
    }
    bool waiting() const { return static_cast<bool>(m_handle); }

    auto opened() {
        struct Awaiter {
            Gate *gate;
            bool await_ready() const noexcept { return gate->m_released; }
            void await_suspend(std::coroutine_handle<> handle) { gate->m_handle = handle; }
            void await_resume() const noexcept {}
        };
        return Awaiter{this};
    }

    QString result() const {
        if (m_error) {
            std::rethrow_exception(m_error);
        }
        return *m_value;
    }

private:
    void release() {
        m_released = true;
        if (auto handle = std::exchange(m_handle, nullptr)) {
            handle.resume();
        }
    }

    std::coroutine_handle<> m_handle;
    bool m_released = false;
    std::optional<QString> m_value;
    std::exception_ptr m_error;
};

// Hands every build its own gate, in build order.
class Gates {
public:
    std::shared_ptr<Gate> next() {
        m_gates.push_back(std::make_shared<Gate>());
        return m_gates.back();
    }
    Gate &operator[](std::size_t build) { return *m_gates.at(build); }
    std::size_t builds() const { return m_gates.size(); }

private:
    std::vector<std::shared_ptr<Gate>> m_gates;
};

// The coroutine of a gated build; the gate lives in its frame.
inline QCoro::Task<QString> gatedBuild(std::shared_ptr<Gate> gate) {
    co_await gate->opened();
    co_return gate->result();
}

// The outcome of a task the test cannot await: filled in when the task completes.
template <typename T> struct Outcome {
    bool done = false;
    std::optional<T> value;
    std::exception_ptr error;

    QString errorMessage() const {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception &exception) {
            return QString::fromUtf8(exception.what());
        }
    }
};

template <typename T>
QCoro::Task<> fillOutcome(QCoro::Task<T> task, std::shared_ptr<Outcome<T>> outcome) {
    try {
        outcome->value = co_await task;
    } catch (...) {
        outcome->error = std::current_exception();
    }
    outcome->done = true;
}

template <typename T> std::shared_ptr<Outcome<T>> capture(QCoro::Task<T> task) {
    auto outcome = std::make_shared<Outcome<T>>();
    fireAndForget(fillOutcome(std::move(task), outcome), "a test await");
    return outcome;
}

// Collects qWarning texts while alive.
class WarningLog {
public:
    WarningLog();
    ~WarningLog();
    WarningLog(const WarningLog &) = delete;
    WarningLog &operator=(const WarningLog &) = delete;
    const QStringList &messages() const { return m_messages; }
    QString joined() const { return m_messages.join(QLatin1Char('\n')); }

private:
    QStringList m_messages;
};

} // namespace kinu::state::testing
