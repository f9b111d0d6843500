#pragma once

#include "common_widgets/page_status.h"
#include "companion/module_companion.h"
#include "features/workout/presentation/workout_wrenly/builder_questions.h"

#ifndef Q_MOC_RUN // moc cannot parse the C++20 headers behind these
#include "features/workout/domain/workout_question.h"

#include <kinu_state/kinu_state.h>
#endif

#include <QtCore/QObject>
#include <QtCore/QSizeF>
#include <QtQml/QQmlEngine>

namespace kinu {

// The session builder page's companion: watches the builder's questions and
// whether they allow a session, while the page exists. It gives the page its
// state, the questions as the tiles draw them, and the list generation that
// makes the list anew with every tile closed. A reload keeps the questions on
// screen.
class SessionBuilderModel : public kinu::ModuleCompanion {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(kinu::PageStatus::Value status READ status NOTIFY changed)
    Q_PROPERTY(kinu::BuilderQuestions questions READ questions NOTIFY changed)
    Q_PROPERTY(bool valid READ valid NOTIFY validChanged)
    Q_PROPERTY(int listGeneration READ listGeneration NOTIFY listGenerationChanged)

public:
    using ModuleCompanion::ModuleCompanion;

    static constexpr OnReload onReload = OnReload::KeepContent;

    PageStatus::Value status() const { return m_status; }
    BuilderQuestions questions() const { return m_questionRows; }
    bool valid() const { return m_valid; }
    int listGeneration() const { return m_listGeneration; }

    // The tiles of `questions`: the first question can always be opened,
    // every other one only while the one before it is answered (a
    // multiple-choice question offering nothing is, with none).
    static BuilderQuestions questionRows(const QList<workout::WorkoutQuestion> &questions);
    // The size of a choice of a question of `type`.
    static QSizeF choiceSize(const QString &type);

    // A tap on the choice `answerId` of the question `questionId` (the ids as
    // the rows' texts, as ids pass through QML).
    Q_INVOKABLE void toggleAnswer(const QString &questionId, const QString &answerId);
    // "BUILD SESSION": the list anew and closed, no chosen template, a new
    // fetch, and the loading page.
    Q_INVOKABLE void buildSession();

signals:
    void changed();
    void validChanged();
    void listGenerationChanged();

private:
    void attached(ModuleHandle &module) override;
    void retranslate() override;
    void show(const state::AsyncValue<QList<workout::WorkoutQuestion>> &value);

    state::Subscription m_questionsSubscription;
    state::Subscription m_validSubscription;
    PageStatus::Value m_status = PageStatus::Loading;
    QList<workout::WorkoutQuestion> m_questions;
    BuilderQuestions m_questionRows;
    bool m_valid = false;
    int m_listGeneration = 0;
};

} // namespace kinu
