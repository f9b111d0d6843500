// The prescriptions list and the prescription player against the demo
// backend, on a fake clock: the tiles' prescription indexes, previous and
// next, the next-exercise preview and its count-down, the info and sound
// buttons, the error screen and the empty list; with screenshots of each
// screen.

#include "by_pointer.h"
#include "component_mount.h"
#include "demo_backend_flow.h"
#include "held_answers.h"
#include "prescription_player_probe.h"

#include <demo_backend/demo_backend.h>
#include <features/exercise_run/exercise_run.h>
#include <features/prescription/provider/prescription_content_state.h>
#include <features/prescriptions/provider/prescriptions_page_model.h>
#include <kinu_media/audio_playlist_player.h>
#include <kinu_media/fake_clock.h>
#include <kinu_media/media_providers.h>
#include <kinu_media/stop_watch_timer.h>
#include <kinu_media/video_controller.h>
#include <navigation/navigator.h>
#include <navigation/routes.h>

#include <event_loop.h>

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtQuick/QQuickItem>
#include <QtTest/QTest>

using namespace kinu;
using namespace kinu::testing;
using namespace std::chrono_literals;

namespace {

// The backend, a fake clock and a module showing the prescriptions list.
class Prescriptions : public DemoBackendFlow {
protected:
    // The module is started here but no page is opened, so a test can still hold answers back or
    // change something before it calls openList(). The timers under test run on this fake clock,
    // which the tests move on with clock->advance().
    void SetUp() override { start({kDemoKey}, {fakeClock()}); }

    // Waits for the route, not for the content: when this returns true the tiles may still be
    // loading. Tests that need the rows wait for "prescriptionTile:0" afterwards.
    bool openList() {
        return h().configure(hostMessage("prescriptions")) && h().waitForRoute("prescriptions");
    }

    // Searches below the current page, so it has to be called while the list is on top, before a
    // player is opened. Gives null when the page holds no such model.
    PrescriptionsPageModel *listModel() {
        QList<PrescriptionsPageModel *> models =
            h().currentPage()->findChildren<PrescriptionsPageModel *>();
        return models.isEmpty() ? nullptr : models.constFirst();
    }

    // The player on screen once its run has started.
    PrescriptionContentState *player(std::chrono::milliseconds timeout = 20s) {
        // The lambda writes this on each poll, null included, so after a timeout the caller gets
        // null and not a player seen earlier. The result of waitUntil itself is not needed.
        PrescriptionContentState *found = nullptr;
        waitUntil(
            [&] {
                // The route is checked first so that a search during a page change does not look
                // into the list. An open next-exercise preview leaves the route at "prescription",
                // so the player behind it is still found.
                found = h().currentRouteName() == QLatin1String("prescription")
                            ? startedPlayerIn(h().currentPage())
                            : nullptr;
                return found != nullptr;
            },
            timeout);
        return found;
    }

    // Opens the player from the tile at `index` (scrolled to if needed).
    PrescriptionContentState *openTile(int index, qint64 id) {
        // The first three tiles, the Hips row, are tapped as a user would. Later ones are opened
        // through the navigator without scrolling: openTile(7, 208) pushes the route for index 7.
        if (index < 3) {
            // A failed tap is recorded and the code goes on to player(), which then waits its full
            // timeout and returns null. Callers therefore have to check the result before using
            // it.
            EXPECT_TRUE(tapTile(index));
        } else {
            // `id` counts on this path alone. Nothing here compares it with `index`, so the two
            // must name the same tile of the list.
            h().module().navigator()->push(Routes::prescriptionRoute(index, id));
        }
        return player();
    }

    // Taps the picture of the tile at `index`, its tappable part.
    bool tapTile(int index) {
        if (!h().ui().waitForItem(QStringLiteral("prescriptionTile:%1").arg(index), 15s)) {
            return false;
        }
        QQuickItem *tile =
            h().ui().findByObjectName(QStringLiteral("prescriptionTile:%1").arg(index));
        // The picture is looked for below its own tile because the object name carries no index,
        // unlike the tile's name.
        QList<QQuickItem *> pictures = itemsBelow(tile, [](QQuickItem *item) {
            return item->objectName() == QLatin1String("prescriptionTileImage");
        });
        return !pictures.isEmpty() && h().ui().tap(pictures.constFirst());
    }

    // Taps the round checkbox of the choice row named `row`.
    bool tapCheckbox(const QString &row) {
        // The row is looked up at once, without waiting, so the dialog that holds it must already
        // be shown.
        QQuickItem *tile = h().ui().findByObjectName(row);
        const QList<QQuickItem *> boxes = itemsBelow(tile, [](QQuickItem *item) {
            return item->objectName() == QLatin1String("circleCheckbox");
        });
        return !boxes.isEmpty() && h().ui().tap(boxes.constFirst());
    }

    // Looks the item up afresh on each poll and compares its text, so it covers both a preview
    // that is still opening and one whose name is not filled in yet. False after the driver's
    // default timeout.
    bool previewShows(const QString &name) {
        return h().ui().waitFor([&] {
            QQuickItem *shown = h().ui().findByObjectName(QStringLiteral("previewName"));
            return shown != nullptr && UiDriver::textOf(shown) == name;
        });
    }
};

using PrescriptionsByPointer = ByPointer<Prescriptions>;
KINU_WITH_EACH_POINTER(PrescriptionsByPointer);

// Hips 201-203 (209 needs equipment), Thoracic Spine 204-206, Ankles 207-208.
TEST_P(PrescriptionsByPointer, TilesCarryTheirIndexInReadingOrderAndOpenThePlayerThere) {
    ASSERT_TRUE(openList());
    ASSERT_TRUE(h().ui().waitForItem(QStringLiteral("prescriptionTile:0"), 15s));
    // Read after the first tile has shown, since the sections are filled from the backend's answer
    // and could still be empty before that.
    PrescriptionsPageModel *model = listModel();
    ASSERT_NE(model, nullptr);
    // Index and exercise id of each tile, gathered section by section and row by row, which is the
    // reading order the indexes have to follow.
    std::vector<std::pair<int, qint64>> tiles;
    const PrescriptionSectionRows *sections = model->sections();
    for (int s = 0; s < sections->rowCount(); ++s) {
        // The model is nested: a section's TilesRole holds a pointer to a second model with that
        // section's tiles.
        const auto *rows = sections->data(sections->index(s), PrescriptionSectionRows::TilesRole)
                               .value<PrescriptionTileRows *>();
        ASSERT_NE(rows, nullptr);
        for (int t = 0; t < rows->rowCount(); ++t) {
            const QModelIndex tile = rows->index(t);
            tiles.emplace_back(
                rows->data(tile, PrescriptionTileRows::PrescriptionIndexRole).toInt(),
                rows->data(tile, PrescriptionTileRows::ExerciseIdRole).toLongLong());
        }
    }
    // The index runs on across sections instead of starting again: Hips ends at 2, so Thoracic
    // Spine begins at 3. The exercise that is left out uses up no index, or 204 would have 4.
    const std::vector<std::pair<int, qint64>> expected{{0, 201}, {1, 202}, {2, 203}, {3, 204},
                                                       {4, 205}, {5, 206}, {6, 207}, {7, 208}};
    EXPECT_EQ(tiles, expected);
    // The pictures come through the image cache and are drawn with rounded corners.
    EXPECT_TRUE(h().ui().waitForItem(QStringLiteral("cachedImageRounded"), 10s));
    settle(h());
    h().screenshot(QStringLiteral("prescriptions_list"));

    // The second tile of the first row opens the player at index 1 above the list.
    ASSERT_TRUE(tapTile(1));
    PrescriptionContentState *state = player();
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->currentIndex(), 1);
    EXPECT_EQ(state->name(), QStringLiteral("Glute Bridge"));
    // Two pages: the list and the player above it.
    EXPECT_EQ(h().depth(), 2);
    EXPECT_TRUE(state->hasPrevious());
    // A double tap on previous goes to the previous exercise, in place of this one.
    ASSERT_TRUE(h().ui().doubleTap(QStringLiteral("videoControlsPrevious")));
    // The old page is about to be replaced and its player may go with it, so the pointer is
    // dropped and the new player is looked up from here on.
    state = nullptr;
    // Each try gives player() a second of its own. A null or an index still at 1 means that the
    // change of page is not finished, and the outer wait tries again.
    ASSERT_TRUE(h().ui().waitFor([&] {
        PrescriptionContentState *now = player(1s);
        return now != nullptr && now->currentIndex() == 0;
    }));
    // Still two, so the previous exercise took the place of the current one. A push would have
    // made it three.
    EXPECT_EQ(h().depth(), 2);
}

TEST_F(Prescriptions, PreviousAtTheFirstTileOnlyRestarts) {
    ASSERT_TRUE(openList());
    // Index 0 has no tile before it, which is what makes hasPrevious() false below.
    PrescriptionContentState *state = openTile(0, 201);
    ASSERT_NE(state, nullptr);
    EXPECT_FALSE(state->hasPrevious());
    // A single tap restarts the exercise from its full duration.
    clock->advance(10s);
    // The exercise lasts 45 seconds, so ten seconds on the fake clock leave 35. Without this step
    // the restart to 45 could not be told from an untouched timer.
    ASSERT_EQ(state->seconds(), 35);
    ASSERT_TRUE(h().ui().tap(QStringLiteral("videoControlsPrevious")));
    // The clock stands still while this waits, so the restarted timer stays at 45 and cannot slip
    // past the value between two polls.
    ASSERT_TRUE(h().ui().waitFor([&] { return state->seconds() == 45; }, 3s));
    // A double tap replaces nothing: its two taps restart the exercise again.
    clock->advance(10s);
    ASSERT_EQ(state->seconds(), 35);
    ASSERT_TRUE(h().ui().doubleTap(QStringLiteral("videoControlsPrevious")));
    ASSERT_TRUE(h().ui().waitFor([&] { return state->seconds() == 45; }, 3s));
    // Runs the event loop for 400 ms of real time, so that a change of page set off late by the
    // double tap would have happened before the checks below.
    QTest::qWait(400);
    // The same pointer shows that the page was not replaced; comparing the index alone would miss
    // a new player opened at index 0.
    EXPECT_EQ(player(1s), state);
    EXPECT_EQ(state->currentIndex(), 0);
    EXPECT_TRUE(state->isPlaying());
}

TEST_F(Prescriptions, NextOpensThePreviewWhichOpensTheNextExerciseAfterFiveSeconds) {
    ASSERT_TRUE(openList());
    PrescriptionContentState *state = openTile(0, 201);
    ASSERT_NE(state, nullptr);
    // The video must have been asked to play first, or the check below that it no longer is would
    // hold without "next" having stopped anything.
    ASSERT_TRUE(h().ui().waitFor([&] { return state->run()->video()->playRequested(); }));

    // "next" stops timer, video and audio, then the preview opens.
    ASSERT_TRUE(h().ui().tap(QStringLiteral("videoControlsNext")));
    ASSERT_TRUE(previewShows(QStringLiteral("Glute Bridge")));
    EXPECT_FALSE(state->isPlaying());
    EXPECT_FALSE(state->run()->video()->playRequested());
    EXPECT_FALSE(state->run()->audio()->playing());
    settle(h());
    h().screenshot(QStringLiteral("prescription_preview"));

    // Its back arrow returns to the stopped exercise; the closed preview never navigates.
    ASSERT_TRUE(h().ui().tap(QStringLiteral("previewBack")));
    ASSERT_TRUE(h().ui().waitForGone(QStringLiteral("previewName")));
    // One second more than the count-down of five, so a count-down that outlived the closed
    // preview would have run out by now.
    clock->advance(6s);
    // Lets work queued by the clock's step run before the player is checked.
    nextTurn();
    EXPECT_EQ(player(1s), state);
    EXPECT_FALSE(state->isPlaying());

    // The end of the timer opens the preview too, and five seconds later the next exercise.
    ASSERT_TRUE(h().ui().tap(QStringLiteral("videoControlsPlayPause")));
    // The clock did not move while the exercise was running, and the six seconds above passed
    // while it was stopped. 45 seconds therefore reach the end of the timer.
    clock->advance(45s);
    ASSERT_TRUE(previewShows(QStringLiteral("Glute Bridge")));
    // The clock has not moved since the preview opened, so the full five seconds still show.
    EXPECT_EQ(UiDriver::textOf(h().ui().findByObjectName(QStringLiteral("previewCountdown"))),
              QStringLiteral("0:05"));
    // The limit is tested from both sides: after 4.9 seconds the old player must still be there,
    // and 0.2 more make 5.1, past the five.
    clock->advance(4900ms);
    nextTurn();
    EXPECT_EQ(player(1s), state);
    clock->advance(200ms);
    PrescriptionContentState *next = nullptr;
    ASSERT_TRUE(h().ui().waitFor([&] {
        next = player(1s);
        return next != nullptr && next->currentIndex() == 1;
    }));
    EXPECT_EQ(next->name(), QStringLiteral("Glute Bridge"));
    // The preview and the finished exercise are both gone from the stack: the next exercise
    // replaced them above the list.
    EXPECT_EQ(h().depth(), 2);
    EXPECT_EQ(h().ui().findByObjectName(QStringLiteral("previewName")), nullptr);
}

TEST_F(Prescriptions, AfterTheLastTileComesTheFirst) {
    ASSERT_TRUE(openList());
    // openTile() pushes the route for index 7 instead of tapping, so it does not wait for the
    // list. This makes sure that the tiles are loaded before the player needs a neighbour to go on
    // to.
    ASSERT_TRUE(h().ui().waitForItem(QStringLiteral("prescriptionTile:0"), 15s));
    // Index 7 is the last of the eight tiles, so the next one wraps round to index 0.
    PrescriptionContentState *state = openTile(7, 208);
    ASSERT_NE(state, nullptr);
    ASSERT_TRUE(h().ui().tap(QStringLiteral("videoControlsNext")));
    ASSERT_TRUE(previewShows(QStringLiteral("90/90 Hip Switch")));
    // Goes on at once; the fake clock is not moved here, so the count-down cannot be what opens
    // the next exercise.
    ASSERT_TRUE(h().ui().tap(QStringLiteral("previewNext")));
    ASSERT_TRUE(h().ui().waitFor([&] {
        PrescriptionContentState *now = player(1s);
        return now != nullptr && now->currentIndex() == 0 && now->name() == "90/90 Hip Switch";
    }));
}

TEST_F(Prescriptions, TheInfoButtonTogglesOnlyTheStopwatch) {
    ASSERT_TRUE(openList());
    PrescriptionContentState *state = openTile(0, 201);
    ASSERT_NE(state, nullptr);
    ASSERT_TRUE(h().ui().waitFor([&] { return state->run()->video()->playRequested(); }));
    settle(h());
    h().screenshot(QStringLiteral("prescription_player"));

    struct Case {
        const char *what;
        bool runningBefore;
    };
    // The order saves work: the first round ends with the exercise running again, and the second
    // then pauses it with the play control.
    for (const Case c : {Case{"during a run", true}, Case{"while paused", false}}) {
        SCOPED_TRACE(c.what);
        // The play control flips the state, so it is tapped only when the state differs from the
        // one the case asks for.
        if (state->isPlaying() != c.runningBefore) {
            ASSERT_TRUE(h().ui().tap(QStringLiteral("videoControlsPlayPause")));
            ASSERT_TRUE(h().ui().waitFor([&] { return state->isPlaying() == c.runningBefore; }));
        }
        // The values from before the tap are kept and compared later, so the same checks serve a
        // running and a paused exercise.
        const bool videoBefore = state->run()->video()->playRequested();
        const bool audioBefore = state->run()->audio()->playing();
        ASSERT_TRUE(h().ui().tap(QStringLiteral("prescriptionInfo")));
        EXPECT_TRUE(state->infoMode());
        // The stopwatch flips instead of merely pausing: an exercise that was running stops, and a
        // paused one starts to count while the instructions are shown.
        EXPECT_EQ(state->isPlaying(), !c.runningBefore);
        EXPECT_EQ(state->run()->video()->playRequested(), videoBefore);
        EXPECT_EQ(state->run()->audio()->playing(), audioBefore);
        // Either instruction will do. The first gets one second, and the second is waited for only
        // if the first has not shown up.
        EXPECT_TRUE(
            h().ui().waitForItem(QStringLiteral("Start on your hands and knees"), 1s) ||
            h().ui().waitForItem(QStringLiteral("Sit tall with both knees bent to 90 degrees")));
        if (c.runningBefore) {
            settle(h());
            // Another 600 ms of real time before the picture is taken; the fake clock has no part
            // in this wait.
            QTest::qWait(600);
            h().screenshot(QStringLiteral("prescription_player_info"));
        }
        ASSERT_TRUE(h().ui().tap(QStringLiteral("prescriptionInfo")));
        EXPECT_FALSE(state->infoMode());
        // The second tap flips the stopwatch back, so each round leaves the state it started from.
        EXPECT_EQ(state->isPlaying(), c.runningBefore);
        EXPECT_EQ(state->run()->video()->playRequested(), videoBefore);
    }
}

TEST_F(Prescriptions, TheSoundDialogResumesWithARebuiltPlaylistOnlyOutsideInfoMode) {
    ASSERT_TRUE(openList());
    PrescriptionContentState *state = openTile(0, 201);
    ASSERT_NE(state, nullptr);
    // Two entries are the playlist with form tips on. Waiting for them makes the later drop to one
    // a real change and not a list that is still being filled.
    ASSERT_TRUE(h().ui().waitFor([&] { return state->run()->audio()->count() == 2; }));

    // Outside info mode, paused before: the dialog pauses, confirming resumes
    // with the playlist of the new settings (form tips off).
    ASSERT_TRUE(h().ui().tap(QStringLiteral("videoControlsPlayPause")));
    ASSERT_TRUE(h().ui().tap(QStringLiteral("prescriptionSound")));
    ASSERT_TRUE(h().ui().waitForItem(QStringLiteral("Audio Settings")));
    EXPECT_TRUE(h().ui().waitForItem(
        QStringLiteral("Select the types of audio you'd like to hear during each exercise.")));
    EXPECT_FALSE(state->isPlaying());
    // Form tips are on at first, so a single tap turns them off.
    ASSERT_TRUE(tapCheckbox(QStringLiteral("audioSettingsFormTips")));
    settle(h());
    h().screenshot(QStringLiteral("prescription_audio_settings"));
    ASSERT_TRUE(h().ui().tap(QStringLiteral("CONFIRM")));
    ASSERT_TRUE(h().ui().waitForGone(QStringLiteral("Audio Settings")));
    EXPECT_TRUE(state->isPlaying());
    // The entry for the form tips is gone and the one with the exercise's name is left, which the
    // file name below confirms.
    ASSERT_TRUE(h().ui().waitFor([&] { return state->run()->audio()->count() == 1; }));
    EXPECT_EQ(state->run()->audio()->items().constFirst().fileName(),
              QStringLiteral("hip_90_90_name.mp3"));

    // In info mode the dialog neither pauses nor resumes, whichever way it closes.
    for (const bool runningInInfo : {false, true}) {
        SCOPED_TRACE(runningInInfo);
        // The info button flips the stopwatch: to run in info mode, enter it paused.
        if (state->isPlaying() == runningInInfo) {
            ASSERT_TRUE(h().ui().tap(QStringLiteral("videoControlsPlayPause")));
            ASSERT_TRUE(h().ui().waitFor([&] { return state->isPlaying() != runningInInfo; }));
        }
        ASSERT_TRUE(h().ui().tap(QStringLiteral("prescriptionInfo")));
        ASSERT_TRUE(state->infoMode());
        ASSERT_EQ(state->isPlaying(), runningInInfo);
        ASSERT_TRUE(h().ui().tap(QStringLiteral("prescriptionSound")));
        ASSERT_TRUE(h().ui().waitForItem(QStringLiteral("Audio Settings")));
        EXPECT_EQ(state->isPlaying(), runningInInfo);
        // Closed with its close button here, where the part above used CONFIRM.
        ASSERT_TRUE(h().ui().tap(QStringLiteral("dialogCloseButton")));
        ASSERT_TRUE(h().ui().waitForGone(QStringLiteral("Audio Settings")));
        EXPECT_EQ(state->isPlaying(), runningInInfo);
        // Leaves info mode so that the next round starts outside it; a tap at the top of that
        // round would otherwise close the instructions instead of opening them.
        ASSERT_TRUE(h().ui().tap(QStringLiteral("prescriptionInfo")));
    }
}

TEST_F(Prescriptions, AnUnknownExerciseShowsTheErrorScreen) {
    ASSERT_TRUE(openList());
    // No tile has this id, so the route is pushed directly. player() is no use here: it waits for
    // a run that has started, and an exercise that fails to load has none.
    h().module().navigator()->push(Routes::prescriptionRoute(0, 999));
    ASSERT_TRUE(h().waitForRoute("prescription"));
    EXPECT_TRUE(h().ui().waitForItem(QStringLiteral("Something went wrong."), 15s));
    ASSERT_TRUE(h().ui().tap(QStringLiteral("GO BACK")));
    EXPECT_TRUE(h().waitForRoute("prescriptions"));
}

TEST_F(Prescriptions, ALongNameStaysOnOneLineAboveTheTimer) {
    ASSERT_TRUE(openList());
    // Taken from the third tile, the last one openTile() reaches by tapping.
    ASSERT_NE(openTile(2, 203), nullptr);
    settle(h());
    QQuickItem *name = h().ui().findByObjectName(QStringLiteral("prescriptionName"));
    QQuickItem *timer = h().ui().findByObjectName(QStringLiteral("prescriptionTimer"));
    ASSERT_NE(name, nullptr);
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(name->property("lineCount").toInt(), 1);
    // Both points are in scene coordinates, because the two items need not share a parent: the
    // lower edge of the name must lie above the upper edge of the timer.
    EXPECT_LT(name->mapToScene(QPointF(0, name->height())).y(), timer->mapToScene(QPointF()).y());
    h().screenshot(QStringLiteral("prescription_player_long_name"));
}

// The player as the relief flow shows it: its own finished action and no index.
TEST_F(Prescriptions, APlayerWithItsOwnFinishedActionNeverOpensThePreview) {
    ASSERT_TRUE(openList());
    // The Repeater holds back the screen until the exercise has loaded, so PrescriptionScreen is
    // not created without its data. The outer item counts the finished signals, where the test can
    // read them as a property.
    QQuickItem *screen = mount(h(), R"(
import QtQuick
import Kinu.Components
Item {
    property int finishedCount: 0
    PrescriptionPageModel { id: exercise; prescribedExerciseId: "202" }
    Repeater {
        model: exercise.status === PageStatus.Data ? 1 : 0
        delegate: PrescriptionScreen {
            width: 390
            height: 844
            prescribedExercise: exercise.prescribedExercise
            exerciseVideo: exercise.exerciseVideo
            hasFinishedAction: true
            onFinished: parent.finishedCount++
        }
    }
}
)");
    ASSERT_NE(screen, nullptr);
    PrescriptionContentState *state = nullptr;
    ASSERT_TRUE(
        h().ui().waitFor([&] { return (state = startedPlayerIn(screen)) != nullptr; }, 20s));
    EXPECT_FALSE(state->hasPrevious());

    // "next" stops the run and reports the end; so does the end of the timer.
    ASSERT_TRUE(h().ui().tap(QStringLiteral("videoControlsNext")));
    // Read straight after the tap without waiting, so the end has to be reported as part of
    // handling "next".
    EXPECT_EQ(screen->property("finishedCount").toInt(), 1);
    EXPECT_FALSE(state->isPlaying());
    ASSERT_TRUE(h().ui().tap(QStringLiteral("videoControlsPlayPause")));
    // Moves on by exactly what is left, so the end is reached whether or not "next" has set the
    // timer back.
    clock->advance(std::chrono::seconds(state->seconds()));
    // One report from "next" and one from the timer's end.
    ASSERT_TRUE(h().ui().waitFor([&] { return screen->property("finishedCount").toInt() == 2; }));
    // A double tap on previous only restarts: there is no previous exercise to go to.
    ASSERT_TRUE(h().ui().doubleTap(QStringLiteral("videoControlsPrevious")));
    ASSERT_TRUE(h().ui().waitFor([&] { return state->isPlaying() && state->seconds() > 0; }));
    // Gives a late preview or change of page 400 ms of real time to appear before the checks that
    // neither came.
    QTest::qWait(400);
    EXPECT_EQ(h().ui().findByObjectName(QStringLiteral("previewName")), nullptr);
    EXPECT_EQ(h().currentRouteName(), QStringLiteral("prescriptions"));
    // Still two: the restart must not be reported as another end.
    EXPECT_EQ(screen->property("finishedCount").toInt(), 2);
}

TEST_F(Prescriptions, TheListShowsItsPlaceholderWhileLoading) {
    // Set up before the list is opened, so the very first request for the exercises is already
    // kept back. The list stays in its loading state until release() below.
    HeldAnswers held(*backend, "/api/v1/body_segments/body_segment_exercises");
    ASSERT_TRUE(openList());
    ASSERT_TRUE(h().ui().waitForItem(QStringLiteral("prescriptionsLoading")));
    // The shimmer sweeps.
    const QList<QQuickItem *> blocks = itemsBelow(h().currentPage(), [&](QQuickItem *item) {
        // Matched by QML type, and limited to blocks on screen, since the test is about what a
        // user sees moving.
        return isQmlType(item, "ShimmerBlock") && h().ui().isOnScreen(item);
    });
    ASSERT_FALSE(blocks.isEmpty());
    const qreal before = blocks.constFirst()->property("phase").toReal();
    // Any difference counts, not just an increase, so a sweep that has started over between two
    // polls passes too.
    EXPECT_TRUE(h().ui().waitFor(
        [&] { return blocks.constFirst()->property("phase").toReal() != before; }, 1s));
    settle(h());
    h().screenshot(QStringLiteral("prescriptions_loading"));
    held.release();
    EXPECT_TRUE(h().ui().waitForItem(QStringLiteral("prescriptionTile:0"), 15s));
}

// The shipped fixtures with one file replaced.
class ChangedFixtures : public Prescriptions {
protected:
    // Replaces the inherited start on purpose: the backend must not start before the changed file
    // is written. A derived fixture or its test has to call startWith() before it uses the module.
    void SetUp() override {}

    // Writes the fixtures first and starts second, so the backend finds the replaced file from its
    // first answer on. Returns nothing because ASSERT_TRUE can only be used in a void function.
    void startWith(const std::string &file, const std::string &content) {
        ASSERT_TRUE(writeFixtures(dataDir, QString::fromStdString(file),
                                  QByteArray::fromStdString(content)));
        start({.apiKey = kDemoKey, .dataDir = dataDir.path().toStdString()}, {fakeClock()});
    }

    // Gives an empty string when the file cannot be opened. A search in it then finds nothing, and
    // the replace() calls below throw std::out_of_range instead of going on with unchanged data.
    static std::string shipped(const std::string &file) {
        QFile in(QDir(demoDataDir()).filePath(QString::fromStdString(file)));
        return in.open(QIODevice::ReadOnly) ? in.readAll().toStdString() : std::string();
    }

    // Belongs to the fixture, so it outlasts each start within a test and is removed at the end. A
    // second startWith() writes into the same directory.
    QTemporaryDir dataDir;
};

// A backend whose every body segment has no exercise.
class EmptyPrescriptions : public ChangedFixtures {
protected:
    void SetUp() override {
        // Two segments with different statuses, both with an empty list, so that the page gets
        // sections from the backend but not a single tile.
        startWith("body_segments.json",
                  R"([{"body_segment_id": 11, "label": "Hips", "status": "RED", "exercise_ids": []},
                      {"body_segment_id": 14, "label": "Wrists", "status": "GREEN", "exercise_ids": []}])");
    }
};

TEST_F(EmptyPrescriptions, ShowTheEmptyBlockInsteadOfEmptySections) {
    ASSERT_TRUE(openList());
    ASSERT_TRUE(
        h().ui().waitForItem(QStringLiteral("You won't have any prescriptions… yet!"), 15s));
    EXPECT_TRUE(h().ui().waitForItem(
        QStringLiteral("Complete your assessments to get exercises prescribed for you.")));
    // The block stands in place of the sections: a segment without exercises must not leave its
    // title behind.
    EXPECT_EQ(h().ui().findByText(QStringLiteral("Hips")), nullptr);
    settle(h());
    h().screenshot(QStringLiteral("prescriptions_empty"));
}

// The first exercise without a picture.
class APrescriptionWithoutPicture : public ChangedFixtures {
protected:
    void SetUp() override {
        std::string exercises = shipped("exercises.json");
        // The quotes belong to the search text, so the whole JSON value is swapped and the file
        // stays valid JSON. Only the first match is replaced.
        const std::string picture = R"("{{base}}/media/exercises/hip_90_90.jpg")";
        exercises.replace(exercises.find(picture), picture.size(), R"("")");
        startWith("exercises.json", exercises);
    }
};

TEST_F(APrescriptionWithoutPicture, ShowsTheEmptyPictureAndStillOpens) {
    ASSERT_TRUE(openList());
    ASSERT_TRUE(h().ui().waitForItem(QStringLiteral("prescriptionTile:0"), 15s));
    QQuickItem *tile = h().ui().findByObjectName(QStringLiteral("prescriptionTile:0"));
    const QList<QQuickItem *> empty = itemsBelow(tile, [&](QQuickItem *item) {
        return isQmlType(item, "EmptyImage") && h().ui().isOnScreen(item);
    });
    // Exactly one, counted below the first tile alone, so the other tiles' pictures have no say in
    // it.
    EXPECT_EQ(empty.size(), 1);
    // openTile() taps the item named "prescriptionTileImage", so the tile has to keep that item,
    // and its tap, without a picture to show.
    PrescriptionContentState *state = openTile(0, 201);
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->name(), QStringLiteral("90/90 Hip Switch"));
}

// The first two exercises' videos as each row has it.
class AVideoThatDoesNotLoad : public ChangedFixtures {
protected:
    // The player below the current page, started or not.
    PrescriptionContentState *anyPlayer() {
        // player() cannot be used in these tests: it waits for a started run, and a video that
        // fails to load does not start one by itself. This one settles for a player that has a
        // run.
        PrescriptionContentState *found = nullptr;
        waitUntil(
            [&] {
                const QList<QQuickItem *> contents =
                    itemsBelow(h().currentPage(), [](QQuickItem *item) {
                        return item->objectName() == QLatin1String("prescriptionContent");
                    });
                found = contents.isEmpty()
                            ? nullptr
                            : qobject_cast<PrescriptionContentState *>(
                                  contents.constFirst()->property("player").value<QObject *>());
                return found != nullptr && found->run() != nullptr;
            },
            15s);
        return found;
    }

    // Looks once and does not wait, so callers that expect a change wrap it in waitFor(). An item
    // that exists but is off screen counts as not shown.
    bool shown(const QString &objectName) {
        QQuickItem *item = h().ui().findByObjectName(objectName);
        return item != nullptr && h().ui().isOnScreen(item);
    }
};

// A load that failed shows the empty-video picture instead of the progress
// indicator, and the play control runs the exercise without a picture; the
// next-exercise preview shows the picture in place of its shimmer. (A
// slow load keeps the indicator, but the media backend opens a network
// source while holding the event loop, so a screen test cannot watch it.)
TEST_F(AVideoThatDoesNotLoad, ShowsTheEmptyVideoAndPlaysWithoutAPicture) {
    // Both search texts include the quotes, so a row's address has to bring its own and replaces
    // the complete JSON value.
    const std::string video = R"("{{base}}/media/exercises/hip_90_90.mp4")";
    const std::string nextVideo = R"("{{base}}/media/exercises/glute_bridge.mp4")";
    struct Row {
        const char *what;
        std::string address; // in place of the shipped one
        demo::Fault fault;   // on the video file
    } rows[] = {
        {"no address", R"("")", {}},
        {"a broken address", R"("http://[broken")", {}},
        {"a file that does not decode", video, {.status = 200}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        std::string exercises = shipped("exercises.json");
        exercises.replace(exercises.find(video), video.size(), row.address);
        // In the last row this points the second exercise at the first one's video file, so the
        // single fault set below makes both videos fail.
        exercises.replace(exercises.find(nextVideo), nextVideo.size(), row.address);
        // Each row gets a fresh start with its own data, so nothing loaded for the row before is
        // carried into the next.
        startWith("exercises.json", exercises);
        // Has to come after startWith(), which starts the backend the fault is set on, and before
        // the player opens and asks for the file.
        backend->setFault("/media/exercises/hip_90_90.mp4", row.fault);
        ASSERT_TRUE(openList());
        ASSERT_TRUE(tapTile(0));
        ASSERT_TRUE(h().waitForRoute("prescription"));
        PrescriptionContentState *state = anyPlayer();
        ASSERT_NE(state, nullptr);
        ASSERT_TRUE(h().ui().waitFor([&] { return shown(QStringLiteral("emptyVideo")); }, 15s));
        EXPECT_FALSE(shown(QStringLiteral("prescriptionVideoLoading")));
        // The failed load leaves the exercise waiting at its full 45 seconds; it is the play
        // control below that starts it.
        EXPECT_FALSE(state->run()->started());
        EXPECT_EQ(state->seconds(), 45);
        // The address comparison picks out the first row, so one screenshot is taken although
        // three rows run.
        if (&row == &rows[0]) {
            settle(h());
            h().screenshot(QStringLiteral("prescription_video_failed"));
        }
        ASSERT_TRUE(h().ui().tap(QStringLiteral("videoControlsPlayPause")));
        ASSERT_TRUE(h().ui().waitFor([&] { return state->isPlaying(); }, 3s));
        clock->advance(5s);
        // 45 less the five seconds just passed: the timer counts although there is no video to
        // follow.
        EXPECT_TRUE(h().ui().waitFor([&] { return state->seconds() == 40; }, 3s));
        EXPECT_TRUE(shown(QStringLiteral("emptyVideo")));

        // The next exercise's preview, whose video fails alike, shows it too.
        ASSERT_TRUE(h().ui().tap(QStringLiteral("videoControlsNext")));
        ASSERT_TRUE(previewShows(QStringLiteral("Glute Bridge")));
        // Limited to what lies below "previewVideo", because the player behind the preview has an
        // "emptyVideo" of its own that would satisfy a search of the whole window.
        auto inPreview = [&](const char *name) {
            return !itemsBelow(h().ui().findByObjectName(QStringLiteral("previewVideo")),
                               [&](QQuickItem *item) {
                                   return item->objectName() == QLatin1String(name) &&
                                          h().ui().isOnScreen(item);
                               })
                        .isEmpty();
        };
        // The preview loads its video separately from the player, so its failure has to be waited
        // for again.
        ASSERT_TRUE(h().ui().waitFor([&] { return inPreview("emptyVideo"); }, 15s));
        EXPECT_FALSE(inPreview("videoLoading"));
        if (&row == &rows[0]) {
            settle(h());
            h().screenshot(QStringLiteral("prescription_preview_video_failed"));
        }
    }
}

} // namespace
