/*
 * Trims the address, resolves a relative one against the base, and passes the result only if it
 * has an http or https scheme and a host.
 */
#include "kinu_api/backend_address.h"

namespace kinu {

QString resolveBackendAddress(const QString &address, const QUrl &base) {
    const QString text = address.trimmed();
    if (text.isEmpty()) {
        return {};
    }
    const QUrl url(text);
    if (!url.isValid()) {
        return {};
    }
    const QUrl absolute = url.isRelative() ? base.resolved(url) : url;
    const QString scheme = absolute.scheme();
    const bool web = scheme.compare(QLatin1String("http"), Qt::CaseInsensitive) == 0 ||
                     scheme.compare(QLatin1String("https"), Qt::CaseInsensitive) == 0;
    if (!web || absolute.host().isEmpty()) {
        return {};
    }
    // An absolute address keeps its own trimmed spelling instead of QUrl's rewritten form.
    return url.isRelative() ? absolute.toString() : text;
}

} // namespace kinu
