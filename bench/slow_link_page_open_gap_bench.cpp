// slow_link_page_open_gap: a list page pushed over the directory while the demo backend paces
// every answer as a phone's link (150 ms before each answer, then 1 Mbit/s): the longest gap
// between frames of the window (kept drawing by a small animation) from the push until the
// page shows its rows with every picture arrived, and the frame after the push that first
// shows the page's placeholder. One figure for the assessments list and one for the
// prescriptions list; the reference of each is the same page opened over the local link,
// unpaced, recorded for as long as the slow open took (median of the runs; each run a fresh
// module and a backend on a new port, so no answer or picture is cached from the run before).

#include "frame_gaps.h"
#include "median.h"
#include "module_bench.h"

#include <demo_backend/demo_backend.h>
#include <event_loop.h>
#include <module_harness.h>
#include <navigation/navigator.h>
#include <navigation/routes.h>

#include <QtCore/QElapsedTimer>
#include <QtGui/QGuiApplication>
#include <QtQml/QQmlComponent>
#include <QtQml/QQmlEngine>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

using namespace kinu;
using namespace kinu::testing;
using namespace std::chrono_literals;

using kinu::bench::FrameGaps;
using kinu::bench::median;

namespace {

constexpr int kRuns = 5;
constexpr const char *kKey = "bench-key";

struct Page {
    const char *figure;
    Route route;
    QString placeholder; // objectName of the loading layout
    QString content;     // objectName of an item the loaded rows show
};

struct Open {
    double longestGap = 0; // ms
    int placeholderFrame = 0;
    std::chrono::milliseconds took{0}; // from the push until recording ended
};

void collectBelow(QQuickItem *item, const std::function<bool(QQuickItem *)> &match,
                  QList<QQuickItem *> &found) {
    if (match(item)) {
        found.append(item);
    }
    for (QQuickItem *child : item->childItems()) {
        collectBelow(child, match, found);
    }
}

// Every picture the page has made has arrived (or failed): none still loading.
bool picturesArrived(QQuickItem *page) {
    QList<QQuickItem *> loading;
    collectBelow(
        page,
        [](QQuickItem *item) {
            return item->objectName() == QLatin1String("cachedImagePicture") &&
                   item->property("status").toInt() == 2; // Image.Loading
        },
        loading);
    return loading.isEmpty();
}

// A square turning in the window's corner, so that the window draws every frame.
std::unique_ptr<QQuickItem> mountAnimation(ModuleHarness &h) {
    QQuickItem *item = bench::mountAbovePages(h, R"(
        import QtQuick
        Rectangle {
            width: 12; height: 12; x: 4; y: 4; color: "steelblue"
            NumberAnimation on rotation { from: 0; to: 360; duration: 1000; loops: Animation.Infinite }
        })",
                                              QUrl(QStringLiteral("qrc:/bench/Turning.qml")));
    if (item == nullptr) {
        return nullptr;
    }
    return std::unique_ptr<QQuickItem>(item);
}

// One push of `page` on a fresh module over a backend paced as `link` (none:
// unpaced), recorded until the page has loaded and at least `recordFor` has
// passed since the push.
std::optional<Open> openOnce(const Page &page, std::optional<demo::Fault> link,
                             std::chrono::milliseconds recordFor = {}) {
    demo::DemoBackend backend(demo::Options{kKey});
    backend.start();
    if (link) {
        backend.setFault("/", *link);
    }
    ModuleHarness h;
    if (!h.configure(R"({"startingPage":"directory","apiKey":")" + std::string(kKey) +
                     R"(","userId":"bench-user","apiBaseUrl":")" + backend.baseUrl() + R"("})") ||
        !h.waitForRoute(QStringLiteral("directory"))) {
        return std::nullopt;
    }
    auto animation = mountAnimation(h);
    if (animation == nullptr) {
        return std::nullopt;
    }
    // The directory has drawn and the window is in its steady state.
    h.ui().waitForFrame();
    waitUntil([] { return false; }, 300ms);

    // Counted on the UI thread, after each frame's animations have advanced
    // and before the frame is synchronised: what the frame will show.
    int frames = 0;
    int placeholderFrame = 0;
    QObject context;
    QObject::connect(h.window(), &QQuickWindow::afterAnimating, &context, [&] {
        ++frames;
        if (placeholderFrame == 0 && h.ui().findByObjectName(page.placeholder) != nullptr) {
            placeholderFrame = frames;
        }
    });
    FrameGaps gaps(h.window());
    QElapsedTimer since;
    since.start();
    gaps.start();
    h.module().navigator()->push(page.route);
    const bool loaded = waitUntil(
        [&] {
            return h.currentRouteName() == page.route.name() &&
                   h.ui().findByObjectName(page.content) != nullptr &&
                   h.ui().findByObjectName(page.placeholder) == nullptr &&
                   picturesArrived(h.currentPage());
        },
        60s);
    waitUntil([&] { return since.elapsed() >= recordFor.count(); }, recordFor + 1s);
    const double gap = gaps.stop();
    const auto took = std::chrono::milliseconds(since.elapsed());
    // Over the local link the rows may come before the placeholder is ever drawn.
    if (!loaded || (link && placeholderFrame == 0)) {
        std::fprintf(stderr,
                     "slow_link_page_open_gap: %s %s (placeholder seen in frame %d of %d)\n",
                     page.figure, loaded ? "loaded" : "did not load", placeholderFrame, frames);
        return std::nullopt;
    }
    return Open{.longestGap = gap, .placeholderFrame = placeholderFrame, .took = took};
}

} // namespace

int main(int argc, char *argv[]) {
    qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    QGuiApplication app(argc, argv);
    const demo::Fault phoneLink{.delayMs = 150, .bytesPerSecond = 125'000};
    const Page pages[] = {
        {"slow_link_page_open_gap_assessments", Routes::assessmentsRoute(),
         QStringLiteral("assessmentsLoading"), QStringLiteral("assessmentCounter")},
        {"slow_link_page_open_gap_prescriptions", Routes::prescriptionsRoute(),
         QStringLiteral("prescriptionsLoading"), QStringLiteral("prescriptionTile:0")},
    };
    int failed = 0;
    for (const Page &page : pages) {
        std::vector<double> slow, local;
        int latestPlaceholder = 0;
        // The first open of each kind warms the caches of the process up
        // (QML types, glyphs, shaders); then the two links alternate.
        for (int i = 0; i < kRuns + 1; ++i) {
            const auto overLink = openOnce(page, phoneLink);
            if (!overLink) {
                return 1;
            }
            const auto overLocal = openOnce(page, std::nullopt, overLink->took);
            if (!overLocal) {
                return 1;
            }
            if (i == 0) {
                continue;
            }
            slow.push_back(overLink->longestGap);
            local.push_back(overLocal->longestGap);
            latestPlaceholder = std::max(latestPlaceholder, overLink->placeholderFrame);
        }
        const double s = median(slow), r = median(local);
        std::printf("%s: %.1f ms (%.2f x reference; goal 33 ms)\n", page.figure, s, s / r);
        std::printf("  longest frame gap from the push until rows and pictures are in, median of "
                    "%d runs over 150 ms and 1 Mbit/s (worst %.1f ms); reference (unpaced, "
                    "as long) %.1f ms; the placeholder in frame %d after the push at the latest\n",
                    kRuns, *std::max_element(slow.begin(), slow.end()), r, latestPlaceholder);
        failed |= latestPlaceholder > 1 ? 1 : 0;
    }
    return failed;
}
