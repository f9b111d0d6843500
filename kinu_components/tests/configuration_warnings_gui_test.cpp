// Values of a configuration that are read but cannot be used: each is named
// in the reply's warnings and logged once, without its value; a font family
// the host registered is a usable one.

#include "module/module_startup.h"
#include "services/configuration_message.h"
#include "services/configuration_warnings.h"
#include "theme/application_theme.h"
#include "utils/helpers/text_style.h"

#include <message_log.h>

#include <boost/json.hpp>

#include <QtGui/QFontDatabase>
#include <QtGui/QGuiApplication>

#include <gtest/gtest.h>

using namespace kinu;

namespace {

// Fonts are registered with the whole application, so once for the suite is enough.
class ConfigurationWarnings : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        registerApplicationFonts();
        // addApplicationFont returns -1 on failure. Stopping here keeps a missing font file from
        // showing up later as unexpected fontFamily warnings.
        ASSERT_GE(QFontDatabase::addApplicationFont(QStringLiteral(KINU_HOST_FONT)), 0);
    }
};

TEST_F(ConfigurationWarnings, EachUnusableValueIsNamedAndLoggedOnce) {
    struct Row {
        const char *json;
        // Order counts: the warnings' keys are compared as a list, and the i-th logged message
        // must name the i-th key.
        QStringList keys;
    } rows[] = {
        {R"({"primaryColor":"#3E66B9","fontFamily":"Volte","apiBaseUrl":"https://example.com",
            "theme":{"colors":{"kinu_navy":"#123","assessments":"803E66B9","hide_drop_shadow":true},
            "text_styles":{"body_large":{"font":"Volte","size":20,"weight":700}}}})",
         {}},
        {R"({"apiBaseUrl":"http://127.0.0.1:8080","primaryColor":"3e66b9"})", {}},
        {R"({"fontFamily":"Kinu Host Sans",
            "theme":{"text_styles":{"title_large":{"font":"Kinu Host Sans"}}}})",
         {}},
        {R"({"primaryColor":"banana"})", {"primaryColor"}},
        {R"({"primaryColor":"#12"})", {"primaryColor"}},
        {R"({"primaryColor":"#12345"})", {"primaryColor"}},
        {R"({"fontFamily":"banana"})", {"fontFamily"}},
        {R"({"apiBaseUrl":"http://example.com"})", {"apiBaseUrl"}},
        {R"({"apiBaseUrl":"ftp://127.0.0.1/"})", {"apiBaseUrl"}},
        {R"({"theme":{"colors":{"kinu_navy":"banana","icons_color":7,"hide_drop_shadow":"yes"}}})",
         {"theme.colors.kinu_navy", "theme.colors.icons_color", "theme.colors.hide_drop_shadow"}},
        {R"({"theme":{"text_styles":{"body_large":"banana",
            "label_small":{"font":"banana","size":"20","weight":"bold"}}}})",
         {"theme.text_styles.body_large", "theme.text_styles.label_small.font",
          "theme.text_styles.label_small.size", "theme.text_styles.label_small.weight"}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.json);
        // Made anew for each row and before the configuration is examined, because the size check
        // below expects this row's messages and no others.
        const kinu::testing::MessageLog log;
        const QList<ConfigurationWarning> warnings =
            configurationWarnings(parseConfiguration(row.json));
        QStringList keys;
        for (const ConfigurationWarning &warning : warnings) {
            keys << warning.key;
            EXPECT_FALSE(warning.message.isEmpty());
            // "banana" is the marker for a value that must not leak; the log is searched for it as
            // well.
            EXPECT_FALSE(warning.message.contains(QLatin1String("banana")));
        }
        EXPECT_EQ(keys, row.keys);

        const boost::json::value reply = warningsReply(warnings);
        // Read only after both the warnings and the reply have been made, so a message logged by
        // either step is counted.
        const QStringList logged =
            kinu::testing::MessageLog::ofCategory(QStringLiteral("kinu.config"));
        // Stops the test on a mismatch, since the loop below uses the log's index on row.keys and
        // would run past its end if there were more messages than keys.
        ASSERT_EQ(logged.size(), row.keys.size()) << logged.join('\n').toStdString();
        for (qsizetype i = 0; i < logged.size(); ++i) {
            EXPECT_TRUE(logged[i].contains(row.keys[i])) << logged[i].toStdString();
            EXPECT_FALSE(logged[i].contains(QLatin1String("banana")));
        }
        if (row.keys.isEmpty()) {
            // Without warnings the reply is null, not an object with an empty array.
            EXPECT_TRUE(reply.is_null());
        } else {
            EXPECT_EQ(reply.at("warnings").as_array().size(),
                      static_cast<std::size_t>(row.keys.size()));
        }
    }
}

// A text style or the app bar may name a family the host registered; one that
// is not there draws in the platform's default font.
TEST_F(ConfigurationWarnings, AHostFontFamilyIsDrawn) {
    // Goes through getTextStyle, as a configured style does. The result is dereferenced unchecked,
    // so the object must be one that it accepts.
    const auto styleNaming = [](const char *family) {
        boost::json::object style{{"font", family}, {"size", 20}};
        return *getTextStyle(style);
    };
    EXPECT_EQ(fontFor(styleNaming("Kinu Host Sans")).family(), QStringLiteral("Kinu Host Sans"));
    EXPECT_EQ(fontFor(styleNaming("Volte")).family(), QStringLiteral("Volte"));
    // An unknown family falls back to the application's font instead of being passed on by name.
    EXPECT_EQ(fontFor(styleNaming("banana")).family(), QGuiApplication::font().family());
    // A style built directly, without JSON, must find the host's family too.
    EXPECT_EQ(fontFor(TextStyle{.fontFamily = QStringLiteral("Kinu Host Sans")}).family(),
              QStringLiteral("Kinu Host Sans"));
}

} // namespace
