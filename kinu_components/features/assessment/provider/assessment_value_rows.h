#pragma once

#include <kinu_api/models/assessments/available_assessment_value.h>

#include <QtCore/QAbstractListModel>
#include <QtQml/QQmlEngine>

namespace kinu {

// The available values of the assessment being answered, in order: one row
// each with `valueId` (the id as its decimal text), `description`, `value`
// (the answer it stands for) and `image`.
class AssessmentValueRows : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the rows belong to the assessment screen")
    // Told on every change of the rows, so that a binding that reads it sees
    // new values of the same count too.
    Q_PROPERTY(int count READ count NOTIFY changed)

public:
    enum Role {
        ValueIdRole = Qt::UserRole + 1,
        DescriptionRole,
        ValueRole,
        ImageRole,
    };

    using QAbstractListModel::QAbstractListModel;

    // Replaces the rows; nothing happens when the values are the same.
    void setValues(const QList<AvailableAssessmentValue> &values);
    const QList<AvailableAssessmentValue> &values() const { return m_values; }

    int count() const { return static_cast<int>(m_values.size()); }
    // The `value` of `row`; the empty text out of range.
    Q_INVOKABLE QString answerAt(int row) const;
    // The `value` and the picture at `position` of a discrete slider over the
    // rows: position 1 is the first row, fractions are dropped and the
    // position is kept in range; the empty text without rows.
    Q_INVOKABLE QString discreteSliderValue(qreal position) const;
    Q_INVOKABLE QString discreteSliderImage(qreal position) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void changed();

private:
    const AvailableAssessmentValue *atSliderPosition(qreal position) const;

    QList<AvailableAssessmentValue> m_values;
};

} // namespace kinu
