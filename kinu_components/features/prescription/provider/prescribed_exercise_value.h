#pragma once

#include "utils/extensions/id_text.h"

#include <kinu_api/models/prescriptions/prescribed_exercise.h>

#include <QtCore/QObject>
#include <QtQml/QQmlEngine>

#include <optional>

namespace kinu {

// One prescribed exercise as the player's parts hand it to each other in QML
// (the page to the player, the player to the next-exercise preview): the
// whole record, kept in C++, with its id as decimal text, its name and its
// video address readable by name. Empty until it carries an exercise.
class PrescribedExerciseValue {
    Q_GADGET
    QML_VALUE_TYPE(prescribedExercise)
    Q_PROPERTY(bool isEmpty READ isEmpty)
    Q_PROPERTY(QString exerciseId READ exerciseId)
    Q_PROPERTY(QString name READ name)
    Q_PROPERTY(QString exerciseVideo READ exerciseVideo)

public:
    PrescribedExerciseValue() = default;
    explicit PrescribedExerciseValue(PrescribedExercise exercise)
        : m_exercise(std::move(exercise)) {}

    bool isEmpty() const { return !m_exercise.has_value(); }
    QString exerciseId() const { return m_exercise ? idText(m_exercise->id) : QString(); }
    QString name() const { return m_exercise ? m_exercise->name : QString(); }
    QString exerciseVideo() const { return m_exercise ? m_exercise->exerciseVideo : QString(); }

    const std::optional<PrescribedExercise> &exercise() const { return m_exercise; }

    bool operator==(const PrescribedExerciseValue &) const = default;

private:
    std::optional<PrescribedExercise> m_exercise;
};

} // namespace kinu
