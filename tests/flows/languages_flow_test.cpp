// The module in another language against the demo backend: the German and
// Spanish catalogues on the hub pages (English exactly as written when the
// host names no language), with screenshots, and open pages following a new
// language. The two pseudo-locales are walked over the tour in
// language_walks_flow_test.

#include "component_mount.h"
#include "demo_backend_flow.h"

#include <module/pseudo_translator.h>

#include <gtest/gtest.h>

#include <QtCore/QLocale>
#include <QtCore/QPointer>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>

using namespace kinu;
using namespace kinu::testing;
using namespace std::chrono_literals;

namespace {

class Languages : public DemoBackendFlow {};

QString pseudo(PseudoTranslator::Kind kind, const char *english) {
    return PseudoTranslator::pseudoText(kind, QString::fromUtf8(english));
}

TEST_F(Languages, TheHostsLocaleChoosesTheCatalogueAndTheFormats) {
    struct Case {
        const char *locale; // empty: the key is not sent
        const char *directoryHeading;
        const char *dashboardTitle;
        const char *localeName;
        const char *screenshot;
    } cases[] = {
        {"de-DE", "Teste deine Bewegungen", "Übersicht\nBewegungsgesundheit", "de_DE",
         "german_directory"},
        {"es-ES", "Pon a prueba tus movimientos", "Panel de salud\ndel movimiento", "es_ES",
         "spanish_directory"},
        {"", "Test your moves", "Movement\nHealth Dashboard", "en_US", nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.locale);
        start({kDemoKey}); // a module of its own, which has never been sent a locale
        std::string extra =
            *c.locale != '\0' ? R"("locale":")" + std::string(c.locale) + R"(")" : std::string();
        ASSERT_TRUE(h().configure(hostMessage("directory", "demo-user", extra)));
        ASSERT_TRUE(h().waitForRoute("directory"));
        EXPECT_TRUE(ui().waitForItem(QString::fromUtf8(c.directoryHeading)));
        // Numbers and dates are formatted for the language.
        EXPECT_EQ(QLocale().name(), QString::fromLatin1(c.localeName));
        settle(h());
        if (c.screenshot != nullptr) {
            h().screenshot(QString::fromLatin1(c.screenshot));
        }
        ASSERT_TRUE(h().configure(hostMessage("movement-health-dashboard", "demo-user", extra)));
        ASSERT_TRUE(h().waitForRoute("movement-health-dashboard"));
        EXPECT_TRUE(ui().waitForItem(QString::fromUtf8(c.dashboardTitle)));
        if (c.screenshot != nullptr) {
            settle(h());
            h().screenshot(QString::fromLatin1(c.screenshot).replace("directory", "dashboard"));
        }
    }
}

// A host's new configuration with another `locale` keeps the pages of the
// same start page open: the texts their C++ side makes follow the language
// as their QML texts do.
TEST_F(Languages, OpenPagesFollowANewLocale) {
    struct Case {
        const char *startingPage;
        const char *extra;
        const char *loaded;
        const char *cppTexts[2]; // texts the page's C++ side makes, in English
    } cases[] = {
        {"movement-health-dashboard",
         "",
         "dashboardTile:assessments",
         {"Movement\nHealth Dashboard", "Assessments"}},
        {"assessment", R"("assessmentId":111)", "assessmentConfirm", {"Confirm", nullptr}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.startingPage);
        start({kDemoKey});
        ASSERT_TRUE(h().configure(hostMessage(c.startingPage, "demo-user", c.extra)));
        ASSERT_TRUE(h().waitForRoute(QString::fromLatin1(c.startingPage)));
        ASSERT_TRUE(ui().waitForItem(QString::fromLatin1(c.loaded), 15s));
        const QPointer<QQuickItem> opened = h().currentPage();
        std::string extra = R"("locale":"en-XA")";
        if (*c.extra != '\0') {
            extra += std::string(",") + c.extra;
        }
        ASSERT_TRUE(h().configure(hostMessage(c.startingPage, "demo-user", extra)));
        for (const char *text : c.cppTexts) {
            if (text == nullptr) {
                continue;
            }
            SCOPED_TRACE(text);
            EXPECT_TRUE(ui().waitForItem(pseudo(PseudoTranslator::Kind::Accented, text), 5s));
            EXPECT_EQ(ui().find(QString::fromUtf8(text)), nullptr);
        }
        // The same page, not one made anew.
        EXPECT_TRUE(opened != nullptr && opened == h().currentPage());
    }
}

} // namespace
