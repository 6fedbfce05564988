// The fixture of the mail client's and the framework requester's tests: a devserver of their own
// that answers the "test/" paths, every static holder these clients read reset, a game root with
// a player record, a scene object to run the calls, and helpers to log a player in, give mail,
// script the server's answers and count requests.
#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "support/DevServerFixture.h"

class GameManager;

namespace mailtest {

class Caller : public engine::MonoBehaviour {};

struct Player {
    std::string id, token;
};

class MailClientTest : public testsupport::DevServerFixture {
protected:
    std::vector<std::string> ExtraArgs() const override { return {"--test-routes", "--quiet"}; }
    void SetUp() override;
    void TearDown() override;
    static void ResetStatics();

    // A request of the test's own, not through the client under test: the reply parsed.
    nlohmann::ordered_json Direct(const std::string& method, const std::string& path,
                                  const nlohmann::ordered_json& body = nlohmann::ordered_json::object());
    Player Login(const std::string& openId);
    // The client speaks as this player: its login token and the player record's id.
    void Become(const Player& p);
    // Mails into one account's box; their ids.
    std::vector<std::string> Give(const Player& p, const nlohmann::ordered_json& mails);
    void Script(const std::string& path, const nlohmann::ordered_json& answers);
    int Hits(const std::string& path);
    bool Pump(const std::function<bool()>& done, double wallSeconds = 10);

    Caller* caller = nullptr;
    GameManager* root = nullptr;
};

}  // namespace mailtest
