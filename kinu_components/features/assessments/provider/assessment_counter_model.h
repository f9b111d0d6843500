#pragma once

#include "companion/module_companion.h"

#ifndef Q_MOC_RUN // moc cannot parse the C++20 headers behind these
#include <kinu_state/kinu_state.h>
#endif

#include <QtCore/QObject>
#include <QtQml/QQmlEngine>

namespace kinu {

// The companion of AssessmentCounter: watches assessmentsCounterProvider and
// gives the count as the counter reads it ("3/10 complete").
class AssessmentCounterModel : public kinu::ModuleCompanion {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int completed READ completed NOTIFY countChanged)
    Q_PROPERTY(int total READ total NOTIFY countChanged)
    Q_PROPERTY(QString text READ text NOTIFY countChanged)

public:
    using ModuleCompanion::ModuleCompanion;

    int completed() const { return m_completed; }
    int total() const { return m_total; }
    QString text() const;

signals:
    void countChanged();

private:
    void attached(ModuleHandle &module) override;
    void retranslate() override { emit countChanged(); }

    state::Subscription m_subscription;
    int m_completed = 0;
    int m_total = 0;
};

} // namespace kinu
