#pragma once

#include <QtCore/QByteArrayView>
#include <QtCore/QLoggingCategory>
#include <QtCore/QString>

// The log of failed backend requests ("kinu.http", warnings on standard
// error): one line per failed request with its method, path and what went
// wrong (the status or the transport failure), so that a host developer can
// tell a wrong key from an outage. A line never carries a header (the API
// key), a query value or a body.
Q_DECLARE_LOGGING_CATEGORY(lcRequests)

namespace kinu::http {

void logFailedRequest(QByteArrayView method, const QString &path, const QString &failure);

} // namespace kinu::http
