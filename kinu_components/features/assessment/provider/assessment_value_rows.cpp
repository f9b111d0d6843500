#include "features/assessment/provider/assessment_value_rows.h"

#include "utils/extensions/id_text.h"
#include "utils/helpers/row_roles.h"

#include <algorithm>
#include <cmath>

namespace kinu {

namespace {

const RowRoles<AvailableAssessmentValue, 4> kRoles({{
    {AssessmentValueRows::ValueIdRole, "valueId",
     [](const AvailableAssessmentValue &value) -> QVariant {
         return idText(value.id);
     }},
    {AssessmentValueRows::DescriptionRole, "description",
     [](const AvailableAssessmentValue &value) -> QVariant {
         return value.description;
     }},
    {AssessmentValueRows::ValueRole, "value",
     [](const AvailableAssessmentValue &value) -> QVariant {
         return value.value;
     }},
    {AssessmentValueRows::ImageRole, "image",
     [](const AvailableAssessmentValue &value) -> QVariant {
         return value.assessmentValueImage;
     }},
}});

} // namespace

void AssessmentValueRows::setValues(const QList<AvailableAssessmentValue> &values) {
    if (values == m_values) {
        return;
    }
    beginResetModel();
    m_values = values;
    endResetModel();
    emit changed();
}

QString AssessmentValueRows::answerAt(int row) const {
    return row >= 0 && row < m_values.size() ? m_values[row].value : QString();
}

const AvailableAssessmentValue *AssessmentValueRows::atSliderPosition(qreal position) const {
    if (m_values.isEmpty()) {
        return nullptr;
    }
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
    return kRoles.rowCount(m_values, parent);
}

QVariant AssessmentValueRows::data(const QModelIndex &index, int role) const {
    return kRoles.data(m_values, index, role);
}

QHash<int, QByteArray> AssessmentValueRows::roleNames() const {
    return kRoles.roleNames();
}

} // namespace kinu
