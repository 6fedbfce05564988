// The devserver's paths in-process: a router over a store in a folder of its own, on a clock the
// test sets. Header-only, for the devserver test programs alone (the others do not link it).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "devserver/Router.h"
#include "support/DevServerFixture.h"
#include "support/EngineFixture.h"

namespace testsupport {

class RouterFixture : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        store = devserver::Store::Open(dir.path(), error);
        ASSERT_TRUE(store) << error;
        settings.selfAddress = "http://127.0.0.1:9";
        router = std::make_unique<devserver::Router>(*store, settings, [this] { return now; });
    }

    // Registers the open id when it is new and logs in.
    DevServerPlayer Login(const std::string& openId) {
        devserver::ApiReply r =
            router->Dispatch(devserver::ApiRequest{"POST", "player/playerLogin", {{"fbUserId", openId}}, ""});
        EXPECT_EQ(r.code, devserver::Code::Success) << r.message;
        return {r.data.value("playerId", ""), r.data.value("token", "")};
    }

    // A request under an account's access token.
    devserver::ApiReply CallAs(const std::string& token, const std::string& method, const std::string& path,
                               nlohmann::ordered_json data = nlohmann::ordered_json::object()) {
        return router->Dispatch(devserver::ApiRequest{method, path, std::move(data), "Game-" + token});
    }

    TempDir dir;
    std::unique_ptr<devserver::Store> store;
    devserver::ServerSettings settings;  ///< read by the router at each request
    std::unique_ptr<devserver::Router> router;
    std::int64_t now = 1'700'000'000;
};

}  // namespace testsupport
