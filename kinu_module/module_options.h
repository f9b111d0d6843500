#pragma once

#include <QtCore/QSize>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <optional>

namespace kinu {

// kinu_module [--config FILE] [--channel stdio] [--size WxH]
struct ModuleOptions {
    QString configFile;
    bool stdioChannel = false;
    // The window's size in logical pixels; a portrait phone's when not given.
    QSize windowSize{390, 844};

    // Returns nothing and sets `error` when the arguments cannot be used.
    static std::optional<ModuleOptions> parse(const QStringList &arguments, QString *error);
};

// The window size to open: `requested`, shrunk (each side on its own) to what
// the screen offers, so that no part of the window lies off the screen. An
// empty `available` (no screen known) leaves the request as it is.
QSize windowSizeWithin(QSize requested, QSize available);

} // namespace kinu
