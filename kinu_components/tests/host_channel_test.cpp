// The host channels: the in-process one used by C++ hosts and tests, and the
// JSON-lines protocol over standard input and output.

#include "services/in_process_host_channel.h"
#include "services/stdio_host_channel.h"

#include <await_task.h>
#include <event_loop.h>

#include <QtCore/QBuffer>
#include <QtCore/QPointer>
#include <QtCore/QTemporaryFile>

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>
#include <qcoro/qcorotimer.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include <fcntl.h>
#include <unistd.h>

using namespace kinu;
using namespace std::chrono_literals;
namespace bj = boost::json;

namespace {

// Drives both channels from each end and checks what comes out at the other. Small factories build
// handlers whose coroutines return a value, return it after a delay or throw, and the tests
// install them for the module's or the host's side. A call is either awaited in place or wrapped
// by start(), which puts its outcome into shared state while the test goes on feeding input or
// destroys the channel. The stdio tests send lines through a memory pipe or a real descriptor, run
// the event loop until the output is there, and mostly compare it byte for byte.
const QString channelName = QStringLiteral("com.kinu.test_kinu_module/result");

// Handlers for both ends. Coroutines take what they need as parameters.
QCoro::Task<bj::value> answer(bj::value result, MethodCall) {
    // As a by-value parameter, result lives in the coroutine's own frame, so it stays valid when
    // the handler that started the coroutine has been replaced or destroyed.
    co_return result;
}

// Keeps a call in flight for the given delay, so a test can act on the channel meanwhile. The
// sleep ends only while an event loop runs.
QCoro::Task<bj::value> answerLater(bj::value result, std::chrono::milliseconds delay, MethodCall) {
    co_await QCoro::sleepFor(delay);
    co_return result;
}

// Throws from inside a coroutine: the exception is stored in the task and comes out where the task
// is awaited, not where the handler is called.
QCoro::Task<bj::value> fail(std::function<void()> thrower, MethodCall) {
    thrower();
    // Also what makes this function a coroutine. Without a co_return, the exception would leave
    // the handler call directly.
    co_return bj::value();
}

HostChannel::Handler answering(bj::value result) {
    // A plain lambda, not a coroutine: its capture is copied into answer()'s frame, so the handler
    // itself need not live until the task ends, and it can serve several calls.
    return [result](MethodCall call) {
        return answer(result, std::move(call));
    };
}

HostChannel::Handler failingWith(std::function<void()> thrower) {
    return [thrower](MethodCall call) {
        return fail(thrower, std::move(call));
    };
}

// Before done is set, both value and error may be empty; afterwards exactly one of them is filled.
// The optional tells a JSON null result from no result at all.
struct Outcome {
    std::optional<bj::value> value;
    std::exception_ptr error;
    bool done = false;
};

// A running task whose outcome the test can poll.
struct Pending {
    // Shared with the keep() coroutine, which holds its own reference, so a Pending can be
    // returned or moved while the call is still running.
    std::shared_ptr<Outcome> out = std::make_shared<Outcome>();
    QCoro::Task<> runner;

    bool done() const { return out->done; }
};

// Awaits the task and records how it ended. Catching everything here keeps a failure in the
// outcome, where the test can rethrow and inspect it.
QCoro::Task<> keep(QCoro::Task<bj::value> task, std::shared_ptr<Outcome> out) {
    try {
        out->value.emplace(co_await std::move(task));
    } catch (...) {
        out->error = std::current_exception();
    }
    // Set last, on both paths, so whoever sees done can read value or error at once.
    out->done = true;
}

// QCoro tasks start eagerly: keep() runs up to its first suspension before this returns, so a call
// that never suspends is already done. One that does suspend needs the event loop to finish, which
// the tests run through waitUntil().
Pending start(QCoro::Task<bj::value> task) {
    Pending pending;
    pending.runner = keep(std::move(task), pending.out);
    return pending;
}

// ---------------------------------------------------------------- in process

TEST(InProcessHostChannel, CallModuleRunsTheHandler) {
    InProcessHostChannel channel(channelName);
    EXPECT_EQ(channel.name(), channelName);
    std::optional<MethodCall> received;
    channel.setMethodCallHandler([&received](MethodCall call) {
        // Copied before the next line moves the call away.
        received = call;
        return answer(nullptr, std::move(call));
    });
    const bj::value result =
        kinu::testing::await(channel.callModule(QStringLiteral("getResult"), bj::value("{}")));
    EXPECT_TRUE(result.is_null());
    ASSERT_TRUE(received);
    EXPECT_EQ(*received, (MethodCall{QStringLiteral("getResult"), bj::value("{}")}));

    // A later installation replaces the earlier one.
    channel.setMethodCallHandler(answering(42));
    EXPECT_EQ(kinu::testing::await(channel.callModule(QStringLiteral("getResult"), nullptr)),
              bj::value(42));
}

// A PlatformException keeps its code and message; another exception gets the code "error" and its
// own text. A MissingPluginException thrown by a handler is converted as well, so the caller can
// tell it from a channel without a handler, which is checked at the end.
TEST(InProcessHostChannel, FailuresOfTheModuleHandlerArePlatformErrors) {
    const struct {
        const char *name;
        std::function<void()> thrower;
        QString code, message;
    } cases[] = {
        {"platform error", [] { throw PlatformException("bad-config", "not an object"); },
         "bad-config", "not an object"},
        {"other exception", [] { throw std::runtime_error("result.apiKey: not a text"); }, "error",
         "result.apiKey: not a text"},
        {"missing plugin from inside", [] { throw MissingPluginException("gone"); }, "error",
         "gone"},
    };
    for (const auto &c : cases) {
        InProcessHostChannel channel(channelName);
        channel.setMethodCallHandler(failingWith(c.thrower));
        try {
            kinu::testing::await(channel.callModule(QStringLiteral("getResult"), bj::value("{}")));
            // Records the failure without leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << c.name << ": no failure";
        } catch (const PlatformException &error) {
            EXPECT_EQ(error.code(), c.code) << c.name;
            EXPECT_EQ(error.message(), c.message) << c.name;
        }
    }
    // No handler was ever installed here, and only this case reaches the caller as
    // MissingPluginException.
    InProcessHostChannel channel(channelName);
    EXPECT_THROW(kinu::testing::await(channel.callModule(QStringLiteral("getResult"), nullptr)),
                 MissingPluginException);
}

TEST(InProcessHostChannel, ModuleCallsReachTheHostInOrder) {
    InProcessHostChannel channel(channelName);
    QStringList called;
    // Connected before the first call, so the signal is counted for the unanswered call as well as
    // for the answered one.
    QObject::connect(&channel, &InProcessHostChannel::hostCalled,
                     [&called](const QString &method) { called.append(method); });

    // Nobody answers yet: the call is still recorded.
    EXPECT_THROW(
        kinu::testing::await(channel.invokeMethod(QStringLiteral("receiveResult"), bj::value("a"))),
        MissingPluginException);

    channel.setHostHandler(answering("ok"));
    EXPECT_EQ(
        kinu::testing::await(channel.invokeMethod(QStringLiteral("receiveResult"), bj::value("b"))),
        bj::value("ok"));

    // The failed call comes first and stays in the record: installing a host handler does not
    // clear what was recorded earlier.
    const QList<MethodCall> expected{{QStringLiteral("receiveResult"), bj::value("a")},
                                     {QStringLiteral("receiveResult"), bj::value("b")}};
    EXPECT_EQ(channel.hostCalls(), expected);
    EXPECT_EQ(called, QStringList({"receiveResult", "receiveResult"}));
}

// Unlike in the other direction, a MissingPluginException thrown by the host's handler keeps its
// type. A PlatformException passes with code and message, and a std::logic_error arrives as a
// PlatformException.
TEST(InProcessHostChannel, FailuresOfTheHostHandlerReachTheModule) {
    InProcessHostChannel channel(channelName);
    channel.setHostHandler(failingWith([] { throw PlatformException("busy", "try later"); }));
    try {
        kinu::testing::await(channel.invokeMethod(QStringLiteral("receiveResult"), nullptr));
        ADD_FAILURE() << "no failure";
    } catch (const PlatformException &error) {
        EXPECT_EQ(error.code(), "busy");
        EXPECT_EQ(error.message(), "try later");
    }
    channel.setHostHandler(failingWith([] { throw MissingPluginException("not implemented"); }));
    EXPECT_THROW(
        kinu::testing::await(channel.invokeMethod(QStringLiteral("receiveResult"), nullptr)),
        MissingPluginException);
    channel.setHostHandler(failingWith([] { throw std::logic_error("host bug"); }));
    EXPECT_THROW(
        kinu::testing::await(channel.invokeMethod(QStringLiteral("receiveResult"), nullptr)),
        PlatformException);
}

// One call in each direction is suspended in its 50 ms delay when the module's handler is replaced
// and the channel destroyed. Each must still end with the result of the handler it started with:
// "first", not "second".
TEST(InProcessHostChannel, ACallOutlivesTheChannelAndAReplacedHandler) {
    auto channel = std::make_unique<InProcessHostChannel>(channelName);
    channel->setMethodCallHandler(
        [](MethodCall call) { return answerLater("first", 50ms, std::move(call)); });
    channel->setHostHandler(
        [](MethodCall call) { return answerLater("host", 50ms, std::move(call)); });
    Pending toModule = start(channel->callModule(QStringLiteral("getResult"), nullptr));
    Pending toHost = start(channel->invokeMethod(QStringLiteral("receiveResult"), nullptr));
    channel->setMethodCallHandler(answering("second"));
    // Comes before the event loop has run, so both calls are still waiting when the channel goes.
    channel.reset();
    ASSERT_TRUE(kinu::testing::waitUntil([&] { return toModule.done() && toHost.done(); }, 5s));
    EXPECT_EQ(toModule.out->value, bj::value("first"));
    EXPECT_EQ(toHost.out->value, bj::value("host"));
}

// ------------------------------------------------------------------- stdio

// A pipe in memory: the test writes host lines, the channel reads them as
// they arrive.
class MemoryPipe : public QIODevice {
public:
    // Opened for reading only, so the test cannot use write(); feed() fills the buffer directly
    // instead.
    MemoryPipe() { open(QIODevice::ReadOnly); }

    // Makes QIODevice treat this as a stream without size or position, as a real pipe is.
    bool isSequential() const override { return true; }
    // The base class may already have moved bytes into its own read buffer; leaving them out would
    // report too little.
    qint64 bytesAvailable() const override { return m_data.size() + QIODevice::bytesAvailable(); }

    // The bytes are stored before the signal goes out, because a directly connected reader reads
    // from within it.
    void feed(const QByteArray &bytes) {
        m_data += bytes;
        emit readyRead();
    }
    // Announces the end of the input without dropping bytes that are still unread.
    void finish() { emit readChannelFinished(); }

protected:
    // Hands out at most maxSize bytes and removes them, so each byte is delivered once. With
    // nothing waiting it returns 0, which is not the -1 of an error.
    qint64 readData(char *data, qint64 maxSize) override {
        const qint64 count = std::min<qint64>(maxSize, m_data.size());
        std::memcpy(data, m_data.constData(), static_cast<std::size_t>(count));
        m_data.remove(0, count);
        return count;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray m_data;
};

class StdioChannel : public ::testing::Test {
protected:
    void SetUp() override {
        output.open(QIODevice::WriteOnly);
        makeChannel(1s);
    }

    // Also called by a test that needs another timeout; it then replaces the channel from SetUp().
    // The handler installed here records each call in received and answers null.
    void makeChannel(std::chrono::milliseconds timeout) {
        channel = std::make_unique<StdioHostChannel>(channelName, &input, &output, timeout);
        channel->setMethodCallHandler([this](MethodCall call) {
            received.append(call);
            return answer(nullptr, std::move(call));
        });
    }

    void send(const QByteArray &line) { input.feed(line + '\n'); }

    // Everything written so far, as text for readable failures.
    std::string written() const { return output.data().toStdString(); }
    // Puts a line break after each line, the last one included, so a comparison with written()
    // also checks that the final reply was ended.
    static std::string linesOf(std::initializer_list<std::string> lines) {
        std::string text;
        for (const std::string &line : lines) {
            text += line + '\n';
        }
        return text;
    }
    // Splitting "a\nb\n" gives "a", "b" and an empty piece after the last break, which is dropped.
    // Empty output gives a single empty piece and so ends as no lines.
    QByteArrayList lines() const {
        QByteArrayList all = output.data().split('\n');
        if (!all.isEmpty() && all.constLast().isEmpty()) {
            all.removeLast();
        }
        return all;
    }
    // More lines than asked for also satisfy the wait, so a test that must rule out extra output
    // compares the text or the number of lines afterwards.
    bool waitForLines(qsizetype count) {
        return kinu::testing::waitUntil([&] { return lines().size() >= count; }, 5s);
    }
    // The index must be below lines().size(), so wait for the line first. Text that is not JSON
    // makes the parser throw and fails the test.
    bj::value lineAt(qsizetype index) const { return bj::parse(lines().at(index).toStdString()); }

    MemoryPipe input;
    QBuffer output;
    // Declared after input and output, and so destroyed before them: the channel holds pointers to
    // both.
    std::unique_ptr<StdioHostChannel> channel;
    // Filled only by the handler from makeChannel(); a test that installs its own handler leaves
    // it empty.
    QList<MethodCall> received;
};

// The arguments are a JSON string that itself holds JSON text. The handler gets that text with one
// level of escaping removed, not a parsed object.
TEST_F(StdioChannel, AGetResultLineReachesTheHandlerAndIsAnswered) {
    send(R"({"id":1,"method":"getResult","arguments":"{\"apiKey\":\"k\",\"userId\":\"u\"}"})");
    ASSERT_TRUE(waitForLines(1));
    EXPECT_EQ(written(), linesOf({R"({"id":1,"result":null})"}));
    ASSERT_EQ(received.size(), 1);
    EXPECT_EQ(received.first(), (MethodCall{QStringLiteral("getResult"),
                                            bj::value(R"({"apiKey":"k","userId":"u"})")}));
}

// The id is a text here and returns as one. Members keep their order, "b" before "a", and 2.5 is
// written as 2.5E0, the form Boost.JSON gives a double. Without a handler the host still gets an
// error reply.
TEST_F(StdioChannel, HandlerResultsAndFailuresBecomeReplies) {
    const struct {
        const char *name;
        HostChannel::Handler handler;
        std::string expected;
    } cases[] = {
        {"result", answering(bj::parse(R"({"b":1,"a":[2.5,"x"]})")),
         R"({"id":"call-1","result":{"b":1,"a":[2.5E0,"x"]}})"},
        {"platform error",
         failingWith([] { throw PlatformException("bad-config", "not an object"); }),
         R"({"id":"call-1","error":{"code":"bad-config","message":"not an object"}})"},
        {"other exception", failingWith([] { throw std::runtime_error("apiKey: not a text"); }),
         R"({"id":"call-1","error":{"code":"error","message":"apiKey: not a text"}})"},
        {"no handler", nullptr,
         R"({"id":"call-1","error":{"code":"not-implemented","message":"the module has no handler for getResult"}})"},
    };
    for (const auto &c : cases) {
        output.buffer().clear();
        // Clearing the array does not move the buffer's position; without this the next reply
        // would not start at the beginning.
        output.seek(0);
        channel->setMethodCallHandler(c.handler);
        send(R"({"id":"call-1","method":"getResult","arguments":"{}"})");
        ASSERT_TRUE(waitForLines(1)) << c.name;
        EXPECT_EQ(written(), linesOf({c.expected})) << c.name;
    }
}

TEST_F(StdioChannel, RepliesFollowAsynchronousHandlersAndNotificationsGetNone) {
    channel->setMethodCallHandler([](MethodCall call) {
        const auto delay = call.method == "slow" ? 100ms : 0ms;
        // Taken from the call before the call is moved into the coroutine on the next line.
        bj::value result(call.method.toStdString());
        return answerLater(std::move(result), delay, std::move(call));
    });
    // Two calls in one chunk, with a CRLF line end; the slow one answers last.
    input.feed("{\"id\":1,\"method\":\"slow\"}\r\n{\"id\":2,\"method\":\"fast\"}\n");
    // Has no id, so it is a notification: the handler runs, but its result must not be written.
    send(R"({"method":"fast"})");
    ASSERT_TRUE(waitForLines(2));
    // The condition is never true, so this just runs the event loop for 150 ms, time enough for a
    // wrong reply to the notification to show up.
    kinu::testing::waitUntil([] { return false; }, 150ms);
    EXPECT_EQ(written(), linesOf({R"({"id":2,"result":"fast"})", R"({"id":1,"result":"slow"})"}));
}

TEST_F(StdioChannel, LinesMayArriveInPiecesAndTheLastNeedsNoLineBreak) {
    int finished = 0;
    QObject::connect(channel.get(), &StdioHostChannel::inputFinished, [&finished] { ++finished; });
    // The first message is cut inside the key "method". The third chunk ends it with a line break
    // and also carries the whole second message, without one.
    input.feed(R"({"id":1,"meth)");
    input.feed(R"(od":"getResult"})");
    input.feed("\n{\"id\":2,\"method\":\"getResult\"}");
    ASSERT_TRUE(waitForLines(1));
    // Nothing more can follow, so the text left without a line break is now taken as a complete
    // line and answered.
    input.finish();
    ASSERT_TRUE(waitForLines(2));
    EXPECT_EQ(written(), linesOf({R"({"id":1,"result":null})", R"({"id":2,"result":null})"}));
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(channel->isReadingInput());
}

// The channel numbers its calls 1, 2 in the order they are made. The host answers them in reverse,
// so each reply has to find its call by id.
TEST_F(StdioChannel, ModuleCallsAreAnsweredByTheHost) {
    Pending first = start(channel->invokeMethod(QStringLiteral("receiveResult"),
                                                bj::value(R"({"assessmentsStarted":0})")));
    Pending second = start(channel->invokeMethod(QStringLiteral("receiveResult"), bj::value("x")));
    ASSERT_TRUE(waitForLines(2));
    EXPECT_EQ(
        written(),
        linesOf({R"({"id":1,"method":"receiveResult","arguments":"{\"assessmentsStarted\":0}"})",
                 R"({"id":2,"method":"receiveResult","arguments":"x"})"}));

    send(R"({"id":99,"result":"nobody asked"})"); // unknown id: ignored
    send(R"({"id":2,"error":{"code":"busy","message":"later"}})");
    send(R"({"id":1,"result":null})");
    ASSERT_TRUE(kinu::testing::waitUntil([&] { return first.done() && second.done(); }, 5s));
    // The optional must hold a value, and that value is JSON null: a null result is an answer.
    ASSERT_TRUE(first.out->value);
    EXPECT_TRUE(first.out->value->is_null());
    try {
        std::rethrow_exception(second.out->error);
    } catch (const PlatformException &error) {
        EXPECT_EQ(error.code(), "busy");
        EXPECT_EQ(error.message(), "later");
    }
    EXPECT_EQ(lines().size(), 2); // nothing written in answer to the replies
    // Lines with a result or an error but no method go to the waiting calls and never to the
    // module's handler.
    EXPECT_TRUE(received.isEmpty());

    // A notification expects no answer, so it is written without an id, and without an arguments
    // member when none are given.
    channel->notify(QStringLiteral("dismiss"));
    ASSERT_TRUE(waitForLines(3));
    EXPECT_EQ(lines().at(2).toStdString(), R"({"method":"dismiss"})");
}

TEST_F(StdioChannel, AModuleCallWithoutAnswerTimesOut) {
    makeChannel(100ms);
    Pending call = start(channel->invokeMethod(QStringLiteral("receiveResult"), bj::value("x")));
    ASSERT_TRUE(kinu::testing::waitUntil([&] { return call.done(); }, 5s));
    EXPECT_FALSE(call.out->value);
    // A host that stays silent is reported with the same exception type as a host without a
    // handler.
    EXPECT_THROW(std::rethrow_exception(call.out->error), MissingPluginException);
    // A late answer is an unknown id now.
    send(R"({"id":1,"result":null})");
    kinu::testing::nextTurn();
    // The one line is the call itself: the late reply was neither answered nor refused.
    EXPECT_EQ(lines().size(), 1);
}

// Destroying the channel must end the call rather than leave it suspended for good. The outcome
// can still be read because Pending shares it with the coroutine, not with the channel.
TEST_F(StdioChannel, ClosingTheChannelEndsWaitingCalls) {
    Pending call = start(channel->invokeMethod(QStringLiteral("receiveResult"), bj::value("x")));
    channel.reset();
    ASSERT_TRUE(kinu::testing::waitUntil([&] { return call.done(); }, 1s));
    EXPECT_THROW(std::rethrow_exception(call.out->error), MissingPluginException);
}

// A refused line gets an error reply just when a usable id, a text or a finite number, can be
// found at its top level, even if the line breaks off later. Otherwise nothing could match the
// reply to a call, and the line is dropped. An unusable id does not turn a line into a
// notification: the handler is not called.
TEST_F(StdioChannel, LinesThatAreNotMessagesAreRefusedOrIgnored) {
    // Longer than the limit by itself, so the line is too long whatever surrounds it.
    const QByteArray longText(StdioHostChannel::maxLineLength + 10, 'x');
    const QByteArray deep = QByteArray(200, '[') + QByteArray(200, ']');
    const struct {
        const char *name;
        QByteArray line;
        std::optional<bj::value> refusedId; // none: ignored without a reply
    } cases[] = {
        {"garbage", "this is not json", std::nullopt},
        {"array", "[]", std::nullopt},
        {"string", R"("getResult")", std::nullopt},
        {"only an id", R"({"id":3})", bj::value(3)},
        {"method not a text", R"({"id":3,"method":5})", bj::value(3)},
        {"empty method", R"({"id":"a","method":""})", bj::value("a")},
        {"id not usable", R"({"id":null,"method":"getResult"})", std::nullopt},
        {"id an object", R"({"id":{"n":1},"method":"getResult"})", std::nullopt},
        // A number past a double's range has no JSON form to be echoed in.
        {"id not finite", R"({"id":1e400,"method":"getResult"})", std::nullopt},
        {"id not finite, only an id", R"({"id":-1e400})", std::nullopt},
        {"id not finite, cut short", R"({"id":1e400,"method":"getRes)", std::nullopt},
        {"no id, no method", R"({"result":null})", std::nullopt},
        {"cut short", R"({"id":6,"method":"getResult","argu)", bj::value(6)},
        {"broken after the id", R"({"id":"q7","method":"getResult",})", bj::value("q7")},
        {"id inside arguments only", R"({"arguments":{"id":8},)", std::nullopt},
        {"invalid UTF-8", "{\"id\":9,\"method\":\"get\xff\"}", bj::value(9)},
        {"deep nesting", R"({"id":10,"method":"getResult","arguments":)" + deep + "}",
         bj::value(10)},
        {"deep nesting, no id", deep, std::nullopt},
        {"too long", R"({"id":11,"method":"getResult","arguments":")" + longText + "\"}",
         bj::value(11)},
        {"too long, no id", "\"" + longText + "\"", std::nullopt},
    };
    for (const auto &c : cases) {
        output.buffer().clear();
        output.seek(0);
        send(c.line);
        // A good line after the bad one is still served: its reply shows the
        // bad one was dealt with.
        send(R"({"id":"next","method":"ping"})");
        ASSERT_TRUE(
            kinu::testing::waitUntil([&] { return output.data().contains("\"next\""); }, 5s))
            << c.name;
        const QByteArrayList all = lines();
        // Two lines are the refusal and the reply to "next"; one line means the bad input was
        // ignored.
        ASSERT_EQ(all.size(), c.refusedId ? 2 : 1) << c.name;
        if (c.refusedId) {
            const bj::value reply = lineAt(0);
            EXPECT_EQ(reply.at("id"), *c.refusedId) << c.name;
            EXPECT_EQ(reply.at("error").at("code"), bj::value("bad-message")) << c.name;
            EXPECT_TRUE(reply.at("error").at("message").is_string()) << c.name;
            EXPECT_LT(all.at(0).size(), 200) << c.name; // the line is not echoed
        }
    }
    // Only the good lines reached the handler.
    ASSERT_EQ(received.size(), static_cast<qsizetype>(std::size(cases)));
    for (const MethodCall &call : received) {
        EXPECT_EQ(call.method, "ping");
    }
}

// The host matches a reply to its call by the id's text: a number comes back
// in the very digits it was written in, beyond the 64-bit range too, on a
// served call as on a refused line.
TEST_F(StdioChannel, NumericIdsComeBackAsTheHostWroteThem) {
    // Ids are compared as text because parsing loses the spelling: 1e2 would become 100.
    // 18446744073709551616 is one more than an unsigned 64-bit integer holds, and
    // -9223372036854775809 one less than a signed one does.
    const struct {
        std::string line;
        std::string reply;
    } cases[] = {
        {R"({"id":-9223372036854775809,"method":"getResult"})",
         R"({"id":-9223372036854775809,"result":null})"},
        {R"({"id":18446744073709551616,"method":"getResult"})",
         R"({"id":18446744073709551616,"result":null})"},
        {R"({"id":123456789012345678901234567890,"method":"getResult"})",
         R"({"id":123456789012345678901234567890,"result":null})"},
        {R"({"id":1.0,"method":"getResult"})", R"({"id":1.0,"result":null})"},
        {R"({"id":1e2,"method":"getResult"})", R"({"id":1e2,"result":null})"},
        {R"({"id":-0,"method":"getResult"})", R"({"id":-0,"result":null})"},
        // A repeated key: the object holds the last one, and so does the reply.
        {R"({"id":"first","id":0.10,"method":"getResult"})", R"({"id":0.10,"result":null})"},
        {R"({"id":7,"id":"last","method":"getResult"})", R"({"id":"last","result":null})"},
        {R"({"method":"getResult","id":-9223372036854775809})",
         R"({"id":-9223372036854775809,"result":null})"},
        {R"({"id":-9223372036854775809,"method":5})",
         R"({"id":-9223372036854775809,"error":{"code":"bad-message","message":"the method is not a non-empty text"}})"},
        {R"({"id":18446744073709551616.50,"method":"getResult",})",
         R"({"id":18446744073709551616.50,"error":{"code":"bad-message","message":"the line is not valid JSON"}})"},
    };
    for (const auto &c : cases) {
        output.buffer().clear();
        output.seek(0);
        send(QByteArray::fromStdString(c.line));
        ASSERT_TRUE(waitForLines(1)) << c.line;
        // Compares the raw output; lineAt() would parse both spellings of a number to the same
        // value.
        EXPECT_EQ(written(), linesOf({c.reply})) << c.line;
    }
}

// ------------------------------------------------ file descriptor input

bool readAvailable(int fd, QByteArray &into) {
    char buffer[4096];
    for (;;) {
        // The descriptor must be non-blocking: the loop reads on until nothing is left, and a
        // blocking read would then hang the test.
        const ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count > 0) {
            into.append(buffer, count);
            continue;
        }
        // True at the end of the stream (0) and when the pipe is merely empty for now (EAGAIN);
        // false for another error.
        return count == 0 || errno == EAGAIN;
    }
}

TEST(StdioChannelDescriptors, ReadsAPipeAsItsDataArrivesUntilItCloses) {
    int in[2];
    int out[2];
    ASSERT_EQ(::pipe(in), 0);
    ASSERT_EQ(::pipe(out), 0);
    ::fcntl(out[0], F_SETFL, O_NONBLOCK);
    QByteArray written;
    {
        // Lives in an inner scope so that it is destroyed before the descriptors it uses are
        // closed below.
        StdioHostChannel channel(channelName, in[0], out[1]);
        channel.setMethodCallHandler(answering(nullptr));
        int finished = 0;
        QObject::connect(&channel, &StdioHostChannel::inputFinished, [&finished] { ++finished; });

        const std::string line = R"({"id":1,"method":"getResult","arguments":"{}"})"
                                 "\n";
        ASSERT_EQ(::write(in[1], line.data(), line.size()), ssize_t(line.size()));
        ASSERT_TRUE(kinu::testing::waitUntil(
            [&] {
                readAvailable(out[0], written);
                return written.contains('\n');
            },
            5s));
        EXPECT_EQ(written, "{\"id\":1,\"result\":null}\n");

        const std::string last = R"({"id":2,"method":"getResult"})"; // no line break
        ASSERT_EQ(::write(in[1], last.data(), last.size()), ssize_t(last.size()));
        ::close(in[1]);
        // Closing the only write end gives the channel its end of input. The unterminated second
        // message must be served first, since the reply is read right after the signal without
        // more waiting.
        ASSERT_TRUE(kinu::testing::waitUntil([&] { return finished == 1; }, 5s));
        readAvailable(out[0], written);
        // The text accumulates over both reads, so the first reply is expected again here.
        EXPECT_EQ(written, "{\"id\":1,\"result\":null}\n{\"id\":2,\"result\":null}\n");
    }
    ::close(in[0]);
    ::close(out[0]);
    ::close(out[1]);
}

TEST(StdioChannelDescriptors, ReadsARegularFileToItsEnd) {
    QTemporaryFile file;
    ASSERT_TRUE(file.open());
    file.write(
        "{\"id\":1,\"method\":\"getResult\"}\nnot json\n{\"id\":2,\"method\":\"getResult\"}\n");
    // The channel reads through another descriptor and would not see bytes still held in this
    // object's write buffer.
    file.flush();
    // A separate open has its own offset, at the start of the file; the one in file stands at the
    // end after the write.
    const int fd = ::open(file.fileName().toLocal8Bit().constData(), O_RDONLY);
    ASSERT_GE(fd, 0);
    int out[2];
    ASSERT_EQ(::pipe(out), 0);
    ::fcntl(out[0], F_SETFL, O_NONBLOCK);
    QByteArray written;
    {
        StdioHostChannel channel(channelName, fd, out[1]);
        channel.setMethodCallHandler(answering(nullptr));
        int finished = 0;
        QObject::connect(&channel, &StdioHostChannel::inputFinished, [&finished] { ++finished; });
        ASSERT_TRUE(kinu::testing::waitUntil([&] { return finished == 1; }, 5s));
        // Gives replies that are still under way one more turn before the output is read.
        kinu::testing::nextTurn();
        readAvailable(out[0], written);
    }
    // "not json" has no id and so no reply, and it does not stop the line after it from being
    // served.
    EXPECT_EQ(written, "{\"id\":1,\"result\":null}\n{\"id\":2,\"result\":null}\n");
    ::close(fd);
    ::close(out[0]);
    ::close(out[1]);
}

} // namespace
