/*
 * Fetches assessments, recorded values and category dimensions through the API and turns them into
 * the entries the page shows. Each public call is a thin wrapper: a static coroutine holds its own
 * share of the API object and does the awaiting, while `guardApiErrors` gives the operation its
 * own failure type. Completion has to be stamped on the assessments before the join, which copies
 * them into entries and derives a series' completion from that flag. Both of these steps work on
 * their arguments alone and need no backend.
 */
#include "assessments_repository/assessments_repository.h"

#include <kinu_api/resources/assessments_resource.h>

#include <QtCore/QSet>

#include <exception>

namespace kinu {

// Works on its own copy of the list, so the caller's stays as it was. The flag is overwritten, not
// or-ed: a second run with newer values also clears old marks. Ids 1, 2, 3 with values for 2, 2
// and 99 mark only 2, since duplicates collapse in the set and 99 matches nothing.
QList<Assessment> AssessmentsRepository::markCompleted(QList<Assessment> assessments,
                                                       const QList<UserAssessmentValue> &values) {
    QSet<qint64> answered;
    answered.reserve(values.size());
    for (const UserAssessmentValue &v : values) {
        answered.insert(v.assessmentId);
    }
    for (Assessment &a : assessments) {
        a.isCompleted = answered.contains(a.id);
    }
    return assessments;
}

// The API pointer is taken by value so that the coroutine frame keeps the API alive across both
// awaits, even if the repository is gone by then.
static QCoro::Task<QList<Assessment>> fetchAssessments(std::shared_ptr<KinuApi> api,
                                                       QString userId) {
    const QList<Assessment> assessments = co_await api->assessmentsResource().getAssessments();
    const QList<UserAssessmentValue> values =
        co_await api->assessmentsResource().getUserAssessmentsValues(userId);
    co_return AssessmentsRepository::markCompleted(assessments, values);
}

QCoro::Task<QList<Assessment>> AssessmentsRepository::getAssessments(QString userId) const {
    return guardApiErrors<GetAssessmentsFailure>(fetchAssessments(m_api, std::move(userId)));
}

// The series id stays unset even for an assessment that belongs to a series, so `isSeries()` is
// false for the entry. `order` is 0 throughout; the sequence is that of the list.
static AssessmentInfo singleEntry(const Assessment &a) {
    return {.id = a.id,
            .name = a.label,
            .order = 0,
            .description = a.description,
            .thumbnail = a.assessmentThumbnail,
            .isCompleted = a.isCompleted,
            .assessmentSeriesId = std::nullopt,
            .assessmentId = a.id,
            .assessments = {}};
}

QList<AssessmentCategory>
AssessmentsRepository::joinCategories(const QList<Assessment> &assessments,
                                      const AssessmentsDimensions &dimensions) {
    // Without categories nothing is filtered: series members and assessments without a thumbnail
    // are listed too, each as a single entry.
    if (dimensions.assessmentCategories.isEmpty()) {
        AssessmentCategory all;
        for (const Assessment &a : assessments) {
            all.assessmentInfos.push_back(singleEntry(a));
        }
        return {all};
    }

    // Members of each series, in the order of the assessments: one pass.
    QHash<qint64, QList<Assessment>> members;
    QList<AssessmentInfo> withThumbnail;
    for (const Assessment &a : assessments) {
        if (a.assessmentSeriesId) {
            members[*a.assessmentSeriesId].push_back(a);
        }
        // Not an alternative to the series branch above: a series member with a thumbnail lands in
        // both collections.
        if (!a.assessmentThumbnail.isEmpty()) {
            withThumbnail.push_back(singleEntry(a));
        }
    }

    QList<AssessmentCategory> categories;
    categories.reserve(dimensions.assessmentCategories.size());
    for (const api::AssessmentCategory &c : dimensions.assessmentCategories) {
        AssessmentCategory category{
            .id = c.id, .name = c.name, .order = c.order, .assessmentInfos = {}};
        if (c.assessmentSeries.isEmpty()) {
            // Each category without series gets this same list, so an assessment can appear under
            // several categories.
            category.assessmentInfos = withThumbnail;
        } else {
            for (const AssessmentSerie &s : c.assessmentSeries) {
                // `value` gives an empty list for a series nobody belongs to; the series is still
                // listed, and `any_of` over no members leaves it not completed.
                const QList<Assessment> series = members.value(s.id);
                const bool completed =
                    std::any_of(series.cbegin(), series.cend(),
                                [](const Assessment &a) { return a.isCompleted; });
                category.assessmentInfos.push_back({.id = s.id,
                                                    .name = s.name,
                                                    .order = s.order,
                                                    .description = s.description,
                                                    .thumbnail = s.thumbnailUrl,
                                                    .isCompleted = completed,
                                                    .assessmentSeriesId = s.id,
                                                    .assessmentId = std::nullopt,
                                                    .assessments = series});
            }
        }
        categories.push_back(std::move(category));
    }
    return categories;
}

static QCoro::Task<QList<AssessmentCategory>> fetchCategories(std::shared_ptr<KinuApi> api,
                                                              QString userId) {
    // Step one fails as GetAssessmentsFailure; the rest as the categories' failure.
    const QList<Assessment> assessments =
        co_await AssessmentsRepository(api).getAssessments(userId);
    const AssessmentsDimensions dimensions =
        co_await api->assessmentsResource().getAssessmenstDimensions();
    // `getAssessments` used the values only for its marks and did not return them, so they are
    // requested again; the marks made below replace the earlier ones.
    const QList<UserAssessmentValue> values =
        co_await api->assessmentsResource().getUserAssessmentsValues(userId);
    co_return AssessmentsRepository::joinCategories(
        AssessmentsRepository::markCompleted(assessments, values), dimensions);
}

QCoro::Task<QList<AssessmentCategory>>
AssessmentsRepository::getAssessmentCategories(QString userId) const {
    return guardApiErrors<GetAssessmentCategoriesFailure>(
        fetchCategories(m_api, std::move(userId)));
}

static QCoro::Task<Assessment> fetchAssessment(std::shared_ptr<KinuApi> api, qint64 id) {
    std::optional<Assessment> assessment = co_await api->assessmentsResource().getAssessment(id);
    // An absent assessment raises the same failure as a rejected request, so callers have one type
    // to handle.
    if (!assessment) {
        throw GetAssessmentFailure();
    }
    co_return *assessment;
}

QCoro::Task<Assessment> AssessmentsRepository::getAssessment(qint64 id) const {
    return guardApiErrors<GetAssessmentFailure>(fetchAssessment(m_api, id));
}

static QCoro::Task<> submit(std::shared_ptr<KinuApi> api, QString userId,
                            boost::json::object values, http::IdempotencyKey key) {
    co_await api->assessmentsResource().submitAssessmentValue(std::move(values), userId,
                                                              std::move(key));
}

// The key is handed through as given; none is created here, so a caller that repeats a submission
// must pass the same key again.
QCoro::Task<> AssessmentsRepository::submitAssessmentValue(QString userId,
                                                           boost::json::object values,
                                                           http::IdempotencyKey key) const {
    return guardApiErrors<SubmitAssessmentValue>(
        submit(m_api, std::move(userId), std::move(values), std::move(key)));
}

} // namespace kinu
