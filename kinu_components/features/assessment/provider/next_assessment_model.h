#pragma once

#include "features/assessment/provider/assessment_id_companion.h"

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
class NextAssessmentModel : public kinu::AssessmentIdCompanion {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool hasNext READ hasNext NOTIFY nextChanged)

public:
    using AssessmentIdCompanion::AssessmentIdCompanion;

    bool hasNext() const { return m_next.has_value(); }

    // "Continue".
    Q_INVOKABLE void continueToNext();

signals:
    void nextChanged();
    void leaving();

private:
    state::Subscription subscribe(state::Container &container, qint64 assessmentId) override;

    std::optional<qint64> m_next;
};

} // namespace kinu
