/*
 * Points the XDG variables into one folder, whose path KINU_TEST_HOME hands to child processes. A
 * process that finds it set reuses that folder and leaves m_owned empty, so its end does not
 * remove the folder.
 */
#include "test_home.h"

#include <QtCore/QByteArray>
#include <QtCore/QDir>
#include <QtCore/QFile>

namespace kinu::testing {

namespace {

constexpr const char *kHomeVariable = "KINU_TEST_HOME";

} // namespace

TestHome::TestHome() {
    QByteArray home = qgetenv(kHomeVariable);
    if (home.isEmpty()) {
        m_owned.emplace(QDir::tempPath() + QStringLiteral("/kinu-test-home.XXXXXX"));
        if (!m_owned->isValid()) {
            qFatal("cannot make the test's home folder: %s", qPrintable(m_owned->errorString()));
        }
        home = QFile::encodeName(m_owned->path());
        qputenv(kHomeVariable, home);
    }
    qputenv("XDG_DATA_HOME", home + "/data");
    qputenv("XDG_CACHE_HOME", home + "/cache");
    qputenv("XDG_CONFIG_HOME", home + "/config");
}

} // namespace kinu::testing
