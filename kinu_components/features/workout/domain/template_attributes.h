#pragma once

#include <kinu_json/json_read.h>

#include <QtCore/QList>
#include <QtCore/QStringList>

namespace kinu::workout {

// The values from which the backend can generate a workout. The three JSON
// keys begin with a capital letter.
struct TemplateAttributes {
    QStringList modality;   // "Modality": kinds of workout offered
    QList<qint64> duration; // "Duration": lengths offered, in minutes
    QStringList areaOfBody; // "Area_of_body": body areas offered

    static TemplateAttributes fromJson(const boost::json::value &json, const json::Path &path = {});
    boost::json::object toJson() const;
    bool operator==(const TemplateAttributes &) const = default;
};

} // namespace kinu::workout
