// The desktop module's window size: `--size WxH` as given, and never larger
// than the screen it opens on (each side on its own).

#include <gtest/gtest.h>

#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QScreen>

namespace {

// The size of the picture kinu_module saves of its window, started with `size`.
QSize shownWindowSize(const QString &size) {
    QTemporaryDir folder;
    const QString shot = folder.filePath(QStringLiteral("window.png"));
    QProcess module;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("KINU_SCREENSHOT"), shot);
    environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("1"));
    module.setProcessEnvironment(environment);
    module.start(QStringLiteral(KINU_BIN_DIR "/kinu_module"), {QStringLiteral("--size"), size});
    EXPECT_TRUE(module.waitForFinished(30000)) << module.readAllStandardError().toStdString();
    EXPECT_EQ(module.exitCode(), 0) << module.readAllStandardError().toStdString();
    return QImage(shot).size();
}

TEST(DesktopWindowSize, OpensAtTheGivenSizeWithinTheScreen) {
    const QSize screen = QGuiApplication::primaryScreen()->availableSize();
    struct Case {
        QString argument;
        QSize expected;
    };
    const Case cases[] = {
        {QStringLiteral("320x568"), QSize(320, 568)},
        {QStringLiteral("430x932"), QSize(430, 932).boundedTo(screen)},
        // Larger than any test screen on both sides, then on one.
        {QStringLiteral("9000x9000"), screen},
        {QStringLiteral("%1x400").arg(screen.width() + 100), QSize(screen.width(), 400)},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(shownWindowSize(c.argument), c.expected) << c.argument.toStdString();
    }
}

} // namespace
