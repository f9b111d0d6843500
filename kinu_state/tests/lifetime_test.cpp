/*
 * Pins down when a container disposes elements. An auto-dispose element stays while something
 * listens to it or a living element watches it, and otherwise goes on a later event loop turn; a
 * keep-alive element stays until the container is destroyed. The tests cancel subscriptions or
 * change dependencies, let turns pass with nextTurn(), and then look at exists() and at a log of
 * disposals. Order matters in them: checks made before the turn see the element still there.
 */
#include "state_test_support.h"

#include "event_loop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace ks = kinu::state;
using kinu::state::testing::IntCell;
using kinu::testing::nextTurn;

namespace {

const auto autoDispose = ks::Lifetime::AutoDispose;
const auto keepAlive = ks::Lifetime::KeepAlive;

// Generic, so the same listener fits a provider of any value type where only the subscription
// matters.
auto ignore() {
    return [](const auto *, const auto &) {
    };
}

// A provider that logs its builds and disposals under its name.
ks::Provider<int> logged(const char *name, std::vector<std::string> &log, ks::Lifetime lifetime,
                         const ks::Provider<int> *dependency = nullptr) {
    // The log is captured by reference and is written to even while a container is being
    // destroyed, so it must be declared before that container. The same holds for the dependency
    // pointer, which is followed on each build.
    return ks::Provider<int>{
        name,
        [&log, name, dependency](ks::Ref ref) {
            ref.onDispose([&log, name] { log.push_back(std::string("dispose ") + name); });
            // A chain counts its depth: with no dependency the value is 0, the provider watching
            // it gives 1, the next one 2.
            return dependency != nullptr ? ref.watch(*dependency) + 1 : 0;
        },
        lifetime};
}

TEST(Lifetime, AnAutoDisposeProviderGoesOnTheTurnAfterItsLastSubscription) {
    std::vector<std::string> log;
    const ks::Provider<int> page = logged("page", log, autoDispose);
    ks::Container container;
    auto subscription = container.listen(page, ignore());
    nextTurn();
    EXPECT_TRUE(container.exists(page));

    subscription.cancel();
    // Cancelling only makes the element eligible for disposal. Removal waits for the turn, which
    // is what gives a new listener the chance to take over.
    EXPECT_TRUE(container.exists(page)) << "disposed in the same turn";
    nextTurn();
    EXPECT_FALSE(container.exists(page));
    EXPECT_EQ(log, std::vector<std::string>{"dispose page"});
}

TEST(Lifetime, ListeningAgainInTheSameTurnKeepsTheElementAndItsState) {
    const ks::NotifierProvider<IntCell> counter{"counter", autoDispose};
    ks::Container container;
    auto oldPage = container.listen(counter, ignore());
    // A rebuild would lose a state set by hand, so reading 7 at the end proves that the same
    // element survived, not merely that one exists.
    container.read(counter.notifier()).set(7);

    // A page swap: the old page's companion goes, the new one subscribes in the same turn.
    oldPage.cancel();
    const auto newPage = container.listen(counter, ignore());
    // Two turns, so that a disposal arranged by the cancel but carried out late would be caught as
    // well.
    nextTurn();
    nextTurn();
    EXPECT_TRUE(container.exists(counter));
    EXPECT_EQ(container.read(counter), 7);
}

TEST(Lifetime, AnElementOnlyReadGoesOnTheNextTurnAndComesBackFresh) {
    int builds = 0;
    const ks::Provider<int> once{"once", [&](ks::Ref) { return ++builds; }, autoDispose};
    ks::Container container;
    EXPECT_EQ(container.read(once), 1);
    // Within one turn a second read reuses the element, so the counter stays at 1. After the turn
    // the element is gone and the next read builds again, giving 2.
    EXPECT_EQ(container.read(once), 1);
    nextTurn();
    EXPECT_FALSE(container.exists(once));
    EXPECT_EQ(container.read(once), 2);
}

TEST(Lifetime, DisposingAnElementReleasesWhatItWatched) {
    std::vector<std::string> log;
    const ks::Provider<int> bottom = logged("bottom", log, autoDispose);
    const ks::Provider<int> middle = logged("middle", log, autoDispose, &bottom);
    const ks::Provider<int> top = logged("top", log, autoDispose, &middle);
    ks::Container container;
    auto subscription = container.listen(top, ignore());
    nextTurn();
    EXPECT_TRUE(container.exists(bottom)) << "watched elements stay while their watcher lives";

    subscription.cancel();
    // One turn is enough for the whole chain: disposing top releases middle, which in turn
    // releases bottom. The log below shows watchers going before what they watch.
    nextTurn();
    EXPECT_FALSE(container.exists(top));
    EXPECT_FALSE(container.exists(middle));
    EXPECT_FALSE(container.exists(bottom));
    EXPECT_EQ(log, (std::vector<std::string>{"dispose top", "dispose middle", "dispose bottom"}));
}

TEST(Lifetime, ADependencyARebuildNoLongerWatchesIsDisposed) {
    std::vector<std::string> log;
    const ks::NotifierProvider<IntCell> useDetail{"useDetail", keepAlive};
    const ks::Provider<int> detail = logged("detail", log, autoDispose);
    // The second watch runs only when useDetail is not 0, so the set of dependencies can differ
    // between builds. View and useDetail are keep-alive, which leaves detail as the one element
    // that may go.
    const ks::Provider<int> view{
        "view", [&](ks::Ref ref) { return ref.watch(useDetail) != 0 ? ref.watch(detail) : -1; },
        keepAlive};
    ks::Container container;
    container.read(useDetail.notifier()).set(1);
    EXPECT_EQ(container.read(view), 0);
    nextTurn();
    EXPECT_TRUE(container.exists(detail));

    container.read(useDetail.notifier()).set(0);
    // This read rebuilds view, and the new build no longer watches detail. Nothing else holds
    // detail, so the following turn disposes it.
    EXPECT_EQ(container.read(view), -1);
    nextTurn();
    EXPECT_FALSE(container.exists(detail));
}

TEST(Lifetime, KeepAliveElementsStayAndKeepWhatTheyWatch) {
    std::vector<std::string> log;
    const ks::Provider<int> watched = logged("watched", log, autoDispose);
    const ks::Provider<int> settings = logged("settings", log, keepAlive, &watched);
    ks::Container container;
    // Nobody listens to either element. The keep-alive lifetime holds settings, and its watch
    // holds the auto-dispose element beneath it.
    container.read(settings);
    nextTurn();
    nextTurn();
    EXPECT_TRUE(container.exists(settings));
    EXPECT_TRUE(container.exists(watched));
    EXPECT_TRUE(log.empty());
}

TEST(Lifetime, ExistsCreatesNothing) {
    int builds = 0;
    const ks::Provider<int> lazy{"lazy", [&](ks::Ref) { return ++builds; }, keepAlive};
    // Asks the same question from inside a build, to show that Ref::exists() does not build the
    // provider either.
    const ks::Provider<bool> probe{"probe", [&](ks::Ref ref) {
                                       return ref.exists(lazy);
                                   }};
    ks::Container container;
    EXPECT_FALSE(container.exists(lazy));
    EXPECT_FALSE(container.read(probe));
    EXPECT_EQ(builds, 0);
    container.read(lazy);
    EXPECT_TRUE(container.exists(lazy));
    // The probe gave false earlier; refresh() builds it again and returns the new answer, now that
    // lazy has been read.
    EXPECT_TRUE(container.refresh(probe));
}

// A handle taken in a build stays usable once that element is gone (the last steps of work it
// began), and stops working when the container goes.
TEST(Lifetime, AContainerHandleOutlivesItsElementButNotTheContainer) {
    int builds = 0;
    const ks::NotifierProvider<IntCell> counter{"counter", keepAlive};
    const ks::Provider<int> list{"list", [&](ks::Ref) { return ++builds; }, keepAlive};
    ks::ContainerHandle handle;
    const ks::Provider<int> page{"page",
                                 [&](ks::Ref ref) {
                                     handle = ref.container();
                                     return 0;
                                 },
                                 autoDispose};
    // Held by pointer so that the test can destroy the container while the handle is still in
    // scope.
    auto container = std::make_unique<ks::Container>();
    container->read(list);
    container->read(page);
    nextTurn();
    // The later steps mean something only if the element that took the handle is really gone,
    // hence the assertions here.
    ASSERT_FALSE(container->exists(page));
    ASSERT_TRUE(handle.alive());
    handle.invalidate(list);
    handle.read(counter.notifier()).set(4);
    // The first read built list as 1, so 2 shows that the invalidation made through the handle
    // took effect.
    EXPECT_EQ(container->read(list), 2);
    EXPECT_EQ(container->read(counter), 4);

    container.reset();
    EXPECT_FALSE(handle.alive());
    EXPECT_THROW(handle.invalidate(list), ks::DisposedError);
    // A handle that was never given a container reports the same as one whose container is gone.
    EXPECT_FALSE(ks::ContainerHandle().alive());
}

TEST(Lifetime, DestroyingTheContainerDisposesDependentsBeforeTheirDependencies) {
    std::vector<std::string> log;
    const ks::Provider<int> config = logged("config", log, keepAlive);
    const ks::Provider<int> client = logged("client", log, keepAlive, &config);
    const ks::Provider<int> repository = logged("repository", log, autoDispose, &client);
    const ks::Provider<int> page = logged("page", log, autoDispose, &repository);
    // `other` also watches `client`, so `client` waits for both.
    const ks::Provider<int> other = logged("other", log, keepAlive, &client);
    // Declared outside the block so that it is still around after the container is destroyed and
    // can be asked about its state.
    ks::Subscription outliving;
    {
        ks::Container container;
        container.read(other);
        // Listening to page builds repository on the way, and client and config were already built
        // for other, so five elements exist.
        outliving = container.listen(page, ignore());
        nextTurn();
    }
    EXPECT_FALSE(outliving.active());
    outliving.cancel(); // harmless after the container is gone

    auto position = [&log](const std::string &name) {
        return std::find(log.begin(), log.end(), "dispose " + name) - log.begin();
    };
    // A name missing from the log would get the position log.size() and could pass a comparison by
    // accident. Requiring five entries first guards against that. No order is asked for between
    // other and page or repository.
    ASSERT_EQ(log.size(), 5u);
    EXPECT_LT(position("page"), position("repository"));
    EXPECT_LT(position("repository"), position("client"));
    EXPECT_LT(position("other"), position("client"));
    EXPECT_LT(position("client"), position("config"));
}

} // namespace
