#pragma once

#include <kinu_api/models/assessments/assessment.h>

#include <QtCore/QObject>
#include <QtQml/QQmlEngine>

#include <optional>

namespace kinu {

// An assessment as it travels through QML: the page that fetched it hands it
// to the content that answers it. QML sees only whether there is one.
class FetchedAssessment {
    Q_GADGET
    QML_VALUE_TYPE(fetchedAssessment)
    Q_PROPERTY(bool valid READ valid CONSTANT)

public:
    FetchedAssessment() = default;
    explicit FetchedAssessment(Assessment assessment)
        : m_assessment(std::move(assessment)) {}

    bool valid() const { return m_assessment.has_value(); }
    const std::optional<Assessment> &assessment() const { return m_assessment; }

    bool operator==(const FetchedAssessment &) const = default;

private:
    std::optional<Assessment> m_assessment;
};

} // namespace kinu
