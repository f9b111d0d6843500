#pragma once

#include <QtCore/QString>

#include <boost/json/value.hpp>

#include <stdexcept>
#include <utility>

namespace kinu {

// One call over a host channel: the method name and its argument, which may be
// any JSON value (the receiving handler decides whether it is acceptable).
struct MethodCall {
    QString method;
    boost::json::value arguments;

    bool operator==(const MethodCall &) const = default;
};

// A failure reply of a method call: the other side answered with an error
// made of a code and a message.
class PlatformException : public std::runtime_error {
public:
    PlatformException(QString code, QString message)
        : std::runtime_error((code + QStringLiteral(": ") + message).toStdString())
        , m_code(std::move(code))
        , m_message(std::move(message)) {}

    QString code() const { return m_code; }
    QString message() const { return m_message; }

private:
    QString m_code;
    QString m_message;
};

// The other side has no handler for the method, never answered it, or the
// channel is closed.
class MissingPluginException : public std::runtime_error {
public:
    explicit MissingPluginException(QString message)
        : std::runtime_error(message.toStdString())
        , m_message(std::move(message)) {}

    QString message() const { return m_message; }

private:
    QString m_message;
};

} // namespace kinu
