// What the host hears of an error the user is shown: its kind, found through
// the errors nested in it, and a message without the backend's body.

#include "services/error_report.h"

#include <kinu_api/http/base_url_policy.h>
#include <kinu_api/http/http_response.h>
#include <kinu_api/repository_guard.h>
#include <kinu_api/response_check.h>
#include <kinu_api/rest/envelope.h>
#include <kinu_api/rest/rest_client.h>

#include <gtest/gtest.h>

#include <functional>

using namespace kinu;

namespace {

// The outer layer for the resource rows; it must not hide the kind of the error nested in it.
KINU_REPOSITORY_FAILURE(GetThingsFailure)

http::HttpResponse answer(int status) {
    // The body carries a marker that the loop below searches for, so a message that quoted the
    // answer would fail the test.
    return {.statusCode = status,
            .body = R"({"secret-body":1})",
            .contentType = "application/json",
            .method = "GET",
            .path = QStringLiteral("/api/v1/things")};
}

// `inner` thrown inside `outer`, as a repository or the second client wraps it.
template <class Outer> std::exception_ptr wrapped(std::function<void()> inner, Outer outer) {
    // Two try blocks are needed: throw_with_nested picks up the exception being handled, so it has
    // to run inside the inner handler, and the outer one then captures the combined error as a
    // pointer.
    try {
        try {
            inner();
        } catch (...) {
            std::throw_with_nested(outer);
        }
    } catch (...) {
        return std::current_exception();
    }
    // Reached only when `inner` returns without throwing, in which case there is no error to hand
    // back.
    return nullptr;
}

TEST(ErrorReport, KindsAndMessages) {
    // These three throw what the rows wrap. The first two build their text from the full answer,
    // body included, as the argument.
    const auto status = [] {
        throw ApiClientError(statusMessage("getThings", answer(500)));
    };
    const auto invalid = [] {
        throw ApiClientError(invalidResponseMessage("getThings", answer(200)));
    };
    const auto transport = [] {
        throw http::TransportError("GET /api/v1/things: connection refused");
    };
    const struct Row {
        const char *name;
        std::exception_ptr error;
        // Expected kind and message both come from the innermost error. The "x" given to the outer
        // runtime_error would appear here if the outer text were used. The last row has nothing
        // nested, so its own text is shown under "other".
        ShownError shown;
    } rows[] = {
        {"a resource's status",
         wrapped(status, GetThingsFailure()),
         {"backend-status", "getThings returned status 500"}},
        {"a resource's unreadable answer",
         wrapped(invalid, GetThingsFailure()),
         {"unreadable-answer", "getThings returned invalid response"}},
        {"no answer",
         wrapped(transport, std::runtime_error("x")),
         {"network", "GET /api/v1/things: connection refused"}},
        {"the second client's status",
         wrapped([] { throw RestStatusError(404, QStringLiteral("/api/v1/things")); },
                 std::runtime_error("x")),
         {"backend-status", "request to /api/v1/things failed with status 404"}},
        {"an envelope's failure",
         wrapped([] { throw EnvelopeError("no such workout"); }, std::runtime_error("x")),
         {"backend-status", "no such workout"}},
        {"an unreadable envelope",
         wrapped(
             [] { throw json::JsonReadError(QStringLiteral("result"), QStringLiteral("missing")); },
             std::runtime_error("x")),
         {"unreadable-answer", "result: missing"}},
        {"a refused base URL",
         wrapped([] { http::checkedBaseUrl(QStringLiteral("ftp://127.0.0.1")); },
                 std::runtime_error("x")),
         {"refused-address", "refused the backend base URL: its scheme is neither http nor https"}},
        {"anything else",
         std::make_exception_ptr(std::logic_error("the relief page has no type")),
         {"other", "the relief page has no type"}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const ShownError shown = describeShownError(row.error);
        EXPECT_EQ(shown.kind, row.shown.kind);
        EXPECT_EQ(shown.message, row.shown.message);
        EXPECT_FALSE(shown.message.contains(QLatin1String("secret-body")));
    }
    // The same nested transport error that is "network" above is reported as "media" here:
    // mediaError sets the kind by where the error arose, not by what is nested in it.
    EXPECT_EQ(mediaError(wrapped(transport, std::runtime_error("x"))).kind, "media");
}

} // namespace
