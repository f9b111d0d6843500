// The host bridge: configuration messages into the keys, the usage counters
// and the exit path, through an in-process host channel.

#include "persistence/module_keys_manager.h"
#include "persistence/usage_data_manager.h"
#include "services/exit_sdk.h"
#include "services/host_channel_provider.h"
#include "services/in_process_host_channel.h"
#include "services/method_channel_service.h"
#include "services/platform.h"

#include <await_task.h>

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QRegularExpression>

using namespace kinu;
namespace bj = boost::json;

namespace {

// Stands in for the platform and counts dismissals, and can be told to fail so that tests can
// check how the exit path copes.
class RecordingPlatform : public Platform {
public:
    void dismiss() override {
        // Counted before the throw, so a dismiss that fails still shows as attempted.
        ++dismissed;
        if (failing) {
            throw std::runtime_error("no root navigation");
        }
    }
    int dismissed = 0;
    bool failing = false;
};

// Puts the module's bridge on one end of an in-process channel and the test, playing the host, on
// the other. Tests send messages through the channel, then read the keys, the counters, the calls
// made to the host and the dismissals.
class HostBridge : public ::testing::Test {
protected:
    HostBridge()
        : channel(QStringLiteral("com.kinu.test_kinu_module/result"))
        , container(
              {state::overrideWithValue(hostChannelProvider, static_cast<HostChannel *>(&channel)),
               state::overrideWithValue(platformProvider, static_cast<Platform *>(&platform))}) {
        // Listening is what brings the method channel service into being, and the subscription is
        // held for the whole test so that the service stays there to answer the host's calls.
        bridge = container.listen(
            invokeMethodChannelProvider,
            [](const std::shared_ptr<MethodChannelService> *,
               const std::shared_ptr<MethodChannelService> &) {},
            false);
    }

    // Sends "getResult" and tells whether the module answered with success.
    bool configure(const std::string &json) { return !refusal(json); }

    // The failure reply's message when `json` is refused, or none.
    std::optional<QString> refusal(const std::string &json) {
        // Only a PlatformException counts as a refusal. Any other exception leaves this function
        // and fails the test, so a wrong kind of failure is not taken for a proper reply.
        try {
            // The JSON is sent as a text value and not as a parsed object, so parsing, and any
            // parse error, happens in the module.
            kinu::testing::await(
                channel.callModule(QStringLiteral("getResult"), bj::value(json.c_str())));
            return std::nullopt;
        } catch (const PlatformException &e) {
            return e.message();
        }
    }

    // Returns a copy, so a test can keep the keys as they were and compare them after later
    // messages.
    ModuleKeys keys() { return container.read(moduleKeysManagerProvider); }
    UsageData usage() { return container.read(usageDataManagerProvider); }
    UsageDataManager &counters() { return container.read(usageDataManagerProvider.notifier()); }

    // The container holds plain pointers to the channel and the platform. Both are declared before
    // it, so they are destroyed after it and after the subscription.
    InProcessHostChannel channel;
    RecordingPlatform platform;
    state::Container container;
    state::Subscription bridge;
};

TEST_F(HostBridge, DefaultsBeforeTheHostSpeaks) {
    const ModuleKeys k = keys();
    EXPECT_EQ(k.apiKey, "");
    EXPECT_EQ(k.startingPage, "directory");
    EXPECT_EQ(k.primaryColor, "#3E66B9");
    EXPECT_EQ(k.fontFamily, "Volte");
    EXPECT_FALSE(k.isAppBarTransparent);
    // Unset is a state of its own: the id is empty here, not 0.
    EXPECT_FALSE(k.assessmentId.has_value());
    EXPECT_EQ(k.dashboardItems, ModuleKeys::defaultDashboardItems());
    EXPECT_EQ(k.dashboardItems.size(), 5);
}

TEST_F(HostBridge, FullMessageFillsEveryField) {
    // The message also holds a member named "unknown", which must not cause a refusal.
    ASSERT_TRUE(
        configure(R"({"apiKey":"k1","userId":"u1","assessmentId":12,"primaryColor":"#112233",
        "isAppBarTransparent":true,"fontFamily":"Serif","startingPage":"assessments",
        "apiBaseUrl":"http://127.0.0.1:1","workout_categories":[{"name":"Core"}],"reliefId":3,
        "dashboard_items":["minis"],"theme":{"text_styles":{"body_large":{"size":20}},
        "colors":{"assessments":"#FF0000"}},"unknown":1})"));
    const ModuleKeys k = keys();
    EXPECT_EQ(k.apiKey, "k1");
    EXPECT_EQ(k.userId, "u1");
    EXPECT_EQ(k.assessmentId, 12);
    EXPECT_EQ(k.primaryColor, "#112233");
    EXPECT_TRUE(k.isAppBarTransparent);
    EXPECT_EQ(k.fontFamily, "Serif");
    EXPECT_EQ(k.startingPage, "assessments");
    EXPECT_EQ(k.apiBaseUrl, "http://127.0.0.1:1");
    ASSERT_TRUE(k.workoutCategories.has_value());
    EXPECT_EQ(k.workoutCategories->size(), 1u);
    EXPECT_EQ(k.reliefId, 3);
    EXPECT_EQ(k.dashboardItems, QStringList{"minis"});
    // The two maps inside "theme" are stored as separate keys, colors and textStyles, each of
    // which may be unset.
    ASSERT_TRUE(k.colors.has_value());
    EXPECT_TRUE(k.colors->contains("assessments"));
    ASSERT_TRUE(k.textStyles.has_value());
    EXPECT_TRUE(k.textStyles->contains("body_large"));
}

TEST_F(HostBridge, EmptyObjectResetsTheAlwaysReplacedFieldsAndKeepsTheRest) {
    // Sets fields of both kinds first: those an empty configuration puts back, and those it leaves
    // alone.
    ASSERT_TRUE(configure(R"({"apiKey":"k","userId":"u","startingPage":"minis","reliefId":4,
        "workout_categories":[1],"dashboard_items":[],"theme":{"colors":{"a":"1"},"text_styles":{}}})"));
    ASSERT_TRUE(configure("{}"));
    const ModuleKeys k = keys();
    EXPECT_EQ(k.apiKey, "");
    EXPECT_EQ(k.userId, "");
    // The reset leaves an empty array, not an unset value; the two theme maps likewise become
    // empty objects.
    EXPECT_EQ(k.workoutCategories, bj::array{});
    // A missing list brings back the defaults, even after an explicit empty list was in force.
    EXPECT_EQ(k.dashboardItems, ModuleKeys::defaultDashboardItems());
    EXPECT_EQ(k.colors, bj::object{});
    EXPECT_EQ(k.textStyles, bj::object{});
    // The starting page and the relief id are the fields that survive a configuration that does
    // not name them.
    EXPECT_EQ(k.startingPage, "minis");
    EXPECT_EQ(k.reliefId, 4);
}

TEST_F(HostBridge, ThemeMembersAreReplacedOneByOne) {
    ASSERT_TRUE(configure(
        R"({"theme":{"colors":{"kinu_navy":"#000000"},"text_styles":{"body_large":{"size":20}}}})"));
    // Names only the colours, so the text styles from the first message must still be there,
    // whereas a message with no theme at all empties both maps.
    ASSERT_TRUE(configure(R"({"theme":{"colors":{"kinu_navy":"#FFFFFF"}}})"));
    const ModuleKeys k = keys();
    EXPECT_EQ(bj::serialize(*k.colors), R"({"kinu_navy":"#FFFFFF"})");
    EXPECT_EQ(bj::serialize(*k.textStyles), R"({"body_large":{"size":20}})");
    // A null theme is accepted and empties the colours, unlike a theme of a wrong type such as
    // "dark", which is refused.
    ASSERT_TRUE(configure(R"({"theme":null})"));
    EXPECT_EQ(keys().colors, bj::object{});
}

TEST_F(HostBridge, EmptyDashboardItemsStayEmpty) {
    // An empty list is a choice by the host and is kept; only a message without the member gives
    // the default items.
    ASSERT_TRUE(configure(R"({"dashboard_items":[]})"));
    EXPECT_TRUE(keys().dashboardItems.isEmpty());
}

// Messages that cannot be applied: a failure reply, and the keys as they were.
TEST_F(HostBridge, RefusedMessagesLeaveTheKeysUnchanged) {
    ASSERT_TRUE(
        configure(R"({"apiKey":"secret-key-123","startingPage":"minis","assessmentId":5})"));
    const ModuleKeys before = keys();
    // Integers must fit a signed 64-bit value: 9223372036854775808 is one above the largest and
    // -9223372036854775809 one below the smallest. 12.0 is refused although it is whole, because
    // it is written as a real number. The last rows are valid JSON that is not an object, cut-off
    // JSON and an empty text.
    struct Row {
        const char *message;
        const char *says = nullptr; // part of the reply's message, where it matters
    } refused[] = {
        {R"({"assessmentId":"12"})", "assessmentId: expected an integer, got a text"},
        {R"({"assessmentId":12.0})", "assessmentId: expected an integer, got a real number"},
        {R"({"assessmentId":9223372036854775808})", "assessmentId: out of range"},
        {R"({"reliefId":-9223372036854775809})", "reliefId: out of range"},
        {R"({"reliefId":100000000000000000000})", "reliefId: out of range"},
        {R"({"reliefId":true})", "reliefId: expected an integer, got a boolean"},
        {R"({"isAppBarTransparent":"true"})"},
        {R"({"isAppBarTransparent":1})"},
        {R"({"apiKey":5})"},
        {R"({"startingPage":["assessments"]})"},
        {R"({"dashboard_items":["assessments",3]})"},
        {R"({"dashboard_items":"assessments"})"},
        {R"({"workout_categories":{}})"},
        {R"({"theme":"dark"})"},
        {R"({"theme":{"colors":[]}})"},
        {R"({"theme":{"text_styles":"big"}})"},
        {R"([1,2])"},
        {R"("text")"},
        {R"({"apiKey":)"},
        {""},
    };
    for (const Row &row : refused) {
        // Asserted before use, because the checks below read the reply's message.
        const std::optional<QString> reply = refusal(row.message);
        ASSERT_TRUE(reply.has_value()) << row.message;
        if (row.says != nullptr) {
            EXPECT_TRUE(reply->contains(QLatin1String(row.says)))
                << row.message << ": " << reply->toStdString();
        }
        // Compared after every row, so a message that was applied in part is reported with its own
        // text and not at the end of the list.
        EXPECT_EQ(keys(), before) << row.message;
    }
}

TEST_F(HostBridge, ArgumentThatIsNotATextIsRefused) {
    // The content would be valid as a configuration, but it arrives as an object where the bridge
    // expects JSON text.
    bj::object notText{{"startingPage", "minis"}};
    EXPECT_THROW(kinu::testing::await(channel.callModule(QStringLiteral("getResult"), notText)),
                 PlatformException);
    EXPECT_EQ(keys().startingPage, "directory");
}

TEST_F(HostBridge, FailureReplyNeverCarriesTheApiKey) {
    ASSERT_TRUE(configure(R"({"apiKey":"secret-key-123"})"));
    try {
        // The message carries a new key next to a bad field. Both the stored key and the new one
        // begin with "secret", so one search covers either of them leaking into the reply.
        kinu::testing::await(
            channel.callModule(QStringLiteral("getResult"),
                               bj::value(R"({"apiKey":"secret-key-456","reliefId":"x"})")));
        FAIL() << "the message should be refused";
    } catch (const PlatformException &e) {
        EXPECT_FALSE(e.message().contains("secret")) << e.message().toStdString();
        // The reply must still be useful: it names the field that was wrong.
        EXPECT_TRUE(e.message().contains("reliefId")) << e.message().toStdString();
    }
}

// A method the module does not know fails with an error naming it, and
// changes neither the keys nor the counters.
TEST_F(HostBridge, UnknownMethodsFailAndChangeNothing) {
    // This count is wiped by the configuration that follows. The one added after it must survive
    // the unknown method, and is the one checked below.
    counters().incrementAssessmentsStarted();
    ASSERT_TRUE(configure(R"({"startingPage":"minis"})"));
    counters().incrementWorkoutsStarted();
    const ModuleKeys before = keys();
    try {
        kinu::testing::await(channel.callModule(QStringLiteral("somethingElse"), bj::value("{}")));
        ADD_FAILURE() << "an unknown method was answered with success";
    } catch (const PlatformException &e) {
        EXPECT_EQ(e.code(), "unknown-method");
        EXPECT_TRUE(e.message().contains("somethingElse")) << e.message().toStdString();
    }
    EXPECT_EQ(keys(), before);
    EXPECT_EQ(usage().workoutsStarted, 1);
    // The failure goes back only as the reply to the call: no message is sent to the host.
    EXPECT_TRUE(channel.hostCalls().isEmpty());
    EXPECT_EQ(platform.dismissed, 0);
}

// "updateTheme" restyles alone: the counters, the other keys and the theme
// map it does not name stay; a refused one changes nothing.
TEST_F(HostBridge, UpdateThemeKeepsTheCountersAndTheOtherKeys) {
    ASSERT_TRUE(configure(R"({"apiKey":"k","userId":"u","startingPage":"assessments",
        "dashboard_items":["minis"],"workout_categories":[{"name":"Core"}],"reliefId":4,
        "theme":{"colors":{"assessments":"#FF0000"},"text_styles":{"body_large":{"size":20}}}})"));
    // Counted after the configuration, since a configuration would set the counters back to zero.
    counters().incrementAssessmentsStarted();
    counters().incrementAssessmentsSubmitted();
    const ModuleKeys before = keys();

    // The message also names an API key and a starting page, which a restyling must ignore without
    // refusing the message.
    kinu::testing::await(channel.callModule(
        QStringLiteral("updateTheme"),
        bj::value(R"({"primaryColor":"#112233","isAppBarTransparent":true,"fontFamily":"Serif",
            "apiKey":"other","startingPage":"minis","theme":{"colors":{"kinu_navy":"#010203"}}})")));
    // Starts from the keys as they were and changes just the four restyled ones. Comparing the
    // whole then proves that nothing else moved, including the text styles, which the message does
    // not name.
    ModuleKeys expected = before;
    expected.primaryColor = QStringLiteral("#112233");
    expected.isAppBarTransparent = true;
    expected.fontFamily = QStringLiteral("Serif");
    // The colour map is replaced, not merged: the earlier "assessments" colour is gone.
    expected.colors = bj::parse(R"({"kinu_navy":"#010203"})").as_object();
    EXPECT_EQ(keys(), expected);
    EXPECT_EQ(usage().assessmentsStarted, 1);
    EXPECT_EQ(usage().assessmentsSubmitted, 1);

    // A refused restyling keeps the counters, whereas a refused configuration resets them.
    for (const char *refused : {R"({"isAppBarTransparent":"yes"})", R"({"theme":"dark"})", "[]"}) {
        SCOPED_TRACE(refused);
        EXPECT_THROW(kinu::testing::await(
                         channel.callModule(QStringLiteral("updateTheme"), bj::value(refused))),
                     PlatformException);
        EXPECT_EQ(keys(), expected);
        EXPECT_EQ(usage().assessmentsSubmitted, 1);
    }
}

// "colorScheme" and "textScale": a configuration without them draws as
// before any was sent, a restyling without them keeps them, a value of the
// wrong type is refused, one out of its range is applied with a warning.
TEST_F(HostBridge, AppearanceKeysAreResetByAConfigurationAndKeptByARestyling) {
    ASSERT_TRUE(configure(R"({"colorScheme":"dark","textScale":1.5})"));
    EXPECT_EQ(keys().colorScheme, "dark");
    EXPECT_EQ(keys().textScale, 1.5);

    kinu::testing::await(channel.callModule(QStringLiteral("updateTheme"),
                                            bj::value(R"({"primaryColor":"#112233"})")));
    EXPECT_EQ(keys().colorScheme, "dark");
    EXPECT_EQ(keys().textScale, 1.5);
    // The scale is sent as the integer 2 and read as 2.0, so a whole number is accepted here,
    // while integer fields refuse a real one.
    kinu::testing::await(channel.callModule(
        QStringLiteral("updateTheme"), bj::value(R"({"colorScheme":"system","textScale":2})")));
    EXPECT_EQ(keys().colorScheme, "system");
    EXPECT_EQ(keys().textScale, 2.0);

    ASSERT_TRUE(configure("{}"));
    // Without the members the scheme is "light" again and the scale is unset, not 1.
    EXPECT_EQ(keys().colorScheme, "light");
    EXPECT_FALSE(keys().textScale.has_value());

    for (const char *refused : {R"({"colorScheme":true})", R"({"textScale":"2"})"}) {
        SCOPED_TRACE(refused);
        EXPECT_TRUE(refusal(refused).has_value());
    }
    // These values have the right type but cannot be used as they are: an unknown scheme name, and
    // scales of 0.5 and 3. The call succeeds, and its reply names the key in question.
    struct Warned {
        const char *message;
        const char *key;
    } warned[] = {{R"({"colorScheme":"night"})", "colorScheme"},
                  {R"({"textScale":0.5})", "textScale"},
                  {R"({"textScale":3})", "textScale"}};
    for (const Warned &w : warned) {
        SCOPED_TRACE(w.message);
        const bj::value reply = kinu::testing::await(
            channel.callModule(QStringLiteral("getResult"), bj::value(w.message)));
        ASSERT_TRUE(reply.is_object());
        EXPECT_EQ(reply.at("warnings").at(0).at("key").as_string(), w.key);
    }
    // Usable values bring no warnings, and the reply is then null and not an object with an empty
    // list.
    EXPECT_EQ(
        kinu::testing::await(channel.callModule(
            QStringLiteral("getResult"), bj::value(R"({"colorScheme":"system","textScale":1})"))),
        bj::value());
}

// The host's "close" leaves as the close control does: the counters, then
// the dismiss.
TEST_F(HostBridge, CloseSendsTheCountersThenDismisses) {
    counters().incrementWorkoutsStarted();
    // The handler runs when the counters reach the host, so checking the dismissal count inside it
    // proves the order, which the totals read afterwards could not show.
    channel.setHostHandler([this](MethodCall) -> QCoro::Task<bj::value> {
        EXPECT_EQ(platform.dismissed, 0) << "dismissed before the counters went";
        co_return bj::value{};
    });
    EXPECT_EQ(kinu::testing::await(channel.callModule(QStringLiteral("close"), bj::value())),
              bj::value());
    ASSERT_EQ(channel.hostCalls().size(), 1);
    EXPECT_EQ(channel.hostCalls().constFirst().method, "receiveResult");
    // The counters travel as JSON text. The comparison is exact, so the names, their order and the
    // members that are zero are all part of what the host receives.
    EXPECT_EQ(
        std::string(channel.hostCalls().constFirst().arguments.as_string()),
        R"({"assessmentsStarted":0,"assessmentsSubmitted":0,"exercisesViewed":0,"workoutsStarted":1,"workoutsCompleted":0})");
    EXPECT_EQ(platform.dismissed, 1);
}

// A view that goes without the exit path sends the counters; one that goes
// after it (or a second time) sends nothing more, until a new view or a new
// configuration owes them again.
TEST_F(HostBridge, AViewThatGoesSendsTheCountersOnce) {
    // Counts only the calls that carry counters, so another message to the host would not disturb
    // the totals. Each expectation below is the running total since the start of the test.
    const auto receiveResults = [this] {
        int count = 0;
        for (const MethodCall &call : channel.hostCalls()) {
            count += call.method == QLatin1String("receiveResult") ? 1 : 0;
        }
        return count;
    };
    // Left by the user, then deleted: nothing more.
    int view = openUsageReport(container);
    ASSERT_TRUE(configure("{}"));
    // Leaving sends the counters, so the view that goes afterwards has nothing more to send and
    // the total stays at 1.
    exitSDK(container);
    sendUsageOnViewGone(container, view);
    EXPECT_EQ(receiveResults(), 1);

    // Deleted by the host: sent once.
    view = openUsageReport(container);
    // This view goes without an exit, so its going sends the counters and the total becomes 2. The
    // second call for the same view adds nothing.
    sendUsageOnViewGone(container, view);
    sendUsageOnViewGone(container, view);
    EXPECT_EQ(receiveResults(), 2);

    // Closed by the host, configured again and shown anew before the host let
    // the old view go: the old view sends nothing, the new one its counters.
    view = openUsageReport(container);
    // Closing sends the counters for the open view, bringing the total to 3, and dismisses.
    kinu::testing::await(channel.callModule(QStringLiteral("close"), bj::value()));
    EXPECT_EQ(receiveResults(), 3);
    // The new configuration means counters are owed again, but to the view opened next and not to
    // the one already closed.
    ASSERT_TRUE(configure("{}"));
    const int next = openUsageReport(container);
    // The number of the old view no longer matches the one opened last, so its late going must not
    // use up the report the new view still owes.
    sendUsageOnViewGone(container, view);
    EXPECT_EQ(receiveResults(), 3);
    // Configuring while the new view is open leaves its report owed, so its going sends the fourth
    // message.
    ASSERT_TRUE(configure("{}"));
    sendUsageOnViewGone(container, next);
    EXPECT_EQ(receiveResults(), 4);
    // One dismissal comes from exitSDK and one from "close". A view that merely goes dismisses
    // nothing.
    EXPECT_EQ(platform.dismissed, 2);
}

TEST_F(HostBridge, VersionIsMajorMinorPatch) {
    const bj::value version =
        kinu::testing::await(channel.callModule(QStringLiteral("version"), bj::value()));
    ASSERT_TRUE(version.is_string());
    // The pattern is anchored at both ends, so exactly three numbers are allowed, with no prefix
    // or suffix.
    EXPECT_TRUE(QString::fromUtf8(version.get_string().c_str())
                    .contains(QRegularExpression(QStringLiteral("^[0-9]+\\.[0-9]+\\.[0-9]+$"))))
        << version;
}

// A value that is read but cannot be used is applied as before, and the
// success reply names it; a clean message is answered with null.
TEST_F(HostBridge, SuccessRepliesCarryTheWarnings) {
    const bj::value warned = kinu::testing::await(channel.callModule(
        QStringLiteral("getResult"),
        bj::value(R"({"primaryColor":"banana","theme":{"colors":{"kinu_navy":"#12"}}})")));
    // The unusable colour is stored as it was sent; the warning does not replace it with a
    // default.
    EXPECT_EQ(keys().primaryColor, "banana");
    // Warnings are expected in this order, the top-level key first. A key inside the theme is
    // named by its dotted path.
    EXPECT_EQ(bj::serialize(warned.at("warnings").at(0).at("key")), R"("primaryColor")");
    EXPECT_EQ(bj::serialize(warned.at("warnings").at(1).at("key")), R"("theme.colors.kinu_navy")");
    EXPECT_EQ(warned.at("warnings").as_array().size(), 2u);
    // The short form with three digits is a usable colour, so it brings no warning, and a
    // restyling answers with null just as a configuration does.
    const bj::value restyled = kinu::testing::await(
        channel.callModule(QStringLiteral("updateTheme"), bj::value(R"({"primaryColor":"#3a6"})")));
    EXPECT_EQ(restyled, bj::value());
    EXPECT_EQ(kinu::testing::await(channel.callModule(QStringLiteral("getResult"),
                                                      bj::value(R"({"primaryColor":"#3E66B9"})"))),
              bj::value());
}

TEST_F(HostBridge, EveryMessageResetsTheCountersEvenARefusedOne) {
    counters().incrementAssessmentsStarted();
    counters().incrementAssessmentsSubmitted();
    ASSERT_TRUE(configure("{}"));
    EXPECT_EQ(usage(), UsageData{});
    // Counted again so that there is something to reset when the refused message arrives.
    counters().incrementWorkoutsCompleted();
    // The text is not even JSON, so the reset cannot depend on the message being readable.
    EXPECT_FALSE(configure("not json"));
    EXPECT_EQ(usage(), UsageData{});
}

TEST_F(HostBridge, TwoIdenticalMessagesGiveTheSameKeys) {
    const std::string message =
        R"({"apiKey":"k","startingPage":"assessments","dashboard_items":["minis"]})";
    ASSERT_TRUE(configure(message));
    const ModuleKeys first = keys();
    // Makes the counters differ between the two messages: the keys must come out equal, while the
    // counters must be back at zero.
    counters().incrementAssessmentsStarted();
    ASSERT_TRUE(configure(message));
    EXPECT_EQ(keys(), first);
    EXPECT_EQ(usage(), UsageData{});
}

TEST_F(HostBridge, ExitSendsTheCountersThenDismisses) {
    counters().incrementAssessmentsStarted();
    counters().incrementAssessmentsSubmitted();
    counters().incrementWorkoutsStarted();
    exitSDK(container);
    // The exit call returns nothing to await, so the test waits until the channel has recorded the
    // message.
    ASSERT_TRUE(kinu::testing::waitUntil([&] { return !channel.hostCalls().isEmpty(); }));
    const MethodCall call = channel.hostCalls().constFirst();
    EXPECT_EQ(call.method, "receiveResult");
    ASSERT_TRUE(call.arguments.is_string());
    // Each counter raised above shows as 1, and the untouched ones are sent as 0 instead of being
    // left out.
    EXPECT_EQ(
        std::string(call.arguments.get_string()),
        R"({"assessmentsStarted":1,"assessmentsSubmitted":1,"exercisesViewed":0,"workoutsStarted":1,"workoutsCompleted":0})");
    EXPECT_EQ(platform.dismissed, 1);
}

TEST_F(HostBridge, ExitSwallowsAHostWithoutHandlerAndAFailingDismiss) {
    platform.failing = true; // and the host has no handler for "receiveResult"
    EXPECT_NO_THROW(exitSDK(container));
    // Gives work left over from the exit a turn to run, so that a late failure would appear within
    // this test.
    kinu::testing::nextTurn();
    // Both steps were attempted once: the message without a handler did not prevent the dismiss,
    // and neither was repeated.
    EXPECT_EQ(platform.dismissed, 1);
    EXPECT_EQ(channel.hostCalls().size(), 1);
}

// Every file of the JSON conformance corpus, as the configuration: the ones
// that must be refused get a failure reply and change nothing; none crashes.
TEST_F(HostBridge, ConformanceCorpus) {
    const QDir corpus(QStringLiteral(KINU_JSON_CORPUS));
    const QStringList files = corpus.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name);
    // A missing folder would give an empty list and a loop that checks nothing, so the number of
    // files is asserted first.
    ASSERT_GT(files.size(), 300) << "corpus not found at " KINU_JSON_CORPUS;
    ASSERT_TRUE(configure(R"({"startingPage":"minis","reliefId":9})"));
    for (const QString &name : files) {
        QFile f(corpus.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        // Taken anew for each file, so the comparison is with the keys just before that file's
        // message.
        const ModuleKeys before = keys();
        bool accepted = false;
        try {
            // The length is passed along with the bytes, so a file with a zero byte in it is sent
            // whole and not cut off at that byte.
            kinu::testing::await(
                channel.callModule(QStringLiteral("getResult"),
                                   bj::value(bj::string_view(bytes.constData(), bytes.size()))));
            accepted = true;
        } catch (const PlatformException &) {
        }
        // Only files whose names begin with "n_" have to be refused. The others may go either way,
        // since valid JSON such as an array is still no configuration; for them it is enough that
        // the call ends in a reply or a PlatformException.
        if (name.startsWith(QLatin1String("n_"))) {
            EXPECT_FALSE(accepted) << name.toStdString();
            EXPECT_EQ(keys(), before) << name.toStdString();
        }
        if (accepted) {
            // Restore a known state for the next file.
            ASSERT_TRUE(configure(R"({"startingPage":"minis","reliefId":9})"));
        }
    }
}

} // namespace
