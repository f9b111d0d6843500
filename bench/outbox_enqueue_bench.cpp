// outbox_enqueue: the cost of making one answer durable: one entry added to the outbox of the
// module's offline database, on the disk (synchronous=FULL) when the call returns; median of
// 200 additions, in milliseconds, against writing the same body to a file and syncing it to the
// disk. The database lives on the disk of the working folder (not a memory file system such as
// /tmp may be). Goal: at most 5 ms.

#include "median.h"
#include "persistence/offline/offline_store.h"
#include "persistence/offline/outbox_table.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QUuid>

#include <cstdio>
#include <unistd.h>
#include <vector>

int main(int argc, char *argv[]) {
    QCoreApplication app(argc, argv);
    constexpr int kEntries = 200;
    constexpr double kGoalMs = 5.0;
    const QString body = QStringLiteral(
        R"([{"user_id":"bench-user","assessment_values":{"110":{"left_value":"2","right_value":"3"}}}])");

    QTemporaryDir folder(QDir::currentPath() + QStringLiteral("/bench-outbox-XXXXXX"));
    kinu::OfflineStore store(folder.path());
    kinu::OutboxTable outbox(store);
    store.database(); // opened before the timing, as after the module's start

    std::vector<double> enqueue;
    QElapsedTimer clock;
    for (int i = 0; i < kEntries; ++i) {
        const kinu::OutboxEntry entry{.userId = QStringLiteral("bench-user"),
                                      .baseUrl = QStringLiteral("https://backend.example.test"),
                                      .path = QStringLiteral("/api/v1/assessment_values"),
                                      .body = body,
                                      .idempotencyKey =
                                          QUuid::createUuid().toString(QUuid::WithoutBraces),
                                      .createdMs = QDateTime::currentMSecsSinceEpoch()};
        clock.restart();
        if (!outbox.add(entry)) {
            std::fprintf(stderr, "the outbox refused an entry\n");
            return 1;
        }
        enqueue.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
    }

    std::vector<double> plain;
    QFile file(folder.filePath(QStringLiteral("plain.bin")));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        return 1;
    }
    const QByteArray bytes = body.toUtf8();
    for (int i = 0; i < kEntries; ++i) {
        clock.restart();
        file.write(bytes);
        ::fdatasync(file.handle());
        plain.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
    }

    const double enqueueMs = kinu::bench::median(enqueue);
    const double plainMs = kinu::bench::median(plain);
    std::printf("outbox_enqueue: %.2f ms (%.1f x reference)\n", enqueueMs, enqueueMs / plainMs);
    if (enqueueMs > kGoalMs) {
        std::fprintf(stderr, "outbox_enqueue: above its goal of %.0f ms\n", kGoalMs);
        return 1;
    }
    return 0;
}
