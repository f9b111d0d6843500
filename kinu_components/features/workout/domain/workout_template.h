#pragma once

#include <kinu_json/json_read.h>

#include <QtCore/QList>
#include <QtCore/QStringList>

namespace kinu::workout {

// A ready-made workout as the template list describes it.
struct WorkoutTemplate {
    qint64 id = 0; // passed to getWorkout
    QString name;
    qint64 numExercises = 0;
    QString linkToImage;
    QString modality;
    qint64 duration = 0; // minutes
    QString areaOfBody;
    QList<qint64> equipmentNeeded; // equipment ids
    QStringList tags;              // place the template in the host's categories
    QString description;

    static WorkoutTemplate fromJson(const boost::json::value &json, const json::Path &path = {});
    boost::json::object toJson() const;
    bool operator==(const WorkoutTemplate &) const = default;
};

} // namespace kinu::workout
