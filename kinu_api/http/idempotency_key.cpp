/*
 * Makes random keys and writes a key as a quoted header value.
 */
#include "kinu_api/http/idempotency_key.h"

#include <QtCore/QUuid>

namespace kinu::http {

IdempotencyKey IdempotencyKey::create() {
    return IdempotencyKey(QUuid::createUuid().toString(QUuid::WithoutBraces));
}

QByteArray IdempotencyKey::headerValue() const {
    QByteArray value = "\"";
    // The text a"b goes out as "a\"b", so a quote inside cannot end the value early.
    for (const char c : m_text.toLatin1()) {
        if (c == '"' || c == '\\') {
            value += '\\';
        }
        value += c;
    }
    value += '"';
    return value;
}

} // namespace kinu::http
