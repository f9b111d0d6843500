/*
 * Serves a request body from memory until its first bytes are read; from then on m_read makes
 * reset, and a seek to any other position, fail, so the body cannot be sent twice.
 */
#include "kinu_api/http/unrewindable_body.h"

#include <algorithm>
#include <cstring>

namespace kinu::http {

UnrewindableBody::UnrewindableBody(QByteArray bytes, QObject *parent)
    : QIODevice(parent)
    , m_bytes(std::move(bytes)) {
    // Unbuffered, as a QBuffer is: the position is then the device's own.
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

bool UnrewindableBody::reset() {
    return !m_read && QIODevice::reset();
}

bool UnrewindableBody::seek(qint64 position) {
    if (m_read && position != pos()) {
        return false;
    }
    return QIODevice::seek(position);
}

qint64 UnrewindableBody::readData(char *data, qint64 maxSize) {
    const qint64 count = std::min(maxSize, m_bytes.size() - pos());
    if (count <= 0) {
        return 0;
    }
    std::memcpy(data, m_bytes.constData() + pos(), static_cast<std::size_t>(count));
    // Set only once bytes are handed out: an untouched or empty body can still be reset.
    m_read = true;
    return count;
}

} // namespace kinu::http
