#pragma once

// The reactive state container: providers, notifiers, the Ref their builds use, and the
// Container holding their elements.

#include "kinu_state/async_notifier.h"
#include "kinu_state/async_notifier_provider.h"
#include "kinu_state/async_notifier_provider_family.h"
#include "kinu_state/async_value.h"
#include "kinu_state/container.h"
#include "kinu_state/container_handle.h"
#include "kinu_state/disposed_error.h"
#include "kinu_state/family_async_notifier.h"
#include "kinu_state/family_notifier.h"
#include "kinu_state/fire_and_forget.h"
#include "kinu_state/future_handle.h"
#include "kinu_state/future_provider.h"
#include "kinu_state/future_provider_family.h"
#include "kinu_state/lifetime.h"
#include "kinu_state/notifier.h"
#include "kinu_state/notifier_handle.h"
#include "kinu_state/notifier_provider.h"
#include "kinu_state/notifier_provider_family.h"
#include "kinu_state/override.h"
#include "kinu_state/provider.h"
#include "kinu_state/provider_family.h"
#include "kinu_state/ref.h"
#include "kinu_state/selection.h"
#include "kinu_state/subscription.h"
