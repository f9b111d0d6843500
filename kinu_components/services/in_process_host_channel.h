#pragma once

#include "services/host_channel.h"

#include <QtCore/QList>

namespace kinu {

// A host channel whose host is C++ code in the same process: a C++ host
// application or a test. The host calls the module with callModule() and
// answers the module's calls with the handler given to setHostHandler().
class InProcessHostChannel : public HostChannel {
    Q_OBJECT

public:
    explicit InProcessHostChannel(QString name, QObject *parent = nullptr);

    void setMethodCallHandler(Handler handler) override;
    QCoro::Task<boost::json::value> invokeMethod(QString method,
                                                 boost::json::value arguments) override;

    // Host to module: runs the module's handler and completes with its result.
    // A failure of the handler is rethrown as PlatformException (code "error"
    // unless the handler threw a PlatformException itself); throws
    // MissingPluginException when no handler is installed.
    QCoro::Task<boost::json::value> callModule(QString method, boost::json::value arguments);

    // What answers the module's invokeMethod(). Without one the module's calls
    // throw MissingPluginException. A PlatformException or MissingPluginException
    // from the host handler reaches the module as it is; any other failure as
    // PlatformException with the code "error".
    void setHostHandler(Handler handler);

    bool hasMethodCallHandler() const;

    // Every call the module made, in order.
    QList<MethodCall> hostCalls() const;

signals:
    void hostCalled(QString method);

private:
    Handler m_moduleHandler;
    Handler m_hostHandler;
    QList<MethodCall> m_hostCalls;
};

} // namespace kinu
