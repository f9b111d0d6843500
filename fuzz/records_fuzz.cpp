// Feeds arbitrary bytes to every record reader as a backend response body,
// each in turn, through the entry its caller uses: the KinuApi resources'
// readers through readResult (any input may be refused with an
// ApiClientError), the second client's repositories' readers through the
// envelope (any input may be refused with the error envelopeGet hands on).
// The host's workout categories and the file cache's index are read from
// the same bytes. No input may crash or hang a reader.

#include <features/health_score/data/health_score_readers.h>
#include <features/workout/data/workout_readers.h>
#include <features/workout/domain/workout_category.h>
#include <kinu_api/api_client_error.h>
#include <kinu_api/models/assessments/assessment.h>
#include <kinu_api/models/assessments/assessments_dimensions.h>
#include <kinu_api/models/assessments/user_asssesment_value.h>
#include <kinu_api/models/prescriptions/body_segment_exercise.h>
#include <kinu_api/models/prescriptions/prescribed_exercise.h>
#include <kinu_api/models/relief/relief_response.h>
#include <kinu_api/response_check.h>
#include <kinu_api/rest/envelope.h>
#include <kinu_media/file_cache_index.h>

#include <cstdint>
#include <stdexcept>

namespace {

using kinu::http::HttpResponse;

// The request log's lines are built as usual but not written: one per
// refused input would make the run about the disk.
void discardMessage(QtMsgType, const QMessageLogContext &, const QString &) {}

// As a KinuApi resource reads its answer.
template <class T, class Read> void asResult(const HttpResponse &response, Read read) {
    try {
        kinu::readResult<T>(QStringLiteral("GET /fuzz"), response, read);
    } catch (const kinu::ApiClientError &) {
    }
}

template <class T>
void asResultList(const HttpResponse &response,
                  T (*read)(const boost::json::value &, const kinu::json::Path &)) {
    try {
        kinu::readResultList<T>(QStringLiteral("GET /fuzz"), response, read);
    } catch (const kinu::ApiClientError &) {
    }
}

// As a repository of the second client reads its answer: envelopeGet hands
// on every std::exception as its error.
template <class T, class Read> void asEnvelope(const HttpResponse &response, Read read) {
    try {
        kinu::readEnvelopeResponse<T>(response, QStringLiteral("fuzz"), read);
    } catch (const std::exception &) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    static const QtMessageHandler previous = qInstallMessageHandler(discardMessage);
    (void)previous;
    HttpResponse response;
    response.statusCode = 200;
    response.contentType = (size % 2 == 0) ? "application/json; charset=utf-8" : "application/json";
    response.body = QByteArray(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));

    using namespace kinu;
    asResultList<Assessment>(response, &Assessment::fromJson);
    asResult<Assessment>(response, &Assessment::fromJson);
    asResult<AssessmentsDimensions>(response, &AssessmentsDimensions::fromJson);
    asResultList<UserAssessmentValue>(response, &UserAssessmentValue::fromJson);
    asResultList<BodySegmentExercise>(response, &BodySegmentExercise::fromJson);
    asResult<PrescribedExercise>(response, &PrescribedExercise::fromJson);
    asResult<ReliefResponse>(response, &ReliefResponse::fromJson);

    asEnvelope<qint64>(response, &readHealthScore);
    asEnvelope<QList<UserBodyFlag>>(response, &readBodyFlags);
    asEnvelope<QList<workout::Equipment>>(response, &workout::readEquipmentList);
    asEnvelope<workout::TemplateAttributes>(response, &workout::readTemplateAttributes);
    asEnvelope<workout::Workout>(response, &workout::readWorkout);
    asEnvelope<QList<workout::WorkoutTemplate>>(response, &workout::readWorkoutTemplates);

    // The host hands its categories over as a list, read one by one.
    asResultList<workout::WorkoutCategory>(response, &workout::WorkoutCategory::fromJson);
    // An unreadable index is dropped whole, never refused with an error.
    (void)media::FileCacheIndex::fromJson(response.body);
    return 0;
}
