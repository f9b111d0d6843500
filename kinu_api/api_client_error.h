#pragma once

#include <QtCore/QString>

#include <stdexcept>

namespace kinu {

// A bad answer from the backend to a `KinuApi` resource. Callers test only its
// type; the message is one of two fixed forms (see response_check.h).
class ApiClientError : public std::runtime_error {
public:
    explicit ApiClientError(const QString &message)
        : std::runtime_error(message.toStdString())
        , m_message(message) {}
    QString message() const { return m_message; }

private:
    QString m_message;
};

} // namespace kinu
