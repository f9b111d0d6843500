#pragma once

#include "companion/module_companion.h"
#include "features/workout/presentation/workout_wrenly/session_block_rows.h"

#ifndef Q_MOC_RUN // moc cannot parse the C++20 headers behind these
#include "features/workout/domain/workout.h"

#include <kinu_state/kinu_state.h>
#endif

#include <QtCore/QObject>
#include <QtQml/QQmlEngine>

namespace kinu {

// The session overview's companion: keeps the fetched workout (and with it
// the session above the overview) alive while the page exists, and gives the
// page the workout's texts, its exercise count and its blocks.
class SessionOverviewModel : public kinu::ModuleCompanion {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool hasWorkout READ hasWorkout NOTIFY changed)
    Q_PROPERTY(QString areaOfBody READ areaOfBody NOTIFY changed)
    // The workout's name in title case.
    Q_PROPERTY(QString name READ name NOTIFY changed)
    Q_PROPERTY(QString durationText READ durationText NOTIFY changed)
    Q_PROPERTY(QString exercisesText READ exercisesText NOTIFY changed)
    Q_PROPERTY(QString modality READ modality NOTIFY changed)
    // The required equipment, one label per line.
    Q_PROPERTY(QString equipmentText READ equipmentText NOTIFY changed)
    Q_PROPERTY(QString description READ description NOTIFY changed)
    // Empty without a workout.
    Q_PROPERTY(kinu::SessionBlockRows *blocks READ blocks CONSTANT)

public:
    using ModuleCompanion::ModuleCompanion;

    bool hasWorkout() const { return m_workout.has_value(); }
    QString areaOfBody() const;
    QString name() const;
    QString durationText() const;
    QString exercisesText() const;
    QString modality() const;
    QString equipmentText() const;
    QString description() const;
    SessionBlockRows *blocks() { return &m_blocks; }

    // "Get Started": counts a started workout on every press, then opens the
    // session page.
    Q_INVOKABLE void getStarted();

signals:
    void changed();

private:
    void attached(ModuleHandle &module) override;
    void retranslate() override { emit changed(); }

    state::Subscription m_workoutSubscription;
    state::Subscription m_countSubscription;
    std::optional<workout::Workout> m_workout;
    qint64 m_exerciseCount = 0;
    SessionBlockRows m_blocks{this};
};

} // namespace kinu
