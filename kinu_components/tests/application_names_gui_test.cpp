// What the module sets for the application keeps to itself: the names and
// the default locale only where the host has set none, and its files in a
// folder named for the module under the application's own location.

#include "kinu_media/file_cache.h"
#include "module/module_startup.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFileInfo>
#include <QtCore/QLocale>
#include <QtCore/QStandardPaths>

#include <gtest/gtest.h>

using namespace kinu;

namespace {

TEST(PrepareApplication, SetsOnlyWhatTheHostHasNotSet) {
    // This program has set nothing: Qt's stand-in name is the program's file name.
    ASSERT_EQ(QCoreApplication::applicationName(),
              QFileInfo(QCoreApplication::arguments().value(0)).fileName());
    ASSERT_EQ(QLocale(), QLocale::system());
    prepareApplication();
    EXPECT_EQ(QCoreApplication::applicationName(), QStringLiteral("KINU SDK Module"));
    EXPECT_EQ(QCoreApplication::organizationName(), QStringLiteral("KINU"));
    EXPECT_EQ(QLocale(), QLocale(QLocale::English, QLocale::UnitedStates));

    // A host with names and a locale of its own keeps them.
    QCoreApplication::setApplicationName(QStringLiteral("Host App"));
    QCoreApplication::setOrganizationName(QStringLiteral("Host Org"));
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    prepareApplication();
    EXPECT_EQ(QCoreApplication::applicationName(), QStringLiteral("Host App"));
    EXPECT_EQ(QCoreApplication::organizationName(), QStringLiteral("Host Org"));
    EXPECT_EQ(QLocale(), QLocale(QLocale::German, QLocale::Germany));

    // The module's files: its own folder under the host application's cache location.
    EXPECT_EQ(media::FileCache::defaultFolder(),
              QStandardPaths::writableLocation(QStandardPaths::CacheLocation) +
                  QStringLiteral("/kinu-module/media"));
    EXPECT_TRUE(media::FileCache::defaultFolder().contains(QLatin1String("Host App")));
}

} // namespace
