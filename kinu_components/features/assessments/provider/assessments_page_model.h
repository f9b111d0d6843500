#pragma once

#include "features/assessments/provider/assessment_list_rows.h"
#include "module/module_companion.h"

#ifndef Q_MOC_RUN // moc cannot parse the C++20 headers behind these
#include <kinu_state/kinu_state.h>
#endif

#include <QtCore/QObject>
#include <QtQml/QQmlEngine>

namespace kinu {

// The companion of AssessmentsPage: watches assessmentsProvider while the
// page exists. `loading`, `failed` or `ready`; with a list, `rows` holds its
// entries. A reload after a submission keeps the list on screen (`ready`)
// until the new one arrives.
class AssessmentsPageModel : public kinu::ModuleCompanion {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool loading READ loading NOTIFY stateChanged)
    Q_PROPERTY(bool failed READ failed NOTIFY stateChanged)
    Q_PROPERTY(bool ready READ ready NOTIFY stateChanged)
    Q_PROPERTY(kinu::AssessmentListRows *rows READ rows CONSTANT)

public:
    explicit AssessmentsPageModel(QObject *parent = nullptr);

    bool loading() const { return !m_failed && !m_hasList; }
    bool failed() const { return m_failed; }
    bool ready() const { return !m_failed && m_hasList; }
    AssessmentListRows *rows() { return &m_rows; }

    // A tap on the entry of `row`: counts one started assessment, then opens
    // the assessment, or else the series, of the entry.
    Q_INVOKABLE void openEntry(int row);

signals:
    void stateChanged();

private:
    void attached(KinuModule &module) override;
    void show(const state::AsyncValue<QList<AssessmentCategory>> &value);

    state::Subscription m_subscription;
    AssessmentListRows m_rows;
    bool m_hasList = false;
    bool m_failed = false;
};

} // namespace kinu
