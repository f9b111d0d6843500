#pragma once

#include "companion/module_companion.h"
#include "utils/extensions/id_text.h"

#include <QtCore/QObject>
#include <QtQml/QQmlEngine>

namespace kinu {

// The companion of the relief welcome page. It does not watch the flow (the
// welcome page asks the backend for nothing); "GET STARTED" (`getStarted`)
// opens the flow's steps where the user left them. When the flow's last
// request failed, it first makes that request again, with the answers given
// so far, so that a failure that has passed does not keep the flow on its
// error screen for the rest of the run.
class ReliefPageModel : public kinu::ModuleCompanion {
    Q_OBJECT
    QML_ELEMENT
    // The id as its decimal text (ids do not pass through QML as numbers).
    Q_PROPERTY(QString reliefId READ reliefIdText WRITE setReliefIdText NOTIFY reliefIdChanged)

public:
    using ModuleCompanion::ModuleCompanion;

    qint64 reliefId() const { return m_reliefId; }
    void setReliefId(qint64 id);
    QString reliefIdText() const { return idText(m_reliefId); }
    void setReliefIdText(const QString &id) { setReliefId(idFromText(id).value_or(0)); }

    // "GET STARTED".
    Q_INVOKABLE void getStarted();

signals:
    void reliefIdChanged();

private:
    void attached(ModuleHandle &) override {}

    qint64 m_reliefId = 0;
};

} // namespace kinu
