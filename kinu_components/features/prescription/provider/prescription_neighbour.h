#pragma once

#include <kinu_api/models/prescriptions/prescribed_exercise.h>

#include <QtCore/QHashFunctions>

#include <functional>
#include <optional>

namespace kinu {

// The key of the neighbour families: the exercise id and its position.
struct PrescriptionPosition {
    qint64 prescriptionId = 0;
    std::optional<int> currentIndex;
    bool operator==(const PrescriptionPosition &) const = default;
};

// A neighbour of an exercise in the flattened list; both values are present
// together or absent together.
struct PrescriptionNeighbour {
    std::optional<int> index;
    std::optional<PrescribedExercise> exercise;
    bool operator==(const PrescriptionNeighbour &) const = default;
};

// The next wraps around to the first; the previous of the first is absent.
// A position outside the list has neither.
PrescriptionNeighbour nextOf(const QList<PrescribedExercise> &all, std::optional<int> index);
PrescriptionNeighbour previousOf(const QList<PrescribedExercise> &all, std::optional<int> index);

} // namespace kinu

template <> struct std::hash<kinu::PrescriptionPosition> {
    std::size_t operator()(const kinu::PrescriptionPosition &p) const noexcept {
        return qHashMulti(0, p.prescriptionId, p.currentIndex.value_or(-1),
                          p.currentIndex.has_value());
    }
};
