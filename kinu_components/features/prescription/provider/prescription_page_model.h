#pragma once

#include "common_widgets/page_status.h"
#include "companion/module_companion.h"
#include "features/prescription/provider/prescribed_exercise_value.h"
#include "utils/extensions/id_text.h"

#ifndef Q_MOC_RUN // moc cannot parse the C++20 headers behind these
#include <kinu_state/kinu_state.h>
#endif

#include <kinu_api/models/prescriptions/prescribed_exercise.h>

#include <QtCore/QObject>
#include <QtQml/QQmlEngine>

namespace kinu {

// The player page's companion: watches getPrescribedExerciseProvider for
// `prescribedExerciseId` (read once, when the page is made) and gives the
// page its state, the exercise for the player's parts and its video
// address. A reload keeps the player on screen.
class PrescriptionPageModel : public kinu::ModuleCompanion {
    Q_OBJECT
    QML_ELEMENT
    // The id as its decimal text (ids do not pass through QML as numbers).
    Q_PROPERTY(QString prescribedExerciseId READ prescribedExerciseIdText WRITE
                   setPrescribedExerciseIdText NOTIFY prescribedExerciseIdChanged)
    Q_PROPERTY(kinu::PageStatus::Value status READ status NOTIFY changed)
    Q_PROPERTY(
        kinu::PrescribedExerciseValue prescribedExercise READ prescribedExercise NOTIFY changed)
    Q_PROPERTY(QString exerciseVideo READ exerciseVideo NOTIFY changed)

public:
    using ModuleCompanion::ModuleCompanion;

    qint64 prescribedExerciseId() const { return m_id; }
    void setPrescribedExerciseId(qint64 id);
    QString prescribedExerciseIdText() const { return idText(m_id); }
    void setPrescribedExerciseIdText(const QString &id) {
        setPrescribedExerciseId(idFromText(id).value_or(0));
    }
    static constexpr OnReload onReload = OnReload::KeepContent;

    PageStatus::Value status() const { return m_status; }
    PrescribedExerciseValue prescribedExercise() const {
        return m_exercise ? PrescribedExerciseValue(*m_exercise) : PrescribedExerciseValue();
    }
    QString exerciseVideo() const { return m_exercise ? m_exercise->exerciseVideo : QString(); }

signals:
    void prescribedExerciseIdChanged();
    void changed();

private:
    void attached(ModuleHandle &module) override;
    void show(const state::AsyncValue<PrescribedExercise> &value);

    state::Subscription m_subscription;
    qint64 m_id = 0;
    PageStatus::Value m_status = PageStatus::Loading;
    std::optional<PrescribedExercise> m_exercise;
};

} // namespace kinu
