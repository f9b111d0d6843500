// What a page draws for each state of its asynchronous value, under each of
// the two rules for a reload.

#include "common_widgets/page_status_of.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace kinu;
using Value = state::AsyncValue<int>;

namespace {

// Passes each state in a table through pageStatusOf twice, once per reload rule, and compares both
// results. The rules part only on a reload after data, where KeepContent stays at Data and
// ShowPlaceholder goes to Loading. After an error there is no content to keep, so both give
// Loading.
TEST(PageStatus, FollowsTheValueAndTheReloadRule) {
    const std::exception_ptr failure = std::make_exception_ptr(std::runtime_error("offline"));
    struct Case {
        const char *name;
        Value value;
        PageStatus::Value keepingContent;
        PageStatus::Value showingPlaceholder;
    };
    // toLoading() makes a reload out of an earlier state, which KeepContent can tell from a first
    // load.
    const Case cases[] = {
        {"first load", Value::loading(), PageStatus::Loading, PageStatus::Loading},
        {"data", Value::data(3), PageStatus::Data, PageStatus::Data},
        {"reload after data", Value::data(3).toLoading(), PageStatus::Data, PageStatus::Loading},
        {"error", Value::error(failure), PageStatus::Error, PageStatus::Error},
        {"reload after an error", Value::error(failure).toLoading(), PageStatus::Loading,
         PageStatus::Loading},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(pageStatusOf(c.value, OnReload::KeepContent), c.keepingContent);
        EXPECT_EQ(pageStatusOf(c.value, OnReload::ShowPlaceholder), c.showingPlaceholder);
    }
}

} // namespace
