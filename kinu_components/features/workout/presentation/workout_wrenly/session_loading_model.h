#pragma once

#include "common_widgets/page_status.h"
#include "companion/module_companion.h"

#ifndef Q_MOC_RUN // moc cannot parse the C++20 headers behind these
#include "features/workout/domain/workout.h"

#include <kinu_state/kinu_state.h>
#endif

#include <QtCore/QObject>
#include <QtQml/QQmlEngine>

namespace kinu {

// The workout loading page's companion: keeps the workout fetch alive while
// the page exists and gives its state (a new fetch shows the progress ring
// again). As soon as the fetch holds a workout, the page is replaced by the overview, so the
// loading page does not stay on the stack behind it.
class SessionLoadingModel : public kinu::ModuleCompanion {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(kinu::PageStatus::Value status READ status NOTIFY changed)

public:
    using ModuleCompanion::ModuleCompanion;

    static constexpr OnReload onReload = OnReload::ShowPlaceholder;

    PageStatus::Value status() const { return m_status; }

signals:
    void changed();

private:
    void attached(ModuleHandle &module) override;
    void show(const state::AsyncValue<workout::Workout> &value, bool isChange);

    state::Subscription m_subscription;
    PageStatus::Value m_status = PageStatus::Loading;
    bool m_replaced = false;
};

} // namespace kinu
