/*
 * Runs tables of inputs and expected results through the helpers that capitalize, split and join
 * text, format seconds as minutes and style list entries. Each test walks its own local table with
 * EXPECT_EQ, so a failing row does not hide the later ones, and the value streamed after it tells
 * which row failed. The cases for controlledSplit and generateListText belong together: both turn
 * on the same {side} marker, one as plain pieces and the other as styled ones. The tests share no
 * state and need no order.
 */
#include "utils/extensions/int_seconds.h"
#include "utils/extensions/string_extension.h"
#include "utils/helpers/list_text.h"

#include <gtest/gtest.h>

#include <climits>

namespace kinu {
namespace {

// The first character is raised and the rest lowered, so "sQUAT" gives "Squat"; a leading space
// counts as the first character and leaves " squat" as it is. The last row starts with a letter
// outside the 16-bit range, which QString holds as two code units, so raising only the first unit
// would miss it.
TEST(StringExtension, ToCapitalized) {
    const struct {
        QString text, expected;
    } cases[] = {
        {"", ""},
        {"s", "S"},
        {"sQUAT", "Squat"},
        {"Squat", "Squat"},
        {"hip flexor", "Hip flexor"},
        {" squat", " squat"},
        {"élan", "Élan"},
        {"1st SET", "1st set"},
        {QString::fromUtf8("\xf0\x90\x90\xa8X"), QString::fromUtf8("\xf0\x90\x90\x80x")}, // 𐐨 -> 𐐀
    };
    for (const auto &c : cases) {
        EXPECT_EQ(toCapitalized(c.text), c.expected) << c.text.toStdString();
    }
}

// A run of spaces shrinks to one, also at the ends, but is not trimmed away: "   squat   jump  "
// keeps one space in front and one behind.
TEST(StringExtension, ToTitleCase) {
    const struct {
        QString text, expected;
    } cases[] = {
        {"", ""},
        {"HIP  flexor stretch", "Hip Flexor Stretch"},
        {"squat", "Squat"},
        {" squat", " Squat"},
        {"   squat   jump  ", " Squat Jump "},
        {" ", " "},
        {"a b", "A B"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(toTitleCase(c.text), c.expected) << c.text.toStdString();
    }
}

// With a marker the result has exactly three pieces, empty ones included, so the text before and
// after keeps its index: "{side}" alone gives "", "{side}", "". Only the first marker splits; a
// later one stays inside the third piece. Without a marker the whole text comes back as a single
// piece, even when empty.
TEST(StringExtension, ControlledSplit) {
    const struct {
        QString text;
        QStringList expected;
    } cases[] = {
        {"Raise your {side} arm", {"Raise your ", "{side}", " arm"}},
        {"{side}", {"", "{side}", ""}},
        {"{side} first", {"", "{side}", " first"}},
        {"Left {side} then {side} again", {"Left ", "{side}", " then {side} again"}},
        {"No marker here", {"No marker here"}},
        {"", {""}},
        {"{Side} is not the marker", {"{Side} is not the marker"}},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(controlledSplit(c.text), c.expected) << c.text.toStdString();
    }
}

// Minutes are not wrapped into hours, so 3725 s reads 62:05. For -75 the division gives -1 and the
// remainder -15 is lifted by 60 to 45. The two INT limits guard against overflow, for instance
// from negating INT_MIN.
TEST(IntSeconds, ToMinutesFormat) {
    const struct {
        int seconds;
        const char *expected;
    } cases[] = {
        {0, "0:00"},
        {5, "0:05"},
        {59, "0:59"},
        {60, "1:00"},
        {75, "1:15"},
        {600, "10:00"},
        {3725, "62:05"},
        // Minutes round toward zero, the remainder is never negative.
        {-5, "0:55"},
        {-60, "-1:00"},
        {-75, "-1:45"},
        {INT_MAX, "35791394:07"},
        {INT_MIN, "-35791394:52"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(toMinutesFormat(c.seconds), QString::fromUtf8(c.expected)) << c.seconds;
    }
}

// Empty pieces beside a marker are dropped, so a bare "{side}" yields just the two side pieces,
// while an empty text without a marker still yields one empty body piece. The side pieces carry
// their own leading space.
TEST(ListText, GenerateListText) {
    const QString body = "bodyLarge";
    const QString bold = "titleMedium";
    const struct {
        const char *name;
        QString text;
        bool isBilateral;
        QList<StyledText> expected;
    } cases[] = {
        {"marker in the middle",
         "Raise your {side} arm",
         true,
         {{"Raise your ", body}, {" Left", bold}, {" Side", body}, {" arm", body}}},
        // The marker decides, not isBilateral.
        {"marker, not bilateral",
         "Raise your {side} arm",
         false,
         {{"Raise your ", body}, {" Left", bold}, {" Side", body}, {" arm", body}}},
        {"bare marker", "{side}", false, {{" Left", bold}, {" Side", body}}},
        {"marker at the end",
         "Stand on your {side}",
         false,
         {{"Stand on your ", body}, {" Left", bold}, {" Side", body}}},
        // The whole rest after the first marker holds a marker: it becomes
        // the side pieces again.
        {"two markers",
         "Turn {side} and then {side} again",
         false,
         {{"Turn ", body}, {" Left", bold}, {" Side", body}, {" Left", bold}, {" Side", body}}},
        {"no marker, not bilateral", "Touch your toes", false, {{"Touch your toes", body}}},
        {"no marker, bilateral",
         "Touch your toes",
         true,
         {{"Touch your toes", body}, {" Left", bold}, {" Side", body}}},
        {"empty text", "", false, {{"", body}}},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(generateListText("Left", c.isBilateral, body, bold, c.text), c.expected)
            << c.name;
    }
}

// An empty list reads "None", but a list of two empty strings is not empty: it gives the one
// separator between them.
TEST(ListText, AddBreakLinesToList) {
    const struct {
        QStringList items;
        QString expected;
    } cases[] = {
        {{}, "None"},
        {{"Knee"}, "Knee"},
        {{"Knee", "Hip", "Ankle"}, "Knee\nHip\nAnkle"},
        {{"", ""}, "\n"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(addBreakLinesToList(c.items), c.expected) << c.expected.toStdString();
    }
}

// One shared element is enough, an empty list on either side never matches, and case counts.
TEST(ListText, ElementsAppearInBothList) {
    const struct {
        QStringList first, second;
        bool expected;
    } cases[] = {
        {{"mobility", "strength"}, {"cardio", "strength"}, true},
        {{"mobility"}, {"cardio", "strength"}, false},
        {{}, {"cardio"}, false},
        {{"cardio"}, {}, false},
        {{}, {}, false},
        {{"Cardio"}, {"cardio"}, false},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(elementsAppearInBothList(c.first, c.second), c.expected)
            << c.first.join(',').toStdString() << " / " << c.second.join(',').toStdString();
    }
    // The helper is not tied to strings; lists of int go through it too.
    EXPECT_TRUE(elementsAppearInBothList(QList<int>{1, 2, 3}, QList<int>{3}));
    EXPECT_FALSE(elementsAppearInBothList(QList<int>{1, 2}, QList<int>{3}));
}

} // namespace
} // namespace kinu
