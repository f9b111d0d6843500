/*
 * Fetches prescription data through the API client and reports errors as the repository's own
 * failure types. Each public method starts a static coroutine and passes its task to
 * guardApiErrors with the failure that belongs to it.
 */
#include "prescriptions_repository/prescriptions_repository.h"

#include <kinu_api/resources/prescriptions_resource.h>

namespace kinu {

// Takes its arguments by value, so the coroutine's frame keeps the client and the id alive while
// it is suspended.
static QCoro::Task<QList<BodySegmentExercise>> fetchSegments(std::shared_ptr<KinuApi> api,
                                                             QString userId) {
    QList<BodySegmentExercise> segments =
        co_await api->prescriptionsResource().getBodySegmentExercises(userId);
    segments.removeIf([](const BodySegmentExercise &s) { return s.prescribedExercises.isEmpty(); });
    co_return segments;
}

QCoro::Task<QList<BodySegmentExercise>>
PrescriptionsRepository::getBodySegmentExercises(QString userId) const {
    return guardApiErrors<GetBodySegmentExercisesFailure>(fetchSegments(m_api, std::move(userId)));
}

static QCoro::Task<PrescribedExercise> fetchExercise(std::shared_ptr<KinuApi> api, qint64 id) {
    std::optional<PrescribedExercise> exercise =
        co_await api->prescriptionsResource().getPrescribedExercise(id);
    // An empty optional is the resource's answer for an unknown id.
    if (!exercise) {
        throw GetPrescribedExerciseFailure();
    }
    co_return *exercise;
}

QCoro::Task<PrescribedExercise> PrescriptionsRepository::getPrescribedExercise(qint64 id) const {
    return guardApiErrors<GetPrescribedExerciseFailure>(fetchExercise(m_api, id));
}

} // namespace kinu
