#pragma once

#include "companion/module_companion.h"
#include "features/assessment/provider/assessment_fields.h"
#include "features/assessment/provider/assessment_input_state.h"
#include "features/assessment/provider/assessment_value_rows.h"
#include "features/assessment/provider/fetched_assessment.h"

#ifndef Q_MOC_RUN // moc cannot parse the C++20 headers behind these
#include <kinu_state/kinu_state.h>
#endif

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QColor>
#include <QtQml/QQmlEngine>
#include <QtQuick/QQuickItem>

#include <optional>

namespace kinu {

// The companion of AssessmentContent: watches assessmentInputProvider for
// `assessment` (as AssessmentPageModel fetched it) and gives the screen what
// the state says: the side being answered, the header, the button's label
// and whether it can be pressed, the key of the answer input (a new key makes
// a fresh input), and whether a submission runs.
//
// `takesAnswers`: set by a page that takes the answers itself (the relief
// flow); the button then hands the values object of the answers chosen so far
// to `answersTaken` and does nothing else. Otherwise the button confirms the
// side or submits.
//
// `view` is the screen's item: 700 ms after its first frame,
// `infoSheetRequested` asks for the information sheet, once per screen.
class AssessmentContentModel : public kinu::ModuleCompanion {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(kinu::FetchedAssessment assessment READ assessment WRITE setAssessment NOTIFY
                   assessmentChanged)
    Q_PROPERTY(bool takesAnswers READ takesAnswers WRITE setTakesAnswers NOTIFY takesAnswersChanged)
    Q_PROPERTY(QQuickItem *view READ view WRITE setView NOTIFY viewChanged)
    Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor NOTIFY textColorChanged)
    Q_PROPERTY(QColor sideColor READ sideColor WRITE setSideColor NOTIFY sideColorChanged)
    // Empty without an assessment.
    Q_PROPERTY(kinu::AssessmentFields fields READ fields NOTIFY assessmentChanged)
    Q_PROPERTY(kinu::AssessmentValueRows *values READ values CONSTANT)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY assessmentChanged)
    Q_PROPERTY(QString headerText READ headerText NOTIFY stateChanged)
    // The header as plain text, for a screen reader.
    Q_PROPERTY(QString spokenHeader READ spokenHeader NOTIFY stateChanged)
    Q_PROPERTY(QString side READ side NOTIFY stateChanged)
    Q_PROPERTY(QString buttonLabel READ buttonLabel NOTIFY stateChanged)
    Q_PROPERTY(bool buttonEnabled READ buttonEnabled NOTIFY stateChanged)
    Q_PROPERTY(QString inputKey READ inputKey NOTIFY stateChanged)
    Q_PROPERTY(bool submitting READ submitting NOTIFY stateChanged)
    // The answers wait on the device for the network (the dialog says so).
    Q_PROPERTY(bool saved READ saved NOTIFY stateChanged)
    Q_PROPERTY(bool infoSheetShown READ infoSheetShown NOTIFY infoSheetRequested)

public:
    using ModuleCompanion::ModuleCompanion;
    ~AssessmentContentModel() override;

    FetchedAssessment assessment() const { return m_assessmentValue; }
    void setAssessment(const FetchedAssessment &assessment);
    bool takesAnswers() const { return m_takesAnswers; }
    void setTakesAnswers(bool takes);
    QQuickItem *view() const { return m_view; }
    void setView(QQuickItem *view);
    QColor textColor() const { return m_textColor; }
    void setTextColor(const QColor &color);
    QColor sideColor() const { return m_sideColor; }
    void setSideColor(const QColor &color);

    AssessmentFields fields() const { return m_fields; }
    AssessmentValueRows *values() { return &m_values; }
    QString subtitle() const { return m_subtitle; }
    QString headerText() const { return m_headerText; }
    QString spokenHeader() const;
    QString side() const { return m_inputView.side; }
    QString buttonLabel() const { return m_inputView.buttonLabel; }
    bool buttonEnabled() const { return m_inputView.buttonEnabled; }
    QString inputKey() const { return m_inputView.inputKey; }
    bool submitting() const { return m_status == FormSubmissionStatus::inProgress; }
    bool saved() const { return m_status == FormSubmissionStatus::saved; }
    bool infoSheetShown() const { return m_infoSheetShown; }

    // A value chosen in the answer input.
    Q_INVOKABLE void addAnswer(const QString &answer);
    // The confirm button.
    Q_INVOKABLE void confirm();

    void componentComplete() override;

signals:
    void assessmentChanged();
    void takesAnswersChanged();
    // The confirm button with `takesAnswers`: the values object of the
    // answers ({"<id>": "v"} or {"<id>": {"left_value", "right_value"}}).
    void answersTaken(const QVariantMap &values);
    void viewChanged();
    void textColorChanged();
    void sideColorChanged();
    void stateChanged();
    // The submission succeeded, or was saved for later: the completion dialog opens.
    void succeeded();
    void infoSheetRequested();

private:
    void attached(ModuleHandle &module) override;
    void retranslate() override;
    void subscribe();
    void show(const AssessmentInputState &state);
    void updateHeader();
    void watchForFirstFrame();

    state::Container *m_container = nullptr;
    state::Subscription m_subscription;
    FetchedAssessment m_assessmentValue;
    std::optional<Assessment> m_assessment;
    std::optional<AssessmentInputState> m_state;
    bool m_takesAnswers = false;
    QPointer<QQuickItem> m_view;
    QMetaObject::Connection m_windowConnection;
    QMetaObject::Connection m_frameConnection;
    QTimer m_infoSheetTimer;
    bool m_infoSheetShown = false;
    QColor m_textColor = QColor(0x17, 0x29, 0x57);
    QColor m_sideColor = QColor(0x17, 0x29, 0x57);
    AssessmentFields m_fields;
    AssessmentValueRows m_values{this};
    QString m_subtitle;
    QString m_headerText;
    AssessmentInputView m_inputView;
    FormSubmissionStatus m_status = FormSubmissionStatus::initial;
};

} // namespace kinu
