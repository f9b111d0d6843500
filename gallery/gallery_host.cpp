/*
 * Feeds theme configurations to the module and offers a picture address whose server accepts but
 * stays silent. The server starts in the constructor, before the address can be read. A
 * configuration is sent without waiting: apply awaits the answer and logs a refusal.
 */
#include "gallery_host.h"

#include <module/kinu_module.h>

#include <kinu_state/fire_and_forget.h>

namespace kinu::gallery {

namespace {

QCoro::Task<> apply(QCoro::Task<QString> configured) {
    const QString refusal = co_await std::move(configured);
    if (!refusal.isEmpty()) {
        qWarning("gallery: configuration refused: %s", qPrintable(refusal));
    }
}

} // namespace

GalleryHost::GalleryHost(QObject *parent)
    : QObject(parent) {
    // Port 0 lets the system choose a free port; stalledPictureUrl reads it back.
    m_stalled.listen(QHostAddress::LocalHost, 0);
    // Connections are kept open (as children of the server) and never answered.
    connect(&m_stalled, &QTcpServer::newConnection, this, [this] {
        // One signal may stand for several waiting connections, so all are taken.
        while (m_stalled.hasPendingConnections()) {
            m_stalled.nextPendingConnection();
        }
    });
}

QString GalleryHost::stalledPictureUrl() const {
    return QStringLiteral("http://127.0.0.1:%1/picture.png").arg(m_stalled.serverPort());
}

bool GalleryHost::showEverything() const {
    return qEnvironmentVariableIsSet("KINU_SCREENSHOT");
}

void GalleryHost::setHideDropShadow(bool hide) {
    KinuModule *module = KinuModule::of(this);
    if (module == nullptr) {
        return;
    }
    const QString json = hide
                             ? QStringLiteral(R"({"theme":{"colors":{"hide_drop_shadow":true}}})")
                             : QStringLiteral(R"({"theme":{"colors":{"hide_drop_shadow":false}}})");
    state::fireAndForget(apply(module->receiveConfiguration(json)), "configuring the gallery");
}

} // namespace kinu::gallery
