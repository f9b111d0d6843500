#include "test_home.h"

#include <module/loaded_libraries.h>
#include <module/process_end.h>

#include <QtCore/QLoggingCategory>
#include <QtGui/QGuiApplication>

#include <gtest/gtest.h>

static int run(int argc, char **argv) {
    const kinu::testing::TestHome home;
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND")) {
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    }
    QGuiApplication app(argc, argv);
    // Each video's steps and the assessments list's states, in the output of a failing test.
    QLoggingCategory::setFilterRules(
        QStringLiteral("kinu.video.debug=true\nkinu.assessments.debug=true"));
    ::testing::InitGoogleTest(&argc, argv);
    const int status = RUN_ALL_TESTS();
    kinu::keepLoadedLibraries();
    return status;
}

// The application and every test's objects are gone before the process ends (see endProcess).
int main(int argc, char **argv) {
    kinu::endProcess(run(argc, argv));
}
