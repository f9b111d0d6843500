#include "module_options.h"

namespace kinu {

std::optional<ModuleOptions> ModuleOptions::parse(const QStringList &arguments, QString *error) {
    ModuleOptions options;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &arg = arguments[i];
        if (arg == QLatin1String("--config") && i + 1 < arguments.size()) {
            options.configFile = arguments[++i];
        } else if (arg == QLatin1String("--channel") && i + 1 < arguments.size()) {
            const QString channel = arguments[++i];
            if (channel != QLatin1String("stdio")) {
                *error =
                    QStringLiteral("unknown channel '%1' (only 'stdio' is offered)").arg(channel);
                return std::nullopt;
            }
            options.stdioChannel = true;
        } else {
            *error = QStringLiteral("usage: kinu_module [--config FILE] [--channel stdio]");
            return std::nullopt;
        }
    }
    return options;
}

} // namespace kinu
