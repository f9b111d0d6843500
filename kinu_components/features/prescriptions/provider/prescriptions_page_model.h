#pragma once

#include "common_widgets/page_status.h"
#include "companion/module_companion.h"
#include "features/prescriptions/provider/prescription_section_rows.h"

#ifndef Q_MOC_RUN // moc cannot parse the C++20 headers behind these
#include <kinu_state/kinu_state.h>
#endif

#include <kinu_api/models/prescriptions/body_segment_exercise.h>

#include <QtCore/QObject>
#include <QtQml/QQmlEngine>

namespace kinu {

// The prescriptions list page's companion: watches prescriptionsProvider while
// the page exists and gives the page its state and, with data, one section
// per body segment. Every tile carries its prescription index, counted from 0
// over the whole list. A reload keeps the list on screen.
class PrescriptionsPageModel : public kinu::ModuleCompanion {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(kinu::PageStatus::Value status READ status NOTIFY changed)
    Q_PROPERTY(kinu::PrescriptionSectionRows *sections READ sections CONSTANT)
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY changed)

public:
    using ModuleCompanion::ModuleCompanion;

    static constexpr OnReload onReload = OnReload::KeepContent;

    PageStatus::Value status() const { return m_status; }
    PrescriptionSectionRows *sections() { return &m_sections; }
    bool isEmpty() const { return m_sections.rowCount() == 0; }

    // Opens the player above the list at the tile's exercise (its id as the
    // tile's text, as ids pass through QML).
    Q_INVOKABLE void openPrescription(int prescriptionIndex, const QString &prescribedExerciseId);

signals:
    void changed();

private:
    void attached(ModuleHandle &module) override;
    void show(const state::AsyncValue<QList<BodySegmentExercise>> &value);

    state::Subscription m_subscription;
    PageStatus::Value m_status = PageStatus::Loading;
    PrescriptionSectionRows m_sections{this};
};

} // namespace kinu
