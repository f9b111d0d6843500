#pragma once

#include "companion/module_companion.h"
#include "features/dashboard/provider/dashboard_tile_rows.h"

#ifndef Q_MOC_RUN // moc cannot parse the C++20 headers behind these
#include <kinu_state/kinu_state.h>
#endif

#include <QtCore/QCoreApplication>
#include <QtCore/QObject>
#include <QtQml/QQmlEngine>

namespace kinu {

// The dashboard page's companion: the tiles `dashboardItems` asks for, in
// table order, following the host's configuration and its language while the
// page exists.
class HealthDashboardModel : public kinu::ModuleCompanion {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(kinu::DashboardTileRows *tiles READ tiles CONSTANT)
    Q_PROPERTY(QString title READ title NOTIFY retranslated)

public:
    using ModuleCompanion::ModuleCompanion;

    DashboardTileRows *tiles() { return &m_tiles; }
    QString title() const {
        return QCoreApplication::translate("HealthDashboard", "Movement\nHealth Dashboard");
    }

signals:
    void retranslated();

private:
    void attached(ModuleHandle &module) override;
    void retranslate() override;
    void show(const QStringList &dashboardItems);

    state::Subscription m_subscription;
    DashboardTileRows m_tiles{this};
};

} // namespace kinu
