#pragma once

#include "services/method_call.h"

#include <kinu_state/kinu_state.h>

#include <QCoro/QCoroTask>
#include <QtCore/QString>

#include <memory>

namespace kinu {

// The host bridge: turns the host's "getResult" calls into `ModuleKeys` and
// sends the usage counters back with "receiveResult". The host may also call
// "updateTheme" (the theme keys alone: counters and other keys stay), "close"
// (the exit path, as the module's close control) and "version"; any other
// method fails with the code "unknown-method".
class MethodChannelService : public std::enable_shared_from_this<MethodChannelService> {
public:
    explicit MethodChannelService(state::Ref ref);

    // Installs `_receiveFromHost` as the channel's handler; a failure is swallowed.
    void initChannel();

    // The channel handler. Completes with the success reply (null, or for
    // "getResult" and "updateTheme" the warnings of warningsReply) or throws
    // (failure reply).
    QCoro::Task<boost::json::value> _receiveFromHost(MethodCall call);

    // Invokes "receiveResult" with `text` and waits for the host's reply; every
    // failure is swallowed.
    QCoro::Task<> sendData(QString text);

private:
    state::Ref m_ref;
};

// Creates the bridge; creating it installs the handler.
std::shared_ptr<MethodChannelService> invokeMethodChannel(state::Ref ref);

inline const state::Provider<std::shared_ptr<MethodChannelService>> invokeMethodChannelProvider{
    "invokeMethodChannelProvider", invokeMethodChannel, state::Lifetime::AutoDispose};

} // namespace kinu
