/*
 * Finds the follower of an assessment in two passes: first the entry for the id, then the first
 * category that contains an equal entry. That category alone decides the result, so it never
 * crosses into another one.
 */
#include "features/assessment/provider/next_assessment_id_provider.h"

namespace kinu {

std::optional<qint64> nextAssessmentId(const QList<AssessmentCategory> &categories, qint64 id) {
    // The first entry for the id, then the first category holding that entry.
    const AssessmentInfo *entry = nullptr;
    for (const AssessmentCategory &c : categories) {
        for (const AssessmentInfo &info : c.assessmentInfos) {
            if (info.assessmentId == id) {
                entry = &info;
                break;
            }
        }
        // The inner break leaves only one category; without this one, a later duplicate would
        // replace the first match.
        if (entry != nullptr) {
            break;
        }
    }
    if (entry == nullptr) {
        return std::nullopt;
    }
    for (const AssessmentCategory &c : categories) {
        if (!c.assessmentInfos.contains(*entry)) {
            continue;
        }
        const QList<AssessmentInfo> &infos = c.assessmentInfos;
        for (qsizetype i = 0; i < infos.size(); ++i) {
            if (infos[i].id == id) {
                // The follower's assessmentId is itself optional, so an entry without one also
                // yields none.
                return i + 1 < infos.size() ? infos[i + 1].assessmentId : std::nullopt;
            }
        }
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace kinu
