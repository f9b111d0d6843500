/*
 * Carries method calls between the module and its host as lines of JSON over descriptors or
 * devices. Incoming bytes go through readDescriptor or readDevice to consume, which cuts them into
 * lines; endLine passes a finished line to handleLine, which starts the handler for a call or has
 * handleReply settle the waiting call. invokeMethod writes a line, records a PendingCall under its
 * id and suspends until a reply, the time-out or the destructor settles it. Handler code may
 * destroy the channel, so the reading loops check a QPointer before they touch a member again.
 */
#include "services/stdio_host_channel.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QLoggingCategory>
#include <QtCore/QSocketNotifier>
#include <QtCore/QTimer>

#include <boost/json/object.hpp>
#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>
#include <boost/json/string.hpp>

#include <kinu_state/deferred_work.h>

#include <cerrno>
#include <coroutine>
#include <exception>
#include <string>
#include <utility>

#include <sys/stat.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcStdioChannel, "kinu.channel.stdio")

namespace kinu {

namespace {

// Upper bound of one read, not of a line: consume joins the pieces, so a line of 4 MiB arrives in
// at least 64 reads.
constexpr qsizetype readChunkSize = 64 * 1024;

boost::json::string_view viewOf(QByteArrayView bytes) {
    return {bytes.data(), static_cast<std::size_t>(bytes.size())};
}

boost::json::string toJsonString(const QString &text) {
    // Kept in a named variable because viewOf only points at the bytes; the JSON string then makes
    // its own copy.
    const QByteArray utf8 = text.toUtf8();
    return boost::json::string(viewOf(utf8));
}

QString toQString(boost::json::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// With the depth limit set, the parser gives up with too_deep on deeply nested input, which
// handleLine reports with a reason of its own.
boost::json::parse_options lineParseOptions() {
    boost::json::parse_options options;
    options.max_depth = StdioHostChannel::maxJsonDepth;
    return options;
}

boost::json::object errorObject(const QString &code, const QString &message) {
    boost::json::object error;
    error["code"] = toJsonString(code);
    error["message"] = toJsonString(message);
    return error;
}

} // namespace

// The outcome of one call to the host, shared by m_pendingCalls and the suspended invokeMethod, so
// it outlives both the map entry and the channel. It is settled once; a later settle changes
// nothing.
struct StdioHostChannel::PendingCall {
    QString method;
    bool settled = false;
    boost::json::value result;
    std::exception_ptr error;
    std::coroutine_handle<> waiter;

    void settle(boost::json::value value, std::exception_ptr failure) {
        if (settled) {
            return;
        }
        settled = true;
        result = std::move(value);
        error = std::move(failure);
        // Nobody awaits yet: the outcome stays stored, and await_ready then lets the caller go on
        // without suspending.
        if (!waiter) {
            return;
        }
        // Resumed from the event loop, never from inside the channel that
        // settles it: the awaiting code may well destroy the channel. (Work
        // deferred for the module: a closing channel does it at once.)
        const std::coroutine_handle<> handle = std::exchange(waiter, {});
        // Without an application object there is no event loop to defer to, so the caller is
        // resumed on the spot.
        if (QCoreApplication::instance() != nullptr) {
            state::runLater([handle] { handle.resume(); });
        } else {
            handle.resume();
        }
    }

    // Owns a share of the call, so the result is still there if the channel went away during the
    // wait. The result is moved out, so a call can be awaited only once.
    struct Awaiter {
        std::shared_ptr<PendingCall> call;

        bool await_ready() const noexcept { return call->settled; }
        void await_suspend(std::coroutine_handle<> handle) noexcept { call->waiter = handle; }
        boost::json::value await_resume() {
            if (call->error) {
                std::rethrow_exception(call->error);
            }
            return std::move(call->result);
        }
    };
};

StdioHostChannel::StdioHostChannel(QString name, std::chrono::milliseconds replyTimeout,
                                   QObject *parent)
    : StdioHostChannel(std::move(name), STDIN_FILENO, STDOUT_FILENO, replyTimeout, parent) {}

StdioHostChannel::StdioHostChannel(QString name, int inputFd, int outputFd,
                                   std::chrono::milliseconds replyTimeout, QObject *parent)
    : HostChannel(std::move(name), parent)
    , m_replyTimeout(replyTimeout) {
    // Unbuffered, so no line lingers in the module; the descriptor stays open because the channel
    // does not own it. If opening fails, m_out stays null and writeLine returns false from then
    // on.
    m_ownedOut = std::make_unique<QFile>();
    if (m_ownedOut->open(outputFd, QIODevice::WriteOnly | QIODevice::Unbuffered,
                         QFileDevice::DontCloseHandle)) {
        m_out = m_ownedOut.get();
    } else {
        qCWarning(lcStdioChannel) << "cannot write to the host: output is not open";
    }

    struct stat status {};
    if (::fstat(inputFd, &status) != 0) {
        qCWarning(lcStdioChannel) << "no input from the host: input is not open";
        // Deferred by one event-loop turn so that the owner can connect to inputFinished before it
        // is emitted.
        QTimer::singleShot(0, this, &StdioHostChannel::finishInput);
        return;
    }
    if (S_ISREG(status.st_mode)) {
        // A regular file cannot be waited on; it is read to its end in chunks.
        m_ownedIn = std::make_unique<QFile>();
        // A failed open is not checked here: startDeviceInput finds the device unreadable and
        // finishes the input.
        m_ownedIn->open(inputFd, QIODevice::ReadOnly, QFileDevice::DontCloseHandle);
        m_in = m_ownedIn.get();
        startDeviceInput();
        return;
    }
    m_inputFd = inputFd;
    m_readBuffer.resize(readChunkSize);
    // Pipes, sockets and terminals are read only when the notifier reports data, so the blocking
    // read in readDescriptor does not hold up the event loop.
    m_notifier = std::make_unique<QSocketNotifier>(inputFd, QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, &StdioHostChannel::readDescriptor);
}

StdioHostChannel::StdioHostChannel(QString name, QIODevice *in, QIODevice *out,
                                   std::chrono::milliseconds replyTimeout, QObject *parent)
    : HostChannel(std::move(name), parent)
    , m_replyTimeout(replyTimeout)
    , m_in(in)
    , m_out(out) {
    startDeviceInput();
}

StdioHostChannel::~StdioHostChannel() {
    // The map is emptied before anything is settled: without an application object a caller
    // resumes inside this loop and could otherwise alter the map being walked.
    auto pending = std::move(m_pendingCalls);
    for (auto &[id, call] : pending) {
        call->settle({}, std::make_exception_ptr(MissingPluginException(
                             QStringLiteral("the host channel was closed before the host "
                                            "answered ") +
                             call->method)));
    }
    // The callers of answered or abandoned calls (the usage counters sent as
    // the module closes) unwind now: the process may end before another turn.
    state::finishDeferredWork();
}

void StdioHostChannel::setMethodCallHandler(Handler handler) {
    m_handler = std::move(handler);
}

// Ids count up from 1 and are not reused, so a late reply or an old timer cannot hit a newer call.
QCoro::Task<boost::json::value> StdioHostChannel::invokeMethod(QString method,
                                                               boost::json::value arguments) {
    const std::int64_t id = ++m_lastCallId;
    boost::json::object message;
    message["id"] = id;
    message["method"] = toJsonString(method);
    message["arguments"] = std::move(arguments);
    // Checked before the call is registered, so a line that could not be written leaves no entry
    // waiting for its time-out.
    if (!writeMessage(message)) {
        throw MissingPluginException(QStringLiteral("the host channel is closed"));
    }
    auto call = std::make_shared<PendingCall>();
    call->method = method;
    m_pendingCalls.emplace(id, call);
    // The timer is not cancelled by a reply; expire then finds no entry and returns. With the
    // channel as its context it cannot fire after the channel is destroyed.
    QTimer::singleShot(m_replyTimeout, this, [this, id] { expire(id); });
    // Only `call` is used from here on: the channel may be gone by then. (A
    // named awaiter: g++ 12 destroys an aggregate temporary in co_await twice.)
    PendingCall::Awaiter reply{call};
    co_return co_await reply;
}

void StdioHostChannel::notify(QString method) {
    boost::json::object message;
    message["method"] = toJsonString(method);
    writeMessage(message);
}

void StdioHostChannel::expire(std::int64_t id) {
    const auto found = m_pendingCalls.find(id);
    if (found == m_pendingCalls.end()) {
        return;
    }
    // The share taken here keeps the call alive after its entry is erased. With the entry gone, a
    // reply that still comes in counts as unknown.
    const std::shared_ptr<PendingCall> call = std::move(found->second);
    m_pendingCalls.erase(found);
    qCWarning(lcStdioChannel) << "the host did not answer" << call->method << "call" << id
                              << "in time";
    call->settle({}, std::make_exception_ptr(
                         MissingPluginException(QStringLiteral("the host did not answer ") +
                                                call->method + QStringLiteral(" in time"))));
}

bool StdioHostChannel::writeMessage(const boost::json::object &message) {
    return writeLine(boost::json::serialize(message));
}

bool StdioHostChannel::writeReply(const StdioMessageId &id, const boost::json::object &fields) {
    return writeLine(id.replyText(fields));
}

// Sends the text and its line break in a single write, and a short write counts as failure.
// Serialized JSON escapes control characters inside strings, so the break added here is the only
// one in the line.
bool StdioHostChannel::writeLine(std::string line) {
    if (m_out == nullptr || !m_out->isWritable()) {
        return false;
    }
    line.push_back('\n');
    const auto size = static_cast<qint64>(line.size());
    const bool written = m_out->write(line.data(), size) == size;
    // QIODevice itself has no flush; only file devices offer one.
    if (auto *file = qobject_cast<QFileDevice *>(m_out)) {
        file->flush();
    }
    if (!written) {
        qCWarning(lcStdioChannel) << "could not write a message to the host";
    }
    return written;
}

void StdioHostChannel::startDeviceInput() {
    if (m_in == nullptr || !m_in->isReadable()) {
        qCWarning(lcStdioChannel) << "no input from the host: input is not open";
        QTimer::singleShot(0, this, &StdioHostChannel::finishInput);
        return;
    }
    // A device that is not sequential gives no readyRead for data it already holds, so readDevice
    // schedules its own next turn instead.
    if (m_in->isSequential()) {
        connect(m_in, &QIODevice::readyRead, this, &StdioHostChannel::readDevice);
        connect(m_in, &QIODevice::readChannelFinished, this, [this] {
            readDevice();
            finishInput();
        });
    }
    connect(m_in, &QIODevice::aboutToClose, this, &StdioHostChannel::finishInput);
    // Data already there is read once the event loop runs, after the owner
    // had its chance to install the handler.
    QTimer::singleShot(0, this, &StdioHostChannel::readDevice);
}

void StdioHostChannel::readDevice() {
    if (!m_reading) {
        return;
    }
    QPointer<StdioHostChannel> guard(this);
    if (m_in->isSequential()) {
        for (;;) {
            const QByteArray chunk = m_in->read(readChunkSize);
            // On a sequential device an empty read means no data for now, not the end;
            // readChannelFinished reports that.
            if (chunk.isEmpty()) {
                return;
            }
            consume(chunk);
            // The guard comes first: consume may have run a handler that destroyed the channel,
            // and m_reading is then gone too.
            if (!guard || !m_reading) {
                return;
            }
        }
    }
    // One chunk per event-loop turn, so that a long file does not block the UI.
    const QByteArray chunk = m_in->read(readChunkSize);
    if (chunk.isEmpty()) {
        finishInput();
        return;
    }
    consume(chunk);
    if (guard && m_reading) {
        QTimer::singleShot(0, this, &StdioHostChannel::readDevice);
    }
}

// Does one read for each activation; the notifier fires again while data is left. A count of zero
// is the end of input, and an interrupted or would-block read simply waits for the next
// activation.
void StdioHostChannel::readDescriptor() {
    if (!m_reading) {
        return;
    }
    const ssize_t count = ::read(m_inputFd, m_readBuffer.data(), m_readBuffer.size());
    if (count > 0) {
        consume(QByteArrayView(m_readBuffer.constData(), count));
        return;
    }
    if (count < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK)) {
        return;
    }
    if (count < 0) {
        qCWarning(lcStdioChannel) << "reading from the host failed:" << qt_error_string(errno);
    }
    finishInput();
}

// Can be reached several ways, such as end of data and closing of the device, but m_reading lets
// only the first through, so inputFinished is emitted once. Calls still waiting for the host are
// not settled here; they run into their time-out.
void StdioHostChannel::finishInput() {
    if (!m_reading) {
        return;
    }
    m_reading = false;
    if (m_notifier) {
        // A descriptor at its end stays readable, so an enabled notifier would keep firing.
        m_notifier->setEnabled(false);
    }
    QPointer<StdioHostChannel> guard(this);
    if (!m_line.isEmpty() || m_discardingLine) {
        // The last line may lack its line break.
        endLine();
        if (!guard) {
            return;
        }
    }
    emit inputFinished();
}

// Splits bytes at line breaks and keeps an unfinished rest in m_line for the next chunk. With "x"
// kept and "ab\ncd" coming in, the line "xab" is handled and "cd" is kept. A line may hold exactly
// maxLineLength bytes, 4194304, without its break; one more byte turns on discarding.
void StdioHostChannel::consume(QByteArrayView bytes) {
    QPointer<StdioHostChannel> guard(this);
    while (!bytes.isEmpty()) {
        const qsizetype lineBreak = bytes.indexOf('\n');
        const QByteArrayView piece = lineBreak < 0 ? bytes : bytes.first(lineBreak);
        if (m_discardingLine) {
            // The rest of a line that is too long is dropped unread.
        } else if (m_line.size() + piece.size() > maxLineLength) {
            // Filled up to the limit first, so that the scan for an id sees as much of the line as
            // is allowed. The scan is told the text is incomplete, and the large buffer is then
            // released.
            m_line.append(piece.first(maxLineLength - m_line.size()));
            m_discardedLineId = StdioMessageId::scan(m_line, false);
            m_line.clear();
            m_line.squeeze();
            m_discardingLine = true;
        } else {
            m_line.append(piece);
        }
        if (lineBreak < 0) {
            return;
        }
        bytes = bytes.sliced(lineBreak + 1);
        endLine();
        // The remaining bytes may lie in m_readBuffer, which is destroyed with the channel.
        if (!guard) {
            return;
        }
    }
}

void StdioHostChannel::endLine() {
    if (m_discardingLine) {
        // The state is reset before the line is refused, so the next line starts afresh.
        const StdioMessageId id = std::exchange(m_discardedLineId, {});
        m_discardingLine = false;
        rejectLine(id, "the line is longer than 4 MiB");
        return;
    }
    // Moved into a local so that m_line is empty for the next line and the text survives a handler
    // that destroys the channel.
    QByteArray line = std::exchange(m_line, {});
    // Accepts hosts that end lines with CR LF; blank lines are skipped without a warning.
    if (line.endsWith('\r')) {
        line.chop(1);
    }
    if (line.trimmed().isEmpty()) {
        return;
    }
    handleLine(line);
}

// The reasons passed in are fixed texts, so neither the log nor the reply repeats what the host
// wrote.
void StdioHostChannel::rejectLine(const StdioMessageId &id, const char *reason) {
    if (id.isNone()) {
        qCWarning(lcStdioChannel) << "ignored a line from the host:" << reason;
        return;
    }
    qCWarning(lcStdioChannel) << "refused a line from the host:" << reason;
    boost::json::object reply;
    reply["error"] = errorObject(QStringLiteral("bad-message"), QString::fromUtf8(reason));
    writeReply(id, reply);
}

void StdioHostChannel::handleLine(QByteArrayView line) {
    boost::json::error_code ec;
    boost::json::value parsed = boost::json::parse(viewOf(line), ec, {}, lineParseOptions());
    if (ec) {
        rejectLine(StdioMessageId::scan(line, true), ec == boost::json::error::too_deep
                                                         ? "the message is nested too deeply"
                                                         : "the line is not valid JSON");
        return;
    }
    if (!parsed.is_object()) {
        rejectLine({}, "the message is not a JSON object");
        return;
    }
    const boost::json::object &message = parsed.as_object();
    const boost::json::value *id = message.if_contains("id");
    const StdioMessageId usableId =
        id != nullptr ? StdioMessageId::of(*id, line) : StdioMessageId();
    // An id that is present but unusable, such as null or true, is refused here; otherwise the
    // message would pass for a notification and its sender would wait in vain.
    if (id != nullptr && usableId.isNone()) {
        rejectLine({}, "the id is neither a finite number nor a text");
        return;
    }
    // The method decides first: a message with both a method and a result is treated as a call.
    if (const boost::json::value *method = message.if_contains("method")) {
        if (!method->is_string() || method->as_string().empty()) {
            rejectLine(usableId, "the method is not a non-empty text");
            return;
        }
        const boost::json::value *arguments = message.if_contains("arguments");
        MethodCall call{toQString(method->as_string()),
                        arguments != nullptr ? *arguments : boost::json::value()};
        // Not awaited, so reading goes on while the handler works. Calls can overlap, and their
        // replies go out in the order the handlers finish.
        serveCall(this, m_handler, usableId, std::move(call));
        return;
    }
    if (id == nullptr) {
        rejectLine({}, "the message has neither a method nor an id");
        return;
    }
    if (!message.contains("result") && !message.contains("error")) {
        rejectLine(usableId, "the message has neither a method, a result nor an error");
        return;
    }
    handleReply(*id, message);
}

void StdioHostChannel::handleReply(const boost::json::value &id,
                                   const boost::json::object &message) {
    boost::json::error_code ec;
    // Conversion must be exact: 7 and 7.0 find call 7, while 7.5 sets the error code and finds
    // none. The text "7" matches no call, since the module's own ids are numbers.
    const auto number = id.is_number() ? id.to_number<std::int64_t>(ec) : std::int64_t{0};
    const auto found = id.is_number() && !ec ? m_pendingCalls.find(number) : m_pendingCalls.end();
    if (found == m_pendingCalls.end()) {
        qCDebug(lcStdioChannel) << "ignored a reply for a call the module did not make";
        return;
    }
    const std::shared_ptr<PendingCall> call = std::move(found->second);
    m_pendingCalls.erase(found);
    // An error wins over a result in the same reply, even when it is null. An error that is not an
    // object, or lacks text fields, becomes code "error" with an empty message.
    if (const boost::json::value *error = message.if_contains("error")) {
        QString code = QStringLiteral("error");
        QString text;
        if (const boost::json::object *fields = error->if_object()) {
            if (const boost::json::value *value = fields->if_contains("code");
                value != nullptr && value->is_string()) {
                code = toQString(value->as_string());
            }
            if (const boost::json::value *value = fields->if_contains("message");
                value != nullptr && value->is_string()) {
                text = toQString(value->as_string());
            }
        }
        call->settle({}, std::make_exception_ptr(PlatformException(code, text)));
        return;
    }
    // The key exists: handleLine lets through only messages with a result or an error, and the
    // error case has returned above.
    call->settle(message.at("result"), nullptr);
}

// Static and with parameters by value: the coroutine's frame then owns the handler and the call
// while it is suspended, and the channel may be destroyed or given another handler meanwhile.
QCoro::Task<> StdioHostChannel::serveCall(QPointer<StdioHostChannel> self, Handler handler,
                                          StdioMessageId id, MethodCall call) {
    // Copied because the call is moved into the handler, and the name is still needed for the log.
    const QString method = call.method;
    boost::json::object reply;
    if (!handler) {
        reply["error"] = errorObject(QStringLiteral("not-implemented"),
                                     QStringLiteral("the module has no handler for ") + method);
    } else {
        // Whatever the handler throws becomes an error reply, so no exception leaves the
        // coroutine; only a PlatformException keeps its own code.
        try {
            reply["result"] = co_await handler(std::move(call));
        } catch (const PlatformException &error) {
            reply["error"] = errorObject(error.code(), error.message());
        } catch (const std::exception &error) {
            reply["error"] = errorObject(QStringLiteral("error"), QString::fromUtf8(error.what()));
        } catch (...) {
            reply["error"] =
                errorObject(QStringLiteral("error"), QStringLiteral("unknown failure"));
        }
    }
    if (!self) {
        co_return;
    }
    if (id.isNone()) {
        if (reply.contains("error")) {
            qCWarning(lcStdioChannel) << "the host's notification" << method << "failed";
        }
        co_return;
    }
    self->writeReply(id, reply);
}

} // namespace kinu
