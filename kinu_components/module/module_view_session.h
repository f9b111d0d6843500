#pragma once

#include "module/module_companion.h"

#include <QtCore/QObject>
#include <QtQml/QQmlEngine>

namespace kinu {

// One showing of the module's view, from its making to its end. Made, the
// counters are owed to the host again; gone without the exit path (the host
// deleted the view or its window), the counters are sent as the exit path
// sends them, once, and nothing is dismissed.
class ModuleViewSession : public kinu::ModuleCompanion {
    Q_OBJECT
    QML_ELEMENT

public:
    using ModuleCompanion::ModuleCompanion;
    ~ModuleViewSession() override;

protected:
    void attached(KinuModule &module) override;
};

} // namespace kinu
