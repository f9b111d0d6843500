#pragma once

// A small loopback HTTP server for the client tests: each path answers with a
// configured status, body, content type and extra headers (a redirect's
// Location), at once, after a delay or one byte at a time, and every request
// is recorded.

#include <httplib.h>

#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace kinu::testing {

class TestServer {
public:
    struct Answer {
        int status = 200;
        std::string body;
        std::string contentType = "application/json; charset=utf-8";
        int delayMs = 0;
        std::multimap<std::string, std::string> headers = {};
        // When set, the body is sent one byte per this many milliseconds.
        int trickleMs = 0;
    };
    struct Request {
        std::string method, path, query, body;
        std::multimap<std::string, std::string> headers;
    };

    TestServer() {
        auto handler = [this](const httplib::Request &req, httplib::Response &res) {
            Answer answer;
            {
                // The lock ends with this block. Held through the delay below, it would block
                // answer(), requests() and other requests.
                std::lock_guard lock(m_mutex);
                Request r{req.method, req.path, {}, req.body, {}};
                for (const auto &[k, v] : req.headers) {
                    r.headers.emplace(k, v);
                }
                // The query is rebuilt from decoded parameters, so a sent a%20b is recorded as "a
                // b".
                std::string query;
                for (const auto &[k, v] : req.params) {
                    query += (query.empty() ? "" : "&") + k + "=" + v;
                }
                r.query = query;
                m_requests.push_back(r);
                auto it = m_answers.find(req.path);
                answer = it != m_answers.end() ? it->second : Answer{404, "{}"};
            }
            if (answer.delayMs > 0) {
                std::this_thread::sleep_for(std::chrono::milliseconds(answer.delayMs));
            }
            res.status = answer.status;
            for (const auto &[name, value] : answer.headers) {
                res.set_header(name, value);
            }
            if (answer.trickleMs > 0) {
                // The full length is announced first, then httplib calls the provider with a
                // growing offset until it is reached: 10 bytes at 50 ms take about half a second.
                // The body is captured by copy because the provider runs after the handler has
                // returned.
                res.set_content_provider(
                    answer.body.size(), answer.contentType,
                    [body = answer.body, pause = answer.trickleMs](std::size_t offset, std::size_t,
                                                                   httplib::DataSink &sink) {
                        std::this_thread::sleep_for(std::chrono::milliseconds(pause));
                        return sink.write(body.data() + offset, 1);
                    });
                return;
            }
            res.set_content(answer.body, answer.contentType.c_str());
        };
        m_server.Get(".*", handler);
        m_server.Post(".*", handler);
        m_port = m_server.bind_to_any_port("127.0.0.1");
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
        // Without this wait, a destructor that runs early could call stop() before there is a
        // running server to stop, and join() would hang.
        while (!m_server.is_running()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    ~TestServer() {
        // The thread sits in its listen loop until stop() ends it, so joining first would never
        // return.
        m_server.stop();
        m_thread.join();
    }

    std::string baseUrl() const { return "http://127.0.0.1:" + std::to_string(m_port); }
    // Replaces an earlier answer for the path. The query string plays no part in the match.
    void answer(const std::string &path, Answer a) {
        std::lock_guard lock(m_mutex);
        m_answers[path] = std::move(a);
    }
    std::vector<Request> requests() {
        std::lock_guard lock(m_mutex);
        return m_requests;
    }

private:
    httplib::Server m_server;
    int m_port = 0;
    std::thread m_thread;
    std::mutex m_mutex;
    std::map<std::string, Answer> m_answers;
    std::vector<Request> m_requests;
};

} // namespace kinu::testing
