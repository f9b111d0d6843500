#pragma once

#include "kinu_api/models/assessments/assessment.h"
#include "kinu_api/models/assessments/assessments_dimensions.h"
#include "kinu_api/models/assessments/user_asssesment_value.h"

#include "kinu_api/http/idempotency_key.h"

#include <QCoro/QCoroTask>

#include <optional>

namespace kinu {

class KinuApi;

// The assessment operations of the backend.
class AssessmentsResource {
public:
    explicit AssessmentsResource(KinuApi &api)
        : m_api(api) {}

    QCoro::Task<QList<Assessment>> getAssessments() const;
    // None when the backend answers 404.
    QCoro::Task<std::optional<Assessment>> getAssessment(qint64 id) const;
    QCoro::Task<AssessmentsDimensions> getAssessmenstDimensions() const;
    QCoro::Task<QList<UserAssessmentValue>> getUserAssessmentsValues(QString userId) const;
    // `values`: one member per answered assessment, keyed by its id as decimal
    // text; a text answer, or {"left_value","right_value"} when bilateral.
    // `key` is the submission's: the same for every sending of it.
    QCoro::Task<> submitAssessmentValue(boost::json::object values, QString userId,
                                        http::IdempotencyKey key) const;

    // The submitted body: [{"user_id": ..., "assessment_values": values}].
    static QString submissionBody(const boost::json::object &values, const QString &userId);
    // Where a submission is posted.
    static QString submissionPath() { return QStringLiteral("/api/v1/assessment_values"); }

private:
    KinuApi &m_api;
};

} // namespace kinu
