#pragma once

#include <QtCore/QObject>
#include <QtCore/QVariantList>
#include <QtQml/QQmlEngine>

namespace kinu {

// `AnswerValues`: what a slider position means as an answer.
class AnswerValues : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // The `value` of the available value at `position` of a discrete slider
    // (position 1 is the first value; fractions dropped, kept in range); the
    // empty text when there are no values. `values` as assessmentViewData
    // gives them.
    Q_INVOKABLE static QString discreteSliderValue(const QVariantList &values, qreal position);
    // The picture shown at `position`, by the same rule.
    Q_INVOKABLE static QString discreteSliderImage(const QVariantList &values, qreal position);
};

} // namespace kinu
