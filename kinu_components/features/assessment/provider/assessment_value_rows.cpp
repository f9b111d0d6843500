/*
 * Serves the available answer values to QML in two ways: as list rows through the model roles, and
 * by slider position through atSliderPosition. Both read m_values, which setValues replaces as a
 * whole.
 */
#include "features/assessment/provider/assessment_value_rows.h"

#include "utils/extensions/id_text.h"

#include <algorithm>
#include <cmath>

namespace kinu {

void AssessmentValueRows::setValues(const QList<AvailableAssessmentValue> &values) {
    // Equal values return early, which spares attached views a needless reset.
    if (values == m_values) {
        return;
    }
    beginResetModel();
    m_values = values;
    endResetModel();
    // Emitted after the reset has ended, so bindings on count read the new rows.
    emit changed();
}

QString AssessmentValueRows::answerAt(int row) const {
    return row >= 0 && row < m_values.size() ? m_values[row].value : QString();
}

// The pointer refers into m_values and is good only until the next setValues.
const AvailableAssessmentValue *AssessmentValueRows::atSliderPosition(qreal position) const {
    // Must come before the clamp, whose upper bound would be -1 without rows, below its lower
    // bound.
    if (m_values.isEmpty()) {
        return nullptr;
    }
    // With 4 rows, position 3.7 gives index 2, 0 gives -1 and is raised to 0, and 9 gives 8 and is
    // lowered to 3.
    const qsizetype index = std::clamp<qsizetype>(static_cast<qsizetype>(std::trunc(position)) - 1,
                                                  0, m_values.size() - 1);
    return &m_values[index];
}

QString AssessmentValueRows::discreteSliderValue(qreal position) const {
    const AvailableAssessmentValue *value = atSliderPosition(position);
    return value != nullptr ? value->value : QString();
}

QString AssessmentValueRows::discreteSliderImage(qreal position) const {
    const AvailableAssessmentValue *value = atSliderPosition(position);
    return value != nullptr ? value->assessmentValueImage : QString();
}

int AssessmentValueRows::rowCount(const QModelIndex &parent) const {
    // A flat list: rows have no children, so a valid parent reports none.
    return parent.isValid() ? 0 : count();
}

QVariant AssessmentValueRows::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() >= m_values.size()) {
        return {};
    }
    const AvailableAssessmentValue &value = m_values[index.row()];
    switch (role) {
    case ValueIdRole:
        return idText(value.id);
    case DescriptionRole:
        return value.description;
    case ValueRole:
        return value.value;
    case ImageRole:
        return value.assessmentValueImage;
    default:
        return {};
    }
}

QHash<int, QByteArray> AssessmentValueRows::roleNames() const {
    return {{ValueIdRole, "valueId"},
            {DescriptionRole, "description"},
            {ValueRole, "value"},
            {ImageRole, "image"}};
}

} // namespace kinu
