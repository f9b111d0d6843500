#pragma once

// The table the window audits are tested with: each case a small scene of
// items in a 390 × 844 window, and the one fault the audit must find in it
// (the start of its line), or none.

#include "ui_driver.h"

#include <QtCore/QStringList>
#include <QtQml/QQmlApplicationEngine>
#include <QtQuick/QQuickWindow>

#include <gtest/gtest.h>

#include <functional>
#include <span>

namespace kinu::testing {

struct AuditCase {
    const char *what;
    const char *items;
    const char *fault; // the start of the one fault expected, or none
};

// A 390-wide window holding `items`, with the Qt Quick controls and layouts
// imported.
inline QByteArray auditScene(const char *items) {
    return QByteArray(R"(
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

Window {
    width: 390
    height: 844
    visible: true
)") + items +
           "\n}\n";
}

// The window `engine` made of `items`, once it has drawn; none when the scene
// does not load.
inline QQuickWindow *showAuditScene(QQmlApplicationEngine &engine, const char *items) {
    engine.loadData(auditScene(items));
    if (engine.rootObjects().size() != 1) {
        return nullptr;
    }
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
    return window != nullptr && UiDriver(window).waitForFrame() ? window : nullptr;
}

// Runs `audit` over each case's scene and expects what the case says.
inline void expectAuditFindings(std::span<const AuditCase> cases,
                                const std::function<QStringList(QQuickWindow *)> &audit) {
    for (const AuditCase &c : cases) {
        QQmlApplicationEngine engine;
        QQuickWindow *window = showAuditScene(engine, c.items);
        ASSERT_NE(window, nullptr) << c.what;
        const QStringList faults = audit(window);
        if (c.fault == nullptr) {
            EXPECT_TRUE(faults.isEmpty()) << c.what << ": " << faults.join('\n').toStdString();
        } else {
            ASSERT_EQ(faults.size(), 1) << c.what << ": " << faults.join('\n').toStdString();
            EXPECT_TRUE(faults.first().startsWith(QString::fromUtf8(c.fault)))
                << c.what << ": " << faults.first().toStdString();
        }
    }
}

} // namespace kinu::testing
