#pragma once

#include "persistence/models/module_keys.h"

#include <QtCore/QList>
#include <QtCore/QString>

namespace kinu {

// A value of a configuration message that the module reads but cannot use: a
// colour that is not one, a font family that is not there, a base URL the
// clients refuse, a theme value of the wrong kind. The message is applied all
// the same; the module then uses the field's default (or, for the base URL,
// shows its error screen). `key` is the value's path ("primaryColor",
// "theme.colors.kinu_navy", "theme.text_styles.body_large.font"); `message`
// says what is wrong with it and never quotes the value.
struct ConfigurationWarning {
    QString key;
    QString message;

    bool operator==(const ConfigurationWarning &) const = default;
};

// The warnings of one message, in the order of its keys. Font families are
// checked only where there is a font database (a QGuiApplication).
QList<ConfigurationWarning> configurationWarnings(const ModuleKeys::Patch &patch);

// Logs each warning once on `kinu.config` and gives the reply that carries
// them: null without warnings, else {"warnings":[{"key":..,"message":..},..]}.
boost::json::value warningsReply(const QList<ConfigurationWarning> &warnings);

} // namespace kinu
