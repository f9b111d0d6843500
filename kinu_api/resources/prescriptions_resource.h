#pragma once

#include "kinu_api/models/prescriptions/body_segment_exercise.h"

#include <QCoro/QCoroTask>

#include <optional>

namespace kinu {

class KinuApi;

// The prescription operations of the backend.
class PrescriptionsResource {
public:
    explicit PrescriptionsResource(KinuApi &api)
        : m_api(api) {}

    QCoro::Task<QList<BodySegmentExercise>> getBodySegmentExercises(QString userId) const;
    // None when the backend answers 404.
    QCoro::Task<std::optional<PrescribedExercise>> getPrescribedExercise(qint64 id) const;

private:
    KinuApi &m_api;
};

} // namespace kinu
