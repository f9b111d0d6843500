#pragma once

#include "features/assessment/provider/assessment_id_companion.h"
#include "features/assessment/provider/fetched_assessment.h"

#ifndef Q_MOC_RUN // moc cannot parse the C++20 headers behind these
#include <kinu_state/kinu_state.h>
#endif

#include <QtCore/QObject>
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
    Q_PROPERTY(kinu::FetchedAssessment assessment READ assessment NOTIFY stateChanged)

public:
    using AssessmentIdCompanion::AssessmentIdCompanion;

    bool loading() const { return !m_failed && !m_assessment.valid(); }
    bool failed() const { return m_failed; }
    bool ready() const { return !m_failed && m_assessment.valid(); }
    FetchedAssessment assessment() const { return m_assessment; }

signals:
    void stateChanged();

private:
    state::Subscription subscribe(state::Container &container, qint64 assessmentId) override;

    FetchedAssessment m_assessment;
    bool m_failed = false;
};

} // namespace kinu
