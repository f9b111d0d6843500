#pragma once

#include <QtCore/QObject>
#include <QtQml/QQmlEngine>

namespace kinu {

// What the completion dialogs' "See All Assessments" does: the dialog is
// asked to close (`leaving`), then `seeAllAssessments` closes pages until the
// assessments list is on top, and `closeSeries` closes the series page.
class AssessmentCompleteModel : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;

    Q_INVOKABLE void seeAllAssessments();
    Q_INVOKABLE void closeSeries();

signals:
    void leaving();
};

} // namespace kinu
