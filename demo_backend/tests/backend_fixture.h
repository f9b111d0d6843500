#pragma once

#include "demo_backend/demo_backend.h"

#include <boost/json.hpp>
#include <gtest/gtest.h>
#include <httplib.h>

#include <memory>
#include <string>

namespace kinu::demo::testing {

// A fresh backend on 127.0.0.1:<free port> per test, with the committed
// fixtures and the key "demo-key".
class BackendTest : public ::testing::Test {
protected:
    static constexpr const char *kApiKey = "demo-key";

    void SetUp() override;
    void TearDown() override;

    httplib::Client client() const;
    httplib::Headers authorised() const;
    httplib::Result get(const std::string &target) const;
    httplib::Result post(const std::string &path, const std::string &body) const;

    // GET with the key; expects 200 and a JSON body and returns its "result".
    boost::json::value resultOf(const std::string &target) const;
    // POST with the key; expects 200 and returns the "result".
    boost::json::value postResult(const std::string &path, const std::string &body) const;

    std::unique_ptr<DemoBackend> backend;
};

// The parsed body of a response (null when it is no JSON).
boost::json::value bodyJson(const httplib::Result &result);

} // namespace kinu::demo::testing
