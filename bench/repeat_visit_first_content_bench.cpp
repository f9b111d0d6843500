// repeat_visit_first_content: a tap that opens the assessments list to the
// first frame with its rows on it (median), on a second visit, over a link
// that adds 150 ms to every request of the demo backend; the reference is the
// same tap-to-frame for the list when it needs no fetch (its data still in
// memory). The first visit, with nothing stored (the user's stored content
// erased before each run), is printed beside it, and the empty-keys page.

#include "median.h"
#include "module_bench.h"
#include <demo_backend/demo_backend.h>
#include <features/assessments/provider/assessments_provider.h>
#include <module_harness.h>
#include <navigation/navigator.h>
#include <persistence/offline/last_known_content_provider.h>

#include <event_loop.h>

#include <QtCore/QElapsedTimer>
#include <QtGui/QGuiApplication>
#include <QtQml/QQmlComponent>
#include <QtQml/QQmlEngine>
#include <QtQuick/QQuickItem>
#include <QtTest/QTest>

#include <cstdio>
#include <vector>

using namespace kinu;
using namespace kinu::testing;

using kinu::bench::median;
using kinu::bench::tapToFrame;

namespace {

constexpr int kRuns = 11;
constexpr int kLatencyMs = 150;

// Two buttons over the directory: one opens the assessments list, one the
// empty-keys page.
QQuickItem *mountButtons(ModuleHarness &h) {
    QQuickItem *item = bench::mountAbovePages(h, R"(
        import QtQuick
        import Kinu.Components
        Item {
            FilledButton {
                objectName: "benchOpenList"
                y: 300
                text: "List"
                onClicked: Navigator.push(Routes.assessments())
            }
            FilledButton {
                objectName: "benchOpenPlainPage"
                y: 400
                text: "Plain"
                onClicked: Navigator.push(Routes.emptyKeys())
            }
        })",
                                              QUrl(QStringLiteral("qrc:/bench/Mounted.qml")));
    if (item == nullptr) {
        return nullptr;
    }
    item->setSize(QSizeF(300, 460));
    return item;
}

// Back to the directory, with the transition over and the list's requests
// still under way ended.
void back(ModuleHarness &h) {
    h.module().navigator()->pop();
    waitUntil([&] {
        QQuickItem *stack = h.ui().findByObjectName(QStringLiteral("navigationStack"));
        return h.currentRouteName() == QLatin1String("directory") && stack != nullptr &&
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
    backend.setFault("/api/v1", demo::Fault{.delayMs = kLatencyMs});

    ModuleHarness h;
    h.configure(
        R"({"startingPage":"directory","apiKey":"bench-key","userId":"bench-user","apiBaseUrl":")" +
        backend.baseUrl() + R"("})");
    h.waitForRoute(QStringLiteral("directory"));
    QQuickItem *buttons = mountButtons(h);
    if (buttons == nullptr) {
        return 1;
    }

    auto rowsShown = [&] {
        return h.currentRouteName() == QLatin1String("assessments") &&
               h.ui().findByObjectName(QStringLiteral("assessmentEntry:Lower Body Mobility")) !=
                   nullptr;
    };
    const std::shared_ptr<LastKnownContent> stored = h.container().read(lastKnownContentProvider);
    auto settled = [&] {
        waitUntil([&] { return !stored->isRefreshing(); });
    };
    std::vector<double> first, second;
    for (int i = 0; i < kRuns + 1; ++i) {
        h.clearUserData("bench-user");
        const double firstMs =
            tapToFrame(h, QStringLiteral("benchOpenList"), rowsShown, std::chrono::seconds(20));
        back(h);
        settled();
        const double secondMs =
            tapToFrame(h, QStringLiteral("benchOpenList"), rowsShown, std::chrono::seconds(20));
        back(h);
        settled();
        if (i > 0) { // the first run warms the caches up
            first.push_back(firstMs);
            second.push_back(secondMs);
        }
    }
    // The references: the same list with its data still in memory (its
    // provider held, so that opening it fetches nothing), and the empty-keys
    // page.
    std::vector<double> inMemory;
    {
        const state::Subscription held =
            h.container().listen(assessmentsProvider, [](const auto *, const auto &) {});
        waitUntil([&] { return h.container().read(assessmentsProvider).hasValue(); });
        settled();
        for (int i = 0; i < kRuns + 1; ++i) {
            const double ms =
                tapToFrame(h, QStringLiteral("benchOpenList"), rowsShown, std::chrono::seconds(20));
            back(h);
            if (i > 0) {
                inMemory.push_back(ms);
            }
        }
    }
    std::vector<double> plain;
    for (int i = 0; i < kRuns + 1; ++i) {
        const double ms = tapToFrame(
            h, QStringLiteral("benchOpenPlainPage"),
            [&] { return h.currentRouteName() == QLatin1String("empty-keys"); },
            std::chrono::seconds(20));
        back(h);
        if (i > 0) {
            plain.push_back(ms);
        }
    }
    delete buttons;

    const double s = median(second), f = median(first), r = median(inMemory), p = median(plain);
    std::printf("repeat_visit_first_content: %.1f ms (%.2f x reference)\n", s, s / r);
    std::printf("  median over %d second visits, %d ms added to each request; first visit %.1f ms "
                "(%.2f x reference); reference (the list with its data in memory, no fetch) "
                "%.1f ms; the empty-keys page %.1f ms\n",
                kRuns, kLatencyMs, f, f / r, r, p);
    return s / r <= 1.2 ? 0 : 1;
}
