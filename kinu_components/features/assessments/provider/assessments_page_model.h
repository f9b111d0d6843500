#pragma once

#include "common_widgets/page_status.h"
#include "companion/module_companion.h"
#include "features/assessments/provider/assessment_list_rows.h"

#ifndef Q_MOC_RUN // moc cannot parse the C++20 headers behind these
#include <kinu_state/kinu_state.h>
#endif

#include <QtCore/QObject>
#include <QtQml/QQmlEngine>

namespace kinu {

// The companion of AssessmentsPage: watches assessmentsProvider while the
// page exists and gives the page its state; with a list, `rows` holds its
// entries. A reload after a submission keeps the list on screen until the new
// one arrives.
class AssessmentsPageModel : public kinu::ModuleCompanion {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(kinu::PageStatus::Value status READ status NOTIFY stateChanged)
    Q_PROPERTY(kinu::AssessmentListRows *rows READ rows CONSTANT)

public:
    explicit AssessmentsPageModel(QObject *parent = nullptr);

    static constexpr OnReload onReload = OnReload::KeepContent;

    PageStatus::Value status() const { return m_status; }
    AssessmentListRows *rows() { return &m_rows; }

    // A tap on the entry of `row`: counts one started assessment, then opens
    // the assessment, or else the series, of the entry.
    Q_INVOKABLE void openEntry(int row);

signals:
    void stateChanged();

private:
    void attached(ModuleHandle &module) override;
    void show(const state::AsyncValue<QList<AssessmentCategory>> &value);

    state::Subscription m_subscription;
    AssessmentListRows m_rows;
    PageStatus::Value m_status = PageStatus::Loading;
};

} // namespace kinu
