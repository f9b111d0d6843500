#pragma once

// Finds the prescription player on screen, for the flows that show one.

#include "component_mount.h"

#include <features/prescription/provider/prescription_content_state.h>
#include <features/prescription/run/exercise_run.h>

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
