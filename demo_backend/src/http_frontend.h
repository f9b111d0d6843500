#pragma once

#include "api_reply.h"
#include "idempotency_store.h"

#include <string>

namespace httplib {
class Server;
struct Request;
struct Response;
} // namespace httplib

namespace kinu::demo {

class ApiRouter;
struct ApiRequest;
class FaultTable;
class MediaLibrary;
class RequestJournal;

// The HTTP side of the backend: records every request, applies the injected
// faults, checks the API key on /api/, handles a POST with an
// "Idempotency-Key" once per key, serves /media/ with byte ranges, puts
// the base URL into the fixtures' "{{base}}" placeholders, and counts the body
// bytes that actually leave.
class HttpFrontend {
public:
    HttpFrontend(std::string apiKey, ApiRouter &router, const MediaLibrary &media,
                 RequestJournal &journal, const FaultTable &faults);

    // Set once the port is known, before the server accepts connections.
    void setBaseUrl(std::string baseUrl) { baseUrl_ = std::move(baseUrl); }
    void install(httplib::Server &server);
    // Forgets the idempotency keys seen so far.
    void reset() { idempotency_.reset(); }

private:
    void handle(const httplib::Request &request, httplib::Response &response);
    ApiReply answer(const ApiRequest &api, const httplib::Request &request);

    const std::string apiKey_;
    ApiRouter &router_;
    const MediaLibrary &media_;
    RequestJournal &journal_;
    const FaultTable &faults_;
    std::string baseUrl_;
    IdempotencyStore idempotency_;
};

} // namespace kinu::demo
