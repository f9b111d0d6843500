/*
 * Connects the assessment screen to the input state held in the module's container. `subscribe`
 * listens for the current assessment, `show` turns each state into what the properties read, and
 * `addAnswer` and `confirm` send the user's actions to the same provider's notifier. The
 * assessment, the view and the module may arrive in any order, so `subscribe` and
 * `watchForFirstFrame` run from each place that supplies something they need and return early
 * until the rest is there.
 */
#include "features/assessment/provider/assessment_content_model.h"

#include "companion/module_handle.h"
#include "features/assessment/provider/assessment_input_provider.h"
#include "features/assessment/provider/assessment_view_data.h"

#include <QtQuick/QQuickWindow>

namespace kinu {

namespace {

// From the screen's first frame to the information sheet.
constexpr int kInfoSheetDelayMs = 700;

} // namespace

// Both handlers use members, and members are destroyed before the QObject base drops its
// connections, so these are cut first.
AssessmentContentModel::~AssessmentContentModel() {
    disconnect(m_windowConnection);
    disconnect(m_frameConnection);
}

void AssessmentContentModel::setAssessment(const FetchedAssessment &assessment) {
    if (assessment == m_assessmentValue) {
        return;
    }
    m_assessmentValue = assessment;
    m_assessment = assessment.assessment();
    m_fields = m_assessment ? AssessmentFields::of(*m_assessment) : AssessmentFields();
    m_values.setValues(m_assessment ? m_assessment->availableAssessmentValues
                                    : QList<AvailableAssessmentValue>());
    m_subtitle = m_assessment ? assessmentSubtitle(*m_assessment) : QString();
    emit assessmentChanged();
    subscribe();
}

void AssessmentContentModel::setTakesAnswers(bool takes) {
    if (takes != m_takesAnswers) {
        m_takesAnswers = takes;
        emit takesAnswersChanged();
    }
}

void AssessmentContentModel::setView(QQuickItem *view) {
    if (view == m_view) {
        return;
    }
    m_view = view;
    emit viewChanged();
    watchForFirstFrame();
}

void AssessmentContentModel::setTextColor(const QColor &color) {
    if (color != m_textColor) {
        m_textColor = color;
        emit textColorChanged();
        updateHeader();
    }
}

void AssessmentContentModel::setSideColor(const QColor &color) {
    if (color != m_sideColor) {
        m_sideColor = color;
        emit sideColorChanged();
        updateHeader();
    }
}

void AssessmentContentModel::componentComplete() {
    m_infoSheetTimer.setSingleShot(true);
    m_infoSheetTimer.setInterval(kInfoSheetDelayMs);
    connect(&m_infoSheetTimer, &QTimer::timeout, this, [this] {
        // A page that left its window while the sheet waited (it is being
        // closed) has no screen to open the sheet on.
        if (m_view == nullptr || m_view->window() == nullptr) {
            return;
        }
        m_infoSheetShown = true;
        emit infoSheetRequested();
    });
    // The base call comes last because it runs `attached`, which may begin the wait for the frame
    // that starts the timer set up above.
    ModuleCompanion::componentComplete();
}

void AssessmentContentModel::attached(ModuleHandle &module) {
    m_container = &module.container();
    subscribe();
    watchForFirstFrame();
}

void AssessmentContentModel::subscribe() {
    if (m_container == nullptr) {
        return;
    }
    if (!m_assessment) {
        m_subscription.cancel();
        m_state.reset();
        return;
    }
    // The previous assessment's state is dropped before listening, so `confirm` and `retranslate`
    // have nothing old to work on until `show` stores a new one.
    m_state.reset();
    m_subscription = m_container->listen(
        assessmentInputProvider(*m_assessment),
        [this](const AssessmentInputState *, const AssessmentInputState &s) { show(s); }, true);
}

void AssessmentContentModel::show(const AssessmentInputState &s) {
    const FormSubmissionStatus previous = m_status;
    m_state = s;
    m_inputView = viewOf(s);
    m_status = s.status;
    // The input view and the status are set before this call, because updateHeader reads the side
    // and may itself emit `stateChanged`, on which bindings read them all.
    updateHeader();
    emit stateChanged();
    const bool done =
        m_status == FormSubmissionStatus::success || m_status == FormSubmissionStatus::saved;
    // Only a change into a finished status counts: inProgress to success sends the signal, a
    // further state that is still success does not.
    if (done && previous != m_status) {
        emit succeeded();
    }
}

void AssessmentContentModel::retranslate() {
    // The side and the button's label are the language's.
    if (m_state) {
        m_inputView = viewOf(*m_state);
        updateHeader();
        emit stateChanged();
    }
}

void AssessmentContentModel::updateHeader() {
    const QString header = m_assessment ? assessmentHeaderText(*m_assessment, m_inputView.side,
                                                               m_textColor, m_sideColor)
                                        : QString();
    // The colours are part of the header, so their setters come here too; before the first
    // assessment the header stays empty and nothing is emitted.
    if (header != m_headerText) {
        m_headerText = header;
        emit stateChanged();
    }
}

QString AssessmentContentModel::spokenHeader() const {
    return m_assessment ? assessmentSpokenHeader(*m_assessment, m_inputView.side) : QString();
}

void AssessmentContentModel::addAnswer(const QString &answer) {
    if (m_container != nullptr && m_assessment) {
        m_container->read(assessmentInputProvider(*m_assessment).notifier()).addAnswer(answer);
    }
}

void AssessmentContentModel::confirm() {
    // A press on the greyed-out button (an assistive technology can send one)
    // hands on nothing: with nothing chosen there is no answer to take.
    if (m_container == nullptr || !m_assessment || !m_state || !m_inputView.buttonEnabled) {
        return;
    }
    if (m_takesAnswers) {
        // The relief flow takes the answers as they are: no side switching,
        // no submission.
        emit answersTaken(valuesToVariant(AssessmentInputStateX::mapValues(*m_state)));
        return;
    }
    m_container->read(assessmentInputProvider(*m_assessment).notifier()).confirmAnswer();
}

// Can be called repeatedly: a sheet already shown, a running timer or a frame already awaited ends
// the call, so that two waits never overlap.
void AssessmentContentModel::watchForFirstFrame() {
    if (m_infoSheetShown || m_infoSheetTimer.isActive() || m_frameConnection) {
        return;
    }
    if (m_container == nullptr || m_view == nullptr) {
        return;
    }
    // Drops the wait of an earlier call, so that a replaced view does not leave its connection
    // behind.
    disconnect(m_windowConnection);
    QQuickWindow *window = m_view->window();
    if (window == nullptr) {
        // Not on screen yet: the page is put into a window later.
        m_windowConnection =
            connect(m_view, &QQuickItem::windowChanged, this, [this] { watchForFirstFrame(); });
        return;
    }
    // With the threaded render loop `frameSwapped` is emitted on the render thread; the queued
    // connection runs the lambda on this object's thread, where the timer has to be started.
    m_frameConnection = connect(
        window, &QQuickWindow::frameSwapped, this,
        [this] {
            disconnect(m_frameConnection);
            m_infoSheetTimer.start();
        },
        Qt::QueuedConnection);
}

} // namespace kinu
