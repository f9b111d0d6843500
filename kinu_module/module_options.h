#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <optional>

namespace kinu {

// kinu_module [--config FILE] [--channel stdio]
struct ModuleOptions {
    QString configFile;
    bool stdioChannel = false;

    // Returns nothing and sets `error` when the arguments cannot be used.
    static std::optional<ModuleOptions> parse(const QStringList &arguments, QString *error);
};

} // namespace kinu
