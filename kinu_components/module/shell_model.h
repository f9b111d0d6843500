#pragma once

#include "companion/module_companion.h"
#include "navigation/route.h"

#ifndef Q_MOC_RUN // moc cannot parse the C++20 headers behind these
#include <kinu_state/kinu_state.h>
#endif

#include <QtCore/QObject>
#include <QtQml/QQmlEngine>

#include <vector>

namespace kinu {

// The application shell's view of the keys: the shell key ("key-" followed by
// `startingPage`) and the first page the start-page table gives. `ModuleView`
// builds a navigation stack on that first page once the model is ready, and a
// new one on each new shell key.
class ShellModel : public kinu::ModuleCompanion {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString shellKey READ shellKey NOTIFY shellKeyChanged)
    Q_PROPERTY(kinu::Route firstPage READ firstPage NOTIFY firstPageChanged)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(bool ready READ ready NOTIFY readyChanged)

public:
    using ModuleCompanion::ModuleCompanion;

    QString shellKey() const { return m_shellKey; }
    Route firstPage() const { return m_firstPage; }
    QString title() const { return QStringLiteral("KINU SDK Module"); }
    // Once the first page and the key of the module's keys are settled.
    bool ready() const { return m_ready; }

signals:
    void shellKeyChanged();
    void firstPageChanged();
    void readyChanged();

private:
    void attached(ModuleHandle &module) override;
    void update();

    state::Container *m_container = nullptr;
    std::vector<state::Subscription> m_subscriptions;
    QString m_shellKey;
    Route m_firstPage;
    bool m_ready = false;
};

} // namespace kinu
