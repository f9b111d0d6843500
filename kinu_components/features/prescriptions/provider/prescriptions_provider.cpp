/*
 * Joins the exercises of all segments into one list, keeping segment order and the order within
 * each.
 */
#include "features/prescriptions/provider/prescriptions_provider.h"

namespace kinu {

QList<PrescribedExercise> flattenPrescriptions(const QList<BodySegmentExercise> &segments) {
    QList<PrescribedExercise> all;
    for (const BodySegmentExercise &s : segments) {
        all.append(s.prescribedExercises);
    }
    return all;
}

} // namespace kinu
