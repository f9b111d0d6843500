#pragma once

#include <string>

namespace httplib {
class Server;
struct Request;
struct Response;
} // namespace httplib

namespace kinu::demo {

class ApiRouter;
class FaultTable;
class MediaLibrary;
class RequestJournal;

// The HTTP side of the backend: records every request, applies the injected
// faults, checks the API key on /api/, serves /media/ with byte ranges, puts
// the base URL into the fixtures' "{{base}}" placeholders, and counts the body
// bytes that actually leave.
class HttpFrontend {
public:
    HttpFrontend(std::string apiKey, ApiRouter &router, const MediaLibrary &media,
                 RequestJournal &journal, const FaultTable &faults);

    // Set once the port is known, before the server accepts connections.
    void setBaseUrl(std::string baseUrl) { baseUrl_ = std::move(baseUrl); }
    void install(httplib::Server &server);

private:
    void handle(const httplib::Request &request, httplib::Response &response);

    const std::string apiKey_;
    ApiRouter &router_;
    const MediaLibrary &media_;
    RequestJournal &journal_;
    const FaultTable &faults_;
    std::string baseUrl_;
};

} // namespace kinu::demo
