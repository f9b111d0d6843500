// A configuration that changes the backend's key, user or address together
// with what the shell shows: every request made after it is applied carries
// its key and user and goes to its backend, whatever else changed with them,
// as the backends themselves received them.

#include "module_harness.h"

#include <demo_backend/demo_backend.h>
#include <navigation/navigator.h>
#include <navigation/routes.h>

#include <event_loop.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace kinu;
using namespace kinu::testing;
using namespace std::chrono_literals;

namespace {

constexpr const char *kError = "Something went wrong.";

struct Configuration {
    std::string startingPage;
    std::optional<int> assessmentId;
    std::string apiKey;
    std::string userId;
    int backend = 0; // the index of the backend it names
    // What the first page shows once it has loaded, and a request it makes.
    std::string shows;
    std::string fetches;
    // A page the user opens once it is applied, when the first page stays.
    std::optional<Route> opens = std::nullopt;
};

constexpr const char *kList = "/api/v1/assessments";
constexpr const char *kExercises = "/api/v1/body_segments/body_segment_exercises";

class ConfigurationKeys : public ::testing::Test {
protected:
    ConfigurationKeys() {
        for (auto &backend : backends) {
            backend.start();
        }
    }

    std::string messageFor(const Configuration &c) const {
        std::string message = R"({"startingPage":")" + c.startingPage + R"(","apiKey":")" +
                              c.apiKey + R"(","userId":")" + c.userId + R"(","apiBaseUrl":")" +
                              backends[c.backend].baseUrl() + R"(")";
        if (c.assessmentId) {
            message += R"(,"assessmentId":)" + std::to_string(*c.assessmentId);
        }
        return message + "}";
    }

    // Backend 0 takes the key "key-a", backend 1 "key-b"; any other key is refused.
    demo::DemoBackend backends[2] = {demo::DemoBackend(demo::Options{"key-a"}),
                                     demo::DemoBackend(demo::Options{"key-b"})};
};

TEST_F(ConfigurationKeys, RequestsAfterAConfigurationCarryItsKeyAndUser) {
    const struct {
        const char *name;
        Configuration before;
        Configuration after;
    } cases[] = {
        {"start page and key",
         {"prescriptions", {}, "OLD-REVOKED-KEY", "user-1", 0, kError, kExercises},
         {"assessments", {}, "key-a", "user-1", 0, "assessmentCounter", kList}},
        {"start page and user",
         {"assessments", {}, "key-a", "user-1", 0, "assessmentCounter", kList},
         {"prescriptions", {}, "key-a", "user-2", 0, "prescriptionsList", kExercises}},
        {"base URL and key, the page kept",
         {"assessments", {}, "key-a", "user-1", 0, "assessmentCounter", kList},
         {"assessments",
          {},
          "key-b",
          "user-1",
          1,
          "assessmentBody",
          "/api/v1/assessments/104",
          Routes::assessmentRoute(104)}},
        {"base URL, key and start page",
         {"assessments", {}, "key-a", "user-1", 0, "assessmentCounter", kList},
         {"prescriptions", {}, "key-b", "user-1", 1, "prescriptionsList", kExercises}},
        {"start page, id and key",
         {"prescriptions", {}, "OLD-REVOKED-KEY", "user-1", 0, kError, kExercises},
         {"assessment", 104, "key-a", "user-1", 0, "assessmentBody", "/api/v1/assessments/104"}},
        {"start page, key and user on the second client",
         {"assessments", {}, "key-a", "user-1", 0, "assessmentCounter", kList},
         {"minis", {}, "key-b", "user-2", 1, "workoutsGrid", "/api/v1/workout_templates/list"}},
        {"start page, id, key and user",
         {"assessment", 101, "OLD-REVOKED-KEY", "user-1", 0, kError, "/api/v1/assessments/101"},
         {"assessments", {}, "key-a", "user-2", 0, "assessmentCounter", kList}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ModuleHarness h;
        ASSERT_TRUE(h.configure(messageFor(c.before)));
        ASSERT_TRUE(h.ui().waitForItem(QString::fromStdString(c.before.shows), 15s));
        for (auto &backend : backends) {
            backend.reset();
        }

        ASSERT_TRUE(h.configure(messageFor(c.after)));
        if (c.after.opens) {
            h.module().navigator()->push(*c.after.opens);
        }
        // Wherever it went: a request to the wrong backend is reported below.
        EXPECT_TRUE(waitUntil(
            [&] {
                for (const auto &backend : backends) {
                    for (const demo::RecordedRequest &request : backend.requests()) {
                        if (request.path == c.after.fetches) {
                            return true;
                        }
                    }
                }
                return false;
            },
            15s));
        EXPECT_TRUE(h.ui().waitForItem(QString::fromStdString(c.after.shows), 15s));
        EXPECT_EQ(h.ui().find(kError), nullptr);

        int requests = 0;
        for (int b = 0; b < 2; ++b) {
            for (const demo::RecordedRequest &request : backends[b].requests()) {
                if (!request.path.starts_with("/api/")) {
                    continue; // media is fetched without the key
                }
                ++requests;
                const std::string what = request.method + " " + request.path;
                EXPECT_EQ(b, c.after.backend) << what;
                EXPECT_EQ(request.header("Authorization"), "Apikey " + c.after.apiKey) << what;
                if (request.params.count("user_id") != 0) {
                    EXPECT_EQ(request.param("user_id"), c.after.userId) << what;
                }
            }
        }
        EXPECT_GT(requests, 0);
    }
}

} // namespace
