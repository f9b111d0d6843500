/*
 * Joins the fetched assessments list with the answers still waiting in the outbox, and opens the
 * entry that is tapped. A change in either source ends in show, which derives the page status,
 * marks the entries with pending answers as done and hands the result to the rows. openEntry then
 * finds the tapped entry through those same rows.
 */
#include "features/assessments/provider/assessments_page_model.h"

#include "common_widgets/page_status_of.h"
#include "companion/module_handle.h"
#include "features/assessments/provider/assessments_provider.h"
#include "features/assessments/provider/pending_answers.h"
#include "navigation/navigator.h"
#include "navigation/routes.h"
#include "persistence/usage_data_manager.h"
#include "services/outbox/outbox_provider.h"

#include <QtCore/QLoggingCategory>

namespace kinu {

// The list's states and the entries opened from it (off unless asked for, as with
// QT_LOGGING_RULES="kinu.assessments.debug=true").
Q_LOGGING_CATEGORY(lcAssessments, "kinu.assessments", QtInfoMsg)

AssessmentsPageModel::AssessmentsPageModel(QObject *parent)
    : ModuleCompanion(parent)
    , m_rows(this) {}

// The outbox signal carries no list, so its handler runs show again on the provider's current
// value. Passing this as the context ends the connection with the model.
void AssessmentsPageModel::attached(ModuleHandle &module) {
    m_subscription = module.container().listen(
        assessmentsProvider,
        [this](const state::AsyncValue<QList<AssessmentCategory>> *,
               const state::AsyncValue<QList<AssessmentCategory>> &value) { show(value); },
        true);
    // An answer saved on the device shows its entry as done; one delivered reloads the list.
    connect(module.container().read(outboxProvider).get(), &Outbox::pendingChanged, this,
            [this] { show(this->module()->container().read(assessmentsProvider)); });
}

// The assessments the current user answered in answers not yet delivered.
static QSet<qint64> pendingAnswered(state::Container &container) {
    // Pending entries are filtered by user id, so answers of another user on the same device do
    // not mark this user's list.
    return pendingAnsweredAssessments(container.read(outboxProvider)->pending(),
                                      container.read(moduleKeysManagerProvider).userId);
}

void AssessmentsPageModel::show(const state::AsyncValue<QList<AssessmentCategory>> &value) {
    // The status already shown is passed in along with the new value, so m_status must not be
    // updated before this call.
    const PageStatus::Value status =
        shownPageStatus(module()->container(), m_status, value, onReload);
    if (value.hasValue()) {
        // The rows are filled before stateChanged is emitted, so a page reacting to the new status
        // finds them ready. They have their own model signals, which is why a change in the rows
        // alone does not emit stateChanged.
        m_rows.setCategories(
            withPendingAnswersDone(value.value(), pendingAnswered(module()->container())));
    }
    qCDebug(lcAssessments) << "list" << status << "with" << m_rows.rowCount() << "rows";
    if (status != m_status) {
        m_status = status;
        emit stateChanged();
    }
}

void AssessmentsPageModel::openEntry(int row) {
    if (module() == nullptr) {
        return;
    }
    const std::optional<AssessmentInfo> entry = m_rows.entryAt(row);
    // Covers a heading without entries and a row that is out of range, so neither is counted as
    // started.
    if (!entry) {
        return;
    }
    qCDebug(lcAssessments) << "opens row" << row << entry->name;
    module()->container().read(usageDataManagerProvider.notifier()).incrementAssessmentsStarted();
    // The assessment id wins when both ids are set; with neither, nothing opens.
    if (entry->assessmentId) {
        module()->navigator()->push(Routes::assessmentRoute(*entry->assessmentId));
    } else if (entry->assessmentSeriesId) {
        module()->navigator()->push(Routes::assessmentSeriesRoute(*entry->assessmentSeriesId));
    }
}

} // namespace kinu
