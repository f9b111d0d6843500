/*
 * Sends the usage counters to the host when the module is left, either through exitSDK or when a
 * view disappears without it. The exitSDK overloads share one template, which sends first and
 * dismisses afterwards. openUsageReport starts a new debt for a view, and sendUsageOnViewGone
 * settles it; both work on the UsageReport held by the provider.
 */
#include "services/exit_sdk.h"

#include "persistence/usage_data_manager.h"
#include "services/method_channel_service.h"
#include "services/platform.h"

namespace kinu {

template <class Reader> static void sendUsage(Reader &reader) {
    const QString usage = reader.read(usageDataManagerProvider).toJson();
    // Marked before the attempt, so a sendUsageOnViewGone that follows finds the debt settled even
    // when no bridge exists or the call failed.
    reader.read(usageReportProvider)->sent = true;
    try {
        std::shared_ptr<MethodChannelService> bridge = reader.read(invokeMethodChannelProvider);
        if (bridge) {
            state::fireAndForget(bridge->sendData(usage), "sending the usage counters");
        }
    } catch (...) {
    }
}

template <class Reader> static void exitWith(Reader &reader) {
    sendUsage(reader);
    try {
        if (Platform *platform = reader.read(platformProvider)) {
            platform->dismiss();
        }
    } catch (...) {
        // The module stays on screen with its navigation stack unchanged.
    }
}

void exitSDK(state::Ref ref) {
    exitWith(ref);
}

void exitSDK(state::Container &container) {
    exitWith(container);
}

void exitSDK(const state::ContainerHandle &container) {
    exitWith(container);
}

int openUsageReport(state::Container &container) {
    UsageReport &report = *container.read(usageReportProvider);
    // lastView only counts up and shownView is what gets cleared, so a number is not reused: the
    // first two views get 1 and 2.
    report.shownView = ++report.lastView;
    report.sent = false;
    return report.shownView;
}

void sendUsageOnViewGone(state::Container &container, int view) {
    UsageReport &report = *container.read(usageReportProvider);
    // With view 2 showing, a late call for view 1 stops here; so does a second call for view 2,
    // because shownView is 0 by then.
    if (view != report.shownView) {
        return;
    }
    report.shownView = 0;
    if (!report.sent) {
        sendUsage(container);
    }
}

} // namespace kinu
