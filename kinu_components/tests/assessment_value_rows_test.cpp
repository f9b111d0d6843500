// The available values of an assessment as QML reads them: the named roles
// and the discrete slider's choice at a position.

#include "features/assessment/provider/assessment_value_rows.h"

#include <gtest/gtest.h>

using namespace kinu;

namespace {

AvailableAssessmentValue value(qint64 id, const char *answer) {
    AvailableAssessmentValue v;
    v.id = id;
    v.description = QStringLiteral("Description %1").arg(answer);
    v.value = QString::fromLatin1(answer);
    v.assessmentValueImage = QStringLiteral("https://img.test/%1.png").arg(answer);
    return v;
}

} // namespace

// Checks the rows by role name, as QML uses them. The first id would turn into 9007199254740992 as
// a double, so it has to arrive as text.
TEST(AssessmentValueRows, RolesGiveEachValueWithItsIdAsText) {
    AssessmentValueRows rows;
    // Above 2^53: a JavaScript number could not hold this id.
    rows.setValues({value(9007199254740993, "low"), value(2, "high")});
    ASSERT_EQ(rows.rowCount(), 2);
    const QHash<int, QByteArray> names = rows.roleNames();
    auto at = [&](int row, const char *role) {
        // Looks the role's number up from its name; a name the model lacks gives 0, which is Qt's
        // display role.
        return rows.data(rows.index(row), names.key(role)).toString();
    };
    EXPECT_EQ(at(0, "valueId"), QStringLiteral("9007199254740993"));
    EXPECT_EQ(at(0, "description"), QStringLiteral("Description low"));
    EXPECT_EQ(at(0, "value"), QStringLiteral("low"));
    EXPECT_EQ(at(1, "image"), QStringLiteral("https://img.test/high.png"));
    EXPECT_EQ(rows.answerAt(1), QStringLiteral("high"));
    // Positions past either end give an empty text instead of reading outside the list.
    EXPECT_EQ(rows.answerAt(2), QString());
    EXPECT_EQ(rows.answerAt(-1), QString());
}

// Slider positions count from 1 and drop their fraction, so 1.99 still picks the first value.
// Positions outside the range pick the nearest end: 7 gives "c" and -4 gives "a".
TEST(AssessmentValueRows, DiscreteSliderPositionPicksAValueInRange) {
    AssessmentValueRows rows;
    rows.setValues({value(1, "a"), value(2, "b"), value(3, "c")});
    const struct {
        qreal position;
        const char *answer;
    } cases[] = {{1, "a"}, {1.99, "a"}, {2, "b"}, {3, "c"}, {7, "c"}, {0, "a"}, {-4, "a"}};
    for (const auto &c : cases) {
        EXPECT_EQ(rows.discreteSliderValue(c.position), QString::fromLatin1(c.answer))
            << "at " << c.position;
        EXPECT_EQ(rows.discreteSliderImage(c.position),
                  QStringLiteral("https://img.test/%1.png").arg(QString::fromLatin1(c.answer)))
            << "at " << c.position;
    }
    // With no values there is no nearest end to pick, so both lookups return an empty text.
    rows.setValues({});
    EXPECT_EQ(rows.discreteSliderValue(1), QString());
    EXPECT_EQ(rows.discreteSliderImage(1), QString());
}
