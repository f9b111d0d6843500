/*
 * Builds authorised requests for one backend and hands them to a shared HTTP client. The
 * constructor checks the base address once; requestUri() then sets each path on a copy of it,
 * _headers() adds the API key, and get() and post() return the client's task. The resource objects
 * are given this client and are created when first asked for.
 */
#include "kinu_api/kinu_api.h"

#include "kinu_api/backend_address.h"

#include "kinu_api/resources/assessments_resource.h"
#include "kinu_api/resources/prescriptions_resource.h"
#include "kinu_api/resources/relief_resource.h"

#include <QtCore/QUrlQuery>

namespace kinu {

void addContentTypeJson(http::Headers &headers) {
    headers.insert(QStringLiteral("content-type"), QStringLiteral("application/json"));
}

// The check runs in the initialiser list, so when it throws no KinuApi comes into being.
KinuApi::KinuApi(QString apiKey, const QString &baseUrl, std::shared_ptr<http::HttpClient> http)
    : m_apiKey(std::move(apiKey))
    , m_baseUri(http::checkedBaseUrl(baseUrl))
    , m_http(std::move(http)) {}

// Defined here because deleting the unique_ptr members needs the complete resource types, which
// the header only forward-declares.
KinuApi::~KinuApi() = default;

QUrl KinuApi::requestUri(const QString &path,
                         const std::optional<QMap<QString, QString>> &queryParameters) const {
    QUrl uri = m_baseUri;
    // Replaces the base path instead of appending to it: base path "/base" with "/v1/items" gives
    // "/v1/items".
    uri.setPath(path);
    uri.setFragment(QString());
    if (queryParameters) {
        QUrlQuery query;
        for (auto it = queryParameters->cbegin(); it != queryParameters->cend(); ++it) {
            // Encoded by hand first because QUrlQuery leaves a "+" as it is and gives "&" and "%"
            // a meaning: the value "a+b&c" has to go in as "a%2Bb%26c".
            query.addQueryItem(QString::fromUtf8(QUrl::toPercentEncoding(it.key())),
                               QString::fromUtf8(QUrl::toPercentEncoding(it.value())));
        }
        // An empty map removes the base query altogether, since a null text also drops the "?",
        // while nullopt never gets here and keeps it. StrictMode takes the encoded text as it
        // stands.
        uri.setQuery(query.isEmpty() ? QString() : query.query(QUrl::FullyEncoded),
                     QUrl::StrictMode);
    }
    return uri;
}

QString KinuApi::mediaAddress(const QString &address) const {
    return resolveBackendAddress(address, m_baseUri);
}

http::Headers KinuApi::_headers() const {
    return {{QStringLiteral("Authorization"), QStringLiteral("Apikey ") + m_apiKey}};
}

// Has no co_await, so it is an ordinary function: address and headers are worked out during the
// call, and the caller awaits the client's own task.
QCoro::Task<http::HttpResponse>
KinuApi::get(QString path, std::optional<QMap<QString, QString>> queryParameters) const {
    return m_http->get(requestUri(path, queryParameters), _headers());
}

QCoro::Task<http::HttpResponse> KinuApi::post(QString path, QString body,
                                              http::IdempotencyKey key) const {
    http::Headers headers = _headers();
    addContentTypeJson(headers);
    return m_http->post(requestUri(path), body.toUtf8(), headers, std::move(key));
}

// The reference stays valid as long as this KinuApi. The test and the creation take no lock, so
// first calls must not overlap on two threads; the same goes for the two accessors below.
AssessmentsResource &KinuApi::assessmentsResource() {
    if (!m_assessmentsResource) {
        m_assessmentsResource = std::make_unique<AssessmentsResource>(*this);
    }
    return *m_assessmentsResource;
}

PrescriptionsResource &KinuApi::prescriptionsResource() {
    if (!m_prescriptionsResource) {
        m_prescriptionsResource = std::make_unique<PrescriptionsResource>(*this);
    }
    return *m_prescriptionsResource;
}

ReliefResource &KinuApi::reliefResource() {
    if (!m_reliefResource) {
        m_reliefResource = std::make_unique<ReliefResource>(*this);
    }
    return *m_reliefResource;
}

} // namespace kinu
