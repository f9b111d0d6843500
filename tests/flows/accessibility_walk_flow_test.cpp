// Every page, dialog and page state of the tour read as a screen reader reads
// it, through the accessibility interfaces Qt exposes in the real window
// against the demo backend: each text drawn is heard, each control is named
// with a role and states that fit it, nothing beneath an open dialog is in
// reach, and the tree reads in the order the page is drawn.

#include "page_tour.h"

#include <accessibility_audit.h>

#include <QtGui/QAccessible>
#include <QtQuick/QQuickWindow>

namespace kinu::testing {
namespace {

class AccessibilityWalk : public TourWalk {
protected:
    void SetUp() override {
        TourWalk::SetUp();
        QAccessible::setActive(true);
    }
    void TearDown() override {
        TourWalk::TearDown();
        QAccessible::setActive(false);
    }
};

TEST_P(AccessibilityWalk, ReadsAsDrawn) {
    const TourStop &stop = GetParam();
    ASSERT_TRUE(reach(stop));
    settle(h());
    // What a dialog shields comes back, or goes, on the next turn.
    nextTurn();
    const QStringList faults = accessibilityFaults(h().window());
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString() << "\n"
                                  << accessibilityTree(h().window()).toStdString();
    if (stop.modal) {
        // The dialog is one named node, and what is read is read in it.
        const QList<SpokenNode> dialogs = dialogNodes(h().window());
        ASSERT_EQ(dialogs.size(), 1) << accessibilityTree(h().window()).toStdString();
        EXPECT_FALSE(dialogs.first().name.trimmed().isEmpty());
        QStringList inDialog;
        for (const SpokenNode &node : spokenNodes(dialogs.first().node)) {
            inDialog.push_back(node.name);
        }
        QStringList inWindow;
        for (const SpokenNode &node : spokenNodes(h().window())) {
            inWindow.push_back(node.name);
        }
        EXPECT_EQ(inWindow.join(" | ").toStdString(), inDialog.join(" | ").toStdString())
            << "read beneath the dialog";
    }
}

INSTANTIATE_TEST_SUITE_P(Tour, AccessibilityWalk, tourStops(), tourStopName);

} // namespace
} // namespace kinu::testing
