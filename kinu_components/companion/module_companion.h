#pragma once

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtQml/QQmlEngine>
#include <QtQml/QQmlParserStatus>

namespace kinu {

class ModuleHandle;

// The C++ side of a QML page or widget that works on the module of its QML
// engine. When QML completes the object, the module attached to the engine is
// looked up once: found, it is kept and handed to `attached`; missing, a
// warning names the companion's class and the companion stays without one.
// Known to QML only as the parser-status base of the companions, which name it
// with its namespace (`public kinu::ModuleCompanion`): QML's type description
// finds a base class by its full name only.
class ModuleCompanion : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ANONYMOUS
    Q_INTERFACES(QQmlParserStatus)

public:
    using QObject::QObject;

    void classBegin() override {}
    // A companion with work to do before the lookup overrides this and calls
    // it after that work.
    void componentComplete() override;

protected:
    // The module found on completion; null before it, or when there was none.
    ModuleHandle *module() const;

    // Runs once, on completion, when the engine has a module.
    virtual void attached(ModuleHandle &module) = 0;

    // Runs after each change of the module's language, while the companion
    // has a module. A companion that makes texts of its own (through
    // `QCoreApplication::translate`, or formatted for the locale) tells its
    // bindings to read them again, so that an open page follows a new
    // `locale` key as its QML texts do.
    virtual void retranslate() {}

private:
    QPointer<ModuleHandle> m_module;
};

} // namespace kinu
