// A process that submits one answer through the outbox and stops where it is
// told, waiting to be killed: the outbox's kill test stops it with SIGKILL.
//   outbox_submit <offline folder> <base URL> <API key> <user id> <stop>
// <stop>: "enqueued" (the entry is on the disk, nothing sent), "sending" (the
// POST is on its way; the test kills the process while the backend holds
// it), "accepted" (the backend accepted it, the entry not yet removed). At
// "enqueued" and "accepted" the process prints the stop's name and waits.

#include "persistence/module_keys_manager.h"
#include "persistence/offline/offline_store_provider.h"
#include "services/network_provider.h"
#include "services/outbox/outbox_provider.h"

#include <kinu_api/resources/assessments_resource.h>
#include <kinu_state/fire_and_forget.h>

#include <QtCore/QCoreApplication>
#include <QtNetwork/QNetworkAccessManager>

#include <cstdio>
#include <unistd.h>

using namespace kinu;

namespace {

[[noreturn]] void stopHere(const char *where) {
    std::printf("%s\n", where);
    std::fflush(stdout);
    for (;;) {
        ::pause();
    }
}

} // namespace

int main(int argc, char *argv[]) {
    QCoreApplication app(argc, argv);
    if (argc != 6) {
        return 2;
    }
    const QString stop = QString::fromLocal8Bit(argv[5]);
    QNetworkAccessManager network;
    state::Container container({
        state::overrideWithValue(networkAccessManagerProvider, &network),
        state::overrideWithValue(offlineStoreFolderProvider, QString::fromLocal8Bit(argv[1])),
    });
    const QString userId = QString::fromLocal8Bit(argv[4]);
    container.read(moduleKeysManagerProvider.notifier())
        .updateModuleKeys({.apiKey = QString::fromLocal8Bit(argv[3]),
                           .userId = userId,
                           .apiBaseUrl = QString::fromLocal8Bit(argv[2])});
    const std::shared_ptr<Outbox> outbox = container.read(outboxProvider);
    QObject::connect(outbox.get(), &Outbox::enqueued, outbox.get(), [&](qint64) {
        if (stop == QLatin1String("enqueued")) {
            stopHere("enqueued");
        }
    });
    QObject::connect(outbox.get(), &Outbox::answered, outbox.get(), [&](qint64, int status) {
        if (stop == QLatin1String("accepted") && status >= 200 && status < 300) {
            stopHere("accepted");
        }
    });
    boost::json::object values;
    values["111"] = "3";
    state::fireAndForget(
        [](std::shared_ptr<Outbox> outbox, QString userId,
           boost::json::object values) -> QCoro::Task<> {
            QString body = AssessmentsResource::submissionBody(values, userId);
            http::IdempotencyKey key = http::IdempotencyKey::create();
            co_await outbox->submit(userId, AssessmentsResource::submissionPath(), std::move(body),
                                    std::move(key));
        }(outbox, userId, std::move(values)),
        "submitting");
    return QCoreApplication::exec();
}
