// soak_rss_growth: every built page opened and left in turn, round after
// round, in the real window against the demo backend with one of its faults
// (an error status, a body cut short, a slow answer, a media download that
// breaks off) on a different endpoint each round. Prints the resident memory
// (anonymous RSS) after the last round against the reference, its value after
// the first round, and the curve (RSS per round). Fails when it grew more than 10%, on
// any QML warning, or when a page neither loaded nor showed its error screen.
//   bench_soak_rss_growth [ROUNDS [PAGE...]]   (default 200 rounds, every page)
// Naming pages (assessments, assessment, series, prescriptions, player,
// dashboard) visits only those, to find which one a growth comes from.

#include <demo_backend/demo_backend.h>
#include <module/module_startup.h>
#include <module/process_end.h>
#include <module_harness.h>
#include <navigation/navigator.h>
#include <navigation/routes.h>

#include <event_loop.h>

#include <QtCore/QFile>
#include <QtGui/QGuiApplication>
#include <QtQuick/QQuickItem>

#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace kinu;
using namespace kinu::testing;

namespace {

struct Page {
    const char *name;
    Route route;
    // Shown once the page has its data.
    QString loaded;
};

struct RoundFault {
    const char *pathPrefix;
    demo::Fault fault;
};

// The process's anonymous resident memory (heap and stacks) once the
// allocator has handed its free pages back: what the module keeps. File-backed
// pages (the libraries' code) come and go with the machine's page cache and
// say nothing about what the module holds.
double residentMiB() {
    ::malloc_trim(0);
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return 0;
    }
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("RssAnon:")) {
            return line.mid(8).trimmed().split(' ').value(0).toDouble() / 1024.0;
        }
    }
    return 0;
}

int qmlWarnings = 0;
QtMessageHandler previousHandler = nullptr;

void countWarnings(QtMsgType type, const QMessageLogContext &context, const QString &text) {
    const QLatin1String category(context.category != nullptr ? context.category : "");
    if (type != QtDebugMsg && type != QtInfoMsg &&
        (category == QLatin1String("qml") || category == QLatin1String("js") ||
         category.startsWith(QLatin1String("qt.qml")) || text.contains(QLatin1String(".qml:")))) {
        ++qmlWarnings;
        std::fprintf(stderr, "QML: %s\n", qPrintable(text));
    }
}

bool stackAtRest(ModuleHarness &h) {
    QQuickItem *stack = h.ui().findByObjectName(QStringLiteral("navigationStack"));
    return stack != nullptr && !stack->property("busy").toBool();
}

// Opens `page`, waits for its data or its error screen, and goes back.
bool visit(ModuleHarness &h, const Page &page) {
    h.module().navigator()->push(page.route);
    bool settled = waitUntil(
        [&] {
            return h.currentRouteName() == page.route.name() && stackAtRest(h) &&
                   (h.ui().findByObjectName(page.loaded) != nullptr ||
                    h.ui().findByObjectName(QStringLiteral("errorGoBack")) != nullptr);
        },
        std::chrono::seconds(20));
    h.module().navigator()->pop();
    settled =
        waitUntil(
            [&] { return h.currentRouteName() == QLatin1String("directory") && stackAtRest(h); },
            std::chrono::seconds(10)) &&
        settled;
    return settled;
}

} // namespace

static int run(int argc, char *argv[]) {
    // As a host prepares its process for the module: the media backend and
    // the malloc arenas.
    prepareProcess();
    QGuiApplication app(argc, argv);
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 200;
    QStringList only;
    for (int i = 2; i < argc; ++i) {
        only.push_back(QString::fromLocal8Bit(argv[i]));
    }
    demo::DemoBackend backend(demo::Options{"soak-key"});
    backend.start();

    previousHandler = qInstallMessageHandler(countWarnings);
    std::vector<double> curve;
    int stalls = 0;
    {
        ModuleHarness h;
        h.configure(
            R"({"startingPage":"directory","apiKey":"soak-key","userId":"soak-user","apiBaseUrl":")" +
            backend.baseUrl() + R"("})");
        const Page pages[] = {
            {"assessments", Routes::assessmentsRoute(),
             QStringLiteral("assessmentEntry:Single Leg Balance")},
            {"assessment", Routes::assessmentRoute(101), QStringLiteral("assessmentHeader")},
            {"series", Routes::assessmentSeriesRoute(10), QStringLiteral("seriesQuestion")},
            {"prescriptions", Routes::prescriptionsRoute(), QStringLiteral("prescriptionTile:0")},
            {"player", Routes::prescriptionRoute(0, 201), QStringLiteral("prescriptionContent")},
            {"dashboard", Routes::movementHealthDashboardRoute(), QStringLiteral("dashboardTitle")},
        };
        // Round n has fault n % 6 (none every sixth round), on the endpoint
        // of one of the pages.
        const RoundFault faults[] = {
            {"", {}},
            {"/api/v1/assessments", {.status = 500}},
            {"/api/v1/assessment_values", {.malformedBody = true}},
            {"/api/v1/body_segments", {.delayMs = 400}},
            {"/api/v1/partner_exercises", {.status = 401}},
            {"/media", {.dropConnection = true}},
        };
        for (int round = 0; round < rounds; ++round) {
            const RoundFault &fault = faults[round % std::size(faults)];
            // The backend runs in this process and records every request it
            // gets (for tests to read): forgotten each round, so that its
            // journal is not counted as the module's memory.
            backend.reset();
            backend.clearFaults();
            if (fault.pathPrefix[0] != '\0') {
                backend.setFault(fault.pathPrefix, fault.fault);
            }
            for (const Page &page : pages) {
                if (!only.isEmpty() && !only.contains(QLatin1String(page.name))) {
                    continue;
                }
                if (!visit(h, page)) {
                    ++stalls;
                    std::fprintf(stderr, "soak: round %d, %s neither loaded nor failed\n", round,
                                 page.name);
                }
            }
            // The directory too: a new first page, as the host would set it.
            h.configure(
                R"({"startingPage":"movement-health-dashboard","apiKey":"soak-key","userId":"soak-user","apiBaseUrl":")" +
                backend.baseUrl() + R"("})");
            h.waitForRoute(QStringLiteral("movement-health-dashboard"));
            h.configure(
                R"({"startingPage":"directory","apiKey":"soak-key","userId":"soak-user","apiBaseUrl":")" +
                backend.baseUrl() + R"("})");
            h.waitForRoute(QStringLiteral("directory"));
            waitUntil([&] { return stackAtRest(h); });
            nextTurn();
            curve.push_back(residentMiB());
        }
    }
    qInstallMessageHandler(previousHandler);

    const double first = curve.front();
    const double last = curve.back();
    std::printf("soak_rss_growth: %.1f MiB (%.3f x reference)\n", last, last / first);
    std::printf("  reference: RSS after the first of %d rounds, %.1f MiB; QML warnings %d; "
                "pages that neither loaded nor failed %d\n",
                rounds, first, qmlWarnings, stalls);
    std::printf("  RSS per round (MiB):");
    for (std::size_t i = 0; i < curve.size(); ++i) {
        if (i % 10 == 0 || i + 1 == curve.size()) {
            std::printf(" %zu:%.1f", i + 1, curve[i]);
        }
    }
    std::printf("\n");
    return last <= first * 1.10 && qmlWarnings == 0 && stalls == 0 ? 0 : 1;
}

// Everything of the run is gone before the process ends (see endProcess).
int main(int argc, char *argv[]) {
    kinu::endProcess(run(argc, argv));
}
