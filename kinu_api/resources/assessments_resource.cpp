/*
 * Fetches assessments, their dimensions and a user's recorded values, and posts new values. A read
 * sends a GET through KinuApi, lets the response check turn the body into records, then replaces
 * media addresses with those KinuApi::mediaAddress gives. The methods are coroutines that may use
 * m_api after a suspension, so both this resource and the KinuApi it refers to must outlive a
 * running task.
 */
#include "kinu_api/resources/assessments_resource.h"

#include "kinu_api/kinu_api.h"
#include "kinu_api/response_check.h"

namespace kinu {

namespace bj = boost::json;

namespace {

// The records' picture and video addresses as the module fetches them.
Assessment withMediaAddresses(Assessment a, const KinuApi &api) {
    // Works on its own copy of the record, so callers move theirs in and assign or return the
    // result.
    a.assessmentThumbnail = api.mediaAddress(a.assessmentThumbnail);
    a.assessmentVideo = api.mediaAddress(a.assessmentVideo);
    for (AvailableAssessmentValue &v : a.availableAssessmentValues) {
        v.assessmentValueImage = api.mediaAddress(v.assessmentValueImage);
    }
    return a;
}

// Changes the series in place, unlike withMediaAddresses, because the lists sit inside a larger
// answer.
void resolveThumbnails(QList<AssessmentSerie> &series, const KinuApi &api) {
    for (AssessmentSerie &s : series) {
        s.thumbnailUrl = api.mediaAddress(s.thumbnailUrl);
    }
}

} // namespace

QCoro::Task<QList<Assessment>> AssessmentsResource::getAssessments() const {
    const http::HttpResponse response = co_await m_api.get(QStringLiteral("/api/v1/assessments"));
    QList<Assessment> assessments = readResultList<Assessment>(QStringLiteral("GET /assessments"),
                                                               response, &Assessment::fromJson);
    for (Assessment &a : assessments) {
        a = withMediaAddresses(std::move(a), m_api);
    }
    co_return assessments;
}

QCoro::Task<std::optional<Assessment>> AssessmentsResource::getAssessment(qint64 id) const {
    const QString idText = QString::number(id);
    const http::HttpResponse response =
        co_await m_api.get(QStringLiteral("/api/v1/assessments/") + idText);
    // This test has to come before readResult: expectOk accepts nothing but 200, so a 404 would
    // otherwise be logged and thrown as an ApiClientError instead of coming back as no assessment.
    if (response.statusCode == 404) {
        co_return std::nullopt;
    }
    co_return withMediaAddresses(
        readResult<Assessment>(QStringLiteral("GET /assessments/") + idText, response,
                               &Assessment::fromJson),
        m_api);
}

QCoro::Task<AssessmentsDimensions> AssessmentsResource::getAssessmenstDimensions() const {
    const QString path = QStringLiteral("/api/v1/assessments_dimensions");
    const http::HttpResponse response = co_await m_api.get(path);
    AssessmentsDimensions dimensions = readResult<AssessmentsDimensions>(
        QStringLiteral("GET ") + path, response, &AssessmentsDimensions::fromJson);
    // The answer carries series in two places, at the top level and inside each category. Both
    // need the pass, or thumbnails under a category would keep the address as the backend sent it.
    resolveThumbnails(dimensions.assessmentSeries, m_api);
    for (api::AssessmentCategory &c : dimensions.assessmentCategories) {
        resolveThumbnails(c.assessmentSeries, m_api);
    }
    co_return dimensions;
}

QCoro::Task<QList<UserAssessmentValue>>
AssessmentsResource::getUserAssessmentsValues(QString userId) const {
    // Built before the co_await: g++ 12 mishandles initializer lists inside it.
    QMap<QString, QString> query;
    query.insert(QStringLiteral("user_id"), userId);
    const http::HttpResponse response =
        co_await m_api.get(QStringLiteral("/api/v1/assessment_values"), query);
    co_return readResultList<UserAssessmentValue>(QStringLiteral("GET /api/v1/assessment_values"),
                                                  response, &UserAssessmentValue::fromJson);
}

// For user "u1" and values {"12": "3"} the text is
// [{"user_id":"u1","assessment_values":{"12":"3"}}]: an array holding a single entry, with the
// values nested as an object and not as text.
QString AssessmentsResource::submissionBody(const bj::object &values, const QString &userId) {
    bj::object entry;
    entry["user_id"] = json::fromQString(userId);
    entry["assessment_values"] = values;
    bj::array body;
    body.emplace_back(std::move(entry));
    return QString::fromStdString(bj::serialize(body));
}

// The arguments are taken by value so that the coroutine frame owns them; the key is then moved on
// into the post.
QCoro::Task<> AssessmentsResource::submitAssessmentValue(bj::object values, QString userId,
                                                         http::IdempotencyKey key) const {
    const http::HttpResponse response =
        co_await m_api.post(submissionPath(), submissionBody(values, userId), std::move(key));
    // The status decides alone: the body of a successful answer is not read.
    expectOk(QStringLiteral("POST /api/v1/assessment_values"), response);
}

} // namespace kinu
