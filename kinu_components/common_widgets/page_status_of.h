#pragma once

#include "common_widgets/page_status.h"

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

} // namespace kinu
