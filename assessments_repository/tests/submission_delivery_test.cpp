// A submission against the demo backend on a connection that breaks after the
// backend has stored it but before its answer arrives: the backend stores it
// once, under the submission's key, and the module hears of the failure
// instead of sending it again.

#include "answer_dropping_proxy.h"

#include <assessments_repository/assessments_repository.h>
#include <demo_backend/demo_backend.h>

#include <await_task.h>

#include <gtest/gtest.h>

#include <boost/json.hpp>

using namespace kinu;

namespace {

TEST(SubmissionDelivery, AnAnswerLostOnTheWayLeavesOneStoredSubmission) {
    demo::DemoBackend backend(demo::Options{"demo-key"});
    backend.start(0);
    kinu::testing::AnswerDroppingProxy proxy(backend.port(), 1);
    QNetworkAccessManager manager;
    const AssessmentsRepository repository(
        std::make_shared<KinuApi>("demo-key", QString::fromStdString(proxy.baseUrl()),
                                  std::make_shared<http::HttpClient>(&manager)));

    const http::IdempotencyKey key = http::IdempotencyKey::create();
    EXPECT_THROW(
        kinu::testing::await(repository.submitAssessmentValue("new-user", {{"111", "2"}}, key)),
        http::TransportError);

    EXPECT_EQ(proxy.forwarded(), 1);
    const std::vector<demo::RecordedRequest> requests = backend.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].header("Idempotency-Key"), "\"" + key.text().toStdString() + "\"");
    httplib::Client client("127.0.0.1", backend.port());
    const auto stored = client.Get("/api/v1/assessment_values?user_id=new-user",
                                   {{"Authorization", "Apikey demo-key"}});
    ASSERT_TRUE(stored);
    const boost::json::value values = boost::json::parse(stored->body).at("result");
    ASSERT_EQ(values.as_array().size(), 1u);
    EXPECT_EQ(values.at(0).at("value"), "2");
    backend.stop();
}

} // namespace
