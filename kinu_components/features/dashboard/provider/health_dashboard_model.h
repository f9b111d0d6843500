#pragma once

#include "companion/module_companion.h"

#ifndef Q_MOC_RUN // moc cannot parse the C++20 headers behind these
#include <kinu_state/kinu_state.h>
#endif

#include <QtCore/QObject>
#include <QtCore/QVariantList>
#include <QtQml/QQmlEngine>

namespace kinu {

// The dashboard page's companion: the tiles `dashboardItems` asks for, in
// table order, following the host's configuration while the page exists.
class HealthDashboardModel : public kinu::ModuleCompanion {
    Q_OBJECT
    QML_ELEMENT
    // Each tile: { itemName, icon (URL), title, subtitle, route }.
    Q_PROPERTY(QVariantList tiles READ tiles NOTIFY tilesChanged)
    Q_PROPERTY(QString title READ title CONSTANT)

public:
    using ModuleCompanion::ModuleCompanion;

    QVariantList tiles() const { return m_tiles; }
    QString title() const { return QStringLiteral("Movement\nHealth Dashboard"); }

signals:
    void tilesChanged();

private:
    void attached(ModuleHandle &module) override;
    void show(const QStringList &dashboardItems);

    state::Subscription m_subscription;
    QVariantList m_tiles;
};

} // namespace kinu
