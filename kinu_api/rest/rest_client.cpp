/*
 * Builds a request URL from the checked base URL, sends a GET through the shared `HttpClient`, and
 * hands back either the raw response or its decoded JSON. `get` runs `fetch` and then `parseJson`;
 * a caller that needs the response itself runs the two separately. A bad status ends in `fetch`,
 * so `get` decodes only bodies that came with 200 to 299.
 */
#include "kinu_api/rest/rest_client.h"

#include "kinu_api/http/base_url_policy.h"
#include "kinu_api/http/request_log.h"
#include "kinu_api/response_check.h"
#include <kinu_json/json_read.h>

#include <QtCore/QRegularExpression>

namespace kinu {

RestStatusError::RestStatusError(int status, const QString &path)
    : std::runtime_error(
          QStringLiteral("request to %1 failed with status %2").arg(path).arg(status).toStdString())
    , m_status(status) {}

// The comma operator runs the check before the text is moved into the member, so a refused URL
// throws before any member is built.
RestClient::RestClient(QString baseUrl, http::Headers defaultHeaders,
                       std::shared_ptr<http::HttpClient> http)
    : m_baseUrl((http::checkedBaseUrl(baseUrl), std::move(baseUrl)))
    , m_headers(std::move(defaultHeaders))
    , m_http(std::move(http)) {}

QUrl RestClient::requestUrl(const QString &path, const QueryParameters &query) const {
    QString text = m_baseUrl + path;
    const qsizetype schemeEnd = text.indexOf(QStringLiteral("://"));
    const qsizetype restStart = schemeEnd >= 0 ? schemeEnd + 3 : 0;
    static const QRegularExpression doubled(QStringLiteral("/{2,}"));
    text = text.left(restStart) + text.mid(restStart).replace(doubled, QStringLiteral("/"));
    if (!query.isEmpty()) {
        QStringList pairs;
        for (const auto &[key, value] : query) {
            pairs.push_back(QString::fromUtf8(QUrl::toPercentEncoding(key)) + QLatin1Char('=') +
                            QString::fromUtf8(QUrl::toPercentEncoding(value)));
        }
        text += (text.contains(QLatin1Char('?')) ? QLatin1Char('&') : QLatin1Char('?')) +
                pairs.join(QLatin1Char('&'));
    }
    return QUrl(text, QUrl::StrictMode);
}

// Both parameters are taken by value because the coroutine may outlive the caller's arguments
// while it is suspended.
QCoro::Task<http::HttpResponse> RestClient::fetch(QString path, QueryParameters query) const {
    const QUrl url = requestUrl(path, query);
    http::HttpResponse response = co_await m_http->get(url, m_headers);
    if (response.statusCode < 200 || response.statusCode > 299) {
        http::logFailedRequest(response.method, response.path,
                               QStringLiteral("status %1").arg(response.statusCode));
        // `url.path()` leaves the query out, so its values don't reach the exception's message.
        throw RestStatusError(response.statusCode, url.path());
    }
    co_return response;
}

boost::json::value RestClient::parseJson(const http::HttpResponse &response,
                                         boost::json::storage_ptr storage) {
    try {
        return parseBody(response, std::move(storage), QStringLiteral("response"));
    } catch (const json::JsonReadError &) {
        http::logFailedRequest(
            response.method, response.path,
            QStringLiteral("status %1 with a body that is not JSON").arg(response.statusCode));
        throw;
    }
}

QCoro::Task<boost::json::value> RestClient::get(QString path, QueryParameters query) const {
    const http::HttpResponse response = co_await fetch(std::move(path), std::move(query));
    co_return parseJson(response);
}

} // namespace kinu
