#include "startup_trace.h"

#include <QtCore/QByteArray>
#include <QtCore/QFile>
#include <QtCore/QList>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <mutex>
#include <unistd.h>

namespace kinu::startupTrace {

namespace {

double nowMs() {
    timespec t{};
    clock_gettime(CLOCK_BOOTTIME, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// When the process started, on the same clock (in the kernel's ticks, 10 ms on most systems).
double processStartMs() {
    QFile stat(QStringLiteral("/proc/self/stat"));
    if (!stat.open(QIODevice::ReadOnly)) {
        return nowMs();
    }
    const QByteArray text = stat.readAll();
    // The fields after the command name, which is in parentheses and may hold spaces.
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    // Field 22 of the whole line, the 20th after the name.
    const double ticks = fields.value(19).toDouble();
    return ticks * 1e3 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

} // namespace

bool enabled() {
    static const bool on = [] {
        const char *value = std::getenv("KINU_STARTUP_TRACE");
        return value != nullptr && value[0] == '1';
    }();
    return on;
}

void mark(const char *step) {
    if (!enabled()) {
        return;
    }
    // Steps are marked from the QML loader's thread too.
    static std::mutex lock;
    const std::lock_guard<std::mutex> guard(lock);
    static const double start = processStartMs();
    static double last = start;
    const double now = nowMs();
    std::fprintf(stderr, "startup %7.1f (+%6.1f) %s\n", now - start, now - last, step);
    last = now;
}

} // namespace kinu::startupTrace
