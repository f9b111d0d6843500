/*
 * Finds out which assessments have answers waiting on the device and shows them as completed ahead
 * of the backend. The first function collects ids from the outbox bodies, and the second applies
 * that set to a copy of the list.
 */
#include "features/assessments/provider/pending_answers.h"

#include <boost/json.hpp>

#include <charconv>

namespace kinu {

QSet<qint64> pendingAnsweredAssessments(const QList<OutboxEntry> &entries, const QString &userId) {
    QSet<qint64> answered;
    for (const OutboxEntry &entry : entries) {
        if (entry.userId != userId) {
            continue;
        }
        // The body is the module's own: [{"user_id": ..., "assessment_values": {"<id>": ...}}].
        boost::system::error_code error;
        // With an error code, malformed JSON is reported rather than thrown, so one unreadable
        // entry is skipped and the others still count.
        const boost::json::value body = boost::json::parse(entry.body.toStdString(), error);
        if (error || !body.is_array()) {
            continue;
        }
        for (const boost::json::value &item : body.get_array()) {
            const boost::json::object *object = item.if_object();
            const boost::json::value *values =
                object != nullptr ? object->if_contains("assessment_values") : nullptr;
            if (values == nullptr || !values->is_object()) {
                continue;
            }
            for (const auto &value : values->get_object()) {
                qint64 id = 0;
                const std::string_view key = value.key();
                // The key "42" gives the id 42. A key that does not start with a number, or
                // overflows qint64, sets an error and is left out.
                if (std::from_chars(key.data(), key.data() + key.size(), id).ec == std::errc()) {
                    answered.insert(id);
                }
            }
        }
    }
    return answered;
}

// The list is taken by value, so the provider's own list stays unchanged. Flags are only ever set
// here, never cleared.
QList<AssessmentCategory> withPendingAnswersDone(QList<AssessmentCategory> categories,
                                                 const QSet<qint64> &answered) {
    if (answered.isEmpty()) {
        return categories;
    }
    for (AssessmentCategory &category : categories) {
        for (AssessmentInfo &info : category.assessmentInfos) {
            if (info.assessmentId && answered.contains(*info.assessmentId)) {
                info.isCompleted = true;
            }
            for (Assessment &member : info.assessments) {
                // With members 4 and 5 and only 5 answered, member 5 and the series become
                // completed while member 4 keeps its flag.
                if (answered.contains(member.id)) {
                    member.isCompleted = true;
                    info.isCompleted = true;
                }
            }
        }
    }
    return categories;
}

} // namespace kinu
