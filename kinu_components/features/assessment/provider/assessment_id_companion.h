#pragma once

#include "companion/module_companion.h"
#include "utils/extensions/id_text.h"

#ifndef Q_MOC_RUN // moc cannot parse the C++20 headers behind these
#include <kinu_state/kinu_state.h>
#endif

#include <QtCore/QObject>
#include <QtQml/QQmlEngine>

namespace kinu {

// What the companions keyed by one assessment share: the `assessmentId` their
// page gives, and one container subscription for it, made once the module is
// attached and made anew on every change of the id. Known to QML only as the
// base of those companions, which name it with its namespace.
class AssessmentIdCompanion : public kinu::ModuleCompanion {
    Q_OBJECT
    QML_ANONYMOUS
    // The id as its decimal text (ids do not pass through QML as numbers).
    Q_PROPERTY(QString assessmentId READ assessmentIdText WRITE setAssessmentIdText NOTIFY
                   assessmentIdChanged)

public:
    using ModuleCompanion::ModuleCompanion;

    qint64 assessmentId() const { return m_assessmentId; }
    void setAssessmentId(qint64 id);
    QString assessmentIdText() const { return idText(m_assessmentId); }
    void setAssessmentIdText(const QString &id) { setAssessmentId(idFromText(id).value_or(0)); }

signals:
    void assessmentIdChanged();

protected:
    // The subscription for `assessmentId` in `container`.
    virtual state::Subscription subscribe(state::Container &container, qint64 assessmentId) = 0;

private:
    void attached(ModuleHandle &module) override;
    void resubscribe();

    state::Container *m_container = nullptr;
    state::Subscription m_subscription;
    qint64 m_assessmentId = 0;
};

} // namespace kinu
