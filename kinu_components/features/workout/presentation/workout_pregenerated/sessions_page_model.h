#pragma once

#include "common_widgets/page_status.h"
#include "companion/module_companion.h"

#ifndef Q_MOC_RUN // moc cannot parse the C++20 headers behind these
#include "features/workout/presentation/workout_pregenerated/workout_pregenerated_state.h"

#include <kinu_state/kinu_state.h>
#endif

#include <QtCore/QObject>
#include <QtCore/QVariantList>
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
    // Templates are rows { id, name, image, durationText, description };
    // categories are { name, workouts: [rows] }.
    Q_PROPERTY(QVariantList recommendedWorkouts READ recommendedWorkouts NOTIFY changed)
    Q_PROPERTY(QVariantList categoriesWithWorkouts READ categoriesWithWorkouts NOTIFY changed)
    Q_PROPERTY(QVariantList workouts READ workouts NOTIFY changed)

public:
    using ModuleCompanion::ModuleCompanion;

    static constexpr OnReload onReload = OnReload::ShowPlaceholder;

    PageStatus::Value status() const { return m_status; }
    QString layout() const { return m_layout; }
    QVariantList recommendedWorkouts() const { return m_recommended; }
    QVariantList categoriesWithWorkouts() const { return m_categories; }
    QVariantList workouts() const { return m_workouts; }

    // The layout `state` takes on the page.
    static QString layoutOf(const workout::WorkoutPregeneratedState &state);
    // The rows of `templates`; their pictures come resolved from the
    // workout repository.
    static QVariantList rows(const QList<workout::WorkoutTemplate> &templates);

    // A tap on the template `templateId` (its id as the row's text, as ids
    // pass through QML).
    Q_INVOKABLE void chooseWorkout(const QString &templateId);

signals:
    void changed();

private:
    void attached(ModuleHandle &module) override;
    void show(const state::AsyncValue<workout::WorkoutPregeneratedState> &value);

    state::Subscription m_subscription;
    PageStatus::Value m_status = PageStatus::Loading;
    QString m_layout;
    QVariantList m_recommended;
    QVariantList m_categories;
    QVariantList m_workouts;
};

} // namespace kinu
