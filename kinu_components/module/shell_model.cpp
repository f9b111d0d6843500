#include "module/shell_model.h"

#include "module/kinu_module.h"
#include "navigation/start_page.h"
#include "persistence/module_keys_manager.h"

namespace kinu {

void ShellModel::attached(ModuleHandle &module) {
    m_container = &module.container();
    auto onChange = [this](const auto *, const auto &) {
        update();
    };
    m_subscriptions.push_back(m_container->listen(
        moduleKeysManagerProvider.select(&ModuleKeys::startingPage), onChange, false));
    m_subscriptions.push_back(m_container->listen(
        moduleKeysManagerProvider.select(&ModuleKeys::assessmentId), onChange, false));
    m_subscriptions.push_back(m_container->listen(
        moduleKeysManagerProvider.select(&ModuleKeys::reliefId), onChange, false));
    // Ready only once the key and the first page are settled: the shell then builds its first
    // stack once, not on the key's change and again on being ready.
    update();
    m_ready = true;
    emit readyChanged();
}

void ShellModel::update() {
    const ModuleKeys keys = m_container->read(moduleKeysManagerProvider);
    // The first page is settled before the key changes, so a new shell always
    // sees the ids of the same message.
    const Route first = startPageRoute(keys.startingPage, keys.assessmentId, keys.reliefId);
    if (first != m_firstPage) {
        m_firstPage = first;
        emit firstPageChanged();
    }
    const QString key = QStringLiteral("key-") + keys.startingPage;
    if (key != m_shellKey) {
        m_shellKey = key;
        emit shellKeyChanged();
    }
}

} // namespace kinu
