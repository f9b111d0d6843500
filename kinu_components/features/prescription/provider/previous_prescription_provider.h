/*
 * Derives the exercise before a position from the list, as an auto-disposed value per position.
 */
#pragma once

#include "features/prescription/provider/next_prescription_provider.h"

namespace kinu {

inline const state::ProviderFamily<PrescriptionNeighbour, PrescriptionPosition>
    previousPrescriptionProvider{"previousPrescriptionProvider",
                                 [](state::Ref ref, PrescriptionPosition p) {
                                     // Only the index is passed on; prescriptionId merely tells
                                     // the family's entries apart.
                                     return neighbourFromList(ref, p.currentIndex, false);
                                 },
                                 state::Lifetime::AutoDispose};

} // namespace kinu
