// The probe finds the bus where the accessibility bridge would look for it, and tells a bus that
// answers from one that does not, without waiting for the one that does not.

#include "module/session_bus_probe.h"

#include <silent_socket.h>
#include <test_bus.h>

#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>

#include <utility>

using kinu::SessionBusProbe;
using Answer = SessionBusProbe::Answer;
using namespace kinu::testing;

namespace {

TEST(SessionBusProbeTest, FindsTheBusTheBridgeWouldUseAndHearsWhetherItAnswers) {
    const TestBus bus;
    ASSERT_TRUE(bus.isRunning());
    const SilentSocket silent;
    ASSERT_TRUE(silent.isListening());
    const QTemporaryDir runtimeWithoutBus;
    const QByteArray escapedPath =
        "unix:path=" + bus.socketPath().toLocal8Bit().toPercentEncoding();

    struct Case {
        const char *bus;
        std::vector<std::pair<QString, QByteArray>> environment;
        Answer answer;
    };
    const Case cases[] = {
        {"the user's bus in XDG_RUNTIME_DIR",
         {{"XDG_RUNTIME_DIR", bus.folder().toLocal8Bit()}},
         Answer::Answered},
        {"no address and no user's bus",
         {{"XDG_RUNTIME_DIR", runtimeWithoutBus.path().toLocal8Bit()}},
         Answer::NoBus},
        {"an abstract socket",
         {{"DBUS_SESSION_BUS_ADDRESS", bus.abstractAddress()}},
         Answer::Answered},
        {"an escaped path after an address that cannot be reached",
         {{"DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bus;" + escapedPath}},
         Answer::Answered},
        {"a bus that never answers",
         {{"DBUS_SESSION_BUS_ADDRESS", silent.address()}},
         Answer::Pending},
        {"the accessibility bus, which goes before the session bus",
         {{"AT_SPI_BUS_ADDRESS", silent.address()},
          {"DBUS_SESSION_BUS_ADDRESS", bus.pathAddress()}},
         Answer::Pending},
        {"a TCP address, which cannot be checked without blocking",
         {{"DBUS_SESSION_BUS_ADDRESS", "tcp:host=127.0.0.1,port=1"}},
         Answer::NoBus},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.bus);
        QProcessEnvironment environment;
        for (const auto &[name, value] : c.environment) {
            environment.insert(name, QString::fromLocal8Bit(value));
        }
        SessionBusProbe probe(environment);
        // A bus that answers does so at once; one that does not is not waited for.
        const QDeadlineTimer deadline(c.answer == Answer::Pending ? 0 : 10000);
        EXPECT_EQ(probe.answerBy(deadline), c.answer) << probe.reason().toStdString();
        EXPECT_EQ(probe.reason().isEmpty(), c.answer == Answer::Answered)
            << probe.reason().toStdString();
        if (c.answer == Answer::Pending) {
            // It waits on the silent socket, not on a bus that would have answered by now.
            EXPECT_TRUE(probe.reason().contains(QString::fromLocal8Bit(silent.address())))
                << probe.reason().toStdString();
        }
    }
}

} // namespace
