#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>

namespace kinu::http {

// The key of one submission, sent as its "Idempotency-Key" header: the backend
// handles a POST once per key and answers a repeat with its first answer, so
// a submission whose answer was lost stores nothing more when it arrives
// again. The caller makes a key when the user submits and hands the same key
// to every sending of that submission (a stored one is taken up again with
// `fromText`); the HTTP layer never makes one.
class IdempotencyKey {
public:
    // A new key: a random UUID.
    static IdempotencyKey create();
    // A key made earlier, from its text.
    static IdempotencyKey fromText(QString text) { return IdempotencyKey(std::move(text)); }

    const QString &text() const { return m_text; }
    // The header's value: the text as a quoted string (a structured-field
    // string, in which a quote or a backslash is escaped).
    QByteArray headerValue() const;

    bool operator==(const IdempotencyKey &) const = default;

private:
    explicit IdempotencyKey(QString text)
        : m_text(std::move(text)) {}

    QString m_text;
};

} // namespace kinu::http
