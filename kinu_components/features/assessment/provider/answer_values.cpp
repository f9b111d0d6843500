/*
 * Picks the entry of a discrete slider's value list that belongs to a position counted from 1.
 */
#include "features/assessment/provider/answer_values.h"

#include <QtCore/QVariantMap>

#include <algorithm>
#include <cmath>

namespace kinu {

namespace {

QVariantMap valueAt(const QVariantList &values, qreal position) {
    if (values.isEmpty()) {
        // An empty list would put the upper bound below at -1, under the lower bound 0, which
        // std::clamp does not allow.
        return {};
    }
    // With three values, 2.9 gives index 1, 0 gives -1 raised to 0, and 7 gives 6 lowered to 2.
    const qsizetype index = std::clamp<qsizetype>(static_cast<qsizetype>(std::trunc(position)) - 1,
                                                  0, values.size() - 1);
    return values[index].toMap();
}

} // namespace

QString AnswerValues::discreteSliderValue(const QVariantList &values, qreal position) {
    return valueAt(values, position).value(QStringLiteral("value")).toString();
}

QString AnswerValues::discreteSliderImage(const QVariantList &values, qreal position) {
    return valueAt(values, position).value(QStringLiteral("image")).toString();
}

} // namespace kinu
