// The session builder's state on a repository of the test's own: the four
// questions, tap sequences and what they give (summaries, which questions
// open, `selected`, `selectedEquipment`, `validWorkoutWrenly`), and the
// workout fetch on a fake clock (its wait, its query, the template path, the
// builder dropped before the request, the failure) with the exercise count.

#include "features/workout/data/workout_repository.h"
#include "features/workout/presentation/workout_wrenly/selected_workout_id.h"
#include "features/workout/presentation/workout_wrenly/session_builder_model.h"
#include "features/workout/presentation/workout_wrenly/total_workout_exercises_count.h"
#include "features/workout/presentation/workout_wrenly/valid_workout_wrenly_provider.h"
#include "features/workout/presentation/workout_wrenly/wrenly_session_input_controller.h"
#include "features/workout/presentation/workout_wrenly/wrenly_session_loading_controller.h"
#include "kinu_media/fake_clock.h"
#include "kinu_media/media_providers.h"
#include "persistence/module_keys_manager.h"

#include <event_loop.h>

#include <gtest/gtest.h>

using namespace kinu;
using namespace kinu::workout;
using namespace std::chrono_literals;
using kinu::testing::nextTurn;
using kinu::testing::waitUntil;

namespace {

// Answers from memory and notes every call with its arguments.
class FakeRepository : public IWorkoutRepository {
public:
    // The call is noted on entry and the field is read when the call is made, so a test that wants
    // other equipment has to change the field before the builder opens.
    QCoro::Task<QList<Equipment>> fetchEquipment() override {
        calls.push_back("fetchEquipment");
        co_return equipment;
    }
    QCoro::Task<TemplateAttributes> fetchTemplateAttributes() override {
        calls.push_back("fetchTemplateAttributes");
        if (failAttributes) {
            // Thrown inside a coroutine, the exception travels in the task to whoever awaits it,
            // which is how the builder reaches its error state.
            throw std::runtime_error("Error fetchTemplateAttributes");
        }
        co_return attributes;
    }
    QCoro::Task<Workout> getWorkoutFromAttributes(QueryParameters query) override {
        calls.push_back("getWorkoutFromAttributes");
        // Stored before the hook and the possible failure, so the query of a failed request can be
        // checked too.
        queries.push_back(query);
        // The hook runs while the request is being made, before any answer, so a test can look at
        // the other providers at that very moment. Calling an empty std::function would throw,
        // hence the check.
        if (onWorkoutRequest) {
            onWorkoutRequest();
        }
        if (failWorkout) {
            throw std::runtime_error("Error getWorkoutFromAttributes");
        }
        co_return workout;
    }
    QCoro::Task<Workout> getWorkout(QString userId, qint64 templateId) override {
        // The arguments go into the entry itself, so one string such as "getWorkout u-1 302"
        // proves both the call and what it was given.
        calls.push_back("getWorkout " + userId + " " + QString::number(templateId));
        co_return workout;
    }
    QCoro::Task<QList<WorkoutTemplate>> getPregeneratedWorkouts(QString,
                                                                std::optional<QString>) override {
        calls.push_back("getPregeneratedWorkouts");
        co_return QList<WorkoutTemplate>{};
    }

    // The position in each list becomes the id of the choice: 10 turns into choice 0, "10 min",
    // and 20 into choice 1, "20 min".
    TemplateAttributes attributes{.modality = {"Mobility", "Strength"},
                                  .duration = {10, 20},
                                  .areaOfBody = {"Full Body", "Core"}};
    // The ids have gaps so that they cannot be confused with list positions: the second entry must
    // show up as `available_equipment[3]`, not as 1 or 2.
    QList<Equipment> equipment{{1, "Dumbbells"}, {3, "Resistance Band"}, {7, "Yoga Mat"}};
    Workout workout;
    bool failAttributes = false;
    bool failWorkout = false;
    std::function<void()> onWorkoutRequest;
    QStringList calls;
    QList<QueryParameters> queries;
};

// A block of three exercises played twice, and a block of one.
Workout twoBlockWorkout() {
    // The repetitions differ from 1 so that a count which multiplied by them would give 3 * 2 + 1
    // = 7 instead of the expected 4.
    WorkoutBlock flow{.blockName = "Flow", .numberOfRepetitions = 2};
    flow.workoutExercises = {WorkoutExercise{}, WorkoutExercise{}, WorkoutExercise{}};
    WorkoutBlock rest{.blockName = "Rest", .numberOfRepetitions = 1};
    rest.workoutExercises = {WorkoutExercise{}};
    Workout w;
    w.id = 5001;
    w.workoutTemplateBody.workoutBlocks = {flow, rest};
    return w;
}

// A container with the fake repository, a fake clock and a user.
class Session {
public:
    // The providers share ownership of the same fake objects the test holds, so later changes to
    // `repository` and steps of `clock` reach them. The initialiser uses both members, which works
    // because they are declared before `container`.
    Session()
        : container(
              {state::overrideWithValue(workoutRepositoryProvider,
                                        std::shared_ptr<IWorkoutRepository>(repository)),
               state::overrideWithValue(clockProvider, std::shared_ptr<media::Clock>(clock))}) {
        // The user id has to be in place before a fetch: it ends up as `user_id` in the query and
        // as the first argument of `getWorkout`.
        container.read(moduleKeysManagerProvider.notifier()).updateModuleKeys({.userId = "u-1"});
        repository->workout = twoBlockWorkout();
    }

    // Opens the builder as its page does and waits for the questions.
    bool open() {
        // Both subscriptions are kept in members, so they outlast this method and the builder is
        // still listened to while the test taps.
        builderHeld = container.listen(wrenlySessionInputControllerProvider, [](auto, auto &) {});
        validHeld = container.listen(validWorkoutWrenlyProvider, [](auto, auto &) {});
        // Waits for the end of loading, not for success: a failed load returns true as well, and a
        // test that cares has to ask for `hasError`.
        return waitUntil(
            [&] { return !container.read(wrenlySessionInputControllerProvider).isLoading(); });
    }

    // Asks the container each time instead of keeping a reference, since the workout fetch drops
    // the builder and its state in the middle of a test.
    WrenlySessionInputController &input() {
        return container.read(wrenlySessionInputControllerProvider.notifier());
    }
    QList<WorkoutQuestion> questions() {
        const auto value = container.read(wrenlySessionInputControllerProvider);
        // While loading or after an error the list is empty, so code that indexes into it, such as
        // `tap`, needs a successful `open` first.
        return value.hasValue() ? value.value() : QList<WorkoutQuestion>{};
    }
    // A tap on the choice labelled `description` of the question at `index`.
    void tap(int index, const QString &description) {
        // Works on a copy of the question: `a` refers into this copy and stays valid while
        // `toggleAnswer` replaces the state.
        const WorkoutQuestion q = questions()[index];
        for (const QuestionAnswer &a : q.answers) {
            if (a.description == description) {
                input().toggleAnswer(a, q.multipleChoice);
                return;
            }
        }
        // Marks the test as failed but lets it go on, with nothing toggled; a misspelt label
        // therefore also shows up in the later comparisons.
        ADD_FAILURE() << "no choice " << description.toStdString();
    }
    QStringList summaries() {
        QStringList out;
        for (const WorkoutQuestion &q : questions()) {
            out.push_back(q.answersSelected);
        }
        return out;
    }
    QList<bool> enabled() {
        QList<bool> out;
        // Whether a question is open is not part of its own state; the model derives it from the
        // whole list of questions, so it is computed anew from the current answers.
        for (const BuilderQuestion &row : SessionBuilderModel::questionRows(questions()).rows) {
            out.push_back(row.enabled);
        }
        return out;
    }

    // Declaration order matters here. Members are destroyed in reverse, so the subscriptions end
    // first, then the container goes, and the clock and the repository outlive everything that
    // uses them.
    std::shared_ptr<FakeRepository> repository = std::make_shared<FakeRepository>();
    std::shared_ptr<media::FakeClock> clock = std::make_shared<media::FakeClock>();
    state::Container container;
    state::Subscription builderHeld;
    state::Subscription validHeld;
};

// Gives each TEST_F a session of its own, not yet opened, so a test can still prepare the
// repository before it calls `open`.
class Builder : public ::testing::Test, public Session {};

TEST_F(Builder, MakesTheFourQuestionsInSourceOrder) {
    ASSERT_TRUE(open());
    // The list is compared in order: the attributes are requested first, then the equipment, and
    // nothing else.
    EXPECT_EQ(repository->calls, (QStringList{"fetchTemplateAttributes", "fetchEquipment"}));
    const QList<WorkoutQuestion> q = questions();
    ASSERT_EQ(q.size(), 4);
    struct Expected {
        qint64 id;
        const char *type;
        const char *prompt;
        const char *icon;
        bool multipleChoice;
        // Each answer is its id, the id of its question, the label and the value for the query.
        // Time shows "10 min" but sends "10"; equipment carries the repository's id, the other
        // questions the list position.
        QList<QuestionAnswer> answers;
    } expected[] = {
        {0,
         "Time",
         "Select the length of your session:",
         "assets/clock_icon.svg",
         false,
         {{0, 0, "10 min", "10"}, {1, 0, "20 min", "20"}}},
        {1,
         "Equipment",
         "Select the equipment available to you.",
         "assets/weight_icon.svg",
         true,
         {{1, 1, "Dumbbells", "Dumbbells"},
          {3, 1, "Resistance Band", "Resistance Band"},
          {7, 1, "Yoga Mat", "Yoga Mat"}}},
        {2,
         "Body Area",
         "Choose what area to work on this session:",
         "assets/icon_body.svg",
         false,
         {{0, 2, "Full Body", "Full Body"}, {1, 2, "Core", "Core"}}},
        {3,
         "Focus",
         "Choose what area to work on this session:",
         "assets/type_icon.svg",
         false,
         {{0, 3, "Mobility", "Mobility"}, {1, 3, "Strength", "Strength"}}},
    };
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        // Fields not named here keep their defaults, and the answers above are written without a
        // selection, so the comparison also proves that a new builder starts with nothing selected
        // and an empty summary.
        EXPECT_EQ(q[i], (WorkoutQuestion{.id = expected[i].id,
                                         .question = expected[i].prompt,
                                         .answers = expected[i].answers,
                                         .multipleChoice = expected[i].multipleChoice,
                                         .type = expected[i].type,
                                         .icon = expected[i].icon}));
    }
    EXPECT_EQ(enabled(), (QList<bool>{true, false, false, false}));
}

TEST_F(Builder, TapSequences) {
    struct Tap {
        int question;
        const char *choice;
    };
    // One row is a series of taps on a new builder and everything that follows from it. `selected`
    // covers the single-choice questions and `equipment` the multiple-choice one; the two are kept
    // apart because the builder hands them out separately.
    struct Row {
        const char *what;
        std::vector<Tap> taps;
        QStringList summaries;
        // The first question is open from the start and each later one opens when the one before
        // it is answered. With time, area and focus but no equipment this gives true, true, false,
        // true: the area is closed although it has an answer, and the focus is open because of
        // that answer.
        QList<bool> enabled;
        QueryParameters selected;
        QueryParameters equipment;
        // Not the same as having all four questions answered: 20 min, two pieces of equipment and
        // a body area are valid without a focus, while time, area and focus without equipment are
        // not.
        bool valid;
    } rows[] = {
        {"a time",
         {{0, "20 min"}},
         {"20 min", "", "", ""},
         {true, true, false, false},
         {{"duration", "20"}},
         {},
         false},
        {"the time tapped again",
         {{0, "20 min"}, {0, "20 min"}},
         {"", "", "", ""},
         {true, false, false, false},
         {},
         {},
         false},
        {"another time moves the selection",
         {{0, "20 min"}, {0, "10 min"}},
         {"10 min", "", "", ""},
         {true, true, false, false},
         {{"duration", "10"}},
         {},
         false},
        {"equipment one by one, in list order",
         {{0, "10 min"}, {1, "Yoga Mat"}, {1, "Dumbbells"}},
         {"10 min", "Dumbbells\nYoga Mat", "", ""},
         {true, true, true, false},
         {{"duration", "10"}},
         {{"available_equipment[1]", "1"}, {"available_equipment[7]", "7"}},
         false},
        {"equipment deselected",
         {{0, "10 min"}, {1, "Yoga Mat"}, {1, "Dumbbells"}, {1, "Yoga Mat"}},
         {"10 min", "Dumbbells", "", ""},
         {true, true, true, false},
         {{"duration", "10"}},
         {{"available_equipment[1]", "1"}},
         false},
        {"a body area deselected closes the focus again",
         {{0, "10 min"}, {1, "Dumbbells"}, {2, "Core"}, {2, "Core"}},
         {"10 min", "Dumbbells", "", ""},
         {true, true, true, false},
         {{"duration", "10"}},
         {{"available_equipment[1]", "1"}},
         false},
        {"time, area and focus without equipment",
         {{0, "10 min"}, {2, "Core"}, {3, "Strength"}},
         {"10 min", "", "Core", "Strength"},
         {true, true, false, true},
         {{"duration", "10"}, {"area_of_body", "Core"}, {"modality", "Strength"}},
         {},
         false},
        {"four choices without a focus",
         {{0, "20 min"}, {1, "Resistance Band"}, {1, "Yoga Mat"}, {2, "Full Body"}},
         {"20 min", "Resistance Band\nYoga Mat", "Full Body", ""},
         {true, true, true, true},
         {{"duration", "20"}, {"area_of_body", "Full Body"}},
         {{"available_equipment[3]", "3"}, {"available_equipment[7]", "7"}},
         true},
        {"every question answered",
         {{3, "Mobility"}, {0, "20 min"}, {2, "Core"}, {1, "Resistance Band"}},
         {"20 min", "Resistance Band", "Core", "Mobility"},
         {true, true, true, true},
         {{"duration", "20"}, {"area_of_body", "Core"}, {"modality", "Mobility"}},
         {{"available_equipment[3]", "3"}},
         true},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        // A separate session for every row, so no selection carries over from the row before; the
        // fixture's own session stays unopened.
        Session s;
        ASSERT_TRUE(s.open());
        for (const Tap &t : row.taps) {
            // Taps go straight to the controller, so they also work on a question that is still
            // closed. The last row relies on this by starting with the focus.
            s.tap(t.question, t.choice);
        }
        // The summary of the equipment follows the order of the list and not of the taps: Yoga Mat
        // before Dumbbells still reads "Dumbbells\nYoga Mat".
        EXPECT_EQ(s.summaries(), row.summaries);
        EXPECT_EQ(s.enabled(), row.enabled);
        EXPECT_EQ(s.input().selected(), row.selected);
        EXPECT_EQ(s.input().selectedEquipment(), row.equipment);
        EXPECT_EQ(s.container.read(validWorkoutWrenlyProvider), row.valid);
        // A single-choice question never holds two selected choices.
        for (const WorkoutQuestion &q : s.questions()) {
            if (!q.multipleChoice) {
                EXPECT_LE(std::count_if(q.answers.begin(), q.answers.end(),
                                        [](const QuestionAnswer &a) { return a.selected; }),
                          1);
            }
        }
    }
}

// A backend that offers no equipment leaves nothing to select: the question
// counts as answered with none, so the next one opens and the session can
// be built; the query then names no equipment.
TEST_F(Builder, WithoutEquipmentOfferedTheQuestionIsAnsweredWithNone) {
    // Has to come before `open`, which is what starts the loading of the equipment.
    repository->equipment = {};
    ASSERT_TRUE(open());
    // Reads `answered` where `enabled` reads whether the question is open. The two differ here: at
    // first the equipment is answered but closed, because the time before it has no answer yet.
    const auto answered = [&] {
        QList<bool> out;
        for (const BuilderQuestion &row : SessionBuilderModel::questionRows(questions()).rows) {
            out.push_back(row.answered);
        }
        return out;
    };
    // Each question opens once the one before it is answered.
    EXPECT_EQ(enabled(), (QList<bool>{true, false, true, false}));
    // The body area is already open at this point, since the equipment before it counts as
    // answered; the focus waits for the area.
    EXPECT_EQ(answered(), (QList<bool>{false, true, false, false}));
    tap(0, "10 min");
    EXPECT_EQ(enabled(), (QList<bool>{true, true, true, false}));
    tap(2, "Core");
    tap(3, "Strength");
    EXPECT_EQ(enabled(), (QList<bool>{true, true, true, true}));
    EXPECT_EQ(answered(), (QList<bool>{true, true, true, true}));
    // The equipment counts as answered, yet its summary stays empty because there is no choice to
    // name.
    EXPECT_EQ(summaries(), (QStringList{"10 min", "", "Core", "Strength"}));
    EXPECT_TRUE(container.read(validWorkoutWrenlyProvider));
    EXPECT_TRUE(input().selectedEquipment().isEmpty());
    // A single-choice question left open still keeps the session from being built.
    tap(3, "Strength");
    // The second tap on "Strength" took the selection back, which leaves the time and the area as
    // the only selected choices.
    EXPECT_FALSE(container.read(validWorkoutWrenlyProvider));
}

TEST_F(Builder, TogglingWhileLoadingOrFailedChangesNothing) {
    // Set before `open`, so the very first load fails; `open` still returns true because the
    // loading has ended.
    repository->failAttributes = true;
    ASSERT_TRUE(open());
    ASSERT_TRUE(container.read(wrenlySessionInputControllerProvider).hasError());
    // Calls the controller directly, since `tap` would index into the empty list that `questions`
    // returns after an error.
    input().toggleAnswer({.id = 0, .questionId = 0}, false);
    EXPECT_TRUE(container.read(wrenlySessionInputControllerProvider).hasError());
    EXPECT_TRUE(input().selected().isEmpty());
    EXPECT_TRUE(input().selectedEquipment().isEmpty());
    EXPECT_FALSE(container.read(validWorkoutWrenlyProvider));
}

TEST_F(Builder, TheFetchWaitsTwoSecondsThenDropsTheAnswersAndAsksWithTheQuery) {
    ASSERT_TRUE(open());
    tap(0, "20 min");
    tap(1, "Resistance Band");
    tap(1, "Yoga Mat");
    tap(2, "Core");
    tap(3, "Strength");
    // Forgets the two requests made while the builder opened, so that an empty list below means
    // the fetch itself has asked for nothing.
    repository->calls.clear();
    // Listening starts the fetch and its wait on the fake clock; the subscription has to live
    // until the result has been read, as the provider goes away without a listener.
    state::Subscription loading =
        container.listen(wrenlySessionLoadingControllerProvider, [](auto, auto &) {});
    state::Subscription count =
        container.listen(totalWorkoutExercisesCountProvider, [](auto, auto &) {});

    // No request before the two seconds, however long real time runs.
    waitUntil([] { return false; }, 100ms);
    // Stops 10 ms short of the two seconds; together with the later step of 10 ms this pins the
    // wait to between 1990 and 2000 ms.
    clock->advance(1990ms);
    // Gives pending work a turn of the event loop, so a request sent too early would be noted
    // before the check.
    nextTurn();
    EXPECT_TRUE(repository->calls.isEmpty());
    EXPECT_TRUE(container.read(wrenlySessionLoadingControllerProvider).isLoading());
    EXPECT_EQ(container.read(totalWorkoutExercisesCountProvider), 0);
    // The answers survive the wait; they are dropped when it is over and not when the fetch
    // begins.
    EXPECT_EQ(summaries()[0], "20 min");

    // When the request goes out, the builder has been dropped: its answers
    // are gone and its questions load again.
    std::optional<QStringList> summariesAtRequest;
    repository->onWorkoutRequest = [&] {
        const auto value = container.read(wrenlySessionInputControllerProvider);
        // Either state is accepted below, as the new load may or may not have finished by then.
        // Answers left over would show up as "20 min" and fail the check.
        summariesAtRequest = value.isLoading() ? QStringList{"loading"} : summaries();
    };
    clock->advance(10ms);
    ASSERT_TRUE(waitUntil(
        [&] { return container.read(wrenlySessionLoadingControllerProvider).hasValue(); }));
    // Empty if the hook never ran, so this guards the dereference below as well as proving that
    // the request was made.
    ASSERT_TRUE(summariesAtRequest.has_value());
    EXPECT_TRUE(summariesAtRequest == QStringList({"loading"}) ||
                summariesAtRequest == QStringList({"", "", "", ""}))
        << summariesAtRequest->join('|').toStdString();
    ASSERT_EQ(repository->queries.size(), 1);
    // Compared as a list, so the order counts: single-choice answers in question order, then the
    // user, then the equipment. The answers are here although the builder is already reset, so the
    // query must have been put together before the drop.
    EXPECT_EQ(repository->queries[0].entries(),
              (QList<QueryParameters::Entry>{{"duration", "20"},
                                             {"area_of_body", "Core"},
                                             {"modality", "Strength"},
                                             {"user_id", "u-1"},
                                             {"available_equipment[3]", "3"},
                                             {"available_equipment[7]", "7"}}));
    // The builder is still listened to and loads its questions anew; the summaries can be compared
    // once that second load is over.
    ASSERT_TRUE(waitUntil(
        [&] { return !container.read(wrenlySessionInputControllerProvider).isLoading(); }));
    EXPECT_EQ(summaries(), (QStringList{"", "", "", ""}));
    EXPECT_FALSE(container.read(validWorkoutWrenlyProvider));
    EXPECT_EQ(container.read(wrenlySessionLoadingControllerProvider).value(), twoBlockWorkout());
    // Three and one exercise entries; the block played twice is not counted twice.
    EXPECT_EQ(container.read(totalWorkoutExercisesCountProvider), 4);
}

TEST_F(Builder, AChosenTemplateIsFetchedWithoutTheBuilderKeys) {
    ASSERT_TRUE(open());
    tap(0, "10 min");
    // Chosen before the fetch starts. The template then wins over the answers: the tapped time
    // leads to no query at all.
    container.read(selectedWorkoutIdProvider.notifier()).set(302);
    state::Subscription loading =
        container.listen(wrenlySessionLoadingControllerProvider, [](auto, auto &) {});
    repository->calls.clear();
    clock->advance(2s);
    ASSERT_TRUE(waitUntil(
        [&] { return container.read(wrenlySessionLoadingControllerProvider).hasValue(); }));
    // Looks at the last call alone, because the open builder may add requests of its own when it
    // is dropped and loads again.
    EXPECT_EQ(repository->calls.last(), "getWorkout u-1 302");
    EXPECT_TRUE(repository->queries.isEmpty());
    // The chosen template stays for the run; "BUILD SESSION" resets it.
    EXPECT_EQ(container.read(selectedWorkoutIdProvider), 302);
    // Invalidating the provider brings back its initial value, no template.
    container.invalidate(selectedWorkoutIdProvider);
    EXPECT_EQ(container.read(selectedWorkoutIdProvider), std::nullopt);
}

TEST_F(Builder, WithoutTheBuilderTheFetchAsksForNothingElse) {
    container.read(selectedWorkoutIdProvider.notifier()).set(307);
    state::Subscription loading =
        container.listen(wrenlySessionLoadingControllerProvider, [](auto, auto &) {});
    clock->advance(2s);
    ASSERT_TRUE(waitUntil(
        [&] { return container.read(wrenlySessionLoadingControllerProvider).hasValue(); }));
    // The whole list can be compared here because `open` was never called: the fetch must not
    // start the builder just to drop it, which would add the two requests for its questions.
    EXPECT_EQ(repository->calls, QStringList{"getWorkout u-1 307"});
}

TEST_F(Builder, AFailedFetchIsTheErrorStateAndCountsNothing) {
    repository->failWorkout = true;
    state::Subscription loading =
        container.listen(wrenlySessionLoadingControllerProvider, [](auto, auto &) {});
    state::Subscription count =
        container.listen(totalWorkoutExercisesCountProvider, [](auto, auto &) {});
    clock->advance(2s);
    ASSERT_TRUE(waitUntil(
        [&] { return container.read(wrenlySessionLoadingControllerProvider).hasError(); }));
    // A failed fetch counts as 0, the same as one still waiting.
    EXPECT_EQ(container.read(totalWorkoutExercisesCountProvider), 0);
    // Without the builder, the query holds the user alone.
    ASSERT_EQ(repository->queries.size(), 1);
    // The fake notes the query before it throws, so it can be read after the failure.
    EXPECT_EQ(repository->queries[0], (QueryParameters{{"user_id", "u-1"}}));
}

TEST_F(Builder, AFetchDroppedDuringItsWaitNeverAsks) {
    {
        // The inner block ends the subscription after one of the two seconds, while the fetch is
        // still waiting.
        state::Subscription loading =
            container.listen(wrenlySessionLoadingControllerProvider, [](auto, auto &) {});
        clock->advance(1s);
    }
    // The drop is not checked until the event loop has had a turn, which leaves time for a
    // deferred clean-up.
    nextTurn();
    // `exists` looks without creating; a `read` would build the provider again and start another
    // fetch.
    EXPECT_FALSE(container.exists(wrenlySessionLoadingControllerProvider));
    // Brings the clock to three seconds, past the point where the dropped fetch would have sent
    // its request.
    clock->advance(2s);
    nextTurn();
    EXPECT_TRUE(repository->calls.isEmpty());
}

// The size is looked up by the same strings that the questions carry as `type`, so renaming a type
// there means changing it here as well.
TEST(ChoiceSizes, ByQuestionType) {
    EXPECT_EQ(SessionBuilderModel::choiceSize("Equipment"), QSizeF(140, 40));
    EXPECT_EQ(SessionBuilderModel::choiceSize("Body Area"), QSizeF(350, 53));
    EXPECT_EQ(SessionBuilderModel::choiceSize("Focus"), QSizeF(93, 166));
    EXPECT_EQ(SessionBuilderModel::choiceSize("Time"), QSizeF(75, 75));
}

} // namespace
