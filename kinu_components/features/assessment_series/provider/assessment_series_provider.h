#pragma once

#include "features/assessment_series/provider/assessment_series_state.h"

#include <kinu_state/kinu_state.h>

#include <QCoro/QCoroTask>

namespace kinu {

// The questions of one series, keyed by the series id.
class AssessmentSeries : public state::FamilyNotifier<AssessmentSeriesState, qint64> {
public:
    // From the loaded list, read once; a series missing from it, or without
    // members, has no questions.
    AssessmentSeriesState build(const qint64 &seriesId) override;

    void addAnswer(const std::optional<QString> &answer);
    void setNextAssessment();
    // Going back drops the answer of the question left.
    void setPreviousAssessment();
    QCoro::Task<> submitAnswers();
};

inline const state::NotifierProviderFamily<AssessmentSeries, qint64> assessmentSeriesProvider{
    "assessmentSeriesProvider", state::Lifetime::AutoDispose};

} // namespace kinu
