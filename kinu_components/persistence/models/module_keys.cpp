/*
 * Supplies the default dashboard and merges a patch into a copy of the keys, leaving the original
 * unchanged. An empty optional in the patch means "not given", so a patch can replace assessmentId
 * but not clear it.
 */
#include "persistence/models/module_keys.h"

namespace kinu {

QStringList ModuleKeys::defaultDashboardItems() {
    return {QStringLiteral("assessments"), QStringLiteral("prescriptions"),
            QStringLiteral("workout"), QStringLiteral("minis"), QStringLiteral("health-score")};
}

template <class T> static void replaceIfGiven(T &field, const std::optional<T> &given) {
    if (given) {
        field = *given;
    }
}

// Serves fields that are optional themselves, for which the overload above cannot deduce one T
// from both arguments.
template <class T>
static void replaceIfGiven(std::optional<T> &field, const std::optional<T> &given) {
    if (given) {
        field = given;
    }
}

ModuleKeys ModuleKeys::copyWith(const Patch &p) const {
    ModuleKeys k = *this;
    replaceIfGiven(k.apiKey, p.apiKey);
    replaceIfGiven(k.userId, p.userId);
    replaceIfGiven(k.assessmentId, p.assessmentId);
    replaceIfGiven(k.isAppBarTransparent, p.isAppBarTransparent);
    replaceIfGiven(k.fontFamily, p.fontFamily);
    replaceIfGiven(k.primaryColor, p.primaryColor);
    replaceIfGiven(k.startingPage, p.startingPage);
    replaceIfGiven(k.apiBaseUrl, p.apiBaseUrl);
    replaceIfGiven(k.textStyles, p.textStyles);
    replaceIfGiven(k.colors, p.colors);
    replaceIfGiven(k.workoutCategories, p.workoutCategories);
    replaceIfGiven(k.reliefId, p.reliefId);
    replaceIfGiven(k.dashboardItems, p.dashboardItems);
    replaceIfGiven(k.locale, p.locale);
    replaceIfGiven(k.colorScheme, p.colorScheme);
    // The outer optional says whether a scale was given; the inner one is assigned even when
    // empty, which clears an earlier 1.5, say.
    if (p.textScale) {
        k.textScale = *p.textScale;
    }
    return k;
}

} // namespace kinu
