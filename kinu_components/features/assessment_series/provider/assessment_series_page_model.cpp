/*
 * Presents an assessment series one question at a time. The provider for m_seriesId owns the
 * progress; show() copies each of its states into m_state, and the text and button getters read
 * from there. User actions go back to the provider's notifier, whose new state arrives through the
 * same subscription.
 */
#include "features/assessment_series/provider/assessment_series_page_model.h"

#include "common_widgets/kinu_dialog.h"
#include "companion/module_handle.h"
#include "features/assessment_series/provider/assessment_series_provider.h"
#include "navigation/navigator.h"

#include <kinu_state/fire_and_forget.h>

#include <QtCore/QCoreApplication>

namespace kinu {

void AssessmentSeriesPageModel::setSeriesId(qint64 id) {
    if (id == m_seriesId) {
        return;
    }
    m_seriesId = id;
    emit seriesIdChanged();
    // Before the module is attached this does nothing, and attached() subscribes later with the id
    // stored here.
    subscribe();
}

void AssessmentSeriesPageModel::attached(ModuleHandle &module) {
    m_container = &module.container();
    subscribe();
}

void AssessmentSeriesPageModel::subscribe() {
    if (m_container == nullptr) {
        return;
    }
    // Assigning replaces the subscription held for the previous series id.
    m_subscription = m_container->listen(
        assessmentSeriesProvider(m_seriesId),
        [this](const AssessmentSeriesState *, const AssessmentSeriesState &s) { show(s); }, true);
}

// Compares the new state with m_state before storing it, and stores it before signalling, because
// the getters that bindings call read m_state.
void AssessmentSeriesPageModel::show(const AssessmentSeriesState &s) {
    const bool done =
        s.status == FormSubmissionStatus::success || s.status == FormSubmissionStatus::saved;
    // True only on entering a finished status, so a later state with the same status does not emit
    // succeeded() again. A change from saved to success does count as new.
    const bool succeededNow = done && (!m_state || m_state->status != s.status);
    // Fields and rows are rebuilt only for a different question; choosing an answer to the current
    // one leaves the value rows alone.
    if (!m_state || m_state->currentAssessment != s.currentAssessment) {
        m_fields =
            s.hasQuestions() ? AssessmentFields::of(s.currentAssessment) : AssessmentFields();
        m_values.setValues(s.hasQuestions() ? s.currentAssessment.availableAssessmentValues
                                            : QList<AvailableAssessmentValue>());
    }
    m_state = s;
    emit stateChanged();
    if (succeededNow) {
        emit succeeded();
    }
}

QString AssessmentSeriesPageModel::questionText() const {
    if (!hasQuestions()) {
        return {};
    }
    // %L1 and %L2 format the numbers by locale, and the chained arg() calls fill the lowest marker
    // first: question 2 of 5 reads "QUESTION 2/5".
    return QCoreApplication::translate("AssessmentSeries", "QUESTION %L1/%L2")
        .arg(m_state->currentNumberQuestion)
        .arg(m_state->totalQuestions);
}

QString AssessmentSeriesPageModel::headerText() const {
    return hasQuestions() ? m_state->currentAssessment.label : QString();
}

QString AssessmentSeriesPageModel::inputKey() const {
    return hasQuestions() ? QString::number(m_state->currentAssessment.id) : QString();
}

QString AssessmentSeriesPageModel::preselected() const {
    return m_state ? m_state->currentAnswerQuestion : QString();
}

QString AssessmentSeriesPageModel::buttonLabel() const {
    // Without a state yet, the label is "Continue".
    const bool last = m_state && m_state->currentNumberQuestion == m_state->totalQuestions;
    return last ? QCoreApplication::translate("AssessmentSeries", "Complete")
                : QCoreApplication::translate("AssessmentSeries", "Continue");
}

// hasQuestions() has to stay first, since the later terms dereference m_state.
bool AssessmentSeriesPageModel::buttonEnabled() const {
    // Accepted answers are not offered for sending again.
    return hasQuestions() && !m_state->currentAnswerQuestion.isEmpty() &&
           m_state->status != FormSubmissionStatus::success &&
           m_state->status != FormSubmissionStatus::saved;
}

bool AssessmentSeriesPageModel::saved() const {
    return m_state && m_state->status == FormSubmissionStatus::saved;
}

bool AssessmentSeriesPageModel::submitting() const {
    return m_state && m_state->status == FormSubmissionStatus::inProgress;
}

QString AssessmentSeriesPageModel::seriesName() const {
    return m_state ? m_state->seriesInfo.name : QString();
}

QString AssessmentSeriesPageModel::seriesThumbnail() const {
    return m_state ? m_state->seriesInfo.thumbnail : QString();
}

void AssessmentSeriesPageModel::addAnswer(const QString &answer) {
    if (m_container != nullptr) {
        m_container->read(assessmentSeriesProvider(m_seriesId).notifier()).addAnswer(answer);
    }
}

void AssessmentSeriesPageModel::pressButton() {
    // The button greyed out (no answer to this question yet, or the series
    // already taken) moves nowhere, whoever presses it.
    if (m_container == nullptr || !buttonEnabled() || submitting()) {
        return;
    }
    AssessmentSeries &series = m_container->read(assessmentSeriesProvider(m_seriesId).notifier());
    // One button serves both steps: a state that passes isValid is submitted, any other moves on
    // to the next question. The submission is not awaited; its progress comes back through show().
    if (AssessmentSeriesStateX::isValid(*m_state)) {
        state::fireAndForget(series.submitAnswers(), "submitting an assessment series");
    } else {
        series.setNextAssessment();
    }
}

void AssessmentSeriesPageModel::goBack() {
    if (module() == nullptr || !m_state) {
        return;
    }
    // On the first question there is nothing to step back to, so the page itself is left; from
    // question 3 the series returns to the previous question instead.
    if (m_state->currentNumberQuestion <= 1) {
        module()->navigator()->back();
        return;
    }
    module()
        ->container()
        .read(assessmentSeriesProvider(m_seriesId).notifier())
        .setPreviousAssessment();
}

void AssessmentSeriesPageModel::closeDialog() {
    // Does nothing when the engine has no dialog host.
    if (KinuDialog *dialogs = KinuDialog::of(qmlEngine(this))) {
        dialogs->close();
    }
}

void AssessmentSeriesPageModel::leaveAnyway() {
    // The dialog is closed before navigating, so it does not stay open over the page returned to.
    closeDialog();
    if (module() != nullptr) {
        module()->navigator()->back();
    }
}

void AssessmentSeriesPageModel::stayAndFinish() {
    closeDialog();
}

} // namespace kinu
