/*
 * Turns the host's JSON text into a patch of the module's keys, where an unset field means "leave
 * as it is". A full configuration first fills some fields with their reset values and then reads
 * the message over them; a theme update starts from an empty patch. Both share one reader for the
 * styling keys, and both turn a JSON read error into a ConfigurationError.
 */
#include "services/configuration_message.h"

#include <kinu_json/json_read.h>

namespace kinu {

namespace bj = boost::json;
using namespace kinu::json;

namespace {

// The keys that style the module: the theme object's text styles and colours,
// the primary colour, the app bar's transparency, the font family, the colour
// scheme and the text scale.
void readThemeKeys(const bj::object &o, ModuleKeys::Patch &p) {
    const QString at; // keys are named from the top level
    if (const bj::value *theme = member(o, "theme")) {
        const bj::object &t = asObject(*theme, QStringLiteral("theme"));
        p.textStyles = optionalObject(t, "text_styles", QStringLiteral("theme"));
        p.colors = optionalObject(t, "colors", QStringLiteral("theme"));
    }
    p.primaryColor = optionalString(o, "primaryColor", at);
    p.isAppBarTransparent = optionalBool(o, "isAppBarTransparent", at);
    p.fontFamily = optionalString(o, "fontFamily", at);
    // Assigned only when the key is there; a plain assignment would wipe the default that
    // parseConfiguration put in before the call.
    if (std::optional<QString> scheme = optionalString(o, "colorScheme", at)) {
        p.colorScheme = std::move(scheme);
    }
    // The patch field is an optional within an optional. Assigning an empty scale would set the
    // outer one and so mean "reset", which a theme update without "textScale" must not do.
    if (const std::optional<double> scale = optionalNumber(o, "textScale", at)) {
        p.textScale = scale;
    }
}

} // namespace

ModuleKeys::Patch parseConfiguration(std::string_view text) {
    try {
        const bj::value doc = json::parse(text, QStringLiteral("configuration"));
        const bj::object &o = asObject(doc, QStringLiteral("configuration"));
        const QString at; // keys are named from the top level

        ModuleKeys::Patch p;
        // These values must be in place before readThemeKeys runs, because it overwrites them with
        // what the message holds.
        p.textStyles = bj::object{};
        p.colors = bj::object{};
        p.colorScheme = ModuleKeys{}.colorScheme;
        // The outer optional is set and the inner one empty: the scale is part of the update, and
        // its new value is "none".
        p.textScale = std::optional<double>{};
        readThemeKeys(o, p);

        p.apiKey = stringOr(o, "apiKey", at);
        p.userId = stringOr(o, "userId", at);
        p.assessmentId = optionalInt(o, "assessmentId", at);
        p.startingPage = optionalString(o, "startingPage", at);
        p.apiBaseUrl = optionalString(o, "apiBaseUrl", at);
        // An absent list becomes an empty array, so categories from an earlier message do not
        // linger.
        p.workoutCategories = optionalArray(o, "workout_categories", at).value_or(bj::array{});
        p.reliefId = optionalInt(o, "reliefId", at);
        p.locale = optionalString(o, "locale", at);
        if (const bj::value *items = member(o, "dashboard_items")) {
            p.dashboardItems = asStringList(*items, QStringLiteral("dashboard_items"));
        }
        return p;
    } catch (const JsonReadError &e) {
        throw ConfigurationError(e.what());
    }
}

ModuleKeys::Patch parseThemeUpdate(std::string_view text) {
    try {
        const bj::value doc = json::parse(text, QStringLiteral("theme update"));
        const bj::object &o = asObject(doc, QStringLiteral("theme update"));

        ModuleKeys::Patch p;
        readThemeKeys(o, p);
        return p;
    } catch (const JsonReadError &e) {
        throw ConfigurationError(e.what());
    }
}

} // namespace kinu
