#pragma once

#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QString>

#include <optional>

namespace kinu {

// The usage counters returned to the host when the user leaves the module.
struct UsageData {
    int assessmentsStarted = 0;
    int assessmentsSubmitted = 0;
    int exercisesViewed = 0; // nothing raises it: always reported as 0
    int workoutsStarted = 0;
    int workoutsCompleted = 0;

    struct Patch {
        std::optional<int> assessmentsStarted;
        std::optional<int> assessmentsSubmitted;
        std::optional<int> workoutsCompleted;
        std::optional<int> workoutsStarted;
    };

    // `exercisesViewed` is not an argument and is 0 in every copy.
    UsageData copyWith(const Patch &patch) const;

    // The five keys, in this order, with their values.
    QList<QPair<QString, int>> toMap() const;
    // Compact JSON of toMap(): {"assessmentsStarted":0,...}
    QString toJson() const;

    bool operator==(const UsageData &) const = default;
};

} // namespace kinu
