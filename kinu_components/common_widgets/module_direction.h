#pragma once

#include "companion/module_companion.h"

#include <QtCore/QObject>
#include <QtQml/QQmlEngine>

namespace kinu {

// Whether the module's language is written right to left, for what is drawn
// outside the module's view: a dialog lies in the window's overlay, where the
// view's `LayoutMirroring` does not reach, and mirrors its content by this.
class ModuleDirection : public kinu::ModuleCompanion {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool rightToLeft READ rightToLeft NOTIFY rightToLeftChanged)

public:
    using ModuleCompanion::ModuleCompanion;

    bool rightToLeft() const { return m_rightToLeft; }

signals:
    void rightToLeftChanged();

private:
    void attached(ModuleHandle &module) override;
    void retranslate() override;

    bool m_rightToLeft = false;
};

} // namespace kinu
