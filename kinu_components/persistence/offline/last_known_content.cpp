/*
 * Serves reads from LastKnownContentTable and refreshes them behind the caller. get() returns a
 * stored answer and hands a Refresh to enqueue(), which starts pump() when none is at work. pump()
 * sends the queued requests one by one and passes each outcome to settle(), which stores it
 * through remember() or parks it in m_failed for tryAgain(). A read with nothing stored awaits the
 * backend and goes to remember() directly. The coroutines hold the object weakly across requests,
 * so a shared_ptr must own it for weak_from_this() to work.
 */
#include "persistence/offline/last_known_content.h"

#include <kinu_state/fire_and_forget.h>

#include <boost/json.hpp>

#include <algorithm>

namespace kinu {

namespace {

// How long a read that a changed answer asks for may take that answer without
// asking the backend again.
constexpr qint64 kRereadWindowMs = 500;

// An answer a page can be drawn from again: a status within 200 to 299 and a
// JSON body that is not an envelope saying the request failed
// ("success": false), which the clients take as a failure.
bool isSuccess(const http::HttpResponse &response) {
    if (response.statusCode < 200 || response.statusCode > 299) {
        return false;
    }
    boost::json::parse_options options;
    options.max_depth = 64;
    options.allow_invalid_utf8 = true;
    boost::system::error_code error;
    const boost::json::value body = boost::json::parse(
        std::string_view(response.body.constData(), static_cast<size_t>(response.body.size())),
        error, {}, options);
    // An empty body is no valid JSON and ends here too, so a 204 without content is not stored.
    if (error) {
        return false;
    }
    const boost::json::object *object = body.if_object();
    const boost::json::value *success =
        object != nullptr ? object->if_contains("success") : nullptr;
    // Only a boolean false refuses the answer: an array, an object without the field, or the
    // string "false" in it all pass.
    return success == nullptr || !success->is_bool() || success->get_bool();
}

http::HttpResponse responseOf(const StoredContent &content, const QUrl &url) {
    return {.statusCode = content.status,
            .body = content.body,
            .contentType = content.contentType,
            .method = QByteArrayLiteral("GET"),
            .path = url.path()};
}

} // namespace

// The default is the wall clock, not a timer, because the stored times are compared again in later
// runs of the process.
LastKnownContent::LastKnownContent(std::shared_ptr<OfflineStore> store, Now now,
                                   LastKnownContentLimits limits)
    : m_table(std::move(store), limits)
    , m_now(now ? std::move(now) : Now([] { return QDateTime::currentMSecsSinceEpoch(); })) {}

bool LastKnownContent::isRemembered(const QUrl &url) {
    return !url.path().contains(QLatin1String("generate_workout"));
}

QCoro::Task<http::HttpResponse> LastKnownContent::get(std::shared_ptr<http::HttpClient> http,
                                                      QUrl url, http::Headers headers,
                                                      QString userId) {
    if (!isRemembered(url)) {
        co_return co_await http->get(url, headers);
    }
    const ContentKey key = ContentKey::of(url, userId);
    if (std::optional<StoredContent> stored = m_table.recall(key, m_now())) {
        // takeRefreshed() stands first so that the reread a change asked for uses up its entry
        // even when a request is pending. isPending() then keeps a key that is running or waiting
        // from being queued a second time.
        if (!takeRefreshed(key) && !isPending(key)) {
            enqueue({.key = key,
                     .http = std::move(http),
                     .url = url,
                     .headers = std::move(headers),
                     .shown = *stored});
        }
        co_return responseOf(*stored, url);
    }
    std::weak_ptr<LastKnownContent> self = weak_from_this();
    http::HttpResponse response = co_await http->get(url, headers);
    // After the await the members may be gone, so they are reached through `alive` alone. The
    // caller gets the response either way; it is just not stored.
    if (std::shared_ptr<LastKnownContent> alive = self.lock()) {
        alive->remember(key, response);
    }
    co_return response;
}

void LastKnownContent::remember(const ContentKey &key, const http::HttpResponse &response) {
    if (!isSuccess(response)) {
        return;
    }
    m_table.remember(key,
                     {.status = response.statusCode,
                      .contentType = response.contentType,
                      .body = response.body,
                      .storedMs = m_now()},
                     m_now());
    if (isOffline()) {
        // The backend answers again: what failed is asked for once more.
        m_offlineSinceMs.reset();
        // The offline mark is already cleared here, so a retry that fails can set it again from
        // its own stored time.
        tryAgain();
        emit offlineChanged();
    }
}

bool LastKnownContent::isPending(const ContentKey &key) const {
    return m_running == key || std::any_of(m_queue.begin(), m_queue.end(),
                                           [&](const Refresh &r) { return r.key == key; });
}

bool LastKnownContent::takeRefreshed(const ContentKey &key) {
    // One entry excuses one read. After a change at 0 ms, a read at 120 ms takes the entry and
    // sends nothing, a second read at 200 ms asks the backend as usual, and by 501 ms an unused
    // entry has expired. Without this, an answer that differs every time would make its own
    // rereads ask again without end.
    std::erase_if(m_refreshed,
                  [](const Refreshed &r) { return r.since.hasExpired(kRereadWindowMs); });
    const auto found = std::find_if(m_refreshed.begin(), m_refreshed.end(),
                                    [&](const Refreshed &r) { return r.key == key; });
    if (found == m_refreshed.end()) {
        return false;
    }
    m_refreshed.erase(found);
    return true;
}

void LastKnownContent::enqueue(Refresh refresh) {
    // Worked out before the push, after which the queue is never empty. When a pump() is at work
    // it picks up the new entry itself; starting another would run two requests at once.
    const bool idle = m_queue.empty() && !m_running;
    // The new request replaces a failed one for the same key, which tryAgain() would otherwise
    // send as well.
    std::erase_if(m_failed, [&](const Refresh &r) { return r.key == refresh.key; });
    m_queue.push_back(std::move(refresh));
    if (idle) {
        state::fireAndForget(pump(weak_from_this()), "asking for fresh content");
    }
}

QCoro::Task<> LastKnownContent::pump(std::weak_ptr<LastKnownContent> self) {
    while (true) {
        std::shared_ptr<LastKnownContent> alive = self.lock();
        if (!alive || alive->m_queue.empty()) {
            co_return;
        }
        Refresh refresh = std::move(alive->m_queue.front());
        alive->m_queue.pop_front();
        alive->m_running = refresh.key;
        // Not held while the request runs: the module may go meanwhile.
        alive.reset();
        std::optional<http::HttpResponse> fresh;
        try {
            fresh = co_await refresh.http->get(refresh.url, refresh.headers);
        } catch (const std::exception &) {
            // A transport failure, logged by the client: what was shown stays.
        }
        alive = self.lock();
        if (!alive) {
            co_return;
        }
        // Still running while it settles, so that what settling asks for
        // waits its turn behind this loop.
        alive->settle(refresh, fresh);
        alive->m_running.reset();
    }
}

void LastKnownContent::settle(const Refresh &refresh,
                              const std::optional<http::HttpResponse> &fresh) {
    if (!fresh || !isSuccess(*fresh)) {
        m_failed.push_back(refresh);
        const qint64 shown = refresh.shown.storedMs;
        // Keeps the oldest time among the failures: answers stored at 5000, 3000 and 4000 that
        // fail in turn give 5000, then 3000, then no change and no signal.
        if (!m_offlineSinceMs || shown < *m_offlineSinceMs) {
            m_offlineSinceMs = shown;
            emit offlineChanged();
        }
        return;
    }
    remember(refresh.key, *fresh);
    // Compared with the answer the page was given, since remember() has just been handed the new
    // one. A different status alone does not count as a change.
    if (fresh->body != refresh.shown.body || fresh->contentType != refresh.shown.contentType) {
        QElapsedTimer since;
        since.start();
        // The entry and the revision are in place before the signal, because a connected slot may
        // read again during the emit.
        m_refreshed.push_back({.key = refresh.key, .since = since});
        ++m_revision;
        emit contentChanged();
    }
}

QDateTime LastKnownContent::shownSince() const {
    return m_offlineSinceMs ? QDateTime::fromMSecsSinceEpoch(*m_offlineSinceMs) : QDateTime();
}

void LastKnownContent::tryAgain() {
    std::vector<Refresh> failed;
    // Emptied before the loop because enqueue() erases from m_failed and a failing retry appends
    // to it, which would break an iteration over the member.
    failed.swap(m_failed);
    for (Refresh &refresh : failed) {
        enqueue(std::move(refresh));
    }
}

void LastKnownContent::eraseUser(const QString &userId) {
    m_table.eraseUser(userId);
    std::erase_if(m_queue, [&](const Refresh &r) { return r.key.userId == userId; });
    std::erase_if(m_failed, [&](const Refresh &r) { return r.key.userId == userId; });
    std::erase_if(m_refreshed, [&](const Refreshed &r) { return r.key.userId == userId; });
}

} // namespace kinu
