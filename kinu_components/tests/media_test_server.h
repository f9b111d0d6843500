/*
 * Answers HTTP requests on the loopback address from an event loop on its own thread, while the
 * test thread sets answers and reads counters. A request passes from onRead, which parses it and
 * picks its answer, to respond, which works out the byte range and header, and then to pump. From
 * there onWritten and pump alternate: each report of written bytes updates the counts, then ends
 * the answer or queues more. The three hashes are shared between the threads and guarded by
 * m_mutex; sockets and connection state are touched on the server thread alone.
 */
#pragma once

// A small HTTP/1.1 server on 127.0.0.1 for the media tests: each path answers with a configured
// body (with Range support, as media players use it), status, delay, or a connection dropped
// part-way. It runs on a thread of its own, since Qt 6.4's FFmpeg backend opens a network
// video from inside the UI thread and waits for the answer there. Counts requests and the body
// bytes actually written to each connection.

#include <QtCore/QByteArray>
#include <QtCore/QHash>
#include <QtCore/QMutex>
#include <QtCore/QMutexLocker>
#include <QtCore/QThread>
#include <QtCore/QTimer>
#include <QtNetwork/QHostAddress>
#include <QtNetwork/QTcpServer>
#include <QtNetwork/QTcpSocket>

#include <algorithm>
#include <memory>
#include <optional>

namespace kinu::testing {

class MediaTestServer {
public:
    struct Answer {
        QByteArray body;
        int status = 200;
        QByteArray contentType = "application/octet-stream";
        int delayMs = 0;
        // Close the connection after this many body bytes (a dropped transfer).
        std::optional<qint64> dropAfter;
        // Send this many body bytes, then nothing more (a transfer that hangs half-way).
        std::optional<qint64> stallAfter;
        // Only the first this many requests are dropped or stalled (all when negative).
        int faultyRequests = -1;
        // When set, the body goes out in pieces of kPacedPiece bytes this many milliseconds
        // apart (a slow link).
        int paceMs = 0;
    };
    // With a paceMs of 100 this allows at most 160 KiB a second.
    static constexpr qint64 kPacedPiece = 16 * 1024;

    // The blocking call makes the server and its sockets belong to m_thread, and returns only once
    // m_port is set, so url() can read the port without a lock. Listening on port 0 lets the
    // system pick a free one.
    MediaTestServer() {
        m_thread.start();
        m_context = std::make_unique<QObject>();
        m_context->moveToThread(&m_thread);
        QMetaObject::invokeMethod(
            m_context.get(),
            [this] {
                m_server = new QTcpServer(m_context.get());
                m_server->listen(QHostAddress::LocalHost, 0);
                m_port = m_server->serverPort();
                QObject::connect(m_server, &QTcpServer::newConnection, m_context.get(),
                                 [this] { accept(); });
            },
            Qt::BlockingQueuedConnection);
    }

    // The server must be deleted on its own thread and while that thread's loop still runs: after
    // quit() the blocking call would never return. Its sockets are its children and go with it.
    ~MediaTestServer() {
        QMetaObject::invokeMethod(
            m_context.get(), [this] { delete m_server; }, Qt::BlockingQueuedConnection);
        m_thread.quit();
        m_thread.wait();
    }

    // Nothing is put between port and path, so the path must begin with a slash.
    QString url(const QString &path) const {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(m_port).arg(path);
    }
    // Replaces an earlier answer for the path but leaves its request count alone, so
    // faultyRequests is measured against all requests since the server started.
    void serve(const QString &path, Answer answer) {
        QMutexLocker lock(&m_mutex);
        m_answers.insert(path, std::move(answer));
    }
    // Counts each parsed request, including HEAD, range and 404 ones; 0 for a path never asked
    // for.
    int requests(const QString &path) const {
        QMutexLocker lock(&m_mutex);
        return m_requests.value(path);
    }
    // Sums body bytes over all requests for the path, leaving headers out.
    qint64 bytesSent(const QString &path) const {
        QMutexLocker lock(&m_mutex);
        return m_bytes.value(path);
    }

private:
    // What one connection is sending: the header bytes still to be reported written, then the
    // body range.
    struct Sending {
        QString path;
        QByteArray body;
        // start, next and end are offsets into the whole body, with end exclusive; next moves from
        // start to end as pieces are queued.
        qint64 start = 0;
        qint64 next = 0;
        qint64 end = 0;
        qint64 headerLeft = 0;
        std::optional<qint64> dropAfter;
        std::optional<qint64> stallAfter;
        // Counts what the socket has reported written, so it trails next - start by the bytes
        // still queued.
        qint64 bodySent = 0;
        bool close = false;
        // True from the moment a request is parsed until its answer is finished or dropped;
        // meanwhile further requests wait in the buffer.
        bool active = false;
        int paceMs = 0;
        bool pacing = false;
    };
    struct Connection {
        QByteArray buffer;
        Sending sending;
    };

    void accept() {
        while (QTcpSocket *socket = m_server->nextPendingConnection()) {
            // The two slots share ownership of the connection state, so it lives as long as the
            // socket. That is why later code may hold plain references to it in timers whose
            // context is the socket.
            auto connection = std::make_shared<Connection>();
            QObject::connect(socket, &QTcpSocket::readyRead, socket,
                             [this, socket, connection] { onRead(socket, *connection); });
            QObject::connect(
                socket, &QTcpSocket::bytesWritten, socket,
                [this, socket, connection](qint64 n) { onWritten(socket, *connection, n); });
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    }

    // Handles at most one request per call. An incomplete head stays in the buffer until more data
    // arrives.
    void onRead(QTcpSocket *socket, Connection &connection) {
        connection.buffer += socket->readAll();
        if (connection.sending.active) {
            return;
        }
        const qsizetype end = connection.buffer.indexOf("\r\n\r\n");
        if (end < 0) {
            return;
        }
        const QByteArray head = connection.buffer.left(end);
        connection.buffer.remove(0, end + 4);
        const QList<QByteArray> lines = head.split('\n');
        const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
        const QByteArray method = requestLine.value(0);
        // The query is cut off, so "/a.mp4?x=1" is served and counted as "/a.mp4".
        const QString path = QString::fromLatin1(requestLine.value(1).split('?').value(0));
        QByteArray range;
        bool close = false;
        for (const QByteArray &line : lines.mid(1)) {
            const qsizetype colon = line.indexOf(':');
            const QByteArray name = line.left(colon).trimmed().toLower();
            const QByteArray value = line.mid(colon + 1).trimmed();
            if (name == "range") {
                range = value;
            } else if (name == "connection" && value.toLower() == "close") {
                close = true;
            }
        }
        Answer answer;
        bool found = false;
        {
            // The answer is copied under the lock, so a later serve() cannot change a response
            // already under way.
            QMutexLocker lock(&m_mutex);
            const int request = ++m_requests[path];
            if (const auto it = m_answers.constFind(path); it != m_answers.cend()) {
                answer = it.value();
                found = true;
                // Requests count from 1: with faultyRequests at 2, the first and second are faulty
                // and the third is sent whole.
                if (answer.faultyRequests >= 0 && request > answer.faultyRequests) {
                    answer.dropAfter.reset();
                    answer.stallAfter.reset();
                }
            }
        }
        if (!found) {
            answer = Answer{"not found", 404, "text/plain"};
        }
        // Set before any delay, so that data arriving during the wait is buffered and does not
        // start a second answer.
        connection.sending.active = true;
        auto respondNow = [this, socket, &connection, method, path, range, close, answer] {
            respond(socket, connection, method == "HEAD", path, range, close, answer);
        };
        if (answer.delayMs > 0) {
            QTimer::singleShot(answer.delayMs, socket, respondNow);
        } else {
            respondNow();
        }
    }

    void respond(QTcpSocket *socket, Connection &connection, bool headOnly, const QString &path,
                 const QByteArray &range, bool close, const Answer &answer) {
        const qint64 size = answer.body.size();
        qint64 first = 0;
        qint64 last = size - 1;
        int status = answer.status;
        // For a body of 1000 bytes, "bytes=200-299" gives 200 to 299, "bytes=900-" and
        // "bytes=-100" both give 900 to 999, and "bytes=1000-" gives 416. Answers configured with
        // a status other than 200 ignore the range.
        if (status == 200 && range.startsWith("bytes=")) {
            const QList<QByteArray> bounds = range.mid(6).split('-');
            bool okFirst = false;
            bool okLast = false;
            const qint64 a = bounds.value(0).toLongLong(&okFirst);
            const qint64 b = bounds.value(1).toLongLong(&okLast);
            if (okFirst) {
                first = a;
                last = okLast ? std::min(b, size - 1) : size - 1;
            } else if (okLast) {
                first = std::max<qint64>(0, size - b);
            }
            status = first <= last && first < size ? 206 : 416;
        }
        QByteArray header = "HTTP/1.1 " + QByteArray::number(status) + " Status\r\n";
        header += "Content-Type: " + answer.contentType + "\r\n";
        header += "Accept-Ranges: bytes\r\n";
        // The empty range 0 to -1 makes the length below come out as 0 and leaves no body to send.
        if (status == 416) {
            first = 0;
            last = -1;
            header += "Content-Range: bytes */" + QByteArray::number(size) + "\r\n";
        } else if (status == 206) {
            header += "Content-Range: bytes " + QByteArray::number(first) + "-" +
                      QByteArray::number(last) + "/" + QByteArray::number(size) + "\r\n";
        }
        header += "Content-Length: " + QByteArray::number(last - first + 1) + "\r\n";
        if (close) {
            header += "Connection: close\r\n";
        }
        header += "\r\n";
        Sending &sending = connection.sending;
        // The values follow the field order of Sending. A HEAD request gets end equal to start, so
        // the header still states the full length but no body follows.
        sending = Sending{path,
                          answer.body,
                          first,
                          first,
                          headOnly ? first : last + 1,
                          header.size(),
                          answer.dropAfter,
                          answer.stallAfter,
                          0,
                          close,
                          true,
                          answer.paceMs};
        socket->write(header);
        pump(socket, connection);
    }

    // Writes the next piece of the body: up to 64 KiB while little is waiting to go out, or on a
    // paced link one piece of kPacedPiece bytes, the next one paceMs later.
    void pump(QTcpSocket *socket, Connection &connection) {
        Sending &sending = connection.sending;
        const bool paced = sending.paceMs > 0;
        const qint64 piece = paced ? kPacedPiece : 64 * 1024;
        while (sending.active && !sending.pacing && sending.next < sending.end &&
               socket->bytesToWrite() < piece) {
            qint64 length = std::min(piece, sending.end - sending.next);
            // Limits count from the start of the range. With 100000 bytes and stallAfter at 70000,
            // the pieces are 65536 and 4464 bytes; then length is 0 and the loop ends with the
            // connection left open.
            for (const std::optional<qint64> &limit : {sending.dropAfter, sending.stallAfter}) {
                if (limit) {
                    length = std::min(length, *limit - (sending.next - sending.start));
                }
            }
            if (length <= 0) {
                break;
            }
            socket->write(sending.body.constData() + sending.next, length);
            sending.next += length;
            if (paced) {
                sending.pacing = true;
                // While pacing is set, calls from onWritten queue nothing, so this timer carries
                // the body on. The socket as context cancels it if the socket is deleted first.
                QTimer::singleShot(sending.paceMs, socket, [this, socket, &connection] {
                    connection.sending.pacing = false;
                    pump(socket, connection);
                });
            }
        }
    }

    void onWritten(QTcpSocket *socket, Connection &connection, qint64 written) {
        Sending &sending = connection.sending;
        if (!sending.active) {
            return;
        }
        // Header bytes leave first: with 150 of them outstanding, a report of 1000 adds 850 to the
        // body counts.
        const qint64 header = std::min(written, sending.headerLeft);
        sending.headerLeft -= header;
        const qint64 body = written - header;
        sending.bodySent += body;
        {
            QMutexLocker lock(&m_mutex);
            m_bytes[sending.path] += body;
        }
        // Tested before completion, so a limit equal to the body length still aborts the
        // connection. A limit of 0 drops it after header bytes alone.
        if (sending.dropAfter && sending.bodySent >= *sending.dropAfter) {
            sending.active = false;
            socket->abort();
            return;
        }
        // Waiting for an empty socket keeps late reports of this body from being counted against
        // the next request.
        if (sending.next >= sending.end && socket->bytesToWrite() == 0) {
            sending.active = false;
            if (sending.close) {
                socket->disconnectFromHost();
            } else if (!connection.buffer.isEmpty()) {
                // A request buffered during the answer has already been read from the socket and
                // raises no new readyRead, so it is taken up here.
                onRead(socket, connection);
            }
            return;
        }
        pump(socket, connection);
    }

    QThread m_thread;
    std::unique_ptr<QObject> m_context;
    QTcpServer *m_server = nullptr;
    quint16 m_port = 0;
    mutable QMutex m_mutex;
    QHash<QString, Answer> m_answers;
    QHash<QString, int> m_requests;
    QHash<QString, qint64> m_bytes;
};

} // namespace kinu::testing
