// The server client's tests against a devserver of their own that answers the "test/" paths
// (--test-routes): every static holder reset, a scene object to run the calls, helpers to
// script the server's answers and to read how often it was asked.
#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "net/Http.h"
#include "support/GameServerFixture.h"

class AccountManager;
class GameManager;

namespace httptest {

using Client = ::Http;

class Caller : public engine::MonoBehaviour {};

// What a callback received.
struct Outcome {
    int calls = 0;
    int code = 0;
    std::string message;
    nlohmann::ordered_json data;  ///< the reply's data part; null when it had none
    bool loadingAtCallback = false;
};

class HttpServerTest : public testsupport::GameServerFixture {
protected:
    void SetUp() override;

    // A callback that records into `out`.
    static std::function<void(const HttpEnvelope&)> Record(Outcome& out);
    // A game root with a fresh player record and the account manager, logged in at the gateway.
    void LoginPlayer();

    // Frames until `done` (at most `wallSeconds` of wall time); the unscaled time of each frame
    // that started a request, and of the start when one is already in flight, goes to `sends`.
    bool Pump(const std::function<bool()>& done, double wallSeconds = 10,
              std::vector<double>* sends = nullptr);
    void PumpFrames(int n);

    Caller* caller = nullptr;
    GameManager* root = nullptr;
    AccountManager* account = nullptr;
};

// The fixture of the Http.* suite, shared by its files.
class Http : public HttpServerTest {
protected:
    static nlohmann::ordered_json Repeat(const nlohmann::ordered_json& answer, int n);
    static double Now();
    // Sends one second of real time apart, give or take the frames a reply takes.
    static void ExpectOneSecondApart(const std::vector<double>& sends);
    static bool LogContains(std::string_view needle);
    static std::string Header(const Client::Headers& headers, const std::string& name);
};

}  // namespace httptest
