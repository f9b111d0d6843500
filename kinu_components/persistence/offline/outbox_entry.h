#pragma once

#include <QtCore/QString>

namespace kinu {

// One answer waiting in the outbox: the request it is (path and JSON body, as
// made when the user answered), the user and base URL it was made for, and
// the idempotency key every sending of it carries.
struct OutboxEntry {
    qint64 id = 0; // the order entries were made in
    QString userId;
    QString baseUrl;
    QString path;
    QString body;
    QString idempotencyKey;
    qint64 createdMs = 0; // milliseconds since the epoch
    int attempts = 0;     // sendings that ended without an answer to keep

    bool operator==(const OutboxEntry &) const = default;
};

// An entry the backend refused for good, with the status it answered.
struct RejectedOutboxEntry {
    OutboxEntry entry;
    int status = 0;
    qint64 rejectedMs = 0;
};

} // namespace kinu
