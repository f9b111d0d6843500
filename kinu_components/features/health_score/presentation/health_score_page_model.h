#pragma once

#include "common_widgets/page_status.h"
#include "companion/module_companion.h"
#include "features/health_score/presentation/body_flag_rows.h"
#include "features/health_score/presentation/health_score_spoken_texts.h"

#ifndef Q_MOC_RUN // moc cannot parse the C++20 headers behind these
#include "features/health_score/presentation/health_score_state.h"

#include <kinu_state/kinu_state.h>
#endif

#include <QtCore/QObject>
#include <QtQml/QQmlEngine>

#include <algorithm>
#include <limits>

namespace kinu {

// The health score page's companion: watches healthScoreControllerProvider
// while the page exists and gives the page its state, the score, the listed
// flags and whether the list can be expanded (more than four flags). A reload
// keeps the score on screen.
class HealthScorePageModel : public kinu::ModuleCompanion {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(kinu::PageStatus::Value status READ status NOTIFY changed)
    Q_PROPERTY(int score READ score NOTIFY changed)
    // The score as a screen reader says it ("72 of 100").
    Q_PROPERTY(QString spokenScore READ spokenScore NOTIFY changed)
    Q_PROPERTY(kinu::BodyFlagRows *flags READ flags CONSTANT)
    Q_PROPERTY(bool canExpand READ canExpand NOTIFY changed)

public:
    using ModuleCompanion::ModuleCompanion;

    static constexpr OnReload onReload = OnReload::KeepContent;

    PageStatus::Value status() const { return m_status; }
    // The score as a QML whole number (scores run from 0 to 100).
    int score() const {
        return static_cast<int>(std::clamp<qint64>(m_state.score, std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
    }
    QString spokenScore() const { return healthScoreSpokenText(score()); }
    BodyFlagRows *flags() { return &m_flags; }
    bool canExpand() const { return m_state.totalBodyFlags > 4; }

    // Lists all flags (`showAll`) or the short list.
    Q_INVOKABLE void setList(bool showAll);

signals:
    void changed();

private:
    void attached(ModuleHandle &module) override;
    void retranslate() override {
        emit changed();
        m_flags.retranslate();
    }
    void show(const state::AsyncValue<HealthScoreState> &value);

    state::Subscription m_subscription;
    PageStatus::Value m_status = PageStatus::Loading;
    HealthScoreState m_state;
    BodyFlagRows m_flags{this};
};

} // namespace kinu
