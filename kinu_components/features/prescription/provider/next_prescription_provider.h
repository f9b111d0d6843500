/*
 * Derives the neighbour of a prescription from the loaded list. The provider watches that list, so
 * the neighbour is worked out again when the list changes.
 */
#pragma once

#include "features/prescription/provider/prescription_neighbour.h"
#include "features/prescriptions/provider/prescriptions_provider.h"

namespace kinu {

// Neither value while the list loads or has failed.
inline PrescriptionNeighbour neighbourFromList(state::Ref ref, std::optional<int> index,
                                               bool next) {
    const state::AsyncValue<QList<BodySegmentExercise>> list = ref.watch(prescriptionsProvider);
    // A value alone is not enough: one that is present during a reload or beside an error also
    // yields no neighbour.
    if (!list.hasValue() || list.hasError() || list.isLoading()) {
        return {};
    }
    const QList<PrescribedExercise> all = flattenPrescriptions(list.value());
    return next ? nextOf(all, index) : previousOf(all, index);
}

inline const state::ProviderFamily<PrescriptionNeighbour, PrescriptionPosition>
    nextPrescriptionProvider{"nextPrescriptionProvider",
                             [](state::Ref ref, PrescriptionPosition p) {
                                 // Only `currentIndex` affects the result, though the whole
                                 // position is the family's key.
                                 return neighbourFromList(ref, p.currentIndex, true);
                             },
                             state::Lifetime::AutoDispose};

} // namespace kinu
