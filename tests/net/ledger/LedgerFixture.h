// The ledger against a devserver of its own: a logged-in account whose debug grants the server
// takes, a game root with a fresh player record, the request log switched on so that each test
// can read the bodies exactly as they were sent, and helpers to run frames until replies land.
#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/PlayerPrefsExtend.h"
#include "core/SaveDataMgr.h"
#include "net/GlobalMgr.h"
#include "support/GameServerFixture.h"

class GameManager;
class PlayerData;

namespace ledgertest {

constexpr const char* kOpenId = "open-ledger";

// What a result callback heard, and the diamond mirror at that moment.
struct Heard {
    std::vector<bool> results;
    int diamondAtResult = -1;
};

// Named after the class under test: the suite of both test files.
class GlobalMgr : public testsupport::GameServerFixture {
protected:
    std::vector<std::string> ExtraArgs() const override {
        return {"--test-routes", "--quiet", "--cheat-allow", kOpenId};
    }
    void SetUp() override;

    ::GlobalMgr& Ledger() { return *::GlobalMgr::Instance(); }
    ::PlayerData& player();  ///< the game root's player record
    ::GlobalMgr::Result Record(Heard& heard);

    // The test's own requests go with the account's token.
    std::string DirectAuthorization() const override;
    nlohmann::ordered_json ServerInfo();  ///< the data part of "user/getUserInfoCountry"

    bool Pump(const std::function<bool()>& done, double wallSeconds = 10);

    // The analytics events tracked so far, as "event {properties}" texts.
    static std::vector<std::string> Tracked();
    // The same without the balance, which depends on the mirrors of earlier requests.
    static std::vector<std::string> Reports();

    // Gives the account server values directly, the way the debug console does: (type, amount).
    void Grant(const std::vector<std::pair<int, int>>& amounts);
    // 10000 of every kind.
    void GrantAll();
    // A record as the save manager holds it.
    template <class T>
    static std::shared_ptr<T> record() {
        return SaveDataMgr::Instance()->LoadPlayerData<T>();
    }
    // A record as the store holds it now (a default one when nothing is stored).
    template <class T>
    static std::shared_ptr<T> Stored() {
        std::string text = PlayerPrefsExtend::GetString(SaveDataMgr::FILEPATH(T().GetFileName()));
        return SaveDataMgr::Instance()->GetPlayerDataByStr<T>(text);
    }

    GameManager* root = nullptr;
    std::string playerId;
};

}  // namespace ledgertest
