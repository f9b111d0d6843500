#pragma once

#include "module/module_companion.h"

#ifndef Q_MOC_RUN // moc cannot parse the C++20 headers behind these
#include <kinu_state/kinu_state.h>
#endif

#include <QtCore/QObject>
#include <QtQml/QQmlEngine>

#include <optional>

namespace kinu {

// The companion of NextAssessmentButton: watches nextAssessmentIdProvider for
// `assessmentId`. `hasNext` while there is a next assessment;
// `continueToNext` counts it as started, asks the completion dialog to close
// (`leaving`) and replaces the current page by the next assessment's.
class NextAssessmentModel : public kinu::ModuleCompanion {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int assessmentId READ assessmentId WRITE setAssessmentId NOTIFY assessmentIdChanged)
    Q_PROPERTY(bool hasNext READ hasNext NOTIFY nextChanged)
    Q_PROPERTY(int nextId READ nextId NOTIFY nextChanged)

public:
    using ModuleCompanion::ModuleCompanion;

    int assessmentId() const { return static_cast<int>(m_assessmentId); }
    void setAssessmentId(int id);
    bool hasNext() const { return m_next.has_value(); }
    int nextId() const { return static_cast<int>(m_next.value_or(0)); }

    // "Continue".
    Q_INVOKABLE void continueToNext();

signals:
    void assessmentIdChanged();
    void nextChanged();
    void leaving();

private:
    void attached(KinuModule &module) override;
    void subscribe();

    state::Container *m_container = nullptr;
    state::Subscription m_subscription;
    qint64 m_assessmentId = 0;
    std::optional<qint64> m_next;
};

} // namespace kinu
