/*
 * Shows how a container can replace providers with a fixed value, another build or another
 * notifier. Overrides are given to the constructor and hold for that container alone, and
 * dependents pick them up because they reach the provider through their own container. The
 * providers stand at namespace scope so that different containers can be compared on the same
 * ones.
 */
#include "state_test_support.h"

#include "event_loop.h"

#include <gtest/gtest.h>

#include <QCoro/QCoroTimer>

#include <memory>

namespace ks = kinu::state;
using kinu::testing::waitUntil;
using ks::testing::IntCell;

namespace {

const auto keepAlive = ks::Lifetime::KeepAlive;

inline const ks::Provider<QString> hostProvider{
    "hostProvider", [](ks::Ref) { return QStringLiteral("production"); }, keepAlive};
inline const ks::Provider<QString> urlProvider{
    "urlProvider", [](ks::Ref ref) {
        return QStringLiteral("https://%1/api").arg(ref.watch(hostProvider));
    }};
// The real build suspends first, so a read straight away finds it loading. That sets it apart from
// a value override, which has data at once.
inline const ks::FutureProvider<int> countProvider{
    "countProvider", [](ks::Ref) -> QCoro::Task<int> {
        co_await QCoro::sleepFor(std::chrono::milliseconds(1));
        co_return 100;
    }};
inline const ks::NotifierProvider<IntCell> cellProvider{"cellProvider", keepAlive};
inline const ks::ProviderFamily<QString, int> nameProvider{"nameProvider", [](ks::Ref, int id) {
                                                               return QStringLiteral("real %1").arg(
                                                                   id);
                                                           }};

// Changes the initial state only; set() is inherited, so the test can check that operations work
// on a replaced notifier.
class StartsAtTen : public IntCell {
public:
    int build() override { return 10; }
};

QCoro::Task<int> slowCount(int n) {
    co_await QCoro::sleepFor(std::chrono::milliseconds(1));
    co_return n;
}

TEST(Overrides, ReplaceProvidersForOneContainerOnly) {
    // The notifier override takes a factory instead of an object, so the notifier is made when the
    // factory is called.
    ks::Container overridden({
        ks::overrideWithValue(hostProvider, QStringLiteral("127.0.0.1:8080")),
        ks::overrideWithValue(countProvider, 7),
        ks::overrideWith(cellProvider, [] { return std::make_shared<StartsAtTen>(); }),
    });
    ks::Container plain;

    EXPECT_EQ(overridden.read(urlProvider), QStringLiteral("https://127.0.0.1:8080/api"))
        << "dependents see the override";
    EXPECT_EQ(plain.read(urlProvider), QStringLiteral("https://production/api"));

    EXPECT_EQ(overridden.read(countProvider), ks::AsyncValue<int>::data(7))
        << "a value override has data at once";
    EXPECT_TRUE(plain.read(countProvider).isLoading());

    EXPECT_EQ(overridden.read(cellProvider), 10);
    // The operation must act on the replacement notifier, taking 10 to 11, while the plain
    // container still has its own cell at 0.
    overridden.read(cellProvider.notifier()).set(11);
    EXPECT_EQ(overridden.read(cellProvider), 11);
    EXPECT_EQ(plain.read(cellProvider), 0);
}

TEST(Overrides, ABuildOverrideRunsWithItsOwnRef) {
    ks::Container container({
        ks::overrideWith(
            hostProvider,
            [](ks::Ref ref) { return QStringLiteral("cell-%1").arg(ref.watch(cellProvider)); }),
        ks::overrideWith(countProvider, [](ks::Ref) { return slowCount(3); }),
    });
    EXPECT_EQ(container.read(urlProvider), QStringLiteral("https://cell-0/api"));
    // The replacement build watches cellProvider through the Ref it is given, so this change
    // travels through hostProvider to urlProvider, two steps away.
    container.read(cellProvider.notifier()).set(4);
    EXPECT_EQ(container.read(urlProvider), QStringLiteral("https://cell-4/api"));

    // Keeps countProvider listened to while the event loop runs, so that its element and the
    // pending task are not dropped between the polling reads.
    const auto subscription = container.listen(countProvider, [](const auto *, const auto &) {});
    ASSERT_TRUE(waitUntil([&] { return container.read(countProvider).hasValue(); }));
    EXPECT_EQ(container.read(countProvider).value(), 3);
}

TEST(Overrides, AMemberOverrideWinsOverAFamilyOverride) {
    // Id 2 matches both overrides and must take the one for the single member. Ids 1 and 3 match
    // the family override alone and get "fake 1" and "fake 3".
    ks::Container container({
        ks::overrideWith(nameProvider,
                         [](ks::Ref, int id) { return QStringLiteral("fake %1").arg(id); }),
        ks::overrideWithValue(nameProvider(2), QStringLiteral("special")),
    });
    EXPECT_EQ(container.read(nameProvider(1)), QStringLiteral("fake 1"));
    EXPECT_EQ(container.read(nameProvider(2)), QStringLiteral("special"));
    EXPECT_EQ(container.read(nameProvider(3)), QStringLiteral("fake 3"));
}

} // namespace
