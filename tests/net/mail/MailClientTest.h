// The fixture of the mail client's and the framework requester's tests: a devserver of their own
// that answers the "test/" paths, every static holder these clients read reset, a game root with
// a player record, a scene object to run the calls, and helpers to log a player in, give mail,
// script the server's answers and count requests.
#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "support/GameServerFixture.h"

class GameManager;

namespace mailtest {

class Caller : public engine::MonoBehaviour {};

using Player = testsupport::DevServerPlayer;

class MailClientTest : public testsupport::GameServerFixture {
protected:
    void SetUp() override;
    void TearDown() override;
    static void ResetOwnStatics();

    // The client speaks as this player: its login token and the player record's id.
    void Become(const Player& p);
    // Mails into one account's box; their ids.
    std::vector<std::string> Give(const Player& p, const nlohmann::ordered_json& mails);
    bool Pump(const std::function<bool()>& done, double wallSeconds = 10);

    Caller* caller = nullptr;
    GameManager* root = nullptr;
};

}  // namespace mailtest
