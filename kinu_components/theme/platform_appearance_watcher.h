#pragma once

#ifndef Q_MOC_RUN // moc cannot parse the C++20 headers behind these
#include <kinu_state/kinu_state.h>
#endif

#include <QtCore/QObject>

namespace kinu {

// Tells the platform appearance's notifier when the application's palette or
// font changes, so a "system" colour scheme and the platform's text scale
// follow the platform while the module runs.
class PlatformAppearanceWatcher : public QObject {
    Q_OBJECT

public:
    explicit PlatformAppearanceWatcher(state::Container &container, QObject *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    state::Container &m_container;
};

} // namespace kinu
