// assessment_open: a tap on an entry of the assessments list to the first
// frame of the assessment page with the fetched assessment on it (median),
// against the local demo backend; the reference is the same tap-to-frame for
// a page that needs no fetch (the empty-keys page, opened by a button over
// the list).

#include "median.h"
#include "module_bench.h"
#include <demo_backend/demo_backend.h>
#include <module_harness.h>
#include <navigation/navigator.h>

#include <event_loop.h>

#include <QtCore/QElapsedTimer>
#include <QtCore/QTemporaryDir>
#include <QtGui/QGuiApplication>
#include <QtQml/QQmlComponent>
#include <QtQml/QQmlEngine>
#include <QtQuick/QQuickItem>
#include <QtTest/QTest>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace kinu;
using namespace kinu::testing;

using kinu::bench::median;
using kinu::bench::tapToFrame;

namespace {

constexpr int kRuns = 21;

// Shows the QML document `qml` above the page.
QQuickItem *mount(ModuleHarness &h, const QByteArray &qml) {
    return bench::mountAbovePages(h, qml, QUrl(QStringLiteral("qrc:/bench/Mounted.qml")));
}

// Back to the list, with the transition over.
void backToTheList(ModuleHarness &h) {
    h.module().navigator()->pop();
    waitUntil([&] {
        QQuickItem *stack = h.ui().findByObjectName(QStringLiteral("navigationStack"));
        return h.currentRouteName() == QLatin1String("assessments") && stack != nullptr &&
               !stack->property("busy").toBool();
    });
    h.ui().waitForFrame();
}

} // namespace

int main(int argc, char *argv[]) {
    qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    QGuiApplication app(argc, argv);
    demo::DemoBackend backend(demo::Options{"bench-key"});
    backend.start();

    ModuleHarness h;
    h.configure(
        R"({"startingPage":"assessments","apiKey":"bench-key","userId":"bench-user","apiBaseUrl":")" +
        backend.baseUrl() + R"("})");
    if (!h.ui().waitForItem(QStringLiteral("assessmentEntry:Single Leg Balance"),
                            std::chrono::seconds(15))) {
        std::fprintf(stderr, "assessment_open: the list did not come up\n");
        return 1;
    }
    h.ui().waitForFrame();

    // The assessment page is loaded once its header shows the question.
    auto assessmentShown = [&] {
        QQuickItem *header = h.ui().findByObjectName(QStringLiteral("assessmentHeader"));
        return h.currentRouteName() == QLatin1String("assessment") && header != nullptr &&
               !UiDriver::textOf(header).isEmpty();
    };
    std::vector<double> open;
    for (int i = 0; i < kRuns + 1; ++i) {
        const double ms = tapToFrame(h, QStringLiteral("assessmentEntry:Single Leg Balance"),
                                     assessmentShown, std::chrono::seconds(10));
        if (i > 0) { // the first run warms the caches up
            open.push_back(ms);
        }
        backToTheList(h);
    }

    // The reference: a button over the list that opens the empty-keys page.
    QQuickItem *button = mount(h, R"(
        import QtQuick
        import Kinu.Components
        Item {
            FilledButton {
                objectName: "benchOpenPlainPage"
                y: 400
                text: "Open"
                onClicked: Navigator.push(Routes.emptyKeys())
            }
        })");
    if (button == nullptr) {
        return 1;
    }
    button->setSize(QSizeF(300, 460));
    auto plainShown = [&] {
        return h.currentRouteName() == QLatin1String("empty-keys");
    };
    std::vector<double> plain;
    for (int i = 0; i < kRuns + 1; ++i) {
        const double ms = tapToFrame(h, QStringLiteral("benchOpenPlainPage"), plainShown,
                                     std::chrono::seconds(10));
        if (i > 0) {
            plain.push_back(ms);
        }
        backToTheList(h);
    }
    delete button;

    const double m = median(open), p = median(plain);
    std::printf("assessment_open: %.1f ms (%.2f x reference)\n", m, m / p);
    std::printf("  median over %d taps; reference (a page without a fetch) %.1f ms\n", kRuns, p);
    return 0;
}
