/*
 * Checks that fireAndForget runs a task nobody awaits and turns an escaping exception into one
 * warning made of the label and the error text.
 */
#include "state_test_support.h"

#include "event_loop.h"

#include <gtest/gtest.h>

#include <QCoro/QCoroTimer>

#include <stdexcept>

namespace ks = kinu::state;
using kinu::testing::waitUntil;

namespace {

// Sets the flag only on success, so a failing run leaves it false. The flag must outlive the task,
// which may write to it after a suspension.
QCoro::Task<> work(bool waitFirst, int failure, bool *finished) {
    if (waitFirst) {
        co_await QCoro::sleepFor(std::chrono::milliseconds(1));
    }
    if (failure == 1) {
        throw std::runtime_error("upload refused: 100% of quota used (code 413)");
    }
    if (failure == 2) {
        throw 42;
    }
    *finished = true;
}

TEST(FireAndForget, ReportsAnEscapingExceptionWithItsWholeMessage) {
    struct Case {
        const char *name;
        bool waitFirst;
        int failure; // 0 none, 1 std::exception, 2 something else
        const char *expected;
    };
    // Throwing at once means the task has already failed when fireAndForget receives it. The
    // percent sign in the message must come through unchanged.
    const Case cases[] = {
        {"succeeds", true, 0, nullptr},
        {"throws at once", false, 1,
         "sending the counters failed: upload refused: 100% of quota used (code 413)"},
        {"throws after a co_await", true, 1,
         "sending the counters failed: upload refused: 100% of quota used (code 413)"},
        {"throws a non-standard exception", true, 2,
         "sending the counters failed with an exception that is not a std::exception"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ks::testing::WarningLog warnings;
        bool finished = false;
        std::string label = "sending the counters";
        ks::fireAndForget(work(c.waitFirst, c.failure, &finished), label.c_str());
        label = "overwritten"; // the label was copied
        // Either signal ends the wait: the flag on success, a warning on failure.
        ASSERT_TRUE(waitUntil([&] { return finished || !warnings.messages().isEmpty(); }));
        if (c.expected == nullptr) {
            EXPECT_TRUE(warnings.messages().isEmpty()) << warnings.joined().toStdString();
        } else {
            EXPECT_EQ(warnings.messages(), QStringList{QString::fromUtf8(c.expected)});
        }
    }
}

} // namespace
