/*
 * Turns the command line into a ModuleOptions in one left-to-right pass, starting from the
 * struct's defaults and stopping at the first argument it cannot use. The size text goes through
 * its own strict parser, which signals failure without a message, so the caller words the error.
 * Fitting that size to a screen is a separate step, since parsing knows no screen.
 */
#include "module_options.h"

#include <QtCore/QRegularExpression>

namespace kinu {

static constexpr int kLargestSide = 16384;

// "WxH" with two whole numbers of logical pixels, each from 1 to the largest
// side a window may have.
static std::optional<QSize> parseSize(const QString &text) {
    // At most five digits a side keeps toInt() from overflowing; 99999 still matches here and is
    // refused by the range check below.
    static const QRegularExpression pattern(QStringLiteral("^([0-9]{1,5})x([0-9]{1,5})$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    const int width = match.captured(1).toInt();
    const int height = match.captured(2).toInt();
    if (width < 1 || height < 1 || width > kLargestSide || height > kLargestSide) {
        return std::nullopt;
    }
    return QSize(width, height);
}

std::optional<ModuleOptions> ModuleOptions::parse(const QStringList &arguments, QString *error) {
    ModuleOptions options;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &arg = arguments[i];
        // An option in last place has no value, fails this test and ends in the usage error; a
        // repeated option overwrites the earlier value.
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
        } else if (arg == QLatin1String("--size") && i + 1 < arguments.size()) {
            const QString text = arguments[++i];
            const std::optional<QSize> size = parseSize(text);
            if (!size) {
                *error = QStringLiteral("bad window size '%1' (expected WxH, such as 390x844)")
                             .arg(text);
                return std::nullopt;
            }
            options.windowSize = *size;
        } else {
            *error =
                QStringLiteral("usage: kinu_module [--config FILE] [--channel stdio] [--size WxH]");
            return std::nullopt;
        }
    }
    return options;
}

QSize windowSizeWithin(QSize requested, QSize available) {
    if (available.isEmpty()) {
        return requested;
    }
    // 820x1180 on 1280x1024 gives 820x1024: the aspect ratio is not kept.
    return requested.boundedTo(available);
}

} // namespace kinu
