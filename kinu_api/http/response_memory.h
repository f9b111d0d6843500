#pragma once

#include "kinu_api/http/http_client.h"

#include <QCoro/QCoroTask>
#include <QtCore/QString>
#include <QtCore/QUrl>

#include <memory>

namespace kinu::http {

// Where the clients' GETs go when the module keeps what it last saw: it may
// answer from what it stored for the request (and ask the backend afresh
// behind it) or send the request itself. It throws as HttpClient::get does.
class ResponseMemory {
public:
    virtual ~ResponseMemory() = default;
    virtual QCoro::Task<HttpResponse> get(std::shared_ptr<HttpClient> http, QUrl url,
                                          Headers headers, QString userId) = 0;
};

// A client's link to the memory: the memory and the user its reads are kept
// for. Without a memory, every GET goes to the backend.
struct RememberedReads {
    std::shared_ptr<ResponseMemory> memory;
    QString userId;
};

} // namespace kinu::http
