#pragma once

#include "demo_backend/fault.h"
#include "demo_backend/options.h"
#include "demo_backend/recorded_request.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

namespace kinu::demo {

class ApiRouter;
class FaultTable;
class HttpFrontend;
class MediaLibrary;
class RequestJournal;

// The demo REST backend of the module: every endpoint the module calls,
// answered from the JSON fixtures, plus the media files, on 127.0.0.1 only.
// Tests run it in their own process; the server works on a thread of its own
// and everything here may be called from the test's thread meanwhile.
class DemoBackend {
public:
    using Options = demo::Options;
    using Fault = demo::Fault;
    using RecordedRequest = demo::RecordedRequest;

    // Reads the fixtures; throws std::runtime_error when one is missing or
    // has the wrong shape.
    explicit DemoBackend(Options options);
    ~DemoBackend();
    DemoBackend(const DemoBackend &) = delete;
    DemoBackend &operator=(const DemoBackend &) = delete;

    // Starts serving on 127.0.0.1:port (0 picks a free port) and returns the
    // bound port; throws std::runtime_error when the port cannot be bound.
    int start(int port = 0);
    // Stops serving and waits for the server thread; held requests are let
    // go first. Idle keep-alive connections are closed within about a second.
    void stop();
    bool isRunning() const { return server_ != nullptr; }
    // Puts the backend out of reach and back, as a dropped network does:
    // offline, its port refuses connections (the server stops, as stop());
    // back, it listens on the same port again with everything it held (the
    // stored answers, the idempotency keys, the faults), so that a module on
    // it goes on without a restart.
    void goOffline() { stop(); }
    void comeBack() { start(port_); }
    int port() const { return port_; }
    // "http://127.0.0.1:<port>", the text that replaces "{{base}}" in fixtures.
    std::string baseUrl() const;
    const Options &options() const { return options_; }

    // Every request whose path starts with `pathPrefix` gets `fault` (the
    // longest matching prefix wins) until clearFaults().
    void setFault(const std::string &pathPrefix, Fault fault);
    void clearFaults();
    // Lets every request held so far by a `hold` fault be answered (every
    // one that requests() already shows, even if it has not begun to wait);
    // requests that arrive later are held again while the fault stays.
    void releaseHeld();

    std::vector<RecordedRequest> requests() const;
    // Body bytes actually sent for `path` (without query), over all requests.
    uint64_t bytesServed(const std::string &path) const;
    // The raw bodies of POST /api/v1/assessment_values, in arrival order.
    std::vector<std::string> postedAssessmentValues() const;
    // Forgets the recorded requests and byte counts, the assessment values
    // posted so far (back to the fixture's values) and the idempotency keys
    // seen. Faults stay.
    void reset();

private:
    Options options_;
    std::unique_ptr<RequestJournal> journal_;
    std::unique_ptr<FaultTable> faults_;
    std::unique_ptr<ApiRouter> router_;
    std::unique_ptr<MediaLibrary> media_;
    std::unique_ptr<HttpFrontend> frontend_;
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    std::atomic<bool> listenEnded_ = false;
    int port_ = 0;
};

} // namespace kinu::demo
