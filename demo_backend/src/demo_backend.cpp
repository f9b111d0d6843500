/*
 * Ties the parts of the backend together and runs an HTTP server for them on a background thread.
 * The journal, fault table, router, media and frontend live as long as the object, while each
 * start() builds a new server that stop() destroys, so recorded state and faults outlast a
 * restart. Requests run on the server's threads through the frontend; the accessors here read what
 * those requests left in the journal.
 */
#include "demo_backend/demo_backend.h"

#include "api_router.h"
#include "default_paths.h"
#include "fault_table.h"
#include "http_frontend.h"
#include "media_library.h"
#include "request_journal.h"

#include <httplib.h>

#include <chrono>
#include <iostream>
#include <stdexcept>

namespace kinu::demo {

namespace {

constexpr const char *kHost = "127.0.0.1";
constexpr const char *kAssessmentValuesPath = "/api/v1/assessment_values";

// Fills in only the empty directories, so options() later returns the resolved paths, not the
// empty ones passed in.
Options withDefaults(Options options) {
    if (options.dataDir.empty()) {
        options.dataDir = defaultDataDir();
    }
    if (options.mediaDir.empty()) {
        options.mediaDir = defaultMediaDir();
    }
    if (options.generatedMediaDir.empty()) {
        options.generatedMediaDir = defaultGeneratedMediaDir();
    }
    return options;
}

} // namespace

// The initialisers rely on the member order in the class: the frontend is given references to the
// four parts before it, so they must be built first and destroyed after it.
DemoBackend::DemoBackend(Options options)
    : options_(withDefaults(std::move(options)))
    , journal_(std::make_unique<RequestJournal>())
    , faults_(std::make_unique<FaultTable>())
    , router_(std::make_unique<ApiRouter>(options_.dataDir))
    , media_(std::make_unique<MediaLibrary>(
          std::vector<std::filesystem::path>{options_.mediaDir, options_.generatedMediaDir}))
    , frontend_(std::make_unique<HttpFrontend>(options_.apiKey, *router_, *media_, *journal_,
                                               *faults_)) {}

DemoBackend::~DemoBackend() {
    stop();
}

int DemoBackend::start(int port) {
    if (server_) {
        throw std::logic_error("the demo backend is already running");
    }
    auto server = std::make_unique<httplib::Server>();
    // Short, so that stop() does not wait long for idle keep-alive clients.
    server->set_keep_alive_timeout(1);
    // Headers and body leave in separate writes; without this the client's
    // delayed acknowledgement adds tens of milliseconds to every answer.
    server->set_tcp_nodelay(true);
    frontend_->install(*server);
    if (options_.logRequests) {
        server->set_logger([](const httplib::Request &request, const httplib::Response &response) {
            std::cerr << "demo_backend: " << request.method << ' ' << request.path << ' '
                      << response.status << '\n';
        });
    }
    // Both ways of binding end in one number: with port 8080 already taken, `bound` is -1.
    // Throwing before any member changes leaves the backend stopped, with its former port.
    const int bound = port == 0 ? server->bind_to_any_port(kHost)
                                : (server->bind_to_port(kHost, port) ? port : -1);
    if (bound <= 0) {
        throw std::runtime_error("cannot listen on " + std::string(kHost) + ":" +
                                 std::to_string(port));
    }
    // baseUrl() reads port_, so this comes first; both precede the thread, so no request is
    // answered with an old address.
    port_ = bound;
    frontend_->setBaseUrl(baseUrl());
    server_ = std::move(server);
    // A preceding stop() left the gate open; unless it is closed again, `hold` faults would hold
    // nothing.
    faults_->setGateOpen(false);
    listenEnded_ = false;
    thread_ = std::thread([this] {
        server_->listen_after_bind();
        listenEnded_ = true;
    });
    // stop() only takes effect once the accept loop runs.
    while (!server_->is_running() && !listenEnded_) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return port_;
}

void DemoBackend::stop() {
    if (!server_) {
        return;
    }
    // A held request would keep its worker, and so the server thread, waiting.
    faults_->setGateOpen(true);
    server_->stop();
    thread_.join();
    // Only after the join, as the thread still uses server_. port_ is kept for comeBack().
    server_.reset();
}

std::string DemoBackend::baseUrl() const {
    return "http://" + std::string(kHost) + ":" + std::to_string(port_);
}

void DemoBackend::setFault(const std::string &pathPrefix, Fault fault) {
    faults_->set(pathPrefix, fault);
}

void DemoBackend::clearFaults() {
    faults_->clear();
}

void DemoBackend::releaseHeld() {
    faults_->release();
}

std::vector<RecordedRequest> DemoBackend::requests() const {
    return journal_->requests();
}

uint64_t DemoBackend::bytesServed(const std::string &path) const {
    return journal_->bytesServed(path);
}

std::vector<std::string> DemoBackend::postedAssessmentValues() const {
    std::vector<std::string> bodies;
    // The journal records requests before they are authorised or answered, so bodies that got a
    // 401 or an injected fault are included.
    for (const auto &request : journal_->requests()) {
        if (request.method == "POST" && request.path == kAssessmentValuesPath) {
            bodies.push_back(request.body);
        }
    }
    return bodies;
}

void DemoBackend::reset() {
    journal_->clear();
    router_->reset();
    frontend_->reset();
}

} // namespace kinu::demo
