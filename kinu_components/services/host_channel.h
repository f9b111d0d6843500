#pragma once

#include "services/method_call.h"

#include <QtCore/QObject>
#include <QtCore/QString>

#include <boost/json/value.hpp>
#include <qcoro/qcorotask.h>

#include <functional>
#include <utility>

namespace kinu {

// The platform method channel between the host application and the module.
//
// The handler answers the host's calls: its result becomes the success reply;
// a PlatformException it throws becomes an error reply with that code and
// message, and any other exception an error reply with the code "error" and
// the exception's what() as message.
class HostChannel : public QObject {
    Q_OBJECT

public:
    using Handler = std::function<QCoro::Task<boost::json::value>(MethodCall)>;

    explicit HostChannel(QString name, QObject *parent = nullptr)
        : QObject(parent)
        , m_name(std::move(name)) {}
    ~HostChannel() override = default;

    // The channel name given at construction (shared with the host).
    QString name() const { return m_name; }

    // Installs the handler of the host's calls; a later installation replaces
    // an earlier one. Calls already running finish with the handler they began with.
    virtual void setMethodCallHandler(Handler handler) = 0;

    // Calls `method` on the host and completes with its result. Throws
    // PlatformException on an error reply and MissingPluginException when
    // nobody answers the call.
    virtual QCoro::Task<boost::json::value> invokeMethod(QString method,
                                                         boost::json::value arguments) = 0;

private:
    QString m_name;
};

} // namespace kinu
