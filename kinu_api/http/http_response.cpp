#include "kinu_api/http/http_response.h"

#include <QtCore/QByteArrayView>
#include <QtCore/QStringDecoder>

namespace kinu::http {

// Whether `text` is `lower` in any ASCII case (`lower` given in lower case).
static bool equalsIgnoringAsciiCase(QByteArrayView text, QByteArrayView lower) {
    if (text.size() != lower.size()) {
        return false;
    }
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if ((c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c) != lower[i]) {
            return false;
        }
    }
    return true;
}

// The parameters of a content type are looked at where they stand: every
// response is checked, so this takes no copy of the header.
static QByteArrayView charsetOf(QByteArrayView contentType) {
    qsizetype start = 0;
    for (;;) {
        qsizetype end = contentType.indexOf(';', start);
        if (end < 0) {
            end = contentType.size();
        }
        const QByteArrayView part = contentType.sliced(start, end - start).trimmed();
        if (part.size() >= 8 && equalsIgnoringAsciiCase(part.first(8), "charset=")) {
            QByteArrayView value = part.sliced(8).trimmed();
            if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"')) {
                value = value.sliced(1, value.size() - 2);
            }
            return value;
        }
        if (end == contentType.size()) {
            return {};
        }
        start = end + 1;
    }
}

// JSON text is UTF-8 by definition (RFC 8259), so a JSON body that names no
// charset is UTF-8, not Latin-1.
static bool isJsonWithoutCharset(QByteArrayView contentType) {
    const qsizetype end = contentType.indexOf(';');
    const QByteArrayView mediaType =
        contentType.first(end < 0 ? contentType.size() : end).trimmed();
    return equalsIgnoringAsciiCase(mediaType, "application/json") &&
           charsetOf(contentType).isEmpty();
}

QString decodeBody(const QByteArray &body, const QByteArray &contentType) {
    if (isJsonWithoutCharset(contentType)) {
        return QString::fromUtf8(body);
    }
    const QByteArray charset = charsetOf(contentType).toByteArray();
    if (!charset.isEmpty()) {
        QStringDecoder decoder(charset.constData());
        if (decoder.isValid()) {
            return decoder.decode(body);
        }
    }
    return QString::fromLatin1(body);
}

QString HttpResponse::text() const {
    return decodeBody(body, contentType);
}

bool HttpResponse::isUtf8() const {
    const QByteArrayView charset = charsetOf(contentType);
    return equalsIgnoringAsciiCase(charset, "utf-8") || equalsIgnoringAsciiCase(charset, "utf8") ||
           isJsonWithoutCharset(contentType);
}

} // namespace kinu::http
