#pragma once

#include "persistence/offline/outbox_entry.h"
#include "persistence/offline/outbox_table.h"

#ifndef Q_MOC_RUN // moc cannot parse the C++20 headers behind these
#include <kinu_api/http/http_client.h>

#include <QCoro/QCoroTask>
#endif
#include <QtCore/QHash>
#include <QtCore/QObject>
#include <QtCore/QSet>

#include <chrono>
#include <functional>
#include <memory>

namespace kinu {

class OfflineStore;
namespace media {
class Clock;
}

// The answers on their way to the backend. Each is written to the offline
// database before it is sent, and leaves it only when the backend accepts it
// (2xx). No answer, 408, 429 and 5xx keep it for another sending: after a
// growing wait (outboxRetryDelay, on the module's clock), at once when the
// system says the network is back (where it can tell), and when the module
// opens. Any other answer is final: the entry moves to the rejected list.
// Entries go one at a time, oldest first, each with the user id, base URL and
// idempotency key it was made with; one whose base URL is not the current
// configuration's waits, so that the API key only reaches the backend it was
// given for. Always held by a shared_ptr (make it with std::make_shared).
class Outbox : public QObject, public std::enable_shared_from_this<Outbox> {
    Q_OBJECT

public:
    // The configuration the entries are sent with.
    struct Keys {
        QString apiKey;
        QString baseUrl;
    };

    // What became of one submission.
    enum class Outcome {
        Accepted, // the backend has it
        Saved,    // kept on the device, to be sent later
        Rejected, // the backend refused it for good
    };
    struct Result {
        Outcome outcome = Outcome::Saved;
        int status = 0; // the backend's answer; 0 for none
    };

    // How long after the module opens the entries of an earlier run are sent:
    // the opening's first frame does not wait for the database.
    static constexpr std::chrono::milliseconds kOpeningDelay{1000};

    Outbox(std::shared_ptr<OfflineStore> store, std::shared_ptr<http::HttpClient> http,
           std::shared_ptr<media::Clock> clock, std::function<Keys()> keys);
    ~Outbox() override;

    // Writes the request to the outbox (on the disk when this first
    // suspends), then delivers it after every entry made before it. Throws
    // when the database refuses the entry.
    QCoro::Task<Result> submit(QString userId, QString path, QString body,
                               http::IdempotencyKey key);
    // A pass over the waiting entries now; the back-off starts again.
    void deliverNow();
    // A pass after kOpeningDelay: the module opened.
    void deliverAfterOpening();

    // Sends what waits now (as deliverNow) and completes once that is over:
    // whether none of `userId`'s entries waits any more.
    QCoro::Task<bool> deliverPendingOf(QString userId);
    // Erases `userId`'s rejected entries and, with `pendingToo`, the answers
    // of that user still waiting (they are then never sent).
    bool erase(const QString &userId, bool pendingToo);

    QList<OutboxEntry> pending() const;
    QList<RejectedOutboxEntry> rejected() const;

signals:
    // An entry is on the disk.
    void enqueued(qint64 id);
    // The backend answered an entry with `status` (0: no answer); the entry
    // is still in the outbox.
    void answered(qint64 id, int status);
    // The backend accepted an entry, which has left the outbox.
    void accepted(const kinu::OutboxEntry &entry);
    // An entry was saved for later, or one left: what waits has changed.
    void pendingChanged();
    void passEnded();

private:
    void startPass();
    QCoro::Task<> pass();
    void scheduleRetry();
    void watchNetwork();
    void settle(qint64 id, Result result);
    static QCoro::Task<> retryAfter(std::weak_ptr<Outbox> outbox,
                                    std::shared_ptr<media::Clock> clock,
                                    std::chrono::milliseconds delay, int generation);

    std::shared_ptr<OfflineStore> m_store;
    mutable OutboxTable m_table;
    std::shared_ptr<http::HttpClient> m_http;
    std::shared_ptr<media::Clock> m_clock;
    std::function<Keys()> m_keys;
    bool m_running = false;
    bool m_again = false;
    int m_failures = 0;
    int m_generation = 0; // a scheduled pass runs only if no other was asked for since
    bool m_networkWatched = false;
    QSet<qint64> m_waiting; // the entries whose submission waits for their fate
    QHash<qint64, Result> m_settled;
};

} // namespace kinu
