#pragma once

#include "companion/module_companion.h"
#include "features/assessment/provider/assessment_fields.h"
#include "features/assessment/provider/assessment_value_rows.h"
#include "features/assessment_series/provider/assessment_series_state.h"
#include "utils/extensions/id_text.h"

#ifndef Q_MOC_RUN // moc cannot parse the C++20 headers behind these
#include <kinu_state/kinu_state.h>
#endif

#include <QtCore/QObject>
#include <QtQml/QQmlEngine>

#include <optional>

namespace kinu {

// The companion of AssessmentSeriesPage: watches assessmentSeriesProvider for
// `seriesId` while the page exists. `hasQuestions` is false for a series
// missing from the list or without members (the page shows its error then).
// For the current question: `questionText` ("QUESTION 2/5"), `fields` and
// `values` (its available values), `headerText`, `inputKey` (the member's id, so each
// question gets a fresh input), `preselected` (its answer so far),
// `buttonLabel` ("Continue", or "Complete" on the last), `buttonEnabled`,
// `submitting`. `succeeded` when the submission went through.
class AssessmentSeriesPageModel : public kinu::ModuleCompanion {
    Q_OBJECT
    QML_ELEMENT
    // The id as its decimal text (ids do not pass through QML as numbers).
    Q_PROPERTY(QString seriesId READ seriesIdText WRITE setSeriesIdText NOTIFY seriesIdChanged)
    Q_PROPERTY(bool hasQuestions READ hasQuestions NOTIFY stateChanged)
    Q_PROPERTY(QString questionText READ questionText NOTIFY stateChanged)
    Q_PROPERTY(kinu::AssessmentFields fields READ fields NOTIFY stateChanged)
    Q_PROPERTY(kinu::AssessmentValueRows *values READ values CONSTANT)
    Q_PROPERTY(QString headerText READ headerText NOTIFY stateChanged)
    Q_PROPERTY(QString inputKey READ inputKey NOTIFY stateChanged)
    Q_PROPERTY(QString preselected READ preselected NOTIFY stateChanged)
    Q_PROPERTY(QString buttonLabel READ buttonLabel NOTIFY stateChanged)
    Q_PROPERTY(bool buttonEnabled READ buttonEnabled NOTIFY stateChanged)
    Q_PROPERTY(bool submitting READ submitting NOTIFY stateChanged)
    // The answers wait on the device for the network (the dialog says so).
    Q_PROPERTY(bool saved READ saved NOTIFY stateChanged)
    Q_PROPERTY(QString seriesName READ seriesName NOTIFY stateChanged)
    Q_PROPERTY(QString seriesNameUpper READ seriesNameUpper NOTIFY stateChanged)
    Q_PROPERTY(QString seriesThumbnail READ seriesThumbnail NOTIFY stateChanged)

public:
    using ModuleCompanion::ModuleCompanion;

    qint64 seriesId() const { return m_seriesId; }
    void setSeriesId(qint64 id);
    QString seriesIdText() const { return idText(m_seriesId); }
    void setSeriesIdText(const QString &id) { setSeriesId(idFromText(id).value_or(0)); }
    bool hasQuestions() const { return m_state && m_state->hasQuestions(); }
    QString questionText() const;
    AssessmentFields fields() const { return m_fields; }
    AssessmentValueRows *values() { return &m_values; }
    QString headerText() const;
    QString inputKey() const;
    QString preselected() const;
    QString buttonLabel() const;
    bool buttonEnabled() const;
    bool submitting() const;
    bool saved() const;
    QString seriesName() const;
    QString seriesNameUpper() const { return seriesName().toUpper(); }
    QString seriesThumbnail() const;

    Q_INVOKABLE void addAnswer(const QString &answer);
    // "Continue" moves on; "Complete" (every question answered) submits.
    Q_INVOKABLE void pressButton();
    // The back arrow: on the first question it closes the page, on a later
    // one it goes to the previous question.
    Q_INVOKABLE void goBack();
    // The leave dialog's "Leave Anyway": the dialog closes, then the page;
    // nothing is submitted.
    Q_INVOKABLE void leaveAnyway();
    // The leave dialog's "Stay and Finish".
    Q_INVOKABLE void stayAndFinish();

signals:
    void seriesIdChanged();
    void stateChanged();
    void succeeded();

private:
    void attached(ModuleHandle &module) override;
    void retranslate() override { emit stateChanged(); }
    void subscribe();
    void show(const AssessmentSeriesState &state);
    void closeDialog();

    state::Container *m_container = nullptr;
    state::Subscription m_subscription;
    qint64 m_seriesId = 0;
    std::optional<AssessmentSeriesState> m_state;
    AssessmentFields m_fields;
    AssessmentValueRows m_values{this};
};

} // namespace kinu
