#include "http_response.h"

#include <QtCore/QByteArrayList>
#include <QtCore/QStringDecoder>

namespace kinu::http {

static QByteArray charsetOf(const QByteArray &contentType) {
    for (const QByteArray &part : contentType.split(';')) {
        const QByteArray p = part.trimmed();
        if (p.toLower().startsWith("charset=")) {
            QByteArray value = p.mid(8).trimmed();
            if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"')) {
                value = value.mid(1, value.size() - 2);
            }
            return value;
        }
    }
    return {};
}

// JSON text is UTF-8 by definition (RFC 8259), so a JSON body that names no
// charset is UTF-8, not Latin-1.
static bool isJsonWithoutCharset(const QByteArray &contentType) {
    const QByteArray mediaType = contentType.split(';').constFirst().trimmed().toLower();
    return mediaType == "application/json" && charsetOf(contentType).isEmpty();
}

QString decodeBody(const QByteArray &body, const QByteArray &contentType) {
    if (isJsonWithoutCharset(contentType)) {
        return QString::fromUtf8(body);
    }
    const QByteArray charset = charsetOf(contentType);
    if (!charset.isEmpty()) {
        QStringDecoder decoder(charset.constData());
        if (decoder.isValid()) {
            return decoder.decode(body);
        }
    }
    return QString::fromLatin1(body);
}

QString HttpResponse::text() const { return decodeBody(body, contentType); }

bool HttpResponse::isUtf8() const {
    const QByteArray charset = charsetOf(contentType).toLower();
    return charset == "utf-8" || charset == "utf8" || isJsonWithoutCharset(contentType);
}

} // namespace kinu::http
