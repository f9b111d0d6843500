#include "response_check.h"

namespace kinu {

static QString quoted(const http::HttpResponse &response) {
    return QLatin1Char('"') + response.text() + QLatin1Char('"');
}

QString statusMessage(const QString &label, const http::HttpResponse &response) {
    return label + QStringLiteral(" returned status ") + QString::number(response.statusCode) +
           QStringLiteral(" with the following response: ") + quoted(response);
}

QString invalidResponseMessage(const QString &label, const http::HttpResponse &response) {
    return label + QStringLiteral(" returned invalid response ") + quoted(response);
}

void expectOk(const QString &label, const http::HttpResponse &response) {
    if (response.statusCode != 200) {
        throw ApiClientError(statusMessage(label, response));
    }
}

} // namespace kinu
