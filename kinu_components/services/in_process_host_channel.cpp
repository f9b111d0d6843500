#include "services/in_process_host_channel.h"

#include <exception>
#include <utility>

namespace kinu {

namespace {

// Runs one handler with a call. The handler is a parameter (a copy owned by
// this frame), so replacing the installed handler or destroying the channel
// while the call runs does not pull it away.
QCoro::Task<boost::json::value> runHandler(HostChannel::Handler handler, MethodCall call,
                                           bool passMissingPlugin) {
    try {
        co_return co_await handler(std::move(call));
    } catch (const PlatformException &) {
        throw;
    } catch (const MissingPluginException &error) {
        if (passMissingPlugin) {
            throw;
        }
        throw PlatformException(QStringLiteral("error"), QString::fromUtf8(error.what()));
    } catch (const std::exception &error) {
        throw PlatformException(QStringLiteral("error"), QString::fromUtf8(error.what()));
    } catch (...) {
        throw PlatformException(QStringLiteral("error"), QStringLiteral("unknown failure"));
    }
}

} // namespace

InProcessHostChannel::InProcessHostChannel(QString name, QObject *parent)
    : HostChannel(std::move(name), parent) {}

void InProcessHostChannel::setMethodCallHandler(Handler handler) {
    m_moduleHandler = std::move(handler);
}

bool InProcessHostChannel::hasMethodCallHandler() const {
    return bool(m_moduleHandler);
}

void InProcessHostChannel::setHostHandler(Handler handler) {
    m_hostHandler = std::move(handler);
}

QList<MethodCall> InProcessHostChannel::hostCalls() const {
    return m_hostCalls;
}

QCoro::Task<boost::json::value> InProcessHostChannel::invokeMethod(QString method,
                                                                   boost::json::value arguments) {
    MethodCall call{method, std::move(arguments)};
    m_hostCalls.append(call);
    Handler handler = m_hostHandler;
    emit hostCalled(method);
    if (!handler) {
        throw MissingPluginException(QStringLiteral("the host has no handler for ") + method);
    }
    // Nothing below touches the channel: it may be gone once the host answers.
    co_return co_await runHandler(std::move(handler), std::move(call), true);
}

QCoro::Task<boost::json::value> InProcessHostChannel::callModule(QString method,
                                                                 boost::json::value arguments) {
    Handler handler = m_moduleHandler;
    if (!handler) {
        throw MissingPluginException(QStringLiteral("the module has no handler for ") + method);
    }
    // Built before the co_await: g++ 12 destroys temporaries of a co_await
    // expression twice.
    MethodCall call{std::move(method), std::move(arguments)};
    co_return co_await runHandler(std::move(handler), std::move(call), false);
}

} // namespace kinu
