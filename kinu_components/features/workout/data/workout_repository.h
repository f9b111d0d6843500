#pragma once

#include "features/workout/domain/equipment.h"
#include "features/workout/domain/template_attributes.h"
#include "features/workout/domain/workout.h"
#include "features/workout/domain/workout_template.h"

#include <kinu_api/rest/query_parameters.h>
#include <kinu_state/kinu_state.h>

#include <QCoro/QCoroTask>

#include <memory>
#include <optional>

namespace kinu::workout {

// The workout endpoints. Every failure (transport, status, envelope,
// records) reaches the caller as a plain std::runtime_error whose text holds
// the caught failure's message. The picture, video and sound addresses of a
// workout or a template list come resolved against the backend's base URL,
// and an address that is not http(s) comes as the empty text.
class IWorkoutRepository {
public:
    virtual ~IWorkoutRepository() = default;

    virtual QCoro::Task<QList<Equipment>> fetchEquipment() = 0;
    virtual QCoro::Task<TemplateAttributes> fetchTemplateAttributes() = 0;
    // `query` is sent entry by entry, in its order.
    virtual QCoro::Task<Workout> getWorkoutFromAttributes(QueryParameters query) = 0;
    virtual QCoro::Task<Workout> getWorkout(QString userId, qint64 templateId) = 0;
    // Without `tags`, no "tags" parameter is sent at all.
    virtual QCoro::Task<QList<WorkoutTemplate>>
    getPregeneratedWorkouts(QString userId, std::optional<QString> tags = std::nullopt) = 0;
};

// Asks the second client of the moment (restClientProvider, read on every
// call) so that each request carries the module keys in force when it starts.
class WorkoutRepository : public IWorkoutRepository {
public:
    explicit WorkoutRepository(state::Ref ref)
        : m_ref(std::move(ref)) {}

    QCoro::Task<QList<Equipment>> fetchEquipment() override;
    QCoro::Task<TemplateAttributes> fetchTemplateAttributes() override;
    QCoro::Task<Workout> getWorkoutFromAttributes(QueryParameters query) override;
    QCoro::Task<Workout> getWorkout(QString userId, qint64 templateId) override;
    QCoro::Task<QList<WorkoutTemplate>>
    getPregeneratedWorkouts(QString userId, std::optional<QString> tags = std::nullopt) override;

private:
    state::Ref m_ref;
};

// Kept for the whole run; tests override it with a repository of their own.
inline const state::Provider<std::shared_ptr<IWorkoutRepository>> workoutRepositoryProvider{
    "workoutRepositoryProvider",
    [](state::Ref ref) -> std::shared_ptr<IWorkoutRepository> {
        return std::make_shared<WorkoutRepository>(ref);
    },
    state::Lifetime::KeepAlive};

} // namespace kinu::workout
