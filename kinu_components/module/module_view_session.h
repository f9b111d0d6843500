#pragma once

#include "companion/module_companion.h"

#include <QtCore/QObject>
#include <QtQml/QQmlEngine>

namespace kinu {

// One showing of the module's view, from its making to its end. Made, the
// counters are owed to the host for it; gone without the exit path (the host
// deleted the view or its window), the counters are sent as the exit path
// sends them, once, and nothing is dismissed. A view that goes after a newer
// one was made (deleted late) sends nothing.
class ModuleViewSession : public kinu::ModuleCompanion {
    Q_OBJECT
    QML_ELEMENT

public:
    using ModuleCompanion::ModuleCompanion;
    ~ModuleViewSession() override;

protected:
    void attached(ModuleHandle &module) override;

private:
    int m_view = 0; // the showing's number (openUsageReport)
};

} // namespace kinu
