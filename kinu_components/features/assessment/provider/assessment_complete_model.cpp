/*
 * Both actions follow one order: find the module, announce leaving(), then change the page stack.
 * Without a module they return before the signal, so neither half happens alone.
 */
#include "assessment_complete_model.h"

#include "module/kinu_module.h"
#include "navigation/navigator.h"

namespace kinu {

void AssessmentCompleteModel::seeAllAssessments() {
    KinuModule *module = KinuModule::of(this);
    if (module == nullptr) {
        return;
    }
    emit leaving();
    module->navigator()->popUntil(QStringLiteral("assessments"));
}

void AssessmentCompleteModel::closeSeries() {
    KinuModule *module = KinuModule::of(this);
    if (module == nullptr) {
        return;
    }
    emit leaving();
    module->navigator()->pop();
}

} // namespace kinu
