// Every stop of the tour at one and a half and twice the text size on a
// 390-wide phone: no text is cut off or drawn over another, no control lies
// under another, no word is broken across two lines, and what no longer fits
// scrolls. Each stop is photographed at twice the size.

#include "page_tour.h"

#include <layout_audit.h>

#include <QtCore/QRegularExpression>
#include <QtGui/QFont>
#include <QtGui/QFontMetricsF>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>

namespace kinu::testing {
namespace {

// The texts on screen that break a word across lines: those that wrap at
// words, falling back to anywhere, with a word wider than their box. (A text
// that wraps at words only and has such a word is "clipped" to the audit.)
QStringList brokenWords(const UiDriver &ui, QQuickWindow *window) {
    constexpr int kWrapAtWordsElseAnywhere = 4; // Text.Wrap
    constexpr int kFixedSize = 0;               // Text.FixedSize
    QStringList found;
    for (QQuickItem *text : itemsBelow(window->contentItem(), [&](QQuickItem *item) {
             return item->inherits("QQuickText") && ui.isOnScreen(item) &&
                    item->property("wrapMode").toInt() == kWrapAtWordsElseAnywhere &&
                    item->property("fontSizeMode").toInt() == kFixedSize;
         })) {
        const QFontMetricsF metrics(text->property("font").value<QFont>());
        const QString shown = UiDriver::textOf(text);
        for (const QString &word :
             shown.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
            const qreal line = text->width() - text->property("leftPadding").toReal() -
                               text->property("rightPadding").toReal();
            if (metrics.horizontalAdvance(word) > line + 0.5) {
                found << QStringLiteral("broken: '%1' in '%2' (%3 wide)")
                             .arg(word, shown.left(40))
                             .arg(line);
            }
        }
    }
    return found;
}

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
        const QStringList problems = layoutProblems(h().window()) + brokenWords(ui(), h().window());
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
