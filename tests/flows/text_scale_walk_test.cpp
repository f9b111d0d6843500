// Every stop of the tour at one and a half and twice the text size on a
// 390-wide phone: no text is cut off or drawn over another, no control lies
// under another, and what no longer fits scrolls. Each stop is photographed
// at twice the size.

#include "page_tour.h"

#include <layout_audit.h>

#include <QtQuick/QQuickWindow>

namespace kinu::testing {
namespace {

class TextScaleWalk : public TourWalk {
protected:
    void walk(const char *scale) {
        const TourStop &stop = GetParam();
        const ::testing::AssertionResult reached =
            reach(stop, {.keys = std::string(R"("textScale":)") + scale});
        // A dialog or sheet slides in, and rows grow to their new height.
        waitUntil([] { return false; }, 300ms);
        ui().waitForFrame();
        // Photographed where it stopped, reached or not.
        h().screenshot(QStringLiteral("text_%1x/").arg(QLatin1String(scale)) +
                       QString::fromStdString(stop.name));
        ASSERT_TRUE(reached);
        const QStringList problems = layoutProblems(h().window());
        EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
    }
};

TEST_P(TextScaleWalk, OneAndAHalf) {
    walk("1.5");
}

TEST_P(TextScaleWalk, Double) {
    walk("2.0");
}

INSTANTIATE_TEST_SUITE_P(Tour, TextScaleWalk, tourStops(), tourStopName);

} // namespace
} // namespace kinu::testing
