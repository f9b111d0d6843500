// Feeds arbitrary bytes to the stdio host channel as the host's input: the
// line splitter, the line parser and the id scan of lines that do not parse.
// Any input may be refused; none may crash, hang or leak, and everything the
// channel writes back is one JSON object per line whose id, when it has one,
// is a text or a finite number.

#include <services/stdio_host_channel.h>

#include <QtCore/QBuffer>
#include <QtCore/QCoreApplication>

#include <boost/json/parse.hpp>

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {

QCoro::Task<boost::json::value> answer(kinu::MethodCall) {
    co_return boost::json::value();
}

void expectReplyLine(QByteArrayView line) {
    boost::json::error_code ec;
    const boost::json::value reply = boost::json::parse(
        boost::json::string_view(line.data(), static_cast<std::size_t>(line.size())), ec);
    if (ec || !reply.is_object()) {
        std::abort();
    }
    if (const boost::json::value *id = reply.as_object().if_contains("id")) {
        const bool finite = !id->is_double() || std::isfinite(id->get_double());
        if (!(id->is_string() || (id->is_number() && finite))) {
            std::abort();
        }
    }
}

// The channel's warnings are built as usual but not written: a log line per
// refused input would make the run about the disk.
void discardMessage(QtMsgType, const QMessageLogContext &, const QString &) {}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    static int argc = 1;
    static char name[] = "fuzz_stdio_line";
    static char *argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    static const QtMessageHandler previous = qInstallMessageHandler(discardMessage);
    (void)previous;

    QByteArray input(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    QBuffer in(&input);
    in.open(QIODevice::ReadOnly);
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    {
        kinu::StdioHostChannel channel(QStringLiteral("fuzz"), &in, &out);
        channel.setMethodCallHandler(&answer);
        while (channel.isReadingInput()) {
            QCoreApplication::processEvents();
        }
        QCoreApplication::processEvents();
    }
    QCoreApplication::processEvents();
    for (QByteArrayView line : out.data().split('\n')) {
        if (!line.isEmpty()) {
            expectReplyLine(line);
        }
    }
    return 0;
}
