// The workout session controller as tables: the screens a walk with "next"
// shows, "back" from each screen, the position's invariants, when a workout
// counts as completed, and the most moves a session holds.

#include "features/workout/domain/workout_moves.h"
#include "features/workout/presentation/workout_exercise/workout_session_controller.h"
#include "features/workout/presentation/workout_exercise/workout_session_events.h"
#include "features/workout/presentation/workout_wrenly/wrenly_session_loading_controller.h"
#include "persistence/usage_data_manager.h"

#include <event_loop.h>

#include <gtest/gtest.h>

using namespace kinu;
using namespace kinu::workout;

namespace {

struct BlockLayout {
    QString name;
    qint64 repetitions;
    QStringList exercises;
};

Workout workoutOf(const QList<BlockLayout> &blocks) {
    Workout w;
    w.workoutTemplateBody.workoutName = QStringLiteral("test session");
    for (const BlockLayout &layout : blocks) {
        WorkoutBlock block{.blockName = layout.name, .numberOfRepetitions = layout.repetitions};
        for (const QString &name : layout.exercises) {
            WorkoutExercise e;
            e.exerciseData.name = name;
            e.duration = 30;
            block.workoutExercises.push_back(e);
        }
        w.workoutTemplateBody.workoutBlocks.push_back(block);
    }
    return w;
}

// The fetched workout, at once.
class FixedWorkout : public WrenlySessionLoadingController {
public:
    explicit FixedWorkout(Workout w)
        : m_workout(std::move(w)) {}
    QCoro::Task<Workout> build() override { co_return m_workout; }

private:
    Workout m_workout;
};

// What a screen shows, in one line.
QString describe(const WorkoutSessionState &state) {
    if (const auto *s = std::get_if<ShowPhase>(&state)) {
        return QStringLiteral("phase %1/%2 %3")
            .arg(s->currentBlock)
            .arg(s->totalBlocks)
            .arg(s->block.blockName);
    }
    if (const auto *s = std::get_if<ComingUp>(&state)) {
        return QStringLiteral("coming %1 %2/%3")
            .arg(s->workoutExercise.exerciseData.name)
            .arg(s->currentNumberExercise)
            .arg(s->totalExercises);
    }
    if (const auto *s = std::get_if<ShowExercise>(&state)) {
        return QStringLiteral("move %1 %2/%3 togo %4 %5")
            .arg(s->workoutExercise.exerciseData.name)
            .arg(s->currentNumberExercise)
            .arg(s->totalExercises)
            .arg(s->movesToGo)
            .arg(s->currentBlocName);
    }
    const auto &s = std::get<SessionComplete>(state);
    return QStringLiteral("complete %1").arg(s.totalExercises);
}

// A session of `workout`, as the session page starts it.
class Session {
public:
    explicit Session(const Workout &workout)
        : container({state::overrideWith(wrenlySessionLoadingControllerProvider, [workout] {
            return std::make_shared<FixedWorkout>(workout);
        })}) {
        fetched = container.listen(wrenlySessionLoadingControllerProvider, [](auto, auto &) {});
        EXPECT_TRUE(kinu::testing::waitUntil(
            [&] { return container.read(wrenlySessionLoadingControllerProvider).hasValue(); }));
        held = container.listen(workoutSessionControllerProvider, [](auto, auto &) {});
    }

    WorkoutSessionController &controller() {
        return container.read(workoutSessionControllerProvider.notifier());
    }
    QString shown() { return describe(container.read(workoutSessionControllerProvider)); }
    int completed() { return container.read(usageDataManagerProvider).workoutsCompleted; }

    // Every move's position agrees with the index.
    void expectInvariants() {
        WorkoutSessionController &c = controller();
        EXPECT_EQ(c.currentNumberExercise, c.currentIndex + 1);
        EXPECT_EQ(c.movesToGo, c.totalExercises - c.currentNumberExercise);
        EXPECT_EQ(c.currentExercise, c.workoutExercises.at(c.currentIndex));
    }

    // The screens seen from the first one by "next" until the completion screen.
    QStringList walk() {
        QStringList seen{shown()};
        for (int step = 0; step < 100 && !seen.constLast().startsWith("complete"); ++step) {
            sessionNext(controller());
            expectInvariants();
            seen.push_back(shown());
        }
        return seen;
    }

    state::Container container;
    state::Subscription fetched;
    state::Subscription held;
};

const QList<BlockLayout> kTwoBlocks{{"A", 2, {"p", "q"}}, {"B", 1, {"r"}}};

TEST(WorkoutSession, NextWalksTheBlocksInPlayingOrder) {
    struct Row {
        const char *name;
        QList<BlockLayout> blocks;
        QStringList screens;
    } rows[] = {
        {"two blocks",
         kTwoBlocks,
         {"phase 1/2 A", "coming p 1/5", "move p 1/5 togo 4 A", "coming q 2/5",
          "move q 2/5 togo 3 A", "coming p 3/5", "move p 3/5 togo 2 A", "coming q 4/5",
          "move q 4/5 togo 1 A", "phase 2/2 B", "coming r 5/5", "move r 5/5 togo 0 B",
          "complete 5"}},
        {"one move only",
         {{"A", 1, {"p"}}},
         {"phase 1/1 A", "coming p 1/1", "move p 1/1 togo 0 A", "complete 1"}},
        {"consecutive blocks with one name play as one",
         {{"A", 1, {"p"}}, {"A", 1, {"q"}}},
         {"phase 1/2 A", "coming p 1/2", "move p 1/2 togo 1 A", "coming q 2/2",
          "move q 2/2 togo 0 A", "complete 2"}},
        {"a later block named like block 1 is phase 1",
         {{"A", 1, {"p"}}, {"B", 1, {"q"}}, {"A", 1, {"r"}}},
         {"phase 1/3 A", "coming p 1/3", "move p 1/3 togo 2 A", "phase 2/3 B", "coming q 2/3",
          "move q 2/3 togo 1 B", "phase 1/3 A", "coming r 3/3", "move r 3/3 togo 0 A",
          "complete 3"}},
        {"empty blocks have no phase but count",
         {{"A", 1, {"p"}}, {"B", 1, {"q"}}, {"C", 1, {}}},
         {"phase 1/3 A", "coming p 1/2", "move p 1/2 togo 1 A", "phase 2/3 B", "coming q 2/2",
          "move q 2/2 togo 0 B", "complete 2"}},
        {"zero repetitions add nothing",
         {{"A", 0, {"x", "y"}}, {"B", 1, {"p"}}},
         {"phase 2/2 B", "coming p 1/1", "move p 1/1 togo 0 B", "complete 1"}},
        {"repetitions count",
         {{"A", 2, {"p", "q", "r"}}},
         {"phase 1/1 A", "coming p 1/6", "move p 1/6 togo 5 A", "coming q 2/6",
          "move q 2/6 togo 4 A", "coming r 3/6", "move r 3/6 togo 3 A", "coming p 4/6",
          "move p 4/6 togo 2 A", "coming q 5/6", "move q 5/6 togo 1 A", "coming r 6/6",
          "move r 6/6 togo 0 A", "complete 6"}},
    };
    for (const Row &row : rows) {
        Session session(workoutOf(row.blocks));
        EXPECT_EQ(session.walk(), row.screens) << row.name;
        EXPECT_EQ(session.completed(), 1) << row.name;
    }
}

// An empty first block gets no phase screen either: the session opens on
// the block of its first move, and the exercise screen names that block.
TEST(WorkoutSession, AnEmptyFirstBlockIsSkippedToo) {
    Session session(workoutOf({{"Warm", 1, {}}, {"B", 1, {"p"}}}));
    EXPECT_EQ(session.walk(),
              (QStringList{"phase 2/2 B", "coming p 1/1", "move p 1/1 togo 0 B", "complete 1"}));
    // Back on that phase screen leaves, as on block 1: there is no earlier move.
    Session again(workoutOf({{"Warm", 1, {}}, {"B", 1, {"p"}}}));
    EXPECT_TRUE(sessionBack(again.controller()));
    EXPECT_EQ(again.shown(), "phase 2/2 B");
}

TEST(WorkoutSession, BackFromEachScreen) {
    // Each row: "next" steps from the start, then one "back".
    struct Row {
        int nexts;
        QString before, after;
        bool leaves;
    } rows[] = {
        {0, "phase 1/2 A", "phase 1/2 A", true},                  // block 1: the page closes
        {1, "coming p 1/5", "phase 1/2 A", false},                // move 1: its phase again
        {2, "move p 1/5 togo 4 A", "move p 1/5 togo 4 A", false}, // no previous on move 1
        {3, "coming q 2/5", "move p 1/5 togo 4 A", false},        // the move before, at once
        {4, "move q 2/5 togo 3 A", "move p 1/5 togo 4 A", false},
        {9, "phase 2/2 B", "move q 4/5 togo 1 A", false}, // the last move of block A
        {10, "coming r 5/5", "move q 4/5 togo 1 A", false},
        {11, "move r 5/5 togo 0 B", "move q 4/5 togo 1 A", false},
    };
    for (const Row &row : rows) {
        Session session(workoutOf(kTwoBlocks));
        for (int i = 0; i < row.nexts; ++i) {
            sessionNext(session.controller());
        }
        ASSERT_EQ(session.shown(), row.before) << row.nexts;
        EXPECT_EQ(sessionBack(session.controller()), row.leaves) << row.before.toStdString();
        EXPECT_EQ(session.shown(), row.after) << row.before.toStdString();
        session.expectInvariants();
        // Forward again from there reaches the same end.
        const QStringList rest = session.walk();
        EXPECT_EQ(rest.constLast(), "complete 5");
        EXPECT_EQ(session.completed(), 1);
    }
}

TEST(WorkoutSession, TheEndsOfTheSequenceHoldAndCompletionCountsOnce) {
    Session session(workoutOf(kTwoBlocks));
    WorkoutSessionController &c = session.controller();
    c.setPreviousExercise(); // before the first move: nothing
    EXPECT_EQ(session.shown(), "phase 1/2 A");
    EXPECT_EQ(c.currentIndex, 0);
    for (int i = 0; i < 4; ++i) {
        c.setNextExercise();
    }
    EXPECT_EQ(session.shown(), "phase 2/2 B");
    c.setNextExercise(); // past the last move: nothing
    EXPECT_EQ(session.shown(), "phase 2/2 B");
    session.expectInvariants();
    EXPECT_EQ(session.completed(), 0);
    // The last move skipped forward completes the session; a tap racing the
    // end hook counts nothing more.
    c.showExercise();
    sessionNext(c);
    sessionNext(c); // nothing on the completion screen
    c.showSuccess();
    EXPECT_EQ(session.shown(), "complete 5");
    EXPECT_EQ(session.completed(), 1);
}

TEST(WorkoutSession, AWorkoutWithoutMovesOffersNothingAndCountsNothing) {
    const QList<QList<BlockLayout>> workouts{{}, {{"A", 1, {}}}, {{"A", 0, {"p"}}, {"B", 2, {}}}};
    for (const auto &blocks : workouts) {
        Session session(workoutOf(blocks));
        WorkoutSessionController &c = session.controller();
        EXPECT_FALSE(c.hasMoves());
        EXPECT_EQ(c.totalExercises, 0);
        EXPECT_EQ(c.totalBlocks, blocks.size());
        const QString first = session.shown();
        for (int i = 0; i < 3; ++i) {
            sessionNext(c);
            (void)sessionBack(c);
        }
        c.setNextExercise();
        c.setPreviousExercise();
        c.showComingUp();
        c.showExercise();
        c.showSuccess();
        EXPECT_EQ(session.shown(), first);
        EXPECT_EQ(session.completed(), 0);
    }
}

// A workout of more moves than a session holds fails the session's build
// before any move is laid out; one at the bound runs.
TEST(WorkoutSession, AWorkoutBeyondTheMoveBoundFailsToBuild) {
    Session tooLong(workoutOf({{"A", 1, {"p"}}, {"B", kMaxWorkoutMoves, {"q"}}}));
    EXPECT_THROW(tooLong.container.read(workoutSessionControllerProvider), std::runtime_error);
    Session atTheBound(workoutOf({{"A", 1, {"p"}}, {"B", kMaxWorkoutMoves - 1, {"q"}}}));
    EXPECT_EQ(atTheBound.shown(), "phase 1/2 A");
    EXPECT_EQ(atTheBound.controller().totalExercises, kMaxWorkoutMoves);
}

// Every start of a session begins at block 1: the provider is dropped with
// its last watcher and made anew.
TEST(WorkoutSession, ANewSessionStartsAtTheFirstBlock) {
    Session session(workoutOf(kTwoBlocks));
    for (int i = 0; i < 9; ++i) {
        sessionNext(session.controller());
    }
    ASSERT_EQ(session.shown(), "phase 2/2 B");
    session.held = {};
    kinu::testing::nextTurn();
    kinu::testing::nextTurn();
    EXPECT_FALSE(session.container.exists(workoutSessionControllerProvider));
    session.held = session.container.listen(workoutSessionControllerProvider, [](auto, auto &) {});
    EXPECT_EQ(session.shown(), "phase 1/2 A");
    EXPECT_EQ(session.controller().currentIndex, 0);
}

} // namespace
