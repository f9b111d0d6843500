#pragma once

#include "companion/module_companion.h"
#include "utils/extensions/id_text.h"

#ifndef Q_MOC_RUN // moc cannot parse the C++20 headers behind these
#include <kinu_state/kinu_state.h>
#endif

#include <QtCore/QObject>
#include <QtCore/QVariant>
#include <QtQml/QQmlEngine>

namespace kinu {

// The companion of AssessmentPage: watches getAssessmentProvider for
// `assessmentId` while the page exists. `loading`, `failed` or `ready`, and
// then `assessment`, the fetched assessment for AssessmentContent.
class AssessmentPageModel : public kinu::ModuleCompanion {
    Q_OBJECT
    QML_ELEMENT
    // The id as its decimal text (ids do not pass through QML as numbers).
    Q_PROPERTY(QString assessmentId READ assessmentIdText WRITE setAssessmentIdText NOTIFY
                   assessmentIdChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY stateChanged)
    Q_PROPERTY(bool failed READ failed NOTIFY stateChanged)
    Q_PROPERTY(bool ready READ ready NOTIFY stateChanged)
    Q_PROPERTY(QVariant assessment READ assessment NOTIFY stateChanged)

public:
    using ModuleCompanion::ModuleCompanion;

    qint64 assessmentId() const { return m_assessmentId; }
    void setAssessmentId(qint64 id);
    QString assessmentIdText() const { return idText(m_assessmentId); }
    void setAssessmentIdText(const QString &id) { setAssessmentId(idFromText(id).value_or(0)); }
    bool loading() const { return !m_failed && !m_assessment.isValid(); }
    bool failed() const { return m_failed; }
    bool ready() const { return !m_failed && m_assessment.isValid(); }
    QVariant assessment() const { return m_assessment; }

signals:
    void assessmentIdChanged();
    void stateChanged();

private:
    void attached(ModuleHandle &module) override;
    void subscribe();

    state::Container *m_container = nullptr;
    state::Subscription m_subscription;
    qint64 m_assessmentId = 0;
    QVariant m_assessment;
    bool m_failed = false;
};

} // namespace kinu
