// The module in another language against the demo backend: the German and
// Spanish catalogues on the hub pages (English exactly as written when the
// host names no language), the accented, longer pseudo-locale walked over
// the pages with the layout check, and the Arabic pseudo-locale drawn right
// to left; with screenshots of each.

#include "component_mount.h"
#include "demo_backend_flow.h"
#include "layout_audit.h"

#include <module/pseudo_translator.h>

#include <gtest/gtest.h>

#include <QtCore/QLocale>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>

using namespace kinu;
using namespace kinu::testing;
using namespace std::chrono_literals;

namespace {

// One page as the walk opens it: the host's start page (with its ids), a tap
// from there when the page lies one step further, and an item the page shows
// once it has loaded.
struct Page {
    const char *name;
    const char *startingPage;
    const char *extra;
    const char *tap; // from the start page to the page, or none
    const char *route;
    const char *loaded;
    const char *ownText; // one of the module's own texts the page shows, in English
};

const Page kPages[] = {
    {"directory", "directory", "", nullptr, "directory", "directoryAssessments", "Test your moves"},
    {"dashboard", "movement-health-dashboard", "", nullptr, "movement-health-dashboard",
     "dashboardTile:assessments", "Movement\nHealth Dashboard"},
    {"health_score", "movement-health-dashboard", "", "dashboardTile:health-score", "health-score",
     "healthScoreContent", "Body Segments"},
    {"assessments", "assessments", "", nullptr, "assessments", "assessmentsList", "Assessments"},
    {"assessment", "assessment", R"("assessmentId":111)", nullptr, "assessment",
     "assessmentConfirm", "Confirm"},
    {"prescriptions", "prescriptions", "", nullptr, "prescriptions", "prescriptionTile:0",
     "Prescriptions"},
    {"prescription_player", "prescriptions", "", "prescriptionTile:0", "prescription",
     "videoControlsPlayPause", "PRESCRIPTION"},
    {"session_builder", "workout", "", nullptr, "workout", "buildSession", "BUILD SESSION"},
    {"sessions", "minis", "", nullptr, "minis", "workoutsGrid", "Your Sessions"},
    {"relief_welcome", "relief", R"("reliefId":5)", nullptr, "relief", "reliefGetStarted",
     "GET STARTED"},
    {"empty_keys", "relief", "", nullptr, "empty-keys", nullptr,
     "apiKey & userId params are required"},
};

class Languages : public DemoBackendFlow {
protected:
    // Opens `page` with the module in `locale` and waits until it has loaded
    // and stands still.
    bool open(const Page &page, const std::string &locale) {
        start({kDemoKey}); // a new module: no ids of the page before
        std::string extra = R"("locale":")" + locale + R"(")";
        if (*page.extra != '\0') {
            extra += std::string(",") + page.extra;
        }
        // A page one tap further first opens the start page of the same name.
        const char *first = page.tap != nullptr ? page.startingPage : page.route;
        if (!h().configure(hostMessage(page.startingPage, "demo-user", extra)) ||
            !h().waitForRoute(QString::fromLatin1(first))) {
            return false;
        }
        settle(h());
        if (page.tap != nullptr && !(ui().tap(QString::fromLatin1(page.tap)) &&
                                     h().waitForRoute(QString::fromLatin1(page.route)))) {
            return false;
        }
        if (page.loaded != nullptr && !ui().waitForItem(QString::fromLatin1(page.loaded), 15s)) {
            return false;
        }
        settle(h());
        return true;
    }
};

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

TEST_F(Languages, LongerAccentedTextsFitOnEveryPage) {
    for (const Page &page : kPages) {
        SCOPED_TRACE(page.name);
        ASSERT_TRUE(open(page, "en-XA"));
        // The module's own texts, those its C++ side makes among them, are the pseudo-locale's.
        EXPECT_NE(ui().find(pseudo(PseudoTranslator::Kind::Accented, page.ownText)), nullptr);
        EXPECT_EQ(ui().find(QString::fromUtf8(page.ownText)), nullptr);
        const QStringList problems = layoutProblems(h().window());
        EXPECT_TRUE(problems.isEmpty()) << problems.join(u'\n').toStdString();
        h().screenshot(QStringLiteral("pseudo_") + QString::fromLatin1(page.name));
    }
}

TEST_F(Languages, ARightToLeftLanguageMirrorsThePages) {
    int backs = 0;
    for (const char *name : {"assessment", "prescriptions", "relief_welcome"}) {
        SCOPED_TRACE(name);
        const Page &page = *std::find_if(std::begin(kPages), std::end(kPages), [&](const Page &p) {
            return p.name == std::string(name);
        });
        ASSERT_TRUE(open(page, "ar-XB"));
        const QStringList problems = layoutProblems(h().window());
        EXPECT_TRUE(problems.isEmpty()) << problems.join(u'\n').toStdString();
        h().screenshot(QStringLiteral("rtl_") + QString::fromLatin1(name));
        // The back control sits on the right and its arrow points right.
        if (QQuickItem *back = ui().find(pseudo(PseudoTranslator::Kind::Arabic, "Back"))) {
            const QRectF box = back->mapRectToScene(back->boundingRect());
            EXPECT_GT(box.center().x(), h().window()->width() / 2.0);
            auto *arrow = back->property("contentItem").value<QQuickItem *>();
            ASSERT_NE(arrow, nullptr);
            EXPECT_TRUE(arrow->property("mirror").toBool());
            ++backs;
        }
    }
    EXPECT_GT(backs, 0);
}

} // namespace
