#pragma once

#include <boost/json.hpp>

#include <QtCore/QString>

#include <optional>

namespace kinu::workout {

// One choice of a session builder question; made in memory only.
struct QuestionAnswer {
    qint64 id = 0;         // within its question
    qint64 questionId = 0; // the id of the question that holds it
    QString description;   // the label on the choice
    QString value;         // sent to the backend when selected
    bool selected = false;

    struct Patch {
        std::optional<qint64> id;
        std::optional<qint64> questionId;
        std::optional<QString> description;
        std::optional<QString> value;
        std::optional<bool> selected;
    };
    QuestionAnswer copyWith(const Patch &patch) const;

    boost::json::object toJson() const;
    bool operator==(const QuestionAnswer &) const = default;
};

} // namespace kinu::workout
