// Host colours and text styles into the colour, text and application themes.

#include "navigation/routes.h"
#include "navigation/start_page.h"
#include "persistence/models/usage_data.h"
#include "theme/application_theme.h"
#include "theme/color_theme.h"
#include "theme/platform_appearance.h"
#include "theme/text_theme.h"
#include "utils/extensions/hex_color.h"

#include <gtest/gtest.h>
#include <limits>
#include <tuple>
#include <vector>

#include <kinu_json/json_read.h>

using namespace kinu;
namespace bj = boost::json;

namespace {

// Malformed text, or a top level that is not an object, throws here, so a mistyped literal fails
// its test instead of passing as an empty host object. The result is returned by value and
// outlives the parsed temporary.
bj::object objectOf(const char *json) {
    return bj::parse(json).as_object();
}

// Six digits get alpha FF and eight are read alpha first, but in the four-digit form the alpha
// comes last: "3a68" doubles to 33 AA 66 with alpha 88, giving 0x8833AA66. A '#' is dropped
// wherever it stands, as in "3E6#6B9", while a sign, a space, a non-hex letter or any other digit
// count yields no colour.
TEST(HexColor, Table) {
    struct Row {
        const char *text;
        std::optional<QRgb> colour;
    } rows[] = {
        {"#3E66B9", 0xFF3E66B9},   {"3E66B9", 0xFF3E66B9},    {"#803E66B9", 0x803E66B9},
        {"803E66B9", 0x803E66B9},  {"3e66b9", 0xFF3E66B9},    {"3E6#6B9", 0xFF3E66B9},
        {"fff", 0xFFFFFFFF},       {"#3a6", 0xFF33AA66},      {"3a68", 0x8833AA66},
        {"#3a68", 0x8833AA66},     {"#12", std::nullopt},     {"12345", std::nullopt},
        {"#12345", std::nullopt},  {"1", std::nullopt},       {"#3a", std::nullopt},
        {"#3g6", std::nullopt},    {"", std::nullopt},        {"#", std::nullopt},
        {"red", std::nullopt},     {"#GG66B9", std::nullopt}, {"123456789", std::nullopt},
        {"+3E66B9", std::nullopt}, {" 3E66B9", std::nullopt},
    };
    for (const Row &row : rows) {
        // Both sides are optionals, so a rejected text cannot be mistaken for a parsed colour
        // whose value happens to be 0.
        EXPECT_EQ(HexColor::fromHex(QString::fromLatin1(row.text)), row.colour) << row.text;
    }
}

TEST(ColorTheme, DefaultsWithoutHostColours) {
    const ColorTheme t = ColorTheme::fromHost({});
    EXPECT_EQ(t, ColorTheme{});
    // The light forms carry alpha 0x1A, 26 of 255 or about a tenth, over the red, green and blue
    // of their base.
    EXPECT_EQ(t.prescriptionsLight, 0x1A38BFA7u);
    EXPECT_EQ(t.assessmentsLight, 0x1A3E66B9u);
    EXPECT_EQ(t.sessionLight, 0x1AF58E65u);
    // This colour has no built-in value; empty means the host sent none.
    EXPECT_FALSE(t.sliderInputColor.has_value());
}

// The dark palette replaces the built-in colours; what the host sends still
// wins, and a light form follows its base whichever palette gave it.
TEST(ColorTheme, TheDarkPaletteYieldsToTheHostsColours) {
    const ColorTheme dark = ColorTheme::fromHost({}, ColorScheme::Dark);
    EXPECT_EQ(dark, ColorTheme::builtIn(ColorScheme::Dark));
    // Without these two inequalities, a dark palette that merely repeated the light one would pass
    // the comparisons around them.
    EXPECT_NE(dark.surface, ColorTheme{}.surface);
    EXPECT_NE(dark.kinuBlack, ColorTheme{}.kinuBlack);
    EXPECT_EQ(dark.assessmentsLight, ColorTheme::light(dark.assessments));

    // Three kinds of override over the dark palette: a plain colour, a surface, and a base colour
    // whose light form must be worked out again from the host's value.
    const ColorTheme hosted = ColorTheme::fromHost(
        objectOf(R"({"kinu_navy":"#010203","surface":"#FFFFFF","assessments":"#FF0000"})"),
        ColorScheme::Dark);
    EXPECT_EQ(hosted.kinuNavy, 0xFF010203u);
    EXPECT_EQ(hosted.surface, 0xFFFFFFFFu);
    EXPECT_EQ(hosted.assessmentsLight, 0x1AFF0000u);
    // A key the host leaves out keeps the dark palette's value, so the two sources are merged
    // colour by colour.
    EXPECT_EQ(hosted.kinuBeige, dark.kinuBeige);
}

// The factor is the host's scale, or the platform's if there is none, held between 1 and 2. With a
// host scale, ofInherited is that factor divided by the platform's scale, for text the platform
// has already enlarged: 2.0 over 1.25 gives 1.6. Without one it stays 1, even where the factor was
// clamped, as with a platform scale of 3.0.
TEST(TextScale, TheHostsScaleElseThePlatformsWithinOneToTwo) {
    struct Row {
        std::optional<double> host;
        double platform;
        double factor;
        double ofInherited;
    } rows[] = {
        {std::nullopt, 1.0, 1.0, 1.0}, {std::nullopt, 1.5, 1.5, 1.0}, {std::nullopt, 0.8, 1.0, 1.0},
        {std::nullopt, 3.0, 2.0, 1.0}, {2.0, 1.0, 2.0, 2.0},          {1.5, 1.5, 1.5, 1.0},
        {2.0, 1.25, 2.0, 1.6},         {0.5, 1.0, 1.0, 1.0},          {4.0, 1.0, 2.0, 2.0},
    };
    for (const Row &row : rows) {
        // The -1 only marks a row without a host scale in the failure message; it is never passed
        // to the function.
        SCOPED_TRACE(::testing::Message() << row.host.value_or(-1) << " over " << row.platform);
        const TextScale scale = textScaleFor(row.host, row.platform);
        EXPECT_DOUBLE_EQ(scale.factor, row.factor);
        EXPECT_DOUBLE_EQ(scale.ofInherited, row.ofInherited);
    }
    // Only "system" follows the platform. Keys are case-sensitive, and "Dark" is paired with a
    // dark platform on purpose: the false it expects shows that an unknown key means light, not
    // whatever the platform uses.
    for (const auto &[key, platformDark, dark] :
         std::vector<std::tuple<const char *, bool, bool>>{{"light", true, false},
                                                           {"dark", false, true},
                                                           {"system", true, true},
                                                           {"system", false, false},
                                                           {"Dark", true, false}}) {
        EXPECT_EQ(darkSchemeFor(QString::fromLatin1(key), platformDark), dark) << key;
    }
}

TEST(ColorTheme, LightFormsFollowTheirBaseColour) {
    const ColorTheme t = ColorTheme::fromHost(objectOf(R"({"assessments":"#FF0000"})"));
    EXPECT_EQ(t.assessments, 0xFFFF0000u);
    EXPECT_EQ(t.assessmentsLight, 0x1AFF0000u);
    // A light form the host sends itself beats the derived one and keeps its own alpha: six digits
    // make it fully opaque, FF rather than 1A.
    const ColorTheme given = ColorTheme::fromHost(
        objectOf(R"({"session_builder":"#00FF00","session_builder_light":"#0000FF"})"));
    EXPECT_EQ(given.session, 0xFF00FF00u);
    EXPECT_EQ(given.sessionLight, 0xFF0000FFu);
}

TEST(ColorTheme, EveryHostKeyAndBadValuesFallBack) {
    // The navy value has no '#', so host colours accept both spellings. No light form is sent, so
    // the one for prescriptions must still be derived from its base.
    const ColorTheme t = ColorTheme::fromHost(objectOf(R"({
        "kinu_beige":"#010101","kinu_navy":"020202","kinu_black":"#030303","prescriptions":"#040404",
        "icons_color":"#050505","hide_drop_shadow":true,"show_assessment_preview_close_icon":true,
        "slider_input_color":"#060606","slider_input_background_color":"#070707",
        "slider_input_icon_color":"#080808"})"));
    EXPECT_EQ(t.kinuBeige, 0xFF010101u);
    EXPECT_EQ(t.kinuNavy, 0xFF020202u);
    EXPECT_EQ(t.kinuBlack, 0xFF030303u);
    EXPECT_EQ(t.prescriptions, 0xFF040404u);
    EXPECT_EQ(t.prescriptionsLight, 0x1A040404u);
    EXPECT_EQ(t.iconsColor, 0xFF050505u);
    EXPECT_TRUE(t.hideDropShadow);
    EXPECT_TRUE(t.showAssessmentPreviewCloseIcon);
    EXPECT_EQ(t.sliderInputColor, 0xFF060606u);
    EXPECT_EQ(t.sliderInputBackgroundColor, 0xFF070707u);
    EXPECT_EQ(t.sliderInputIconColor, 0xFF080808u);

    // One bad value of each sort: text that is no colour, a number for a colour, text for a flag,
    // and null. Comparing the whole theme also shows that none of them disturbs a neighbouring
    // field or a derived light form.
    const ColorTheme bad = ColorTheme::fromHost(objectOf(
        R"({"kinu_navy":"navy","kinu_beige":12,"hide_drop_shadow":"yes","assessments":null})"));
    EXPECT_EQ(bad, ColorTheme{});
}

TEST(TextTheme, DefaultsUseTheModuleFont) {
    const TextTheme t = TextTheme::fromHost({});
    EXPECT_EQ(t, TextTheme{});
    EXPECT_EQ(t[TextTheme::DisplayLarge].size, 45);
    EXPECT_EQ(t[TextTheme::DisplayLarge].weight, 800);
    EXPECT_EQ(t[TextTheme::LabelSmall].size, 10);
    EXPECT_EQ(t[TextTheme::LabelSmall].weight, 700);
    EXPECT_EQ(t[TextTheme::BodyLarge].fontFamily, "packages/kinu_components/Volte");
}

TEST(TextTheme, HostStyleReplacesItsSlotEntirely) {
    // An object replaces its slot even if it holds little: title_large gives only a size, so it
    // loses the default font instead of inheriting it. A value that is not an object, like the
    // text or the null here, leaves the default style in place.
    const TextTheme t = TextTheme::fromHost(objectOf(R"({
        "body_large":{"font":"Volte","size":20,"weight":700},
        "title_large":{"size":20},
        "label_large":{"weight":450},
        "label_medium":{"weight":"bold","size":"big"},
        "label_small":"tiny",
        "body_small":null})"));
    // The host's short name "Volte" is turned into the packaged family name that the default
    // styles use.
    EXPECT_EQ(
        t[TextTheme::BodyLarge],
        (TextStyle{.fontFamily = "packages/kinu_components/Volte", .size = 20, .weight = 700}));
    EXPECT_EQ(t[TextTheme::TitleLarge],
              (TextStyle{.fontFamily = std::nullopt, .size = 20, .weight = 400}));
    // 450 is not one of the accepted weights, so it becomes 400; it is not rounded to a neighbour.
    EXPECT_EQ(t[TextTheme::LabelLarge],
              (TextStyle{.fontFamily = std::nullopt, .size = std::nullopt, .weight = 400}));
    // Members of the wrong type count as absent, yet the slot is still replaced, here by an empty
    // style.
    EXPECT_EQ(t[TextTheme::LabelMedium], (TextStyle{}));
    EXPECT_EQ(t[TextTheme::LabelSmall], TextTheme::defaultStyle(TextTheme::LabelSmall));
    EXPECT_EQ(t[TextTheme::BodySmall], TextTheme::defaultStyle(TextTheme::BodySmall));
}

TEST(TextStyle, WeightsAreComparedExactly) {
    const std::pair<const char *, int> rows[] = {
        {"100", 100},  {"200", 200},   {"300", 300},  {"400", 400}, {"500", 500},
        {"600", 600},  {"700", 700},   {"800", 800},  {"900", 900}, {"0", 400},
        {"1000", 400}, {"700.0", 400}, {"-700", 400}, {"true", 400}};
    for (const auto &[weight, expected] : rows) {
        // The weight is pasted in without quotes, so each row reaches the parser as its own JSON
        // type: 700.0 as a floating-point number, true as a boolean. Both fall back to 400, as
        // does 1000, which is not capped at 900.
        const std::string json = std::string(R"({"weight":)") + weight + "}";
        EXPECT_EQ(getTextStyle(bj::parse(json))->weight, expected) << weight;
    }
}

TEST(ApplicationTheme, PrimaryColourAndAppBarMode) {
    const ColorTheme colors;
    const TextTheme text;
    const ApplicationTheme hash = ApplicationTheme::build("#3E66B9", false, "Volte", colors, text);
    const ApplicationTheme bare = ApplicationTheme::build("3E66B9", false, "Volte", colors, text);
    EXPECT_EQ(hash.primary, bare.primary);
    // With the flag false the bar is filled with the primary colour under white text; with it
    // true, below, the bar is transparent and the primary colour moves to the text.
    EXPECT_EQ(hash.appBarBackground, 0xFF3E66B9u);
    EXPECT_EQ(hash.appBarForeground, 0xFFFFFFFFu);
    EXPECT_EQ(hash.buttonElevation, 6);

    ColorTheme flat;
    flat.hideDropShadow = true;
    const ApplicationTheme clear = ApplicationTheme::build("#112233", true, "Serif", flat, text);
    // Only the alpha is checked, since the other channels do not show at zero.
    EXPECT_EQ(qAlpha(clear.appBarBackground), 0);
    EXPECT_EQ(clear.appBarForeground, 0xFF112233u);
    EXPECT_EQ(clear.appBarTitleStyle.fontFamily, "Serif");
    EXPECT_EQ(clear.appBarTitleStyle.size, 12);
    EXPECT_EQ(clear.buttonElevation, 0);

    // An unreadable primary falls back to the built-in colour, the same one the first two themes
    // spell out.
    EXPECT_EQ(ApplicationTheme::build("not a colour", false, "Volte", colors, text).primary,
              0xFF3E66B9u);

    // Dark: the built-in primary is lightened, with dark text on its fills;
    // the host's own stays.
    const ColorTheme dark = ColorTheme::builtIn(ColorScheme::Dark);
    // Two spellings of the built-in primary and one unreadable text all resolve to the same
    // colour, so the dark replacement has to depend on the parsed colour and not on the text.
    for (const char *builtIn : {"#3E66B9", "3e66b9", "not a colour"}) {
        const ApplicationTheme app =
            ApplicationTheme::build(builtIn, false, "Volte", dark, text, ColorScheme::Dark);
        EXPECT_EQ(app.primary, dark.assessments) << builtIn;
        EXPECT_EQ(app.onPrimary, dark.onAccent) << builtIn;
    }
    const ApplicationTheme own =
        ApplicationTheme::build("#112233", false, "Volte", dark, text, ColorScheme::Dark);
    EXPECT_EQ(own.primary, 0xFF112233u);
    EXPECT_EQ(own.onPrimary, 0xFFFFFFFFu);
}

// A page that needs an id opens the empty-keys page when that id is missing. Names are matched
// exactly, so "Assessments" is unknown, and unknown or empty names go to the directory whatever
// ids come with them.
TEST(StartPage, Table) {
    struct Row {
        const char *startingPage;
        std::optional<qint64> assessmentId;
        std::optional<qint64> reliefId;
        Route expected;
    } rows[] = {
        {"assessments", {}, {}, Routes::assessmentsRoute()},
        {"assessment", 7, {}, Routes::assessmentRoute(7)},
        {"assessment", {}, {}, Routes::emptyKeysRoute()},
        {"prescriptions", {}, {}, Routes::prescriptionsRoute()},
        {"workout", {}, {}, Routes::workoutRoute()},
        {"minis", {}, {}, Routes::minisRoute()},
        {"movement-health-dashboard", {}, {}, Routes::movementHealthDashboardRoute()},
        {"relief", {}, 4, Routes::reliefRoute(4)},
        {"relief", {}, {}, Routes::emptyKeysRoute()},
        {"directory", {}, {}, Routes::directoryRoute()},
        {"Assessments", {}, {}, Routes::directoryRoute()},
        {"health-score", {}, {}, Routes::directoryRoute()},
        {"", {}, {}, Routes::directoryRoute()},
        {"unknown", 3, 4, Routes::directoryRoute()},
    };
    for (const Row &row : rows) {
        const Route route = startPageRoute(row.startingPage, row.assessmentId, row.reliefId);
        EXPECT_EQ(route, row.expected) << row.startingPage;
        EXPECT_EQ(route.name(), row.expected.name()) << row.startingPage;
    }
}

TEST(RouteTable, EveryRouteNameIsKnown) {
    // The count is fixed here, so adding or removing a route means changing this number too.
    EXPECT_EQ(RouteTable::names().size(), 16);
    EXPECT_FALSE(RouteTable::pageUrl("empty-keys").isEmpty());
    EXPECT_TRUE(RouteTable::pageUrl("no-such-route").isEmpty());
}

TEST(UsageData, CopyMapAndCompactJson) {
    const UsageData zero;
    // The text is compared as it stands, which fixes the key order and the absence of spaces as
    // well as the values.
    EXPECT_EQ(
        zero.toJson(),
        R"({"assessmentsStarted":0,"assessmentsSubmitted":0,"exercisesViewed":0,"workoutsStarted":0,"workoutsCompleted":0})");
    UsageData viewed;
    viewed.exercisesViewed = 4;
    // Counters not named in the call become 0 and are not carried over: the 4 exercises viewed are
    // gone from the copy.
    const UsageData copy = viewed.copyWith({.assessmentsStarted = 2, .workoutsCompleted = 1});
    EXPECT_EQ(copy.exercisesViewed, 0);
    EXPECT_EQ(copy.assessmentsStarted, 2);
    EXPECT_EQ(copy.workoutsCompleted, 1);
    EXPECT_EQ(copy.toMap().size(), 5);
    // The map is a sequence of pairs read by position, so its order matters; index 2 is the third
    // counter, as in the JSON.
    EXPECT_EQ(copy.toMap()[2].first, "exercisesViewed");
    EXPECT_EQ(copy, (UsageData{2, 0, 0, 0, 1}));
}

} // namespace

// Ids travel as text because a QML number is a double: 9007199254740993 is 2^53 + 1 and would be
// rounded to 9007199254740992. The prescription index is small and stays an int.
TEST(Route, PagePropertiesByTheNamesThePagesDeclare) {
    const qint64 largest = std::numeric_limits<qint64>::max();
    const struct Row {
        Route route;
        QVariantMap properties;
    } rows[] = {
        {Routes::directoryRoute(), {}},
        {Routes::assessmentRoute(9007199254740993), {{"assessmentId", "9007199254740993"}}},
        {Routes::assessmentSeriesRoute(-3), {{"seriesId", "-3"}}},
        {Routes::prescriptionRoute(2, largest),
         {{"prescriptionIndex", 2}, {"prescribedExerciseId", "9223372036854775807"}}},
        {Routes::reliefRoute(0), {{"reliefId", "0"}}},
        {Routes::reliefFlowRoute(41), {{"reliefId", "41"}}},
        // QML gives ids as text; a text that is no id opens the page with id 0.
        {Routes().assessment(QStringLiteral("9223372036854775807")),
         {{"assessmentId", "9223372036854775807"}}},
        {Routes().prescription(1, QStringLiteral("12x")),
         {{"prescriptionIndex", 1}, {"prescribedExerciseId", "0"}}},
    };
    for (const Row &row : rows) {
        const QVariantMap properties = row.route.pageProperties();
        // The key lists are compared first because the loop below walks only the expected entries
        // and would miss an extra property.
        EXPECT_EQ(properties.keys(), row.properties.keys()) << row.route.name().toStdString();
        // QVariant equates a number with its text: the types tell an id given as text.
        for (auto expected = row.properties.begin(); expected != row.properties.end(); ++expected) {
            const QVariant actual = properties.value(expected.key());
            EXPECT_EQ(actual.metaType(), expected->metaType()) << expected.key().toStdString();
            EXPECT_EQ(actual, *expected) << expected.key().toStdString();
        }
        EXPECT_FALSE(row.route.page().isEmpty()) << row.route.name().toStdString();
    }
    // A default-made route leads to no page, unlike each route in the table.
    EXPECT_TRUE(Route().page().isEmpty());
}
