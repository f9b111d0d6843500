/*
 * Runs the tests with the home folders set before the application exists.
 */
#include "test_home.h"

#include <QtCore/QCoreApplication>

#include <gtest/gtest.h>

int main(int argc, char **argv) {
    const kinu::testing::TestHome home;
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
