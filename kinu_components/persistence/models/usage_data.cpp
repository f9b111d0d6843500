/*
 * Copies the usage counters with some of them replaced, and writes them out as an ordered list of
 * pairs or as JSON built from that list.
 */
#include "persistence/models/usage_data.h"

#include <boost/json.hpp>

namespace kinu {

UsageData UsageData::copyWith(const Patch &p) const {
    UsageData d;
    // An absent field differs from a given zero: with a count of 3, an empty field keeps 3 and a
    // given 0 resets it.
    d.assessmentsStarted = p.assessmentsStarted.value_or(assessmentsStarted);
    d.assessmentsSubmitted = p.assessmentsSubmitted.value_or(assessmentsSubmitted);
    d.exercisesViewed = 0;
    d.workoutsStarted = p.workoutsStarted.value_or(workoutsStarted);
    d.workoutsCompleted = p.workoutsCompleted.value_or(workoutsCompleted);
    return d;
}

QList<QPair<QString, int>> UsageData::toMap() const {
    return {{QStringLiteral("assessmentsStarted"), assessmentsStarted},
            {QStringLiteral("assessmentsSubmitted"), assessmentsSubmitted},
            {QStringLiteral("exercisesViewed"), exercisesViewed},
            {QStringLiteral("workoutsStarted"), workoutsStarted},
            {QStringLiteral("workoutsCompleted"), workoutsCompleted}};
}

QString UsageData::toJson() const {
    boost::json::object o;
    // boost::json::object keeps insertion order, so the text follows toMap(), and a pair added
    // there reaches the JSON too.
    for (const auto &[key, value] : toMap()) {
        o[key.toStdString()] = value;
    }
    return QString::fromStdString(boost::json::serialize(o));
}

} // namespace kinu
