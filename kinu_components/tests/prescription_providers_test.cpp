// The neighbours of an exercise in the flattened list and the two audio
// settings holders.

#include "features/prescription/provider/next_prescription_provider.h"
#include "features/prescription/provider/prescription_audio_settings_controller.h"
#include "features/prescription/provider/previous_prescription_provider.h"
#include "features/workout/presentation/workout_exercise/audio_settings_controller.h"

#include <event_loop.h>

#include <QCoro/QCoroTimer>

#include <gtest/gtest.h>

using namespace kinu;

namespace {

PrescribedExercise exercise(qint64 id) {
    PrescribedExercise e;
    e.id = id;
    return e;
}

// Keeps the order of `ids`, which matters because the expected indexes count through the segments
// in turn: {1, 2} and {3} flatten to 1, 2, 3, so index 2 is the exercise with id 3.
BodySegmentExercise segment(QList<qint64> ids) {
    BodySegmentExercise s;
    for (qint64 id : ids) {
        s.prescribedExercises.push_back(exercise(id));
    }
    return s;
}

TEST(PrescriptionNeighbours, Table) {
    struct Row {
        QList<QList<qint64>> segments;
        std::optional<int> index;
        std::optional<int> next, previous;
    } rows[] = {
        {{{1, 2}, {3}}, 0, 1, std::nullopt},
        {{{1, 2}, {3}}, 1, 2, 0},
        {{{1, 2}, {3}}, 2, 0, 1}, // the next wraps, the previous does not
        {{{1}}, 0, 0, std::nullopt},
        {{{1, 2}, {3}}, std::nullopt, std::nullopt, std::nullopt},
        {{{1, 2}, {3}}, 3, std::nullopt, std::nullopt},
        {{{1, 2}, {3}}, -1, std::nullopt, std::nullopt},
    };
    for (const Row &row : rows) {
        QList<BodySegmentExercise> list;
        for (const auto &ids : row.segments) {
            list.push_back(segment(ids));
        }
        // A new container for each row holds the list as a ready value, so the neighbours can be
        // read at once without running the event loop.
        state::Container c({state::overrideWithValue(prescriptionsProvider, list)});
        // Id 9 belongs to no exercise in the table, so the expected neighbours follow from
        // `currentIndex` alone. With three exercises, index 3 is one past the end and gives
        // nothing, like -1 and nullopt.
        const auto next =
            c.read(nextPrescriptionProvider({.prescriptionId = 9, .currentIndex = row.index}));
        const auto previous =
            c.read(previousPrescriptionProvider({.prescriptionId = 9, .currentIndex = row.index}));
        EXPECT_EQ(next.index, row.next);
        EXPECT_EQ(next.exercise.has_value(), row.next.has_value());
        EXPECT_EQ(previous.index, row.previous);
        EXPECT_EQ(previous.exercise.has_value(), row.previous.has_value());
        // Guards the dereference of both optionals. In the first row the next index is 1, so the
        // id must be 2.
        if (row.next) {
            EXPECT_EQ(next.exercise->id, flattenPrescriptions(list)[*row.next].id);
        }
    }
}

TEST(PrescriptionNeighbours, AbsentWhileTheListLoadsOrFailed) {
    // The list is still loading when it is read; the load ends before the test does, so
    // that nothing is left waiting.
    auto loaded = std::make_shared<bool>(false);
    state::Container loading({state::overrideWith(
        prescriptionsProvider, [loaded](state::Ref) -> QCoro::Task<QList<BodySegmentExercise>> {
            // The closure may be gone when the coroutine resumes, so the pointer is copied into
            // the coroutine's own frame before the first suspension.
            const std::shared_ptr<bool> done = loaded;
            co_await QCoro::sleepFor(std::chrono::milliseconds(100));
            *done = true;
            co_return QList<BodySegmentExercise>{};
        })});
    EXPECT_EQ(loading.read(nextPrescriptionProvider({1, 0})), PrescriptionNeighbour{});
    ASSERT_TRUE(kinu::testing::waitUntil([&] { return *loaded; }));
    state::Container failed({state::overrideWith(
        prescriptionsProvider, [](state::Ref) -> QCoro::Task<QList<BodySegmentExercise>> {
            throw std::runtime_error("down");
            // Not reached, but the co_return makes the lambda a coroutine: the exception is then
            // kept in the task instead of escaping from the call.
            co_return QList<BodySegmentExercise>{};
        })});
    state::Subscription held = failed.listen(prescriptionsProvider, [](auto, auto &) {});
    ASSERT_TRUE(
        kinu::testing::waitUntil([&] { return failed.read(prescriptionsProvider).hasError(); }));
    // Index 1 would have a predecessor at 0 in a loaded list of two or more, so the empty result
    // comes from the error.
    EXPECT_EQ(failed.read(previousPrescriptionProvider({1, 1})), PrescriptionNeighbour{});
}

TEST(AudioSettings, HoldersToggleAndAreIndependent) {
    state::Container c;
    EXPECT_EQ(c.read(prescriptionAudioSettingsControllerProvider), AudioSettings{});
    auto &prescription = c.read(prescriptionAudioSettingsControllerProvider.notifier());
    prescription.setTimingCues();
    EXPECT_FALSE(c.read(prescriptionAudioSettingsControllerProvider).timingCues);
    EXPECT_TRUE(c.read(audioSettingsControllerProvider).timingCues);
    prescription.setFormTips();
    prescription.setFormTips();
    prescription.setAudioName();
    // The fields are, in order, audio name, timing cues and form tips, all true at first: one call
    // each turns the first two off, two calls bring the form tips back to true.
    EXPECT_EQ(c.read(prescriptionAudioSettingsControllerProvider),
              (AudioSettings{false, false, true}));
    c.read(audioSettingsControllerProvider.notifier()).setAudioName();
    EXPECT_EQ(c.read(audioSettingsControllerProvider), (AudioSettings{false, true, true}));
}

} // namespace
