/*
 * Relays HTTP on a thread of its own, for tests that need a request handled but its reply lost.
 * The constructor listens before it starts the thread, so a client may connect as soon as the
 * object exists. The thread takes a connection, parses its request, replays it to the backend, and
 * then either resets the connection or writes a rebuilt reply. The test thread reads the forwarded
 * count and raises the stop flag while the serving thread runs, which is why both are atomic.
 */
#pragma once

// A loopback proxy in front of a backend that passes each request on and,
// for the first connections it is told to, resets the connection once the
// backend has answered instead of passing the answer back: the backend has
// handled the request, the client never hears of it. One connection at a
// time, one request per connection.

#include <httplib.h>

#include <atomic>
#include <string>
#include <thread>

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace kinu::testing {

class AnswerDroppingProxy {
public:
    AnswerDroppingProxy(int backendPort, int answersToDrop)
        : m_backendPort(backendPort)
        , m_toDrop(answersToDrop) {
        m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        // The port is left at 0, so the system picks a free one; `getsockname` below reads back
        // which.
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        ::bind(m_listener, reinterpret_cast<sockaddr *>(&address), length);
        ::listen(m_listener, 8);
        ::getsockname(m_listener, reinterpret_cast<sockaddr *>(&address), &length);
        m_port = ntohs(address.sin_port);
        m_thread = std::thread([this] { serve(); });
    }
    ~AnswerDroppingProxy() {
        // The flag must be set before the join, or the loop in `serve` would not end; the listener
        // is closed last because the thread polls it until then.
        m_stopping = true;
        m_thread.join();
        ::close(m_listener);
    }

    std::string baseUrl() const { return "http://127.0.0.1:" + std::to_string(m_port); }
    // Requests passed on to the backend so far.
    int forwarded() const { return m_forwarded; }

private:
    void serve() {
        while (!m_stopping) {
            pollfd ready{m_listener, POLLIN, 0};
            // The 20 ms limit lets the loop look at `m_stopping` again when no client comes; a
            // blocking `accept` would keep the destructor waiting.
            if (::poll(&ready, 1, 20) == 1) {
                const int connection = ::accept(m_listener, nullptr, nullptr);
                if (connection >= 0) {
                    pass(connection);
                }
            }
        }
    }

    void pass(int connection) {
        std::string method, path;
        httplib::Headers headers;
        std::string body;
        if (!readRequest(connection, method, path, headers, body)) {
            ::close(connection);
            return;
        }
        httplib::Client backend("127.0.0.1", m_backendPort);
        const auto named = headers.find("Content-Type");
        const std::string type = named != headers.end() ? named->second : "application/json";
        // These belong to a single connection or are set anew by the backend client, which gets
        // the content type as an argument. Other headers, such as `Idempotency-Key` and
        // `Authorization`, reach the backend as they came.
        for (const char *name : {"Host", "Content-Length", "Content-Type", "Connection"}) {
            headers.erase(name);
        }
        const httplib::Result answer =
            method == "POST" ? backend.Post(path, headers, body, type) : backend.Get(path, headers);
        // Counted before the reply is dropped or returned, so a request whose answer is lost
        // counts too.
        ++m_forwarded;
        // A backend that gave no answer leaves nothing to pass back, so that case ends in a reset
        // as well.
        if (m_toDrop > 0 || !answer) {
            --m_toDrop;
            // No linger: close sends a reset instead of the end of the stream.
            const linger now{1, 0};
            ::setsockopt(connection, SOL_SOCKET, SO_LINGER, &now, sizeof now);
            ::close(connection);
            return;
        }
        std::string reply = "HTTP/1.1 " + std::to_string(answer->status) + " Answer\r\n";
        reply += "Content-Type: " + answer->get_header_value("Content-Type") + "\r\n";
        // The length is computed from the body in hand, since the backend's other reply headers
        // are not copied.
        reply += "Content-Length: " + std::to_string(answer->body.size()) + "\r\n";
        reply += "Connection: close\r\n\r\n" + answer->body;
        ::send(connection, reply.data(), reply.size(), MSG_NOSIGNAL);
        ::shutdown(connection, SHUT_WR);
        ::close(connection);
    }

    // Fills the output parameters from one request; false means the peer closed or the read failed
    // before the head or the announced body was complete.
    static bool readRequest(int connection, std::string &method, std::string &path,
                            httplib::Headers &headers, std::string &body) {
        std::string data;
        std::size_t headEnd = std::string::npos;
        char buffer[4096];
        while ((headEnd = data.find("\r\n\r\n")) == std::string::npos) {
            const ssize_t count = ::recv(connection, buffer, sizeof buffer, 0);
            if (count <= 0) {
                return false;
            }
            data.append(buffer, static_cast<std::size_t>(count));
        }
        std::size_t lineEnd = data.find("\r\n");
        const std::string requestLine = data.substr(0, lineEnd);
        method = requestLine.substr(0, requestLine.find(' '));
        // Takes what lies between the first and the last space, so a space inside the path
        // survives. In "POST /x HTTP/1.1" the spaces are at 4 and 7, which gives 2 characters from
        // position 5: "/x".
        path = requestLine.substr(method.size() + 1, requestLine.rfind(' ') - method.size() - 1);
        // `lineEnd` stands at the line break that ends the line last read. The last header's break
        // is where the blank line's match begins, so reaching `headEnd` ends the loop; a request
        // without headers skips it.
        while (lineEnd < headEnd) {
            const std::size_t start = lineEnd + 2;
            lineEnd = data.find("\r\n", start);
            const std::string line = data.substr(start, lineEnd - start);
            const std::size_t colon = line.find(':');
            if (colon == std::string::npos) {
                continue;
            }
            std::string value = line.substr(colon + 1);
            value.erase(0, value.find_first_not_of(' '));
            headers.emplace(line.substr(0, colon), value);
        }
        const auto length = headers.find("Content-Length"); // names compare without case
        const std::size_t contentLength = length != headers.end() ? std::stoul(length->second) : 0;
        // The reads above may have gone past the head, so the body starts with those bytes and
        // only the remainder is received.
        body = data.substr(headEnd + 4);
        while (body.size() < contentLength) {
            const ssize_t count = ::recv(connection, buffer, sizeof buffer, 0);
            if (count <= 0) {
                return false;
            }
            body.append(buffer, static_cast<std::size_t>(count));
        }
        return true;
    }

    int m_backendPort;
    std::atomic<int> m_toDrop;
    int m_listener = -1;
    int m_port = 0;
    std::atomic<int> m_forwarded = 0;
    std::atomic<bool> m_stopping = false;
    std::thread m_thread;
};

} // namespace kinu::testing
