/*
 * Fetches the exercises prescribed per body segment, or one exercise by id. Both operations send a
 * GET, read the records through the response check and then pass each exercise through
 * withMediaAddresses. They use m_api after the request has suspended, so the resource and its
 * KinuApi must stay alive until the task ends.
 */
#include "kinu_api/resources/prescriptions_resource.h"

#include "kinu_api/kinu_api.h"
#include "kinu_api/response_check.h"

namespace kinu {

namespace {

// The exercise's picture, video and sound addresses as the module fetches them.
PrescribedExercise withMediaAddresses(PrescribedExercise e, const KinuApi &api) {
    // Four fields hold addresses; a media field added to PrescribedExercise needs its own line
    // here, or it reaches callers as the backend sent it.
    e.exerciseVideo = api.mediaAddress(e.exerciseVideo);
    e.exerciseImage = api.mediaAddress(e.exerciseImage);
    e.exerciseAudioCue = api.mediaAddress(e.exerciseAudioCue);
    e.exerciseAudioName = api.mediaAddress(e.exerciseAudioName);
    return e;
}

} // namespace

QCoro::Task<QList<BodySegmentExercise>>
PrescriptionsResource::getBodySegmentExercises(QString userId) const {
    // Built before the co_await: g++ 12 mishandles initializer lists inside it.
    QMap<QString, QString> query;
    query.insert(QStringLiteral("user_id"), userId);
    // Sent with every request as the text "true", since query values are strings; callers cannot
    // turn it off.
    query.insert(QStringLiteral("exclude_all_equipment"), QStringLiteral("true"));
    const QString path = QStringLiteral("/api/v1/body_segments/body_segment_exercises");
    const http::HttpResponse response = co_await m_api.get(path, query);
    // The label of this operation lacks the "/api/v1" of its path.
    QList<BodySegmentExercise> segments = readResultList<BodySegmentExercise>(
        QStringLiteral("GET /body_segments/body_segment_exercises"), response,
        &BodySegmentExercise::fromJson);
    for (BodySegmentExercise &segment : segments) {
        for (PrescribedExercise &e : segment.prescribedExercises) {
            // Each exercise is moved out and assigned back into its slot, so the order of segments
            // and exercises stays as received.
            e = withMediaAddresses(std::move(e), m_api);
        }
    }
    co_return segments;
}

QCoro::Task<std::optional<PrescribedExercise>>
PrescriptionsResource::getPrescribedExercise(qint64 id) const {
    const QString path = QStringLiteral("/api/v1/partner_exercises/") + QString::number(id);
    const http::HttpResponse response = co_await m_api.get(path);
    // Tested ahead of readResult, whose status check would throw for a 404; any other status than
    // 200 still ends in an ApiClientError.
    if (response.statusCode == 404) {
        co_return std::nullopt;
    }
    co_return withMediaAddresses(readResult<PrescribedExercise>(QStringLiteral("GET ") + path,
                                                                response,
                                                                &PrescribedExercise::fromJson),
                                 m_api);
}

} // namespace kinu
