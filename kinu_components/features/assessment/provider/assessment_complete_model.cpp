/*
 * Leads from a completion dialog back to earlier pages through the module's navigator; without a
 * module nothing happens, and `leaving` is not sent either.
 */
#include "features/assessment/provider/assessment_complete_model.h"

#include "companion/module_handle.h"
#include "navigation/navigator.h"

namespace kinu {

void AssessmentCompleteModel::seeAllAssessments() {
    ModuleHandle *module = ModuleHandle::of(this);
    if (module == nullptr) {
        return;
    }
    // Directly connected handlers run inside this emit, before the navigator changes the pages.
    emit leaving();
    module->navigator()->popUntil(QStringLiteral("assessments"));
}

void AssessmentCompleteModel::closeSeries() {
    ModuleHandle *module = ModuleHandle::of(this);
    if (module == nullptr) {
        return;
    }
    emit leaving();
    module->navigator()->pop();
}

} // namespace kinu
