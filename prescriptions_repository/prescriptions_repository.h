#pragma once

#include <kinu_api/kinu_api.h>
#include <kinu_api/models/prescriptions/body_segment_exercise.h>
#include <kinu_api/repository_guard.h>

#include <QCoro/QCoroTask>

#include <memory>

namespace kinu {

KINU_REPOSITORY_FAILURE(GetBodySegmentExercisesFailure)
KINU_REPOSITORY_FAILURE(GetPrescribedExerciseFailure)

// Stands between the prescription screens and the backend's prescription operations.
class PrescriptionsRepository {
public:
    explicit PrescriptionsRepository(std::shared_ptr<KinuApi> api)
        : m_api(std::move(api)) {}

    // The body segments that have exercises, in server order.
    QCoro::Task<QList<BodySegmentExercise>> getBodySegmentExercises(QString userId) const;
    // An unknown id (404) is a GetPrescribedExerciseFailure.
    QCoro::Task<PrescribedExercise> getPrescribedExercise(qint64 id) const;

private:
    std::shared_ptr<KinuApi> m_api;
};

} // namespace kinu
