#pragma once

#include "companion/module_companion.h"

#ifndef Q_MOC_RUN // moc cannot parse the C++20 headers behind these
#include <kinu_state/kinu_state.h>
#endif

#include <QtCore/QObject>
#include <QtQml/QQmlEngine>

namespace kinu {

// The companion of the two audio settings contents: the three settings of one
// holder (`holder`, read once when the content is made), each watched on its
// own field, and the holder's toggling operations.
class AudioSettingsContentModel : public kinu::ModuleCompanion {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Holder holder READ holder WRITE setHolder NOTIFY holderChanged)
    Q_PROPERTY(bool audioName READ audioName NOTIFY audioNameChanged)
    Q_PROPERTY(bool timingCues READ timingCues NOTIFY timingCuesChanged)
    Q_PROPERTY(bool formTips READ formTips NOTIFY formTipsChanged)

public:
    enum class Holder { Prescription, Workout };
    Q_ENUM(Holder)

    using ModuleCompanion::ModuleCompanion;

    Holder holder() const { return m_holder; }
    void setHolder(Holder holder);
    bool audioName() const { return m_audioName; }
    bool timingCues() const { return m_timingCues; }
    bool formTips() const { return m_formTips; }

    Q_INVOKABLE void setAudioName();
    Q_INVOKABLE void setTimingCues();
    Q_INVOKABLE void setFormTips();

signals:
    void holderChanged();
    void audioNameChanged();
    void timingCuesChanged();
    void formTipsChanged();

private:
    void attached(ModuleHandle &module) override;
    template <typename Provider> void follow(const Provider &provider);
    template <typename Operation> void apply(Operation operation);

    state::Container *m_container = nullptr;
    Holder m_holder = Holder::Prescription;
    bool m_audioName = true;
    bool m_timingCues = true;
    bool m_formTips = true;
    state::Subscription m_audioNameSubscription;
    state::Subscription m_timingCuesSubscription;
    state::Subscription m_formTipsSubscription;
};

} // namespace kinu
