// The ready-made sessions on a repository of the test's own: the host's
// categories against the templates as one table (which sections, which
// templates in each, which layout the page takes), the two requests in
// order, the rebuild on new keys, the failures, and the items' rows with
// their pictures resolved against the backend.

#include "features/workout/data/workout_repository.h"
#include "features/workout/presentation/workout_pregenerated/mini_workout_rows.h"
#include "features/workout/presentation/workout_pregenerated/sessions_page_model.h"
#include "features/workout/presentation/workout_pregenerated/workout_pregenerated_controller.h"
#include "persistence/module_keys_manager.h"

#include <event_loop.h>

#include <gtest/gtest.h>

using namespace kinu;
using namespace kinu::workout;
using kinu::testing::waitUntil;

namespace {

// Templates that differ only in id, name and tags, so a section's content can be told by ids
// alone.
WorkoutTemplate tagged(qint64 id, QStringList tags) {
    return {.id = id,
            .name = QStringLiteral("T%1").arg(id),
            .modality = "Mobility",
            .duration = 10,
            .tags = std::move(tags)};
}

// Answers from memory; notes every call with its user id and tags.
class FakeRepository : public IWorkoutRepository {
public:
    // This and the next three only complete the interface, with empty answers.
    QCoro::Task<QList<Equipment>> fetchEquipment() override { co_return QList<Equipment>{}; }
    QCoro::Task<TemplateAttributes> fetchTemplateAttributes() override {
        co_return TemplateAttributes{};
    }
    QCoro::Task<Workout> getWorkoutFromAttributes(QueryParameters) override { co_return Workout{}; }
    QCoro::Task<Workout> getWorkout(QString, qint64) override { co_return Workout{}; }
    QCoro::Task<QList<WorkoutTemplate>>
    getPregeneratedWorkouts(QString userId, std::optional<QString> tags) override {
        // Noted before the failure is decided, so a request that fails is counted as well.
        calls.push_back(userId + (tags ? " tags=" + *tags : QStringLiteral(" no tags")));
        // Whether there are tags at all picks both the flag and the list; their text is not looked
        // at. The throw happens inside the coroutine, so it reaches whoever awaits the task.
        if (tags ? failRecommended : failAll) {
            throw std::runtime_error("Error getPregeneratedWorkouts");
        }
        co_return tags ? recommended : all;
    }

    QList<WorkoutTemplate> recommended;
    QList<WorkoutTemplate> all;
    bool failRecommended = false;
    bool failAll = false;
    QStringList calls;
};

// The user id is set before anything listens, so the first build already has it. The members'
// order matters: the container's override takes the repository, which must exist by then, and the
// subscription goes before the container it belongs to.
class Sessions : public ::testing::Test {
protected:
    Sessions()
        : container({state::overrideWithValue(workoutRepositoryProvider,
                                              std::shared_ptr<IWorkoutRepository>(repository))}) {
        keys({.userId = "u-1"});
    }

    // A patch changes only the keys it names. The test with the primary colour relies on that: the
    // user id and the categories stay as they were, so nothing is fetched again.
    void keys(const ModuleKeys::Patch &patch) {
        container.read(moduleKeysManagerProvider.notifier()).updateModuleKeys(patch);
    }
    static boost::json::array categories(const char *json) {
        // Throws on malformed JSON or on anything but an array, so a slip in a table ends the test
        // instead of passing for a host without categories.
        return boost::json::parse(json).as_array();
    }

    // Watches the sessions as the page does and waits for their next value.
    state::AsyncValue<WorkoutPregeneratedState> load() {
        // One listener is kept over repeated calls, so that the sessions stay alive between them
        // and follow the keys.
        if (!held.active()) {
            held = container.listen(workoutPregeneratedControllerProvider, [](auto, auto &) {});
        }
        // Waits only for the end of loading, not for a rebuild to begin. After a change of keys
        // the tests therefore wait for the request count first, so as not to take the old value
        // for the new one.
        EXPECT_TRUE(waitUntil(
            [&] { return !container.read(workoutPregeneratedControllerProvider).isLoading(); }));
        return container.read(workoutPregeneratedControllerProvider);
    }

    std::shared_ptr<FakeRepository> repository = std::make_shared<FakeRepository>();
    state::Container container;
    state::Subscription held;
};

// Ids per section: "R" the recommended list, "W" the grid, a category by its name.
QStringList sections(const WorkoutPregeneratedState &s) {
    // The ids in the order of the list, joined by commas, so a wrong order fails a comparison just
    // as a wrong member does.
    const auto ids = [](const QList<WorkoutTemplate> &templates) {
        QStringList out;
        for (const WorkoutTemplate &t : templates) {
            out.push_back(QString::number(t.id));
        }
        return out.join(',');
    };
    QStringList out;
    if (!s.recommendedWorkouts.isEmpty()) {
        out.push_back("R:" + ids(s.recommendedWorkouts));
    }
    // An empty recommended list or grid is left out, but a category is written even without
    // templates, as "Yoga:". A category that matched nothing and yet stayed in the state would
    // therefore fail the comparison.
    for (const WorkoutCategory &c : s.categoriesWithWorkouts) {
        out.push_back(c.name + ":" + ids(c.workoutTemplates));
    }
    if (!s.workouts.isEmpty()) {
        out.push_back("W:" + ids(s.workouts));
    }
    return out;
}

TEST_F(Sessions, HostCategoriesAgainstTemplates) {
    const QList<WorkoutTemplate> recommended{tagged(1, {"recommended", "mobility"})};
    // Template 2 has two tags and can land in two categories, 4 matches only "desk", and 5 has no
    // tags, so no category can take it.
    const QList<WorkoutTemplate> all{tagged(1, {"recommended", "mobility"}),
                                     tagged(2, {"core", "strength"}), tagged(3, {"strength"}),
                                     tagged(4, {"desk"}), tagged(5, {})};
    // `sections` is what the state holds, `layout` what the page makes of it, and the two can
    // differ: in the first case the state has the recommended list, but the page shows the grid
    // alone.
    struct Case {
        const char *name;
        const char *categories; // nullptr: the host sent none
        QList<WorkoutTemplate> recommended;
        QStringList sections;
        const char *layout;
    } cases[] = {
        {"no categories: every template in the grid, the recommended list not shown",
         nullptr,
         recommended,
         {"R:1", "W:1,2,3,4,5"},
         "grid"},
        {"an empty category list counts as none",
         "[]",
         recommended,
         {"R:1", "W:1,2,3,4,5"},
         "grid"},
        {"no categories and no recommended", nullptr, {}, {"W:1,2,3,4,5"}, "grid"},
        {"categories matching none: the recommended list alone",
         R"([{"name":"Yoga","tags":["yoga"]},{"name":"Untagged"}])",
         recommended,
         {"R:1"},
         "categories"},
        {"categories matching none and nothing recommended: the empty message",
         R"([{"name":"Yoga","tags":["yoga"]}])",
         {},
         {},
         "empty"},
        {"a template in two sections, one in none (4, 5), the host's order kept",
         R"([{"name":"Strength","tags":["strength"]},{"name":"Core","tags":["core"]},
             {"name":"Mobility","tags":["mobility","hips"]}])",
         recommended,
         {"R:1", "Strength:2,3", "Core:2", "Mobility:1"},
         "categories"},
        {"tags match as exact text",
         R"([{"name":"Core","tags":["Core","strength "]}])",
         {},
         {},
         "empty"},
        {"a category's own templates are replaced by the matched ones",
         R"([{"name":"Desk","tags":["desk"],"workout_templates":[
             {"id":9,"name":"Own","num_exercises":1,"modality":"M","duration":1,"tags":["desk"]}]},
             {"name":"Own only","workout_templates":[
             {"id":8,"name":"Own","num_exercises":1,"modality":"M","duration":1}]}])",
         {},
         {"Desk:4"},
         "categories"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case has a repository and a container of its own, so no keys or sessions carry over
        // from the case before; the fixture's own pair is not used here.
        auto repo = std::make_shared<FakeRepository>();
        repo->recommended = c.recommended;
        repo->all = all;
        state::Container one({state::overrideWithValue(workoutRepositoryProvider,
                                                       std::shared_ptr<IWorkoutRepository>(repo))});
        ModuleKeys::Patch patch{.userId = "u-1"};
        // Null leaves the key out of the patch, while "[]" sends an empty list. These are
        // different inputs that have to give the same sections.
        if (c.categories != nullptr) {
            patch.workoutCategories = categories(c.categories);
        }
        // The keys are complete before anyone listens, so the first build sees the user id and the
        // categories together.
        one.read(moduleKeysManagerProvider.notifier()).updateModuleKeys(patch);
        const auto sub = one.listen(workoutPregeneratedControllerProvider, [](auto, auto &) {});
        ASSERT_TRUE(waitUntil(
            [&] { return !one.read(workoutPregeneratedControllerProvider).isLoading(); }));
        const auto value = one.read(workoutPregeneratedControllerProvider);
        ASSERT_TRUE(value.hasValue());
        // One shared tag is enough for a match. With the three categories, "strength" takes 2 and
        // 3, "core" takes 2 again, and "mobility" takes 1 although no template has "hips"; 4 and 5
        // appear nowhere.
        EXPECT_EQ(sections(value.value()), c.sections);
        EXPECT_EQ(SessionsPageModel::layoutOf(value.value()), QString::fromLatin1(c.layout));
        // The matched templates are the server's records, tags and all.
        for (const WorkoutCategory &category : value.value().categoriesWithWorkouts) {
            for (const WorkoutTemplate &t : category.workoutTemplates) {
                EXPECT_TRUE(all.contains(t)) << t.id;
            }
        }
    }
}

TEST_F(Sessions, AsksForTheRecommendedFirstThenForAllWithoutTags) {
    ASSERT_TRUE(load().hasValue());
    // The whole list is compared, so an extra or repeated request fails as well as a wrong order.
    EXPECT_EQ(repository->calls, (QStringList{"u-1 tags=recommended", "u-1 no tags"}));
}

TEST_F(Sessions, ANewUserIdOrNewCategoriesFetchAgainAnotherKeyDoesNot) {
    ASSERT_TRUE(load().hasValue());
    keys({.userId = "u-2"});
    // Each build makes two requests: two from the first load and two for the new user make four.
    // The next line skips the first two.
    ASSERT_TRUE(waitUntil([&] { return repository->calls.size() == 4; }));
    EXPECT_EQ(repository->calls.mid(2), (QStringList{"u-2 tags=recommended", "u-2 no tags"}));
    ASSERT_TRUE(load().hasValue());

    // Changed before the keys, so that the rebuild they cause fetches it. Id 7 in the result then
    // shows new data and not the old list sorted anew.
    repository->all = {tagged(7, {"core"})};
    keys({.workoutCategories = categories(R"([{"name":"Core","tags":["core"]}])")});
    ASSERT_TRUE(waitUntil([&] { return repository->calls.size() == 6; }));
    // The sixth call is noted when the request starts, not when its answer is in, so the value
    // still has to be waited for.
    auto value = load();
    ASSERT_TRUE(value.hasValue());
    EXPECT_EQ(sections(value.value()), QStringList{"Core:7"});

    keys({.primaryColor = "#000000"});
    // Nothing should happen here, so there is nothing to wait for; one turn gives an unwanted
    // rebuild the chance to start and raise the count.
    kinu::testing::nextTurn();
    EXPECT_EQ(repository->calls.size(), 6);
}

TEST_F(Sessions, EitherRequestFailingOrABrokenCategoryFailsThePage) {
    // `calls` tells how far the build got: 1 when the recommended request fails, as the second is
    // then not made; 2 when the list of all fails; 0 for a broken category, which is found before
    // anything is asked.
    struct Case {
        const char *name;
        bool failRecommended;
        bool failAll;
        const char *categories;
        int calls;
    } cases[] = {
        {"the recommended request", true, false, "[]", 1},
        {"the list of all", false, true, "[]", 2},
        {"a category without a name", false, false, R"([{"tags":["core"]}])", 0},
        {"a category that is no object", false, false, R"(["Core"])", 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto repo = std::make_shared<FakeRepository>();
        repo->failRecommended = c.failRecommended;
        repo->failAll = c.failAll;
        state::Container one({state::overrideWithValue(workoutRepositoryProvider,
                                                       std::shared_ptr<IWorkoutRepository>(repo))});
        one.read(moduleKeysManagerProvider.notifier())
            .updateModuleKeys({.userId = "u", .workoutCategories = categories(c.categories)});
        const auto sub = one.listen(workoutPregeneratedControllerProvider, [](auto, auto &) {});
        ASSERT_TRUE(waitUntil(
            [&] { return !one.read(workoutPregeneratedControllerProvider).isLoading(); }));
        // The failure arrives as a value of the sessions, so loading ends and the wait above
        // returns instead of running out.
        EXPECT_TRUE(one.read(workoutPregeneratedControllerProvider).hasError());
        EXPECT_EQ(repo->calls.size(), c.calls);
    }
}

// The pictures come resolved from the repository (its own test holds the
// address cases); a row carries each field as the item draws it.
TEST(SessionsRows, EachTemplateBecomesTheRowTheItemsDraw) {
    WorkoutTemplate t = tagged(3, {});
    t.linkToImage = "http://127.0.0.1:8080/media/workouts/hip_opener.jpg";
    t.duration = 15;
    t.description = "<b>kept as text</b>";
    // The numbers become text on the way: id 3 is "3" and a duration of 15 is "15 min". The
    // description's markup passes through unchanged, neither stripped nor escaped.
    const MiniWorkout row = MiniWorkoutRows::rowOf(t);
    EXPECT_EQ(row.image, t.linkToImage);
    EXPECT_EQ(row.id, "3");
    EXPECT_EQ(row.name, t.name);
    EXPECT_EQ(row.durationText, "15 min");
    EXPECT_EQ(row.description, "<b>kept as text</b>");
}

} // namespace
