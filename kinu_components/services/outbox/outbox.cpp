/*
 * Runs a single delivery pass at a time over the stored answers and lets submitters wait for its
 * end. Submissions, expired waits and a returning network all lead to startPass, which starts a
 * pass or asks the running one for another round. The pass reads the table, sends entry by entry
 * and records each fate through settle; submit and deliverPendingOf sleep on passEnded and then
 * look at the state it left. The generation counter ties the timers together: raising it cancels
 * whichever wait was scheduled before.
 */
#include "services/outbox/outbox.h"

#include "kinu_media/clock_delay.h"
#include "services/outbox/outbox_policy.h"

#include <kinu_api/kinu_api.h>
#include <kinu_state/fire_and_forget.h>

#include <QCoro/QCoroSignal>

#include <QtCore/QDateTime>
#include <QtCore/QLoggingCategory>
#include <QtCore/QRandomGenerator>
#include <QtNetwork/QNetworkInformation>
#include <algorithm>

namespace kinu {

Q_LOGGING_CATEGORY(lcOutbox, "kinu.outbox", QtInfoMsg)

Outbox::Outbox(std::shared_ptr<OfflineStore> store, std::shared_ptr<http::HttpClient> http,
               std::shared_ptr<media::Clock> clock, std::function<Keys()> keys)
    : m_store(std::move(store))
    , m_table(*m_store)
    , m_http(std::move(http))
    , m_clock(std::move(clock))
    , m_keys(std::move(keys)) {}

Outbox::~Outbox() = default;

QList<OutboxEntry> Outbox::pending() const {
    return m_table.pending();
}

QList<RejectedOutboxEntry> Outbox::rejected() const {
    return m_table.rejected();
}

QCoro::Task<Outbox::Result> Outbox::submit(QString userId, QString path, QString body,
                                           http::IdempotencyKey key) {
    // Keeps the outbox alive across the suspensions below, even if its other owners let go.
    const std::shared_ptr<Outbox> self = shared_from_this();
    const std::optional<OutboxEntry> entry =
        m_table.add(OutboxEntry{.userId = std::move(userId),
                                .baseUrl = m_keys().baseUrl,
                                .path = std::move(path),
                                .body = std::move(body),
                                .idempotencyKey = key.text(),
                                .createdMs = QDateTime::currentMSecsSinceEpoch()});
    if (!entry) {
        throw std::runtime_error("the answer could not be saved on the device");
    }
    const qint64 id = entry->id;
    emit enqueued(id);
    // Must come before startPass: settle drops results for ids that are not in m_waiting.
    m_waiting.insert(id);
    startPass();
    // Tested before waiting, since a pass that ends without suspending has already emitted
    // passEnded. It is a loop because passEnded does not say whose entry was settled.
    while (!m_settled.contains(id)) {
        co_await qCoro(this, &Outbox::passEnded);
    }
    m_waiting.remove(id);
    co_return m_settled.take(id);
}

QCoro::Task<bool> Outbox::deliverPendingOf(QString userId) {
    const std::shared_ptr<Outbox> self = shared_from_this();
    deliverNow();
    while (m_running) {
        co_await qCoro(this, &Outbox::passEnded);
    }
    const QList<OutboxEntry> entries = m_table.pending();
    // Entries the pass skipped because of their base URL are still pending, so they make this
    // false.
    co_return std::none_of(entries.cbegin(), entries.cend(),
                           [&](const OutboxEntry &entry) { return entry.userId == userId; });
}

bool Outbox::erase(const QString &userId, bool pendingToo) {
    const bool erased = m_table.eraseUser(userId, pendingToo);
    // Rejected entries are not part of what waits, so erasing only those sends no signal.
    if (erased && pendingToo) {
        emit pendingChanged();
    }
    return erased;
}

void Outbox::deliverNow() {
    // A scheduled pass is no longer needed.
    ++m_generation;
    m_failures = 0;
    startPass();
}

void Outbox::deliverAfterOpening() {
    // Raising the generation here also replaces a retry that is already scheduled; m_failures
    // stays as it was.
    state::fireAndForget(retryAfter(weak_from_this(), m_clock, kOpeningDelay, ++m_generation),
                         "sending the saved answers");
}

void Outbox::startPass() {
    if (m_running) {
        // The pass in progress looks again once through.
        m_again = true;
        return;
    }
    state::fireAndForget(pass(), "sending the saved answers");
}

void Outbox::settle(qint64 id, Result result) {
    // Entries from an earlier run have no submission to collect their result, so storing it would
    // only make m_settled grow.
    if (m_waiting.contains(id)) {
        m_settled.insert(id, result);
    }
}

QCoro::Task<> Outbox::pass() {
    const std::shared_ptr<Outbox> self = shared_from_this();
    m_running = true;
    bool keptForLater = false;
    do {
        m_again = false;
        const Keys keys = m_keys();
        const QList<OutboxEntry> entries = m_table.pending();
        for (const OutboxEntry &entry : entries) {
            if (entry.baseUrl != keys.baseUrl || keys.baseUrl.isEmpty()) {
                continue;
            }
            int status = 0;
            // A throw that left the pass would skip m_running = false, and later calls to
            // startPass would then only set m_again.
            try {
                const KinuApi api(keys.apiKey, entry.baseUrl, m_http);
                // Built before the co_await: g++ 12 destroys temporaries of a
                // co_await expression twice.
                http::IdempotencyKey key = http::IdempotencyKey::fromText(entry.idempotencyKey);
                const http::HttpResponse response =
                    co_await api.post(entry.path, entry.body, std::move(key));
                status = response.statusCode;
            } catch (const std::exception &) {
                // No answer (logged by the request log); the entry stays.
                status = 0;
            }
            emit answered(entry.id, status);
            const OutboxVerdict verdict = outboxVerdictOf(status);
            if (verdict == OutboxVerdict::Accepted) {
                m_table.remove(entry.id);
                m_failures = 0;
                settle(entry.id, {Outcome::Accepted, status});
                emit accepted(entry);
                emit pendingChanged();
            } else if (verdict == OutboxVerdict::Rejected) {
                m_table.reject(entry, status, QDateTime::currentMSecsSinceEpoch());
                qCWarning(lcOutbox,
                          "An answer made at %s was refused by POST %s with status %d; it is "
                          "kept in the rejected list and not sent again",
                          qPrintable(QDateTime::fromMSecsSinceEpoch(entry.createdMs, Qt::UTC)
                                         .toString(Qt::ISODate)),
                          qPrintable(entry.path), status);
                settle(entry.id, {Outcome::Rejected, status});
                emit pendingChanged();
            } else {
                m_table.countAttempt(entry.id);
                keptForLater = true;
                // Stops at the first failure to keep the order. With three entries answered 201
                // and 503, the first leaves, the second has its attempt counted and the third is
                // not sent in this pass.
                break;
            }
        }
    } while (m_again && !keptForLater);
    // Cleared before passEnded is emitted, because deliverPendingOf goes back to waiting while it
    // is set.
    m_running = false;
    // What was not delivered in this pass waits for the next.
    bool saved = false;
    for (const qint64 id : std::as_const(m_waiting)) {
        if (!m_settled.contains(id)) {
            // The status is 0 even when the backend did answer, for example with 503.
            m_settled.insert(id, {Outcome::Saved, 0});
            saved = true;
        }
    }
    if (keptForLater) {
        scheduleRetry();
    }
    if (saved) {
        emit pendingChanged();
    }
    emit passEnded();
}

void Outbox::scheduleRetry() {
    // Counted before the delay is computed: at the third failure the cap is 4000 ms, and a random
    // 0.5 keeps 75% of it, 3000 ms.
    ++m_failures;
    const std::chrono::milliseconds delay =
        outboxRetryDelay(m_failures, QRandomGenerator::global()->generateDouble());
    state::fireAndForget(retryAfter(weak_from_this(), m_clock, delay, ++m_generation),
                         "sending the saved answers");
    watchNetwork();
}

// Static and holding only a weak pointer, so a wait of minutes does not keep the outbox alive.
QCoro::Task<> Outbox::retryAfter(std::weak_ptr<Outbox> outbox, std::shared_ptr<media::Clock> clock,
                                 std::chrono::milliseconds delay, int generation) {
    try {
        co_await media::clockDelay(std::move(clock), delay);
    } catch (const std::exception &) {
        // The clock went with its module.
        co_return;
    }
    const std::shared_ptr<Outbox> self = outbox.lock();
    if (self && self->m_generation == generation) {
        self->startPass();
    }
}

void Outbox::watchNetwork() {
    if (m_networkWatched) {
        return;
    }
    // Set before the backend is tried, so that a platform without one is not asked again and
    // reachabilityChanged is connected only once.
    m_networkWatched = true;
    if (QNetworkInformation::instance() == nullptr &&
        !QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability)) {
        // No backend on this platform: the back-off alone.
        return;
    }
    connect(QNetworkInformation::instance(), &QNetworkInformation::reachabilityChanged, this,
            [this](QNetworkInformation::Reachability reachability) {
                if (reachability == QNetworkInformation::Reachability::Online) {
                    deliverNow();
                }
            });
}

} // namespace kinu
