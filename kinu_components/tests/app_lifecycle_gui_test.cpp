// Foreground and background from the application state the platform reports, and the audio
// session's record of its configuration.

#include "kinu_media/app_lifecycle.h"
#include "kinu_media/audio_session.h"

#include "await_task.h"

#include <gtest/gtest.h>

#include <QtGui/QGuiApplication>

#include <vector>

using kinu::media::AppLifecycle;

namespace {

// Each case drives a fresh AppLifecycle through the application's own signal and expects only the
// crossings: Hidden, Suspended, Active are three states but two reports, because the second state
// is still away.
TEST(AppLifecycle, ReportsEachCrossingBetweenForegroundAndBackgroundOnce) {
    struct Case {
        const char *name;
        std::vector<Qt::ApplicationState> states;
        std::vector<const char *> reported;
    } cases[] = {
        {"leave and return",
         {Qt::ApplicationSuspended, Qt::ApplicationActive},
         {"background", "foreground"}},
        {"hidden counts as away",
         {Qt::ApplicationHidden, Qt::ApplicationInactive},
         {"background", "foreground"}},
        {"inactive is not away", {Qt::ApplicationInactive, Qt::ApplicationActive}, {}},
        {"away twice is one report",
         {Qt::ApplicationHidden, Qt::ApplicationSuspended, Qt::ApplicationActive},
         {"background", "foreground"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        AppLifecycle lifecycle;
        // Starts in the foreground before the listeners are connected, so this step cannot add a
        // report of its own and the first away state counts as a crossing.
        lifecycle.applyState(Qt::ApplicationActive);
        std::vector<const char *> reported;
        QObject::connect(&lifecycle, &AppLifecycle::background,
                         [&] { reported.push_back("background"); });
        QObject::connect(&lifecycle, &AppLifecycle::foreground,
                         [&] { reported.push_back("foreground"); });
        for (Qt::ApplicationState state : c.states) {
            // What the platform integration emits when the app's state changes.
            emit qGuiApp->applicationStateChanged(state);
            // The state follows every change, reported or not, and does so within the emit: no
            // event loop turn runs in between.
            EXPECT_EQ(lifecycle.state(), state);
        }
        // Must stop the test on a mismatch, since the loop below indexes the expected list by the
        // size of the reported one.
        ASSERT_EQ(reported.size(), c.reported.size());
        for (std::size_t i = 0; i < reported.size(); ++i) {
            EXPECT_STREQ(reported[i], c.reported[i]);
        }
    }
}

// A session has no configuration until the first configure; setting the same one again keeps it
// and sends no second signal.
TEST(AudioSession, KeepsTheSpokenAudioConfiguration) {
    kinu::media::AudioSession session;
    EXPECT_FALSE(session.configuration().has_value());
    int configured = 0;
    // Connected before the first call, so the count covers both calls and has to end at 1.
    QObject::connect(&session, &kinu::media::AudioSession::configured, [&] { ++configured; });
    using Configuration = kinu::media::AudioSessionConfiguration;
    kinu::testing::await(session.configure(Configuration::speech()));
    kinu::testing::await(session.configure(Configuration::speech()));
    // Ends the test here if nothing was kept, because the next line dereferences the optional.
    ASSERT_TRUE(session.configuration().has_value());
    const Configuration &speech = *session.configuration();
    EXPECT_EQ(speech.category, Configuration::Category::Playback);
    EXPECT_EQ(speech.mode, Configuration::Mode::SpokenAudio);
    EXPECT_EQ(speech.contentType, Configuration::ContentType::Speech);
    EXPECT_EQ(speech.usage, Configuration::Usage::Media);
    EXPECT_EQ(speech.focusGain, Configuration::FocusGain::Gain);
    EXPECT_TRUE(speech.pauseWhenDucked);
    EXPECT_EQ(configured, 1);
}

} // namespace
