#pragma once

#include "common_widgets/page_status.h"
#include "companion/module_companion.h"
#include "utils/extensions/id_text.h"

#ifndef Q_MOC_RUN // moc cannot parse the C++20 headers behind these
#include <kinu_state/kinu_state.h>
#endif

#include <kinu_api/models/relief/relief_response.h>

#include <QtCore/QObject>
#include <QtCore/QVariant>

#include <QtQml/QQmlEngine>
#include <optional>

namespace kinu {

// The companion of the relief screens: watches reliefFlowControllerProvider
// for `reliefId` (read once, when the screen is made) and gives the screen
// what to show: `status` is loading (the first request and every change of
// page: a reload shows the progress ring), the error screen, or data, whose
// `step` is the flow's end (`Success`) or the kind of the step with `pageId`.
class ReliefFlowModel : public kinu::ModuleCompanion {
    Q_OBJECT
    QML_ELEMENT
    // Ids as their decimal text (ids do not pass through QML as numbers).
    Q_PROPERTY(QString reliefId READ reliefIdText WRITE setReliefIdText NOTIFY reliefIdChanged)
    Q_PROPERTY(kinu::PageStatus::Value status READ status NOTIFY changed)
    Q_PROPERTY(Step step READ step NOTIFY changed)
    Q_PROPERTY(QString pageId READ pageIdText NOTIFY changed)

public:
    // What the data shows; `None` unless `status` is data.
    enum class Step { None, Assessment, Prescription, Infographic, Success };
    Q_ENUM(Step)

    // What the screen shows for a state of the flow.
    struct Shown {
        PageStatus::Value status = PageStatus::Loading;
        Step step = Step::None;
        bool operator==(const Shown &) const = default;
    };

    static constexpr OnReload onReload = OnReload::ShowPlaceholder;

    using ModuleCompanion::ModuleCompanion;

    qint64 reliefId() const { return m_reliefId; }
    void setReliefId(qint64 id);
    QString reliefIdText() const { return idText(m_reliefId); }
    void setReliefIdText(const QString &id) { setReliefId(idFromText(id).value_or(0)); }
    PageStatus::Value status() const { return m_shown.status; }
    Step step() const { return m_shown.step; }
    qint64 pageId() const { return m_pageId; }
    QString pageIdText() const { return idText(m_pageId); }

    static Shown shownOf(const state::AsyncValue<ReliefResponse> &value);

    // Advances the flow after an exercise. Runs on the next turn of the event
    // loop, so that the step asking for it is not torn down inside its own
    // handler.
    Q_INVOKABLE void fetchNextPage();
    // Advances the flow with the assessment screen's answers (its values
    // object), on the next turn as well.
    Q_INVOKABLE void fetchNextPageWith(const QVariantMap &answers);

signals:
    void reliefIdChanged();
    void changed();

private:
    void attached(ModuleHandle &module) override;
    void advance(std::optional<QVariantMap> values);
    void show(const state::AsyncValue<ReliefResponse> &value);

    state::Subscription m_subscription;
    qint64 m_reliefId = 0;
    Shown m_shown;
    qint64 m_pageId = 0;
};

} // namespace kinu
