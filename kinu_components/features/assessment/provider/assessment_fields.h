#pragma once

#include <kinu_api/models/assessments/assessment.h>

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtQml/QQmlEngine>

namespace kinu {

// What the answer inputs and the frames around them draw of one assessment;
// all empty without one. `id` is the id as its decimal text; `inputType` is
// "dropdown", "videoSlider", "multipleChoice" or "discreteSlider". The
// available values travel apart, as AssessmentValueRows.
class AssessmentFields {
    Q_GADGET
    QML_VALUE_TYPE(assessmentFields)
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    Q_PROPERTY(QString label MEMBER label CONSTANT)
    Q_PROPERTY(QString labelUpper MEMBER labelUpper CONSTANT)
    Q_PROPERTY(QString question MEMBER question CONSTANT)
    Q_PROPERTY(QString video MEMBER video CONSTANT)
    Q_PROPERTY(QList<QString> cues MEMBER cues CONSTANT)
    Q_PROPERTY(QString inputType MEMBER inputType CONSTANT)

public:
    static AssessmentFields of(const Assessment &assessment);

    QString id;
    QString label;
    QString labelUpper;
    QString question;
    QString video;
    QStringList cues;
    QString inputType;

    bool operator==(const AssessmentFields &) const = default;
};

} // namespace kinu
