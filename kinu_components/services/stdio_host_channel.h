#pragma once

#include "services/host_channel.h"
#include "services/stdio_message_id.h"

#include <QtCore/QByteArray>
#include <QtCore/QByteArrayView>
#include <QtCore/QPointer>

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

class QFile;
class QIODevice;
class QSocketNotifier;

namespace kinu {

// The host channel of a host that runs the module as a child process (and of
// scripted use): one JSON object per line, UTF-8, in both directions.
//
//   host -> module call    {"id":1,"method":"getResult","arguments":...}
//   module's reply         {"id":1,"result":null}
//                          {"id":1,"error":{"code":"...","message":"..."}}
//   module -> host call    {"id":7,"method":"receiveResult","arguments":...}
//   host's reply           {"id":7,"result":null} or {"id":7,"error":{...}}
//   module notification    {"method":"dismiss"}
//
// A host line with a method but no id is a notification: it reaches the
// handler and gets no reply. Ids of the host's calls are echoed as given (a
// text, or a number in the very digits the host wrote); ids of the module's
// calls are the channel's own counter.
// A line that is not a message gets a "bad-message" error reply when it
// carries a usable top-level id and is ignored otherwise; a reply for an
// unknown id is ignored. Nothing the host writes stops the module: end of
// input only stops reading.
//
// Output carries these lines only, each flushed at once; diagnostics go to the
// log (standard error) and never include a message's arguments.
class StdioHostChannel : public HostChannel {
    Q_OBJECT

public:
    static constexpr qsizetype maxLineLength = 4 * 1024 * 1024;
    static constexpr int maxJsonDepth = 64;
    static constexpr std::chrono::milliseconds defaultReplyTimeout = std::chrono::seconds(5);

    // Reads standard input and writes standard output.
    explicit StdioHostChannel(QString name,
                              std::chrono::milliseconds replyTimeout = defaultReplyTimeout,
                              QObject *parent = nullptr);
    // The same over other file descriptors; the channel does not close them.
    StdioHostChannel(QString name, int inputFd, int outputFd,
                     std::chrono::milliseconds replyTimeout = defaultReplyTimeout,
                     QObject *parent = nullptr);
    // The same over devices that the caller owns and keeps alive; `in` open for
    // reading, `out` for writing. A sequential `in` is read as its data arrives
    // and ends with readChannelFinished; any other is read to its end.
    StdioHostChannel(QString name, QIODevice *in, QIODevice *out,
                     std::chrono::milliseconds replyTimeout = defaultReplyTimeout,
                     QObject *parent = nullptr);
    // Calls still waiting for the host fail with MissingPluginException.
    ~StdioHostChannel() override;

    void setMethodCallHandler(Handler handler) override;
    // Throws MissingPluginException when the host does not answer within the
    // reply time-out, or when the channel is closed first.
    QCoro::Task<boost::json::value> invokeMethod(QString method,
                                                 boost::json::value arguments) override;

    // Writes {"method":"<method>"}: a message that expects no answer.
    void notify(QString method);

    // False once the input has ended.
    bool isReadingInput() const { return m_reading; }

signals:
    void inputFinished();

private:
    struct PendingCall;

    void startDeviceInput();
    void readDevice();
    void readDescriptor();
    void consume(QByteArrayView bytes);
    void endLine();
    void handleLine(QByteArrayView line);
    void handleReply(const boost::json::value &id, const boost::json::object &message);
    void rejectLine(const StdioMessageId &id, const char *reason);
    void finishInput();
    void expire(std::int64_t id);
    bool writeMessage(const boost::json::object &message);
    // A reply to the host's line `id`: `fields` after the id as the host wrote it.
    bool writeReply(const StdioMessageId &id, const boost::json::object &fields);
    bool writeLine(std::string line);
    static QCoro::Task<> serveCall(QPointer<StdioHostChannel> self, Handler handler,
                                   StdioMessageId id, MethodCall call);

    Handler m_handler;
    std::chrono::milliseconds m_replyTimeout;
    QIODevice *m_in = nullptr;
    QIODevice *m_out = nullptr;
    std::unique_ptr<QFile> m_ownedIn;
    std::unique_ptr<QFile> m_ownedOut;
    std::unique_ptr<QSocketNotifier> m_notifier;
    int m_inputFd = -1;
    QByteArray m_readBuffer;
    QByteArray m_line;
    bool m_discardingLine = false;
    StdioMessageId m_discardedLineId;
    bool m_reading = true;
    std::int64_t m_lastCallId = 0;
    std::map<std::int64_t, std::shared_ptr<PendingCall>> m_pendingCalls;
};

} // namespace kinu
