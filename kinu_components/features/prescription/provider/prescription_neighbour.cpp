/*
 * Finds the entries before and after a position in the flattened exercise list, with an empty
 * neighbour for an absent or out-of-range position.
 */
#include "features/prescription/provider/prescription_neighbour.h"

namespace kinu {

static bool inside(const QList<PrescribedExercise> &all, std::optional<int> index) {
    return index && *index >= 0 && *index < all.size();
}

PrescriptionNeighbour nextOf(const QList<PrescribedExercise> &all, std::optional<int> index) {
    if (!inside(all, index)) {
        return {};
    }
    // With three exercises, index 1 gives 2 and index 2 gives 0; a single exercise is its own
    // next.
    const int next = *index == all.size() - 1 ? 0 : *index + 1;
    return {next, all[next]};
}

PrescriptionNeighbour previousOf(const QList<PrescribedExercise> &all, std::optional<int> index) {
    if (!inside(all, index) || *index == 0) {
        return {};
    }
    return {*index - 1, all[*index - 1]};
}

} // namespace kinu
