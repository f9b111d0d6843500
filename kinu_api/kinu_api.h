#pragma once

#include "kinu_api/http/base_url_policy.h"
#include "kinu_api/http/http_client.h"

#include <QCoro/QCoroTask>
#include <QtCore/QString>
#include <QtCore/QUrl>

#include <memory>
#include <optional>

namespace kinu {

class AssessmentsResource;
class PrescriptionsResource;
class ReliefResource;

// Adds "content-type: application/json" to a header map.
void addContentTypeJson(http::Headers &headers);

// The module's own REST client: the backend's base URI and the API key, plain
// GET and POST, and the feature resources built on them.
class KinuApi {
public:
    // Parses and checks `baseUrl` (http/base_url_policy.h); a text that is no
    // URI, another scheme or cleartext to a host that is not this device fails
    // here with InvalidBaseUrl. The empty text is accepted (before the host
    // speaks): its requests fail when sent.
    KinuApi(QString apiKey, const QString &baseUrl, std::shared_ptr<http::HttpClient> http);
    ~KinuApi();
    KinuApi(const KinuApi &) = delete;
    KinuApi &operator=(const KinuApi &) = delete;

    // The base URI's scheme, host and port with `path`; `queryParameters`
    // replace the base URI's query, otherwise it is kept.
    QUrl requestUri(const QString &path,
                    const std::optional<QMap<QString, QString>> &queryParameters = {}) const;

    QCoro::Task<http::HttpResponse>
    get(QString path, std::optional<QMap<QString, QString>> queryParameters = {}) const;
    // `body` is JSON text; it is sent as UTF-8 with the JSON content type,
    // once, under `key` (http::HttpClient::post).
    QCoro::Task<http::HttpResponse> post(QString path, QString body,
                                         http::IdempotencyKey key) const;

    // {"Authorization": "Apikey " + key}, a new map each time.
    http::Headers _headers() const;

    const QUrl &baseUri() const { return m_baseUri; }
    // A picture, video or sound address from a response, resolved against
    // the base URI (see resolveBackendAddress).
    QString mediaAddress(const QString &address) const;

    // Created on first access and kept for the life of the client.
    AssessmentsResource &assessmentsResource();
    PrescriptionsResource &prescriptionsResource();
    ReliefResource &reliefResource();

private:
    QString m_apiKey;
    QUrl m_baseUri;
    std::shared_ptr<http::HttpClient> m_http;
    std::unique_ptr<AssessmentsResource> m_assessmentsResource;
    std::unique_ptr<PrescriptionsResource> m_prescriptionsResource;
    std::unique_ptr<ReliefResource> m_reliefResource;
};

} // namespace kinu
