#pragma once

#include "persistence/offline/last_known_content_table.h"

#include <kinu_api/http/response_memory.h>

#include <QtCore/QDateTime>
#include <QtCore/QElapsedTimer>
#include <QtCore/QObject>

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace kinu {

// What the user last saw, kept for the pages' reads: a GET the module has
// answered before is answered at once from the offline database, and the
// backend is asked afresh behind it, one request at a time in the order they
// were asked. A fresh answer is stored; when it differs from the one shown,
// `contentChanged` tells the pages to read again (that read takes the stored
// answer without asking once more). When the fresh request fails, what was
// shown stays, and the module is offline until a fresh request succeeds:
// `tryAgain` asks again for every read that failed. A read with nothing
// stored goes to the backend and fails as it does. The generated workouts are
// never stored: the backend makes them anew each time.
class LastKnownContent : public QObject,
                         public http::ResponseMemory,
                         public std::enable_shared_from_this<LastKnownContent> {
    Q_OBJECT

public:
    // Milliseconds since the epoch.
    using Now = std::function<qint64()>;

    explicit LastKnownContent(std::shared_ptr<OfflineStore> store, Now now = {},
                              LastKnownContentLimits limits = {});

    QCoro::Task<http::HttpResponse> get(std::shared_ptr<http::HttpClient> http, QUrl url,
                                        http::Headers headers, QString userId) override;

    // Whether answers to GET `url` are kept.
    static bool isRemembered(const QUrl &url);

    // Whether fresh requests are under way or waiting their turn.
    bool isRefreshing() const { return m_running.has_value() || !m_queue.empty(); }
    // Whether a page shows a stored answer whose fresh request failed.
    bool isOffline() const { return m_offlineSinceMs.has_value(); }
    // When the oldest of those answers arrived; invalid when not offline.
    QDateTime shownSince() const;
    // Asks the backend again for every read whose fresh request failed.
    void tryAgain();
    // How many times a stored answer was replaced by a different one.
    int revision() const { return m_revision; }
    // Forgets every answer stored for `userId`.
    void eraseUser(const QString &userId);

signals:
    void contentChanged();
    void offlineChanged();

private:
    struct Refresh {
        ContentKey key;
        std::shared_ptr<http::HttpClient> http;
        QUrl url;
        http::Headers headers;
        StoredContent shown;
    };
    struct Refreshed {
        ContentKey key;
        QElapsedTimer since;
    };

    static QCoro::Task<> pump(std::weak_ptr<LastKnownContent> self);
    void enqueue(Refresh refresh);
    bool isPending(const ContentKey &key) const;
    bool takeRefreshed(const ContentKey &key);
    void settle(const Refresh &refresh, const std::optional<http::HttpResponse> &fresh);
    void remember(const ContentKey &key, const http::HttpResponse &response);

    LastKnownContentTable m_table;
    Now m_now;
    std::deque<Refresh> m_queue;
    std::optional<ContentKey> m_running;
    std::vector<Refresh> m_failed;
    std::optional<qint64> m_offlineSinceMs;
    int m_revision = 0;
    std::vector<Refreshed> m_refreshed;
};

} // namespace kinu
