#pragma once

#include "features/assessment/provider/assessment_id_companion.h"

#ifndef Q_MOC_RUN // moc cannot parse the C++20 headers behind these
#include <kinu_state/kinu_state.h>
#endif

#include <QtCore/QObject>
#include <QtCore/QVariant>
#include <QtQml/QQmlEngine>

namespace kinu {

// The companion of AssessmentPage: watches getAssessmentProvider for
// `assessmentId` while the page exists. `loading`, `failed` or `ready`, and
// then `assessment`, the fetched assessment for AssessmentContent.
class AssessmentPageModel : public kinu::AssessmentIdCompanion {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool loading READ loading NOTIFY stateChanged)
    Q_PROPERTY(bool failed READ failed NOTIFY stateChanged)
    Q_PROPERTY(bool ready READ ready NOTIFY stateChanged)
    Q_PROPERTY(QVariant assessment READ assessment NOTIFY stateChanged)

public:
    using AssessmentIdCompanion::AssessmentIdCompanion;

    bool loading() const { return !m_failed && !m_assessment.isValid(); }
    bool failed() const { return m_failed; }
    bool ready() const { return !m_failed && m_assessment.isValid(); }
    QVariant assessment() const { return m_assessment; }

signals:
    void stateChanged();

private:
    state::Subscription subscribe(state::Container &container, qint64 assessmentId) override;

    QVariant m_assessment;
    bool m_failed = false;
};

} // namespace kinu
