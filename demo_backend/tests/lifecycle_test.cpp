// Starting, stopping and loading the fixtures, as the module's tests do it
// around every test.
#include "demo_backend/demo_backend.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace kinu::demo::testing {
namespace {

// Starting twice without a stop in between throws logic_error, whereas a start after stop() may
// reuse the old port.
TEST(DemoBackendLifecycle, StopsPromptlyAndStartsAgainOnTheSamePort) {
    DemoBackend backend(Options{"demo-key"});
    const int port = backend.start();
    ASSERT_GT(port, 0);
    EXPECT_EQ(backend.baseUrl(), "http://127.0.0.1:" + std::to_string(port));
    EXPECT_THROW(backend.start(), std::logic_error);

    // A client that keeps its connection open, as the module's does.
    httplib::Client client("127.0.0.1", port);
    client.set_keep_alive(true);
    // Leaves an idle connection open on purpose: stop() has to finish within 3 seconds without
    // waiting for the client to close it.
    ASSERT_TRUE(client.Get("/media/exercises/cat_cow.jpg"));
    const auto stopping = std::chrono::steady_clock::now();
    backend.stop();
    EXPECT_LT(std::chrono::steady_clock::now() - stopping, std::chrono::seconds(3));
    EXPECT_FALSE(backend.isRunning());

    // Asking for a given port must return that same port. A new client is used, so the answer
    // cannot depend on the old connection.
    EXPECT_EQ(backend.start(port), port);
    httplib::Client again("127.0.0.1", port);
    const auto response = again.Get("/media/exercises/cat_cow.jpg");
    ASSERT_TRUE(response);
    EXPECT_EQ(response->status, 200);
}

TEST(DemoBackendLifecycle, FixturesOfTheWrongShapeFailAtConstruction) {
    // A temporary backend supplies the default data directory; the path is copied out before it is
    // destroyed.
    const auto source = std::filesystem::path(DemoBackend(Options{"k"}).options().dataDir);
    // The process id keeps test processes running side by side apart, and remove_all() clears
    // anything left under the same name.
    const auto broken = std::filesystem::temp_directory_path() /
                        ("demo_backend_broken_fixtures_" + std::to_string(getpid()));
    std::filesystem::remove_all(broken);
    std::filesystem::copy(source, broken);

    std::ifstream in(broken / "assessments.json");
    std::stringstream text;
    text << in.rdbuf();
    // Works on the text, so the rest of the fixture stays as it was.
    std::string fixture = text.str();
    // An answer type the module does not know.
    fixture.replace(fixture.find("\"Drop-down\""), 11, "\"Dropdown\"");
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the backend reads it.
    std::ofstream(broken / "assessments.json") << fixture;

    // A try block instead of EXPECT_THROW, because the message has to name the cause too.
    try {
        DemoBackend backend(Options{"k", broken.string()});
        ADD_FAILURE() << "no error for an unknown assessment type";
    } catch (const std::runtime_error &error) {
        EXPECT_NE(std::string(error.what()).find("unknown type"), std::string::npos)
            << error.what();
    }
    std::filesystem::remove(broken / "relief_flows.json");
    EXPECT_THROW(DemoBackend(Options{"k", broken.string()}), std::runtime_error);
    std::filesystem::remove_all(broken);
}

} // namespace
} // namespace kinu::demo::testing
