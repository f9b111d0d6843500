#pragma once

#include "common_widgets/page_status.h"
#include "services/error_report.h"

#include <kinu_state/async_value.h>

namespace kinu {

// The state a page draws for `value`: an error shows the error screen; a value
// shows the content, while it reloads only if the page keeps its content.
template <typename T>
PageStatus::Value pageStatusOf(const state::AsyncValue<T> &value, OnReload onReload) {
    if (value.hasError()) {
        return PageStatus::Error;
    }
    if (value.hasValue() && (!value.isLoading() || onReload == OnReload::KeepContent)) {
        return PageStatus::Data;
    }
    return PageStatus::Loading;
}

// The state a page that showed `previous` draws for `value`, as pageStatusOf
// gives it; the host hears of the error screen once, as the page turns to it.
template <typename T>
PageStatus::Value shownPageStatus(state::Container &container, PageStatus::Value previous,
                                  const state::AsyncValue<T> &value, OnReload onReload) {
    const PageStatus::Value status = pageStatusOf(value, onReload);
    if (status == PageStatus::Error && previous != PageStatus::Error) {
        reportShownError(container, value.error());
    }
    return status;
}

} // namespace kinu
