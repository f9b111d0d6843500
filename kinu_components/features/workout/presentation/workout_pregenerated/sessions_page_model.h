#pragma once

#include "common_widgets/page_status.h"
#include "companion/module_companion.h"
#include "features/workout/presentation/workout_pregenerated/mini_workout_rows.h"
#include "features/workout/presentation/workout_pregenerated/workout_category_rows.h"

#ifndef Q_MOC_RUN // moc cannot parse the C++20 headers behind these
#include "features/workout/presentation/workout_pregenerated/workout_pregenerated_state.h"

#include <kinu_state/kinu_state.h>
#endif

#include <QtCore/QObject>
#include <QtQml/QQmlEngine>

namespace kinu {

// The sessions page's companion: watches the ready-made sessions while the
// page exists and gives the page its state (a reload shows the placeholder),
// which of the three layouts the data takes ("empty", "grid" for every
// template when the host gave no category, "categories" for the recommended
// list and the categories), and the templates as the items draw them.
// Choosing a template sets the selected workout id and opens the loading page.
class SessionsPageModel : public kinu::ModuleCompanion {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(kinu::PageStatus::Value status READ status NOTIFY changed)
    Q_PROPERTY(QString layout READ layout NOTIFY changed)
    // The rows of each part; they are empty unless the page shows data.
    Q_PROPERTY(kinu::MiniWorkoutRows *recommendedWorkouts READ recommendedWorkouts CONSTANT)
    Q_PROPERTY(
        kinu::WorkoutCategoryRows *categoriesWithWorkouts READ categoriesWithWorkouts CONSTANT)
    Q_PROPERTY(kinu::MiniWorkoutRows *workouts READ workouts CONSTANT)

public:
    using ModuleCompanion::ModuleCompanion;

    static constexpr OnReload onReload = OnReload::ShowPlaceholder;

    PageStatus::Value status() const { return m_status; }
    QString layout() const { return m_layout; }
    MiniWorkoutRows *recommendedWorkouts() { return &m_recommended; }
    WorkoutCategoryRows *categoriesWithWorkouts() { return &m_categories; }
    MiniWorkoutRows *workouts() { return &m_workouts; }

    // The layout `state` takes on the page.
    static QString layoutOf(const workout::WorkoutPregeneratedState &state);
    // A tap on the template `templateId` (its id as the row's text, as ids
    // pass through QML).
    Q_INVOKABLE void chooseWorkout(const QString &templateId);

signals:
    void changed();

private:
    void attached(ModuleHandle &module) override;
    void retranslate() override;
    void show(const state::AsyncValue<workout::WorkoutPregeneratedState> &value);

    state::Subscription m_subscription;
    PageStatus::Value m_status = PageStatus::Loading;
    QString m_layout;
    MiniWorkoutRows m_recommended{this};
    WorkoutCategoryRows m_categories{this};
    MiniWorkoutRows m_workouts{this};
};

} // namespace kinu
