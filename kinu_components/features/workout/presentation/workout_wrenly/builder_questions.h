#pragma once

#include "features/workout/presentation/workout_wrenly/builder_question.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtQml/QQmlEngine>

namespace kinu {

// The builder's questions in order, as one value: a tile reads its question by
// its place in the list (`at`), and reads it anew whenever the list changes.
struct BuilderQuestions {
    Q_GADGET
    QML_VALUE_TYPE(builderQuestions)
    Q_PROPERTY(int count READ count)

public:
    QList<BuilderQuestion> rows;

    int count() const { return static_cast<int>(rows.size()); }
    // The question at `index`, or the empty one out of range.
    Q_INVOKABLE kinu::BuilderQuestion at(int index) const {
        return index >= 0 && index < rows.size() ? rows[index] : BuilderQuestion{};
    }

    bool operator==(const BuilderQuestions &) const = default;
};

} // namespace kinu
