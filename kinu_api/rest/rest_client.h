#pragma once

#include "kinu_api/http/http_client.h"
#include "kinu_api/rest/query_parameters.h"

#include <boost/json.hpp>

#include <QCoro/QCoroTask>

#include <memory>
#include <stdexcept>

namespace kinu {

// The second client: configured once with the base URL and the authorization
// header, decoding responses as JSON, raising a status outside 200 to 299.
class RestClient {
public:
    // Checks `baseUrl` as KinuApi does (http/base_url_policy.h): throws
    // InvalidBaseUrl for a text that is no URI, another scheme, or cleartext
    // to a host that is not this device.
    RestClient(QString baseUrl, http::Headers defaultHeaders,
               std::shared_ptr<http::HttpClient> http);

    // The base URL text followed directly by `path`, every doubled slash after
    // the scheme reduced to one, and the URL-encoded query after "?" (or "&"
    // when the text already holds a "?"), in the order of `query`.
    QUrl requestUrl(const QString &path, const QueryParameters &query = {}) const;

    // GET; the body decoded as JSON. Throws std::runtime_error for a status
    // outside 200 to 299 and http::TransportError when no response came.
    QCoro::Task<boost::json::value> get(QString path, QueryParameters query = {}) const;
    // GET; the response itself, once its status is within 200 to 299, for a
    // caller that reads the body with parseJson. Throws as `get` does.
    QCoro::Task<http::HttpResponse> fetch(QString path, QueryParameters query = {}) const;

    // The body of a response as a JSON document in `storage` (the default
    // resource when none is given), decoded by its charset as `get` does. A
    // body that is not JSON is logged and throws json::JsonReadError.
    static boost::json::value parseJson(const http::HttpResponse &response,
                                        boost::json::storage_ptr storage = {});

    const QString &baseUrl() const { return m_baseUrl; }
    const http::Headers &defaultHeaders() const { return m_headers; }

private:
    QString m_baseUrl;
    http::Headers m_headers;
    std::shared_ptr<http::HttpClient> m_http;
};

// A status outside 200 to 299 from the second client.
class RestStatusError : public std::runtime_error {
public:
    RestStatusError(int status, const QString &path);
    int status() const { return m_status; }

private:
    int m_status;
};

} // namespace kinu
