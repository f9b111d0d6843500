#pragma once

// Finds the prescription player on screen, for the flows that show one.

#include "component_mount.h"

#include <features/exercise_run/exercise_run.h>
#include <features/prescription/provider/prescription_content_state.h>

namespace kinu::testing {

// The player below `root` once its run has started, or none.
inline PrescriptionContentState *startedPlayerIn(QQuickItem *root) {
    const QList<QQuickItem *> contents = itemsBelow(root, [](QQuickItem *item) {
        return item->objectName() == QLatin1String("prescriptionContent");
    });
    auto *found = contents.isEmpty()
                      ? nullptr
                      : qobject_cast<PrescriptionContentState *>(
                            contents.constFirst()->property("player").value<QObject *>());
    return found != nullptr && found->run() != nullptr && found->run()->started() ? found : nullptr;
}

} // namespace kinu::testing
