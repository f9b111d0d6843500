#pragma once

#ifndef Q_MOC_RUN // moc cannot parse the C++20 headers behind these
#include <kinu_state/kinu_state.h>
#endif

#include <QtCore/QObject>

class QQmlEngine;

namespace kinu {

class Navigator;

// What the module's QML objects reach of the module their engine belongs to:
// its state container and its navigator. The module attaches itself to an
// engine as one; pages, widgets and the theme find it from the engine without
// knowing the module that wires it all together.
class ModuleHandle : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    virtual state::Container &container() = 0;
    virtual Navigator *navigator() = 0;
    // Whether the module's language is written right to left.
    virtual bool rightToLeft() const { return false; }

    // The handle attached to `engine` (or to the engine of `qmlObject`); null
    // when there is none.
    static ModuleHandle *of(const QQmlEngine *engine);
    static ModuleHandle *of(const QObject *qmlObject);

signals:
    // The module's language has changed: its catalogue and its default locale
    // are those of the new `locale` key. The texts the companions make follow
    // it (`ModuleCompanion::retranslate`).
    void languageChanged();

protected:
    // Makes this the handle the QML objects of `engine` find.
    void attachTo(QQmlEngine *engine);
};

} // namespace kinu
