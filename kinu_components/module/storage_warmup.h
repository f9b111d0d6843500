#pragma once

#include "companion/module_companion.h"

#include <QtCore/QPointer>
#include <QtQml/QQmlEngine>
#include <QtQuick/QQuickWindow>

namespace kinu {

// Opens the module's file cache folder and its offline database once `window` has drawn its
// first frame. Both open on first use, which is otherwise the first list page a user opens:
// the folder's check and the database's making (files created and synced) would then hold the
// frames of that page while it loads. Done after the first frame (and after what that frame
// queued), that work is on the way to neither.
class StorageWarmup : public kinu::ModuleCompanion {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickWindow *window READ window WRITE setWindow NOTIFY windowChanged)
    Q_PROPERTY(bool done READ done NOTIFY doneChanged)

public:
    using ModuleCompanion::ModuleCompanion;

    QQuickWindow *window() const { return m_window; }
    void setWindow(QQuickWindow *window);
    bool done() const { return m_done; }

signals:
    void windowChanged();
    void doneChanged();

protected:
    void attached(ModuleHandle &module) override;

private:
    void follow();
    void open();

    QPointer<QQuickWindow> m_window;
    bool m_waiting = false;
    bool m_done = false;
};

} // namespace kinu
