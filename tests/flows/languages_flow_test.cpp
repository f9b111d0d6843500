// The module in another language against the demo backend: the German and
// Spanish catalogues on the hub pages (English exactly as written when the
// host names no language), open pages following a new language, the
// accented, longer pseudo-locale walked over the pages with the layout check
// and no English text of the module's own left, and the Arabic pseudo-locale
// drawn right to left, mirrored, with its arrows turned and its numbers left
// to right; with screenshots of each.

#include "component_mount.h"
#include "demo_backend_flow.h"
#include "language_checks.h"
#include "layout_check.h"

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

// Passes when a check found nothing, else fails with what it found.
::testing::AssertionResult none(const QStringList &faults) {
    if (faults.isEmpty()) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << faults.join(u'\n').toStdString();
}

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
        EXPECT_TRUE(none(layoutProblems(h().window())));
        EXPECT_TRUE(none(untranslatedTexts(h().window())));
        h().screenshot(QStringLiteral("pseudo_") + QString::fromLatin1(page.name));
    }
}

// A host's new configuration with another `locale` keeps the pages of the
// same start page open: the texts their C++ side makes follow the language
// as their QML texts do.
TEST_F(Languages, OpenPagesFollowANewLocale) {
    struct Case {
        const char *name;
        const char *cppTexts[2]; // texts the page's C++ side makes, in English
    } cases[] = {
        {"dashboard", {"Movement\nHealth Dashboard", "Assessments"}},
        {"assessment", {"Confirm", nullptr}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const Page &page = *std::find_if(std::begin(kPages), std::end(kPages), [&](const Page &p) {
            return p.name == std::string(c.name);
        });
        start({kDemoKey});
        ASSERT_TRUE(h().configure(hostMessage(page.startingPage, "demo-user", page.extra)));
        ASSERT_TRUE(h().waitForRoute(QString::fromLatin1(page.route)));
        ASSERT_TRUE(ui().waitForItem(QString::fromLatin1(page.loaded), 15s));
        const QPointer<QQuickItem> opened = h().currentPage();
        std::string extra = R"("locale":"en-XA")";
        if (*page.extra != '\0') {
            extra += std::string(",") + page.extra;
        }
        ASSERT_TRUE(h().configure(hostMessage(page.startingPage, "demo-user", extra)));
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

TEST_F(Languages, ARightToLeftLanguageMirrorsThePages) {
    int backs = 0;
    for (const Page &page : kPages) {
        SCOPED_TRACE(page.name);
        // The page as it is drawn left to right, then right to left.
        ASSERT_TRUE(open(page, "en-US"));
        const QHash<QString, QRectF> leftToRight = namedBoxes(h().window());
        ASSERT_TRUE(open(page, "ar-XB"));
        QQuickWindow *window = h().window();
        EXPECT_TRUE(none(layoutProblems(window)));
        EXPECT_TRUE(none(unmirroredItems(leftToRight, namedBoxes(window), window->width())));
        EXPECT_TRUE(none(unturnedArrows(window)));
        EXPECT_TRUE(none(reversedNumbers(window)));
        h().screenshot(QStringLiteral("rtl_") + QString::fromLatin1(page.name));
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
