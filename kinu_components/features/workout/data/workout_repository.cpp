#include "features/workout/data/workout_repository.h"

#include "features/workout/data/workout_readers.h"
#include "services/rest_api_client.h"

#include <kinu_api/backend_address.h>
#include <kinu_api/rest/envelope.h>

namespace kinu::workout {

namespace {

// Every picture, video and sound address of what came back, made one the
// module can fetch: relative ones resolved against the client's base URL,
// any that is not http(s) dropped (see resolveBackendAddress).
template <class T> void resolveMedia(T &, const QUrl &) {}

// This overload and the next have to stay above get. Being in the unnamed namespace, they are
// found only by the lookup made where get is defined; declared later, they would be passed over
// and the empty template would be used without any compile error.
void resolveMedia(Workout &workout, const QUrl &base) {
    for (WorkoutBlock &block : workout.workoutTemplateBody.workoutBlocks) {
        for (WorkoutExercise &exercise : block.workoutExercises) {
            ExerciseData &data = exercise.exerciseData;
            // The loop goes over pointers to the fields, so each assignment changes the workout
            // itself.
            for (QString *address : {&data.exerciseVideoUrl, &data.exerciseImageUrl,
                                     &data.exerciseAudioCueUrl, &data.exerciseAudioNameUrl}) {
                *address = resolveBackendAddress(*address, base);
            }
        }
    }
}

void resolveMedia(QList<WorkoutTemplate> &templates, const QUrl &base) {
    for (WorkoutTemplate &t : templates) {
        t.linkToImage = resolveBackendAddress(t.linkToImage, base);
    }
}

// One guarded GET on the client of this moment; the envelope's failure and
// every other failure come out wrapped once, as a plain error with its text.
// The media addresses in the result are resolved against that client's base.
template <class T>
QCoro::Task<T> get(state::Ref ref, QString operationName, QString path, QueryParameters query,
                   std::function<T(const boost::json::value &, const json::Path &)> read) {
    std::optional<RestClient> client;
    try {
        client.emplace(ref.read(restClientProvider));
    } catch (const std::exception &e) {
        std::throw_with_nested(std::runtime_error(e.what()));
    }
    T result = co_await envelopeGet<T>(*client, std::move(operationName), std::move(path),
                                       std::move(query), std::move(read));
    resolveMedia(result, QUrl(client->baseUrl()));
    co_return result;
}

} // namespace

QCoro::Task<QList<Equipment>> WorkoutRepository::fetchEquipment() {
    return get<QList<Equipment>>(m_ref, QStringLiteral("fetchEquipment"),
                                 QStringLiteral("/api/v1/exercises/equipment"), {},
                                 &readEquipmentList);
}

QCoro::Task<TemplateAttributes> WorkoutRepository::fetchTemplateAttributes() {
    return get<TemplateAttributes>(m_ref, QStringLiteral("fetchTemplateAttributes"),
                                   QStringLiteral("/api/v1/workout_templates/attributes"), {},
                                   &readTemplateAttributes);
}

QCoro::Task<Workout> WorkoutRepository::getWorkoutFromAttributes(QueryParameters query) {
    return get<Workout>(
        m_ref, QStringLiteral("getWorkoutFromAttributes"),
        QStringLiteral("/api/v1/workout_templates/generate_workout_from_attributes"),
        std::move(query), &readWorkout);
}

QCoro::Task<Workout> WorkoutRepository::getWorkout(QString userId, qint64 templateId) {
    // Template 12 gives /api/v1/workout_templates/12/generate_workout, with the user in the query.
    return get<Workout>(m_ref, QStringLiteral("getWorkout"),
                        QStringLiteral("/api/v1/workout_templates/") + QString::number(templateId) +
                            QStringLiteral("/generate_workout"),
                        {{QStringLiteral("user_id"), userId}}, &readWorkout);
}

QCoro::Task<QList<WorkoutTemplate>>
WorkoutRepository::getPregeneratedWorkouts(QString userId, std::optional<QString> tags) {
    QueryParameters query{{QStringLiteral("user_id"), userId}};
    if (tags) {
        query.insert(QStringLiteral("tags"), *tags);
    }
    return get<QList<WorkoutTemplate>>(m_ref, QStringLiteral("getPregeneratedWorkouts"),
                                       QStringLiteral("/api/v1/workout_templates/list"),
                                       std::move(query), &readWorkoutTemplates);
}

} // namespace kinu::workout
