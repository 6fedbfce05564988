/*
 * Brings up a server-backed ledger test and lets its tests drive the ledger and observe the
 * outcome. SetUp signs in, builds the game root and attaches the save manager's player record, and
 * the helpers that touch the player rely on that shared root. Grant and ServerInfo send their own
 * requests with the account's token, past the ledger under test, while Tracked and Reports read
 * the analytics lines.
 */
#include "LedgerFixture.h"

#include "core/SaveDataMgr.h"
#include "data/Config.h"
#include "data/ConfigManager.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "engine/base/Debug.h"
#include "engine/core/GameObject.h"
#include "net/Http.h"
#include "platform/AnalyticsCtrl.h"
#include "platform/AppCfg.h"
#include "support/AnalyticsLines.h"

namespace ledgertest {

using nlohmann::ordered_json;

void GlobalMgr::SetUp() {
    GameServerFixture::SetUp();
    // A skip or fatal failure in the base only returns from the base's SetUp, so it has to be
    // checked here before signing in.
    if (IsSkipped() || HasFatalFailure()) return;
    // The loading panel and the failure toasts need the UI root.
    PrepareUi();

    playerId = SignIn(kOpenId).id;
    ASSERT_FALSE(playerId.empty());
    root = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    // Held by the save manager, as the loaded game holds it.
    root->PlayerData = SaveDataMgr::Instance()->LoadPlayerData<PlayerData>();
    Fennick::AppCfg::isHttpLog = true;
    // Analytics reports go out only against the official server.
    ConfigManager::GetConfig()->useOfficialServer = true;
}

::PlayerData& GlobalMgr::player() {
    return *root->PlayerData;
}

::GlobalMgr::Result GlobalMgr::Record(Heard& heard) {
    // The callback keeps a reference to heard, which must outlive the reply. The diamond is read
    // inside it to catch the mirror at that very moment.
    return [this, &heard](bool ok) {
        heard.results.push_back(ok);
        heard.diamondAtResult = root->PlayerData->diamond;
    };
}

std::string GlobalMgr::DirectAuthorization() const {
    return Http::token.empty() ? std::string() : "Game-" + Http::token;
}

ordered_json GlobalMgr::ServerInfo() {
    ordered_json reply = Direct("GET", "user/getUserInfoCountry");
    EXPECT_EQ(reply.value("code", 0), 1) << reply.dump();
    return reply["data"];
}

bool GlobalMgr::Pump(const std::function<bool()>& done, double wallSeconds) {
    return testsupport::PumpUntil(done, wallSeconds);
}

std::vector<std::string> GlobalMgr::Tracked() {
    std::vector<std::string> events;
    for (const auto& e : testsupport::AnalyticsLines()) events.push_back(e.eventId + " " + e.data);
    return events;
}

std::vector<std::string> GlobalMgr::Reports() {
    std::vector<std::string> out;
    for (const auto& e : testsupport::AnalyticsLines()) {
        // Skipped before parsing; the data of every other event must be JSON, since parse throws
        // otherwise.
        if (testsupport::IsPlayTimeReport(e)) continue;
        ordered_json data = ordered_json::parse(e.data);
        data.erase("moneyleft");
        out.push_back(e.eventId + " " + data.dump());
    }
    return out;
}

void GlobalMgr::Grant(const std::vector<std::pair<int, int>>& amounts) {
    ordered_json map = ordered_json::array();
    // Grant({{1, 10000}}) sends one entry: type 1, num 10000, mode 1.
    for (auto [type, num] : amounts) map.push_back({{"type", type}, {"num", num}, {"mode", 1}});
    ordered_json reply = Direct("POST", "user/updateUserInfoCountry", {{"modifyMap", map}});
    ASSERT_EQ(reply.value("code", 0), 1) << reply.dump();
}

void GlobalMgr::GrantAll() {
    std::vector<std::pair<int, int>> all;
    // Types 1 to 25 without 16 and 17 make 23 entries, sent in one request.
    for (int type = 1; type <= 25; ++type)
        if (type != 16 && type != 17) all.emplace_back(type, 10000);
    Grant(all);
}

}  // namespace ledgertest
