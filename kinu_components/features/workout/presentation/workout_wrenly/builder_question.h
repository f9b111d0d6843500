#pragma once

#include "features/workout/presentation/workout_wrenly/builder_choice.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtQml/QQmlEngine>

namespace kinu {

// A builder question as its tile draws it: its id as decimal text, its type
// (the tile's title), its prompt and icon, the summary of its selected
// answers, whether it is answered and whether it can be opened, the size of
// each of its choice buttons, and its choices in order (`choiceCount`,
// `choiceAt`). The empty value has no choice and cannot be opened.
struct BuilderQuestion {
    Q_GADGET
    QML_VALUE_TYPE(builderQuestion)
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString type MEMBER type)
    Q_PROPERTY(QString question MEMBER question)
    Q_PROPERTY(QString icon MEMBER icon)
    Q_PROPERTY(bool multipleChoice MEMBER multipleChoice)
    Q_PROPERTY(QString answersSelected MEMBER answersSelected)
    Q_PROPERTY(bool answered MEMBER answered)
    Q_PROPERTY(bool enabled MEMBER enabled)
    Q_PROPERTY(qreal choiceWidth MEMBER choiceWidth)
    Q_PROPERTY(qreal choiceHeight MEMBER choiceHeight)
    Q_PROPERTY(int choiceCount READ choiceCount)

public:
    QString id;
    QString type;
    QString question;
    QString icon;
    bool multipleChoice = false;
    QString answersSelected;
    bool answered = false;
    bool enabled = false;
    qreal choiceWidth = 0;
    qreal choiceHeight = 0;
    QList<BuilderChoice> choices;

    int choiceCount() const { return static_cast<int>(choices.size()); }
    // The choice at `index`, or the empty one out of range.
    Q_INVOKABLE kinu::BuilderChoice choiceAt(int index) const {
        return index >= 0 && index < choices.size() ? choices[index] : BuilderChoice{};
    }

    bool operator==(const BuilderQuestion &) const = default;
};

} // namespace kinu
