// The workout session in the real window against the demo backend, on a fake
// clock: the two-block sampler (one round of a 30-second and a 3-second move
// played twice, then one 3-second move) from "Get Started" to the completion
// screen, what each screen shows and which sound plays at which displayed
// second; leaving (asked on the phase screen too); a move paused while its
// video loads; the info and sound buttons and the background; a workout
// without any move and one too long to run; with screenshots of every screen.

#include "by_pointer.h"
#include "component_mount.h"
#include "demo_backend_flow.h"

#include <demo_backend/demo_backend.h>
#include <features/exercise_run/exercise_run.h>
#include <features/workout/domain/workout_moves.h>
#include <features/workout/presentation/workout_exercise/audio_settings_controller.h>
#include <features/workout/presentation/workout_exercise/session_countdown.h>
#include <features/workout/presentation/workout_exercise/session_exercises_page_model.h>
#include <features/workout/presentation/workout_exercise/session_sound_player.h>
#include <features/workout/presentation/workout_exercise/workout_session_exercise_state.h>
#include <features/workout/presentation/workout_wrenly/selected_workout_id.h>
#include <features/workout/presentation/workout_wrenly/wrenly_session_loading_controller.h>
#include <kinu_media/app_lifecycle.h>
#include <kinu_media/audio_playlist_player.h>
#include <kinu_media/fake_clock.h>
#include <kinu_media/media_providers.h>
#include <kinu_media/stop_watch_timer.h>
#include <kinu_media/video_controller.h>
#include <navigation/navigator.h>
#include <navigation/routes.h>
#include <persistence/usage_data_manager.h>

#include <event_loop.h>

#include <gtest/gtest.h>

#include <QtCore/QMetaEnum>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>

#include <sstream>

using namespace kinu;
using namespace kinu::testing;
using namespace std::chrono_literals;
using Screen = SessionExercisesPageModel::Screen;

namespace kinu {
// A screen as its name in a failure's message.
void PrintTo(Screen screen, std::ostream *out) {
    *out << QMetaEnum::fromType<Screen>().valueToKey(static_cast<int>(screen));
}
} // namespace kinu

namespace {

constexpr qint64 kSampler = 308;
// This template opens without any moves: its session shows the "empty" screen instead of a phase
// screen.
constexpr qint64 kRestDay = 309;

// A sound the exercise run jumped to, by the second on display.
struct Cue {
    // The timer's seconds at the moment of the jump, so they count down: 15 in a 30-second move is
    // the middle, and 3 is near the end.
    int second;
    QString sound;
    // Needed twice: recordCues compares a new cue with the last one, and the sampler test compares
    // whole vectors of cues.
    bool operator==(const Cue &) const = default;
};

// GoogleTest uses this to print cues when a comparison fails, for example {15s
// audio-half-way.mp3}.
std::ostream &operator<<(std::ostream &os, const Cue &c) {
    return os << "{" << c.second << "s " << c.sound.toStdString() << "}";
}

class WorkoutSession : public DemoBackendFlow {
protected:
    void SetUp() override {
        start({kDemoKey}, {fakeClock()});
        ASSERT_TRUE(h().configure(hostMessage("workout")));
        ASSERT_TRUE(h().waitForRoute("workout"));
    }

    // The overview of a ready-made template, above the builder.
    bool openOverview(qint64 templateId) {
        // The template is chosen before the loading route is pushed, so the new page finds the
        // selection already made.
        h().container().read(workout::selectedWorkoutIdProvider.notifier()).set(templateId);
        h().module().navigator()->push(Routes::sessionLoadingRoute());
        if (!h().waitForRoute("wrenly-session-loading")) {
            return false;
        }
        nextTurn();
        // The loading screen is on display before the clock moves, so that the 2.1 seconds count
        // for it. Without this advance the fake clock would stand still and the overview would not
        // follow.
        clock->advance(2100ms, 100ms);
        return h().waitForRoute("wrenly-session-overview") &&
               h().ui().waitForItem(QStringLiteral("sessionOverviewName"), 15s);
    }

    bool getStarted() {
        // The route is waited for only if the tap succeeded; false means that one of the two
        // failed.
        return h().ui().tap(QStringLiteral("getStarted")) &&
               h().waitForRoute("workout-session-screen");
    }

    SessionExercisesPageModel *session() {
        // Looks the model up below the current page at each call, so a pointer from an earlier
        // page is not reused. The result is null when the page has no such model, as on the
        // overview.
        const QList<SessionExercisesPageModel *> found =
            h().currentPage()->findChildren<SessionExercisesPageModel *>();
        return found.isEmpty() ? nullptr : found.constFirst();
    }

    // The screen named `objectName` once it is the one shown.
    QQuickItem *screen(const char *objectName, std::chrono::milliseconds timeout = 15s) {
        // Items with the same name can exist side by side for a moment, when one coming-up screen
        // has just replaced another. An item with a "generation" property therefore counts only if
        // its number equals the model's; an item without that property is accepted by name alone.
        // The result is null when the time runs out.
        QQuickItem *found = nullptr;
        waitUntil(
            [&] {
                const QList<QQuickItem *> all =
                    itemsBelow(h().currentPage(), [&](QQuickItem *item) {
                        return item->objectName() == QLatin1String(objectName);
                    });
                // Cleared at each look, so that an item found earlier and deleted since is not
                // returned.
                found = nullptr;
                SessionExercisesPageModel *shown = session();
                for (QQuickItem *item : all) {
                    // property() gives an invalid variant when the item has no such property,
                    // which is how screens without a generation are told apart.
                    const QVariant generation = item->property("generation");
                    if (shown &&
                        (!generation.isValid() || generation.toInt() == shown->generation())) {
                        found = item;
                    }
                }
                return found != nullptr;
            },
            timeout);
        return found;
    }

    template <typename T> T *part(QQuickItem *screenItem, const char *property) {
        // Null comes out in each doubtful case: no screen, no such property, or an object of
        // another type. Callers can pass the result of screen() straight in and check once.
        return screenItem ? qobject_cast<T *>(screenItem->property(property).value<QObject *>())
                          : nullptr;
    }

    // The text of `objectName` on the screen shown now (a screen replaced a
    // moment ago may not be deleted yet).
    QString textOf(const char *objectName) {
        // The screens to look through, in this order. One that is not shown, or that has no item
        // of the wanted name, is passed over, and an empty string is returned when none of them
        // has it.
        const char *names[] = {"workoutSessionPhase", "workoutSessionComingUp",
                               "workoutSessionExercise", "workoutSessionComplete",
                               "workoutSessionEmpty"};
        for (const char *name : names) {
            // No waiting here: four of the five names are normally absent, and waiting for each
            // would add up.
            if (QQuickItem *shown = screen(name, 0ms)) {
                const QList<QQuickItem *> items = itemsBelow(shown, [&](QQuickItem *item) {
                    return item->objectName() == QLatin1String(objectName);
                });
                if (!items.isEmpty()) {
                    return UiDriver::textOf(items.constFirst());
                }
            }
        }
        return {};
    }

    // The exercise screen's state once its audio is set up (the video ready).
    WorkoutSessionExerciseState *exercise() {
        // screen() may give null after its 15 seconds; part() passes that on, so the check below
        // covers a missing screen as well as a missing run.
        WorkoutSessionExerciseState *state =
            part<WorkoutSessionExerciseState>(screen("workoutSessionExercise"), "player");
        if (state == nullptr || state->run() == nullptr) {
            return nullptr;
        }
        // Waits on real time, because the video and the playlist are loaded outside the fake
        // clock. Advancing the clock before they are ready would let the move run without its
        // sounds.
        const bool ready = waitUntil(
            [&] { return state->videoInitialized() && state->run()->audio()->count() >= 2; }, 15s);
        return ready ? state : nullptr;
    }

    // Records each jump of the run's playlist to a timing sound.
    void recordCues(WorkoutSessionExerciseState *state) {
        // The list holds one move at a time, so it starts empty for each.
        cues.clear();
        ExerciseRun *run = state->run();
        // The run is the context object, so the connection ends with it and a finished move cannot
        // add to the next one's cues.
        QObject::connect(run->audio(), &media::AudioPlaylistPlayer::currentIndexChanged, run,
                         [this, run] {
                             const int index = run->audio()->currentIndex();
                             // The timing sounds begin at playlist index 2. Jumps to entries 0 and
                             // 1 are left out of the record, as is a negative index.
                             if (index >= 2) {
                                 const Cue cue{run->timer()->seconds(),
                                               run->audio()->items().at(index).fileName()};
                                 // Two signals for the same sound in the same displayed second
                                 // count as one cue; the same sound at another second is a new
                                 // one.
                                 if (cues.empty() || !(cues.back() == cue)) {
                                     cues.push_back(cue);
                                 }
                             }
                         });
    }

    // Lets a phase or coming-up count-down run out: 0:06 at first, the next
    // screen 6 seconds on.
    void runCountdown(QQuickItem *screenItem) {
        auto *countdown = part<SessionCountdown>(screenItem, "countdown");
        ASSERT_NE(countdown, nullptr);
        EXPECT_EQ(countdown->timerText(), "0:06");
        clock->advance(100ms, 100ms);
        EXPECT_EQ(countdown->timerText(), "0:05");
        clock->advance(5800ms, 100ms);
        EXPECT_EQ(countdown->timerText(), "0:00");
        EXPECT_EQ(session()->screen(), screenItem->objectName() == "workoutSessionPhase"
                                           ? Screen::Phase
                                           : Screen::ComingUp);
        clock->advance(200ms, 100ms);
    }

    // Plays a move of `duration` seconds to its end, second by second.
    void playMove(WorkoutSessionExerciseState *state, int duration) {
        ASSERT_NE(state, nullptr);
        recordCues(state);
        for (int s = 0; s < duration; ++s) {
            clock->advance(1000ms, 100ms);
            nextTurn();
        }
        // 0:00 during the last second; the move ends `duration` + 1 seconds in.
        clock->advance(100ms, 100ms);
        EXPECT_EQ(state->timerText(), "0:00");
        clock->advance(800ms, 100ms);
        nextTurn();
        EXPECT_EQ(session()->screen(), Screen::Exercise);
        clock->advance(100ms, 100ms);
    }

    // Takes a pointer to the counter's member, so one helper serves both counters. The value is
    // read anew at each call.
    int usage(int UsageData::*counter) {
        return h().container().read(usageDataManagerProvider).*counter;
    }

    std::vector<Cue> cues;
};

using WorkoutSessionByPointer = ByPointer<WorkoutSession>;
KINU_WITH_EACH_POINTER(WorkoutSessionByPointer);

TEST_P(WorkoutSessionByPointer, TheSamplerFromGetStartedToTheCompletionScreen) {
    ASSERT_TRUE(openOverview(kSampler));
    ASSERT_TRUE(getStarted());
    EXPECT_EQ(usage(&UsageData::workoutsStarted), 1);
    const QString half = QStringLiteral("audio-half-way.mp3");
    const QString countdown = QStringLiteral("audio-countdown.mp3");

    struct Move {
        int duration;
        const char *moveText;
        std::vector<Cue> cues;
    };
    // The moves as played: the first block twice, then the second.
    const std::vector<Move> moves{
        {30, "Move 1 of 5", {{15, half}, {3, countdown}}},
        {3, "Move 2 of 5", {{3, countdown}, {1, half}}},
        {30, "Move 3 of 5", {{15, half}, {3, countdown}}},
        {3, "Move 4 of 5", {{3, countdown}, {1, half}}},
        {3, "Last move", {{3, countdown}, {1, half}}},
    };
    for (size_t i = 0; i < moves.size(); ++i) {
        const bool opensBlock = i == 0 || i == 4;
        if (opensBlock) {
            QQuickItem *phase = screen("workoutSessionPhase");
            ASSERT_NE(phase, nullptr) << i;
            EXPECT_EQ(textOf("sessionPhaseNumber"), i == 0 ? "PHASE 1 / 2" : "PHASE 2 / 2");
            EXPECT_EQ(textOf("sessionPhaseTitle"), i == 0 ? "Opening Round" : "Closing Round");
            EXPECT_EQ(textOf("sessionCountdownLabel"), "STARTING IN");
            // Every phase screen greets with the welcome sound.
            auto *sound = part<SessionSoundPlayer>(phase, "sound");
            ASSERT_NE(sound, nullptr);
            EXPECT_TRUE(waitUntil([&] { return sound->audio()->count() == 1; }, 5s));
            EXPECT_EQ(sound->audio()->items().value(0).fileName(), "audio-welcome.mp3");
            EXPECT_TRUE(waitUntil([&] { return sound->audio()->playing(); }, 5s));
            if (i == 0) {
                settle(h());
                h().screenshot(QStringLiteral("workout_session_phase"));
            }
            runCountdown(phase);
        }
        QQuickItem *comingUp = screen("workoutSessionComingUp");
        ASSERT_NE(comingUp, nullptr) << i;
        EXPECT_EQ(textOf("sessionCountdownLabel"), i == 0 ? "GET READY" : "TAKE A REST");
        EXPECT_EQ(session()->seconds(), 5);
        // The coming-up screens are silent.
        EXPECT_TRUE(comingUp->findChildren<SessionSoundPlayer *>().isEmpty());
        const QString name = textOf("sessionComingUpName");
        EXPECT_FALSE(name.isEmpty());
        if (i == 1) {
            settle(h());
            h().screenshot(QStringLiteral("workout_session_coming_up"));
        }
        runCountdown(comingUp);

        WorkoutSessionExerciseState *state = exercise();
        ASSERT_NE(state, nullptr) << i;
        EXPECT_EQ(state->name(), name);
        EXPECT_EQ(state->moveText(), moves[i].moveText);
        EXPECT_EQ(state->currentNumberExercise(), int(i) + 1);
        EXPECT_EQ(state->totalNumberExercises(), 5);
        EXPECT_EQ(state->movesToGo(), 4 - int(i));
        EXPECT_EQ(state->blockName(), i < 4 ? "OPENING ROUND" : "CLOSING ROUND");
        EXPECT_EQ(state->timerText(),
                  QStringLiteral("0:%1").arg(moves[i].duration + 1, 2, 10, QChar('0')));
        EXPECT_TRUE(state->isPlaying());
        if (i == 0) {
            EXPECT_TRUE(waitUntil([&] { return state->run()->video()->framesShown() > 0; }, 10s));
            settle(h());
            h().screenshot(QStringLiteral("workout_session_exercise"));
        }
        playMove(state, moves[i].duration);
        EXPECT_EQ(cues, moves[i].cues) << i;
        EXPECT_EQ(usage(&UsageData::workoutsCompleted), 0);
    }

    QQuickItem *complete = screen("workoutSessionComplete");
    ASSERT_NE(complete, nullptr);
    EXPECT_EQ(textOf("sessionCompleteName"), "TWO BLOCK SAMPLER");
    EXPECT_TRUE(h().ui().waitForItem(QStringLiteral("Complete")));
    auto *sound = part<SessionSoundPlayer>(complete, "sound");
    ASSERT_NE(sound, nullptr);
    EXPECT_TRUE(waitUntil([&] { return sound->audio()->count() == 1; }, 5s));
    EXPECT_EQ(sound->audio()->items().value(0).fileName(), "audio-complete.mp3");
    QStringList tiles;
    const CompletionTileRows *rows = session()->completionTiles();
    for (int i = 0; i < rows->rowCount(); ++i) {
        const QModelIndex tile = rows->index(i);
        tiles.push_back(rows->data(tile, CompletionTileRows::TitleRole).toString() + "=" +
                        rows->data(tile, CompletionTileRows::ValueRole).toString());
    }
    // The exercise count counts repetitions.
    EXPECT_EQ(tiles,
              (QStringList{"Time=3 min", "Exercises=5", "Body Area=Full Body", "Focus=Mobility"}));
    EXPECT_EQ(usage(&UsageData::workoutsStarted), 1);
    EXPECT_EQ(usage(&UsageData::workoutsCompleted), 1);
    settle(h());
    h().screenshot(QStringLiteral("workout_session_complete"));

    // Closing goes back past the overview, to the builder.
    ASSERT_TRUE(h().ui().tap(QStringLiteral("sessionCompleteClose")));
    ASSERT_TRUE(h().waitForRoute("workout"));
    EXPECT_EQ(h().depth(), 1);
    EXPECT_EQ(usage(&UsageData::workoutsCompleted), 1);
}

TEST_F(WorkoutSession, LeavingReturnsToTheOverviewAndANewStartBeginsAtBlockOne) {
    ASSERT_TRUE(openOverview(kSampler));
    // Back on the first phase screen asks, its count-down held meanwhile.
    ASSERT_TRUE(getStarted());
    QQuickItem *phase = screen("workoutSessionPhase");
    ASSERT_NE(phase, nullptr);
    auto *countdown = part<SessionCountdown>(phase, "countdown");
    ASSERT_NE(countdown, nullptr);
    ASSERT_TRUE(h().ui().tap(QStringLiteral("sessionBack")));
    ASSERT_TRUE(h().ui().waitForItem(QStringLiteral("Leave without finishing?")));
    clock->advance(10s, 100ms);
    nextTurn();
    EXPECT_EQ(session()->screen(), Screen::Phase);
    EXPECT_EQ(countdown->timerText(), "0:06");
    // "Stay and Finish" lets it go on.
    ASSERT_TRUE(h().ui().tap(QStringLiteral("Stay and Finish")));
    EXPECT_TRUE(h().ui().waitForGone(QStringLiteral("Leave without finishing?")));
    clock->advance(100ms, 100ms);
    EXPECT_EQ(countdown->timerText(), "0:05");
    ASSERT_TRUE(h().ui().tap(QStringLiteral("sessionBack")));
    ASSERT_TRUE(h().ui().tap(QStringLiteral("Leave Anyway")));
    ASSERT_TRUE(h().waitForRoute("wrenly-session-overview"));
    EXPECT_EQ(h().depth(), 2);

    // Into the second move, then "Leave Anyway": nothing is counted.
    ASSERT_TRUE(getStarted());
    runCountdown(screen("workoutSessionPhase"));
    runCountdown(screen("workoutSessionComingUp"));
    WorkoutSessionExerciseState *first = exercise();
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(h().ui().tap(QStringLiteral("videoControlsNext")));
    runCountdown(screen("workoutSessionComingUp"));
    WorkoutSessionExerciseState *second = exercise();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->currentNumberExercise(), 2);
    // Back pauses the run and asks.
    ASSERT_TRUE(h().ui().tap(QStringLiteral("sessionExerciseBack")));
    ASSERT_TRUE(h().ui().waitForItem(QStringLiteral("Leave without finishing?")));
    EXPECT_TRUE(
        h().ui().waitForItem(QStringLiteral("If you leave now, this session won't be saved.")));
    EXPECT_FALSE(second->isPlaying());
    settle(h());
    h().screenshot(QStringLiteral("workout_session_leave_dialog"));
    // "Stay and Finish" resumes.
    ASSERT_TRUE(h().ui().tap(QStringLiteral("Stay and Finish")));
    EXPECT_TRUE(h().ui().waitFor([&] { return second->isPlaying(); }));
    ASSERT_TRUE(h().ui().tap(QStringLiteral("sessionExerciseBack")));
    ASSERT_TRUE(h().ui().tap(QStringLiteral("Leave Anyway")));
    ASSERT_TRUE(h().waitForRoute("wrenly-session-overview"));
    EXPECT_EQ(usage(&UsageData::workoutsCompleted), 0);
    EXPECT_EQ(usage(&UsageData::workoutsStarted), 2);

    // A new start begins at block 1, move 1.
    ASSERT_TRUE(getStarted());
    ASSERT_NE(screen("workoutSessionPhase"), nullptr);
    EXPECT_EQ(textOf("sessionPhaseNumber"), "PHASE 1 / 2");
    runCountdown(screen("workoutSessionPhase"));
    ASSERT_NE(screen("workoutSessionComingUp"), nullptr);
    EXPECT_EQ(textOf("sessionCountdownLabel"), "GET READY");
}

// A move whose video arrives while the leave dialog is open stays paused
// behind it: the timer does not count down, the move does not end, and the
// dialog stays until the user answers it.
TEST_F(WorkoutSession, AMovePausedWhileItsVideoLoadsStaysPausedWhenItArrives) {
    ASSERT_TRUE(openOverview(kSampler));
    backend->setFault("/media/exercises/", {.hold = true});
    ASSERT_TRUE(getStarted());
    runCountdown(screen("workoutSessionPhase"));
    runCountdown(screen("workoutSessionComingUp"));
    auto *state = part<WorkoutSessionExerciseState>(screen("workoutSessionExercise"), "player");
    ASSERT_NE(state, nullptr);
    ASSERT_NE(state->run(), nullptr);
    EXPECT_FALSE(state->videoInitialized());
    EXPECT_TRUE(state->isPlaying()); // the timer counts while the video loads
    ASSERT_TRUE(h().ui().tap(QStringLiteral("sessionExerciseBack")));
    ASSERT_TRUE(h().ui().waitForItem(QStringLiteral("Leave without finishing?")));
    EXPECT_FALSE(state->isPlaying());
    const int seconds = state->seconds();

    backend->clearFaults();
    backend->releaseHeld();
    ASSERT_TRUE(waitUntil(
        [&] { return state->videoInitialized() && state->run()->audio()->count() >= 2; }, 15s));
    nextTurn();
    EXPECT_FALSE(state->isPlaying());
    clock->advance(40s, 100ms);
    nextTurn();
    nextTurn();
    EXPECT_EQ(state->seconds(), seconds);
    EXPECT_EQ(session()->screen(), Screen::Exercise);
    EXPECT_NE(h().ui().find(QStringLiteral("Leave without finishing?")), nullptr);

    ASSERT_TRUE(h().ui().tap(QStringLiteral("Stay and Finish")));
    EXPECT_TRUE(h().ui().waitFor([&] { return state->isPlaying(); }));
    clock->advance(1s, 100ms);
    EXPECT_EQ(state->seconds(), seconds - 1);
}

TEST_F(WorkoutSession, InfoFreezesTheTimerOnlyAndTheBackgroundStopsTheAudio) {
    ASSERT_TRUE(openOverview(kSampler));
    ASSERT_TRUE(getStarted());
    runCountdown(screen("workoutSessionPhase"));
    runCountdown(screen("workoutSessionComingUp"));
    WorkoutSessionExerciseState *state = exercise();
    ASSERT_NE(state, nullptr);
    ASSERT_TRUE(waitUntil([&] { return state->run()->audio()->playing(); }, 10s));
    clock->advance(2s, 100ms);
    EXPECT_EQ(state->seconds(), 29);

    // Info: the timer stops, the video and the spoken audio go on.
    ASSERT_TRUE(h().ui().tap(QStringLiteral("sessionExerciseInfo")));
    EXPECT_TRUE(state->infoMode());
    EXPECT_FALSE(state->isPlaying());
    EXPECT_TRUE(state->run()->audio()->playing());
    clock->advance(3s, 100ms);
    EXPECT_EQ(state->seconds(), 29);
    // The cross-fade and the timer's shrinking take 500 ms.
    waitUntil([] { return false; }, 700ms);
    settle(h());
    h().screenshot(QStringLiteral("workout_session_instructions"));

    // The sound dialog closed in info mode does not resume.
    ASSERT_TRUE(h().ui().tap(QStringLiteral("sessionExerciseSound")));
    ASSERT_TRUE(h().ui().waitForItem(QStringLiteral("Confirm")));
    ASSERT_TRUE(h().ui().tap(QStringLiteral("Confirm")));
    nextTurn();
    EXPECT_FALSE(state->isPlaying());
    clock->advance(2s, 100ms);
    EXPECT_EQ(state->seconds(), 29);

    // Info again: the timer goes on.
    ASSERT_TRUE(h().ui().tap(QStringLiteral("sessionExerciseInfo")));
    EXPECT_FALSE(state->infoMode());
    EXPECT_TRUE(state->isPlaying());
    clock->advance(1s, 100ms);
    EXPECT_EQ(state->seconds(), 28);

    // The sound dialog outside info mode pauses and resumes.
    ASSERT_TRUE(h().ui().tap(QStringLiteral("sessionExerciseSound")));
    ASSERT_TRUE(h().ui().waitForItem(QStringLiteral("Confirm")));
    EXPECT_FALSE(state->isPlaying());
    ASSERT_TRUE(h().ui().tap(QStringLiteral("Confirm")));
    EXPECT_TRUE(h().ui().waitFor([&] { return state->isPlaying(); }));

    // The background stops the audio; the timer keeps counting.
    media::AppLifecycle &lifecycle = *h().container().read(appLifecycleProvider);
    lifecycle.applyState(Qt::ApplicationSuspended);
    EXPECT_FALSE(state->run()->audio()->playing());
    EXPECT_TRUE(state->isPlaying());
    clock->advance(2s, 100ms);
    EXPECT_EQ(state->seconds(), 26);
    lifecycle.applyState(Qt::ApplicationActive);

    // On move 1 a double tap on previous only restarts.
    ASSERT_TRUE(h().ui().doubleTap(QStringLiteral("videoControlsPrevious")));
    EXPECT_TRUE(h().ui().waitFor([&] { return state->seconds() == 31; }, 3s));
    EXPECT_EQ(session()->screen(), Screen::Exercise);
}

TEST_F(WorkoutSession, AWorkoutWithoutMovesSaysSoAndLeadsBack) {
    ASSERT_TRUE(openOverview(kRestDay));
    ASSERT_TRUE(getStarted());
    ASSERT_NE(screen("workoutSessionEmpty"), nullptr);
    EXPECT_TRUE(h().ui().waitForItem(QStringLiteral("This session has no exercises.")));
    settle(h());
    h().screenshot(QStringLiteral("workout_session_no_exercises"));
    clock->advance(10s, 100ms);
    EXPECT_EQ(session()->screen(), Screen::Empty);
    ASSERT_TRUE(h().ui().tap(QStringLiteral("sessionEmptyBack")));
    ASSERT_TRUE(h().waitForRoute("wrenly-session-overview"));
    EXPECT_EQ(usage(&UsageData::workoutsCompleted), 0);
}

// The fetched workout, given by the test.
class GivenWorkout : public workout::WrenlySessionLoadingController {
public:
    explicit GivenWorkout(workout::Workout w)
        : m_workout(std::move(w)) {}
    QCoro::Task<workout::Workout> build() override { co_return m_workout; }

private:
    workout::Workout m_workout;
};

// A workout of one block of one 30-second move played `repetitions` times.
workout::Workout givenWorkout(const QString &modality, qint64 repetitions) {
    workout::WorkoutBlock block{.blockName = QStringLiteral("main round"),
                                .numberOfRepetitions = repetitions};
    workout::WorkoutExercise move{.duration = 30};
    move.exerciseData.name = QStringLiteral("Cat-Cow");
    block.workoutExercises.push_back(move);
    workout::Workout w;
    w.workoutTemplateBody.workoutName = QStringLiteral("given");
    w.workoutTemplateBody.workoutModality = modality;
    w.workoutTemplateBody.workoutBlocks.push_back(block);
    return w;
}

// Opens the overview of the fetched workout and starts its session.
bool startSession(ModuleHarness &h) {
    h.module().navigator()->push(Routes::sessionOverviewRoute());
    return h.waitForRoute("wrenly-session-overview") && h.ui().tap(QStringLiteral("getStarted")) &&
           h.waitForRoute("workout-session-screen");
}

// Makes `w` the fetched workout, as if the overview had loaded it.
state::Override fetchedWorkoutIs(const workout::Workout &w) {
    return state::overrideWith(workout::wrenlySessionLoadingControllerProvider,
                               [w] { return std::make_shared<GivenWorkout>(w); });
}

// The part of `item` drawn outside the scroll it lies in, or outside the
// window, as a text ("" when it is wholly on screen).
std::string offScreen(QQuickItem *item) {
    QRectF visible(QPointF(0, 0), item->window()->size());
    for (QQuickItem *up = item->parentItem(); up != nullptr; up = up->parentItem()) {
        if (up->clip()) {
            visible &= up->mapRectToScene(QRectF(0, 0, up->width(), up->height()));
        }
    }
    const QRectF drawn = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    if (visible.contains(drawn)) {
        return "";
    }
    std::ostringstream text;
    text << item->objectName().toStdString() << " at y " << drawn.top() << " to " << drawn.bottom()
         << ", visible to " << visible.bottom();
    return text.str();
}

// The exercise screen keeps its controls on screen with a focus long enough
// to wrap four times in its half of the row: on a tall phone and on a small
// one, the label keeps to two lines and the video gives up height.
TEST(WorkoutSessionOfAGivenWorkout, TheControlsStayOnScreenWithALongFocus) {
    const workout::Workout w = givenWorkout(QStringLiteral("High-Intensity Interval Training"), 2);
    for (const QSize size : {QSize(390, 844), QSize(320, 568)}) {
        SCOPED_TRACE(std::to_string(size.width()) + "x" + std::to_string(size.height()));
        auto clock = std::make_shared<media::FakeClock>();
        ModuleHarness h(
            {fetchedWorkoutIs(w),
             state::overrideWithValue(clockProvider, std::shared_ptr<media::Clock>(clock))});
        h.window()->resize(size);
        ASSERT_TRUE(waitUntil([&] {
            return h.currentPage() != nullptr && h.currentPage()->height() == size.height();
        }));
        ASSERT_TRUE(startSession(h));
        const auto shownScreen = [&] {
            const QList<SessionExercisesPageModel *> found =
                h.currentPage()->findChildren<SessionExercisesPageModel *>();
            return found.isEmpty() ? Screen::None : found.constFirst()->screen();
        };
        for (int step = 0; step < 300 && shownScreen() != Screen::Exercise; ++step) {
            clock->advance(100ms, 100ms);
            nextTurn();
        }
        ASSERT_EQ(shownScreen(), Screen::Exercise);
        ASSERT_TRUE(h.ui().waitForItem(QStringLiteral("videoControlsPlayPause")));
        settle(h);
        h.screenshot(QStringLiteral("workout_session_long_focus_%1x%2")
                         .arg(size.width())
                         .arg(size.height()));
        for (const char *name :
             {"videoControlsPrevious", "videoControlsPlayPause", "videoControlsNext",
              "sessionExerciseModality", "sessionExerciseMoves"}) {
            QQuickItem *item = h.ui().findByObjectName(QString::fromLatin1(name));
            ASSERT_NE(item, nullptr) << name;
            EXPECT_EQ(offScreen(item), "");
        }
        QQuickItem *focus =
            itemsBelow(h.ui().findByObjectName(QStringLiteral("sessionExerciseModality")),
                       [](QQuickItem *item) {
                           return item->objectName() == QLatin1String("iconLabelText");
                       })
                .value(0);
        ASSERT_NE(focus, nullptr);
        EXPECT_LE(focus->property("lineCount").toInt(), 2);
    }
}

// A session that cannot be made (a workout with more moves than a session
// holds, as no backend answer can bring) shows the error screen, whose
// "GO BACK" returns to the overview.
TEST(WorkoutSessionOfAGivenWorkout, ASessionThatCannotBeMadeOffersTheWayBack) {
    ModuleHarness h({fetchedWorkoutIs(
        givenWorkout(QStringLiteral("Mobility"), workout::kMaxWorkoutMoves + 1))});
    ASSERT_TRUE(startSession(h));
    ASSERT_TRUE(h.ui().waitForItem(QStringLiteral("Something went wrong.")));
    ASSERT_TRUE(h.ui().tap(QStringLiteral("GO BACK")));
    ASSERT_TRUE(h.waitForRoute("wrenly-session-overview"));
    EXPECT_EQ(h.container().read(usageDataManagerProvider).workoutsCompleted, 0);
}

} // namespace
