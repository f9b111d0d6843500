#pragma once

#include "companion/module_companion.h"
#include "utils/extensions/id_text.h"

#ifndef Q_MOC_RUN // moc cannot parse the C++20 headers behind these
#include <kinu_state/kinu_state.h>
#endif

#include <QtCore/QObject>
#include <QtQml/QQmlEngine>

#include <optional>

namespace kinu {

// The companion of NextAssessmentButton: watches nextAssessmentIdProvider for
// `assessmentId`. `hasNext` while there is a next assessment;
// `continueToNext` counts it as started, asks the completion dialog to close
// (`leaving`) and replaces the current page by the next assessment's.
class NextAssessmentModel : public kinu::ModuleCompanion {
    Q_OBJECT
    QML_ELEMENT
    // The id as its decimal text (ids do not pass through QML as numbers).
    Q_PROPERTY(QString assessmentId READ assessmentIdText WRITE setAssessmentIdText NOTIFY
                   assessmentIdChanged)
    Q_PROPERTY(bool hasNext READ hasNext NOTIFY nextChanged)

public:
    using ModuleCompanion::ModuleCompanion;

    qint64 assessmentId() const { return m_assessmentId; }
    void setAssessmentId(qint64 id);
    QString assessmentIdText() const { return idText(m_assessmentId); }
    void setAssessmentIdText(const QString &id) { setAssessmentId(idFromText(id).value_or(0)); }
    bool hasNext() const { return m_next.has_value(); }

    // "Continue".
    Q_INVOKABLE void continueToNext();

signals:
    void assessmentIdChanged();
    void nextChanged();
    void leaving();

private:
    void attached(ModuleHandle &module) override;
    void subscribe();

    state::Container *m_container = nullptr;
    state::Subscription m_subscription;
    qint64 m_assessmentId = 0;
    std::optional<qint64> m_next;
};

} // namespace kinu
