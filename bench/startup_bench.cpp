// startup_first_frame and startup_rss: process start to the first frame of
// the first page, and resident memory then, for the module against a bare
// Qt Quick window started the same way (median of the runs).

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QProcess>
#include <QtCore/QProcessEnvironment>
#include <QtCore/QRegularExpression>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

struct Run {
    double ms = 0;
    long rssKiB = 0;
};

bool runOnce(const QString &program, const QStringList &args, Run *out) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("KINU_FIRST_FRAME_EXIT"), QStringLiteral("1"));
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::SeparateChannels);
    p.setReadChannel(QProcess::StandardError);
    QElapsedTimer clock;
    clock.start();
    p.start(program, args);
    if (!p.waitForStarted(10000)) {
        return false;
    }
    static const QRegularExpression line(QStringLiteral("first-frame rss_kb=(\\d+)"));
    QByteArray err;
    while (clock.elapsed() < 30000) {
        if (!p.waitForReadyRead(100) && p.state() == QProcess::NotRunning) {
            break;
        }
        err += p.readAllStandardError();
        if (p.state() == QProcess::NotRunning) {
            err += p.readAllStandardError();
        }
        const auto m = line.match(QString::fromUtf8(err));
        if (m.hasMatch()) {
            out->ms = static_cast<double>(clock.nsecsElapsed()) / 1e6;
            out->rssKiB = m.captured(1).toLong();
            p.waitForFinished(10000);
            return true;
        }
    }
    p.kill();
    p.waitForFinished();
    return false;
}

template <class T> T median(std::vector<T> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char *argv[]) {
    QCoreApplication app(argc, argv);
    // Odd, so that the median is one run; and enough of them that a start slowed by the
    // machine (a start takes well under a second, and varies by a tenth between runs) moves
    // the median little.
    const int runs = std::max(31, qEnvironmentVariableIntValue("KINU_BENCH_RUNS"));
    const QString bin = QStringLiteral(KINU_BIN_DIR);
    const QString config = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();

    std::vector<double> moduleMs, bareMs;
    std::vector<long> moduleRss, bareRss;
    for (int i = 0; i < runs; ++i) {
        // Alternate the two so that machine noise falls on both alike.
        Run bare, module;
        QStringList moduleArgs;
        if (!config.isEmpty()) {
            moduleArgs << QStringLiteral("--config") << config;
        }
        if (!runOnce(bin + QStringLiteral("/bench_bare_window"), {}, &bare) ||
            !runOnce(bin + QStringLiteral("/kinu_module"), moduleArgs, &module)) {
            std::fprintf(stderr, "bench_startup: a run did not reach its first frame\n");
            return 1;
        }
        bareMs.push_back(bare.ms);
        moduleMs.push_back(module.ms);
        bareRss.push_back(bare.rssKiB);
        moduleRss.push_back(module.rssKiB);
    }
    const double m = median(moduleMs), b = median(bareMs);
    const double mr = static_cast<double>(median(moduleRss)) / 1024.0;
    const double br = static_cast<double>(median(bareRss)) / 1024.0;
    std::printf("startup_first_frame: %.1f ms (%.2f x reference)\n", m, m / b);
    std::printf("startup_rss: %.1f MiB (%.2f x reference)\n", mr, mr / br);
    return 0;
}
