/*
 * Checks a parsed configuration patch for values the module cannot use and turns the findings into
 * a reply for the host. The check walks the patch's set fields in a fixed order and gathers key
 * and message pairs in a Collector, leaving the patch itself unchanged. Building the reply also
 * writes the log lines, so it belongs once after each check. Checking and replying are separate
 * functions, joined by the list of warnings.
 */
#include "services/configuration_warnings.h"

#include "theme/application_theme.h"
#include "theme/platform_appearance.h"
#include "theme/text_theme.h"
#include "utils/extensions/hex_color.h"

#include <kinu_api/http/base_url_policy.h>
#include <kinu_json/json_read.h>

#include <QtCore/QLoggingCategory>
#include <QtGui/QGuiApplication>

#include <array>
#include <string_view>

Q_LOGGING_CATEGORY(lcConfig, "kinu.config")

namespace kinu {

namespace bj = boost::json;

namespace {

// The host keys of the colour theme: its colours and its two flags.
constexpr std::array<std::string_view, 26> kColourKeys{"kinu_beige",
                                                       "kinu_navy",
                                                       "kinu_black",
                                                       "prescriptions",
                                                       "prescriptions_light",
                                                       "assessments",
                                                       "assessments_light",
                                                       "session_builder",
                                                       "session_builder_light",
                                                       "icons_color",
                                                       "slider_input_color",
                                                       "slider_input_background_color",
                                                       "slider_input_icon_color",
                                                       "surface",
                                                       "on_accent",
                                                       "divider",
                                                       "highlight",
                                                       "shadow",
                                                       "soft_shadow",
                                                       "error_background",
                                                       "muted_track",
                                                       "muted_icon",
                                                       "disabled_track",
                                                       "disabled_fill",
                                                       "ripple",
                                                       "app_bar_start"};
// Kept apart from the colours because these must be JSON booleans, not text.
constexpr std::array<std::string_view, 2> kFlagKeys{"hide_drop_shadow",
                                                    "show_assessment_preview_close_icon"};

// The length is passed along because a string_view need not end in a null character.
QString keyText(std::string_view key) {
    return QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size()));
}

// Gathers the warnings of one check in the order they are found. Its methods test a value and call
// add only when the value is unusable, so a good value leaves no trace.
class Collector {
public:
    void add(QString key, QString message) {
        m_warnings.push_back({std::move(key), std::move(message)});
    }

    // The parsed colour is thrown away; what counts is whether HexColor can read the text at all.
    void colour(const QString &key, const QString &text) {
        if (!HexColor::fromHex(text)) {
            add(key, QStringLiteral("not a colour (#RRGGBB, #AARRGGBB, #RGB or #RGBA); the "
                                    "default is used"));
        }
    }

    void font(const QString &key, const QString &family) {
        // The application type is tested first, so without a QGuiApplication the font lookup is
        // skipped and no warning is given. The cast also yields null when there is no application
        // object yet.
        if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()) != nullptr &&
            !fontFamilyAvailable(family)) {
            add(key, QStringLiteral("no such font family (neither the module's nor one the "
                                    "host registered); the default font is used"));
        }
    }

    // Walks the known keys and not the object's own, so warnings come in table order and a key the
    // tables do not list passes without a warning.
    void colours(const bj::object &colors) {
        for (const std::string_view key : kColourKeys) {
            const bj::value *value = json::member(colors, key);
            const QString path = QStringLiteral("theme.colors.") + keyText(key);
            // An absent key is no mistake: a host may set just a few of the colours.
            if (value == nullptr) {
                continue;
            }
            if (!value->is_string()) {
                add(path, QStringLiteral("not a text; the default is used"));
            } else {
                colour(path, json::toQString(value->get_string()));
            }
        }
        for (const std::string_view key : kFlagKeys) {
            const bj::value *value = json::member(colors, key);
            if (value != nullptr && !value->is_bool()) {
                add(QStringLiteral("theme.colors.") + keyText(key),
                    QStringLiteral("not a boolean; the default is used"));
            }
        }
    }

    // Goes through the slots of the text theme and looks each one up by its host key. One slot can
    // give up to three warnings, for its font, size and weight, because each part is checked on
    // its own.
    void textStyles(const bj::object &styles) {
        for (const TextTheme::SlotInfo &slot : TextTheme::slotTable()) {
            const bj::value *value = json::member(styles, slot.hostKey);
            const QString path =
                QStringLiteral("theme.text_styles.") + QString::fromLatin1(slot.hostKey);
            if (value == nullptr) {
                continue;
            }
            if (!value->is_object()) {
                add(path, QStringLiteral("not an object; the default style is used"));
                // Without an object there are no parts to look into, so the one warning covers the
                // whole slot.
                continue;
            }
            const bj::object &style = value->get_object();
            if (const bj::value *font = json::member(style, "font")) {
                if (!font->is_string()) {
                    add(path + QStringLiteral(".font"), QStringLiteral("not a text; the default "
                                                                       "font is used"));
                } else {
                    // Written with this-> because the local pointer font hides the method of the
                    // same name.
                    this->font(path + QStringLiteral(".font"), json::toQString(font->get_string()));
                }
            }
            // The number must be stored as an integer: 1 and 1000 pass, while 0, 1001, 14.5 and
            // the text "14" give a warning. An absent size gives none.
            if (const bj::value *size = json::member(style, "size");
                size != nullptr &&
                !(size->is_int64() && size->get_int64() > 0 && size->get_int64() <= 1000)) {
                add(path + QStringLiteral(".size"),
                    QStringLiteral("not an integer from 1 to 1000; the inherited size is used"));
            }
            // Only the type is checked here, not the range, so an integer such as 5000 gives no
            // warning.
            if (const bj::value *weight = json::member(style, "weight");
                weight != nullptr && !weight->is_int64()) {
                add(path + QStringLiteral(".weight"),
                    QStringLiteral("not an integer; the weight 400 is used"));
            }
        }
    }

    // Moves the list out, so call it once, as the last step.
    QList<ConfigurationWarning> take() { return std::move(m_warnings); }

private:
    QList<ConfigurationWarning> m_warnings;
};

} // namespace

// Each field is checked only when the patch has it. That lets the same function serve a full
// configuration and a theme update, where most fields may be unset. The order of the warnings
// follows the checks below, not the order of keys in the host's JSON.
QList<ConfigurationWarning> configurationWarnings(const ModuleKeys::Patch &patch) {
    Collector collector;
    if (patch.primaryColor) {
        collector.colour(QStringLiteral("primaryColor"), *patch.primaryColor);
    }
    if (patch.fontFamily) {
        collector.font(QStringLiteral("fontFamily"), *patch.fontFamily);
    }
    if (patch.apiBaseUrl) {
        // The policy gives a reason when it refuses the URL and nothing when it accepts it; the
        // reason becomes part of the message.
        if (const std::optional<QString> reason = http::baseUrlRefusal(*patch.apiBaseUrl)) {
            collector.add(QStringLiteral("apiBaseUrl"),
                          QStringLiteral("refused: ") + *reason +
                              QStringLiteral("; the pages that need the backend show their "
                                             "error screen"));
        }
    }
    // The comparison is exact, so "Dark" or an empty text gives a warning too.
    if (patch.colorScheme && *patch.colorScheme != QLatin1String("light") &&
        *patch.colorScheme != QLatin1String("dark") &&
        *patch.colorScheme != QLatin1String("system")) {
        collector.add(QStringLiteral("colorScheme"),
                      QStringLiteral("not \"light\", \"dark\" or \"system\"; the light "
                                     "scheme is used"));
    }
    // The outer optional says that the scale is part of the update, the inner one that it has a
    // value; a reset to "none" is therefore not checked. Writing the range as a negated "inside"
    // test also catches NaN, for which both comparisons are false.
    if (patch.textScale && *patch.textScale &&
        !(**patch.textScale >= kMinTextScale && **patch.textScale <= kMaxTextScale)) {
        collector.add(QStringLiteral("textScale"),
                      QStringLiteral("not a number from 1.0 to 2.0; the nearer end is used"));
    }
    if (patch.colors) {
        collector.colours(*patch.colors);
    }
    if (patch.textStyles) {
        collector.textStyles(*patch.textStyles);
    }
    return collector.take();
}

boost::json::value warningsReply(const QList<ConfigurationWarning> &warnings) {
    if (warnings.isEmpty()) {
        // Becomes a JSON null, so the host can tell "nothing to report" without looking into an
        // object.
        return nullptr;
    }
    bj::array list;
    for (const ConfigurationWarning &warning : warnings) {
        // noquote keeps QDebug from putting the text in quotation marks. The two-argument form of
        // arg fills both places in one pass, so a "%2" inside the key would not be taken for a
        // placeholder.
        qCWarning(lcConfig).noquote()
            << QStringLiteral("configuration key %1: %2").arg(warning.key, warning.message);
        list.push_back(bj::object{{"key", json::fromQString(warning.key)},
                                  {"message", json::fromQString(warning.message)}});
    }
    return bj::object{{"warnings", std::move(list)}};
}

} // namespace kinu
