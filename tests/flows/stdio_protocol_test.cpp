// The desktop host protocol end to end: kinu_module --channel stdio as a host
// process would run it, fed lines on stdin, read back from stdout.

#include <event_loop.h>
#include <silent_socket.h>
#include <test_bus.h>

#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>

#include <csignal>
#include <unistd.h>

using namespace kinu::testing;

namespace {

class StdioModule : public ::testing::Test {
protected:
    void SetUp() override {
        module.setProgram(QStringLiteral(KINU_BIN_DIR "/kinu_module"));
        module.setArguments({QStringLiteral("--channel"), QStringLiteral("stdio")});
        module.start();
        ASSERT_TRUE(module.waitForStarted(10000));
    }
    void TearDown() override {
        module.kill();
        // Waits for the killed process to end before the QProcess object is destroyed.
        module.waitForFinished(5000);
    }

    void send(const QByteArray &line) { module.write(line + '\n'); }

    // The next line on stdout, parsed; every line must be one JSON object.
    boost::json::object nextLine() {
        // The result is not needed: after 15 seconds the parser gets whatever is there, and an
        // empty or cut-off line fails the EXPECT below.
        waitUntil([&] { return module.canReadLine(); }, std::chrono::seconds(15));
        const QByteArray line = module.readLine().trimmed();
        stdoutSeen += line + '\n';
        boost::system::error_code ec;
        boost::json::value v = boost::json::parse(line.toStdString(), ec);
        EXPECT_FALSE(ec) << line.toStdString();
        EXPECT_TRUE(v.is_object()) << line.toStdString();
        return v.is_object() ? v.as_object() : boost::json::object{};
    }

    // The counters (all zero), the dismiss, and the module's exit with status 0.
    void expectLeaving() {
        const boost::json::object usage = nextLine();
        EXPECT_EQ(usage.at("method"), "receiveResult");
        EXPECT_EQ(
            usage.at("arguments"),
            R"({"assessmentsStarted":0,"assessmentsSubmitted":0,"exercisesViewed":0,"workoutsStarted":0,"workoutsCompleted":0})");
        EXPECT_EQ(boost::json::serialize(nextLine()), R"({"method":"dismiss"})");
        EXPECT_TRUE(module.waitForFinished(10000));
        EXPECT_EQ(module.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(module.exitCode(), 0);
    }

    QProcess module;
    QByteArray stdoutSeen;
};

TEST_F(StdioModule, RepliesToEveryCallAndSurvivesBadInput) {
    send(
        R"({"id":1,"method":"getResult","arguments":"{\"apiKey\":\"secret-key-0451\",\"startingPage\":\"relief\"}"})");
    EXPECT_EQ(boost::json::serialize(nextLine()), R"({"id":1,"result":null})");

    send(
        R"({"id":2,"method":"getResult","arguments":"{\"apiKey\":\"secret-key-0451\",\"reliefId\":\"7\"}"})");
    const boost::json::object refused = nextLine();
    EXPECT_EQ(refused.at("id"), 2);
    ASSERT_TRUE(refused.contains("error"));
    EXPECT_EQ(std::string(refused.at("error").at("message").as_string()).find("secret-key-0451"),
              std::string::npos);

    send("this is not json");
    send(R"({"no":"id"})");
    send(R"({"id":"abc","method":5})");
    const boost::json::object bad = nextLine();
    EXPECT_EQ(bad.at("id"), "abc");
    EXPECT_EQ(bad.at("error").at("code"), "bad-message");

    send(R"({"id":3,"method":"somethingElse","arguments":null})");
    const boost::json::object unknown = nextLine();
    EXPECT_EQ(unknown.at("id"), 3);
    EXPECT_EQ(unknown.at("error").at("code"), "unknown-method");
    EXPECT_NE(std::string(unknown.at("error").at("message").as_string()).find("somethingElse"),
              std::string::npos);

    // The end of input means the host is gone: the module leaves as its close
    // control does, and exits.
    module.closeWriteChannel();
    expectLeaving();

    const QByteArray logs = module.readAllStandardError();
    EXPECT_FALSE(logs.contains("secret-key-0451")) << logs.toStdString();
    EXPECT_FALSE(stdoutSeen.contains("secret-key-0451"));
}

// The line the module logs when it runs without the accessibility bridge.
constexpr char kNoBridge[] = "No accessibility bridge";

struct BusCase {
    const char *bus;
    QByteArray address;
    int noBridgeLines;
};

// Starts the module with `bus` as its session bus, sends the configuration and waits for its reply
// and its first frame: each comes within the usual time of a start, or not at all when the start
// waits for a bus that never answers.
void startsWith(const BusCase &bus) {
    QProcess module;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QString::fromLocal8Bit(bus.address));
    env.remove(QStringLiteral("AT_SPI_BUS_ADDRESS"));
    env.insert(QStringLiteral("KINU_STARTUP_TRACE"), QStringLiteral("1"));
    module.setProcessEnvironment(env);
    module.start(QStringLiteral(KINU_BIN_DIR "/kinu_module"),
                 {QStringLiteral("--channel"), QStringLiteral("stdio")});
    ASSERT_TRUE(module.waitForStarted(10000));
    module.write(R"({"id":1,"method":"getResult","arguments":"{\"startingPage\":\"directory\"}"})"
                 "\n");

    constexpr std::chrono::seconds kUsualStart(10);
    EXPECT_TRUE(waitUntil([&] { return module.canReadLine(); }, kUsualStart));
    EXPECT_EQ(module.readLine().trimmed(), R"({"id":1,"result":null})");
    QByteArray logs;
    EXPECT_TRUE(waitUntil(
        [&] {
            logs += module.readAllStandardError();
            return logs.contains("first frame swapped");
        },
        kUsualStart))
        << logs.toStdString();
    EXPECT_EQ(logs.count(kNoBridge), bus.noBridgeLines) << logs.toStdString();
    module.kill();
    module.waitForFinished(5000);
}

TEST(StdioModuleStart, AnswersAndDrawsItsFirstPageWhateverTheSessionBusDoes) {
    const SilentSocket silent;
    ASSERT_TRUE(silent.isListening());
    const TestBus answering;
    ASSERT_TRUE(answering.isRunning());
    const QTemporaryDir empty;
    for (const BusCase &bus : {
             BusCase{"a bus that takes the connection and never answers", silent.address(), 1},
             BusCase{"an address with no socket behind it",
                     "unix:path=" + empty.filePath(QStringLiteral("bus")).toLocal8Bit(), 1},
             BusCase{"a bus that answers", answering.pathAddress(), 0},
         }) {
        SCOPED_TRACE(bus.bus);
        startsWith(bus);
    }
}

// The host asks the module's version, restyles it and closes it; the reply
// to "close" follows the counters and the dismiss.
TEST_F(StdioModule, TheHostClosesTheModule) {
    send(R"({"id":"v","method":"version"})");
    const boost::json::object version = nextLine();
    EXPECT_EQ(version.at("id"), "v");
    EXPECT_TRUE(version.at("result").is_string());

    send(
        R"({"id":1,"method":"getResult","arguments":"{\"startingPage\":\"movement-health-dashboard\"}"})");
    EXPECT_EQ(boost::json::serialize(nextLine()), R"({"id":1,"result":null})");
    send(R"({"id":2,"method":"updateTheme","arguments":"{\"primaryColor\":\"#12\"}"})");
    EXPECT_EQ(
        boost::json::serialize(nextLine()),
        R"({"id":2,"result":{"warnings":[{"key":"primaryColor","message":"not a colour (#RRGGBB, #AARRGGBB, #RGB or #RGBA); the default is used"}]}})");

    // The end of input right after "close" leaves nothing more to do.
    send(R"({"id":3,"method":"close"})");
    module.closeWriteChannel();
    expectLeaving();
    EXPECT_EQ(module.readAll().trimmed(), R"({"id":3,"result":null})");
}

// A host that stops reading does not end the module: the module's stdout is a
// pipe nobody reads any more, so its every write fails, and it still leaves as
// it does when the host's input ends, with status 0. The module's process
// starts with SIGPIPE at its default, as a host's child does.
TEST(StdioModuleOutput, OutlivesAHostThatStopsReading) {
    QProcess module;
    module.setProgram(QStringLiteral(KINU_BIN_DIR "/kinu_module"));
    module.setArguments({QStringLiteral("--channel"), QStringLiteral("stdio")});
    module.setChildProcessModifier([] {
        std::signal(SIGPIPE, SIG_DFL);
        int output[2];
        if (::pipe(output) == 0) {
            ::dup2(output[1], STDOUT_FILENO);
            ::close(output[0]);
            ::close(output[1]);
        }
    });
    module.start();
    ASSERT_TRUE(module.waitForStarted(10000));
    module.write(R"({"id":"v","method":"version"})"
                 "\n");
    module.closeWriteChannel();
    EXPECT_TRUE(module.waitForFinished(15000));
    EXPECT_EQ(module.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(module.exitCode(), 0);
}

} // namespace
