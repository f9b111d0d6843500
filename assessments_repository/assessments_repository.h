#pragma once

#include "assessments_repository/assessment_display.h"
#include "assessments_repository/assessments_failures.h"

#include <kinu_api/api_client_error.h>
#include <kinu_api/kinu_api.h>
#include <kinu_api/models/assessments/assessments_dimensions.h>
#include <kinu_api/models/assessments/user_asssesment_value.h>

#include <QCoro/QCoroTask>

#include <memory>

namespace kinu {

// Stands between the assessment screens and the backend's assessment
// operations; every call fetches afresh, one request after another.
class AssessmentsRepository {
public:
    explicit AssessmentsRepository(std::shared_ptr<KinuApi> api)
        : m_api(std::move(api)) {}

    // The assessments, each marked completed when the user has a recorded value for it.
    QCoro::Task<QList<Assessment>> getAssessments(QString userId) const;
    // The list of the assessments page: categories with their series and
    // single-assessment entries.
    QCoro::Task<QList<AssessmentCategory>> getAssessmentCategories(QString userId) const;
    QCoro::Task<Assessment> getAssessment(qint64 id) const;
    // `key` is the submission's: the same for every sending of it.
    QCoro::Task<> submitAssessmentValue(QString userId, boost::json::object values,
                                        http::IdempotencyKey key) const;

    // The join of the list from its three fetched parts (exposed for tests and benchmarks).
    static QList<AssessmentCategory> joinCategories(const QList<Assessment> &assessments,
                                                    const AssessmentsDimensions &dimensions);
    static QList<Assessment> markCompleted(QList<Assessment> assessments,
                                           const QList<UserAssessmentValue> &values);

private:
    std::shared_ptr<KinuApi> m_api;
};

} // namespace kinu
