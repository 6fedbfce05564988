#include "LedgerFixture.h"

#include <cstdlib>
#include <ctime>

#include "core/AppSecrets.h"
#include "core/LogMgr.h"
#include "core/PlayerPrefsExtend.h"
#include "core/SaveDataMgr.h"
#include "core/TimerManager.h"
#include "data/Config.h"
#include "data/ConfigManager.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "engine/base/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/net/WebRequest.h"
#include "engine/ui/Screen.h"
#include "engine/ui/SpawnPool.h"
#include "engine/ui/UiRoot.h"
#include "military/CrusadeManager.h"
#include "net/Http.h"
#include "net/MonoExtension.h"
#include "platform/AnalyticsCtrl.h"
#include "platform/AppCfg.h"
#include "ui/TipManager.h"
#include "ui/UIMgr.h"
#include "ui/UI_Retry.h"
#include "ui/UI_RewardPanel.h"
#include "ui/UI_Warn.h"

namespace ledgertest {

using nlohmann::ordered_json;

void GlobalMgr::ResetStatics() {
    Http::ResetForTests();
    MonoExtension::ResetForTests();
    ::GlobalMgr::ResetForTests();
    CrusadeManager::ResetForTests();
    SaveDataMgr::ResetForTests();
    TimerManager::ResetForTests();
    AppCfg::ResetForTests();
    AppSecrets::ResetForTests();
    AnalyticsCtrl::ResetForTests();
    Fennick::LogMgr::ResetForTests();
    PlayerPrefsExtend::ResetForTests();
    TipManager::ResetForTests();
    UI_RewardPanel::ResetForTests();
    UI_Retry::ResetForTests();
    UI_Warn::ResetForTests();
    UIMgr::ResetForTests();
}

void GlobalMgr::SetUp() {
    DevServerFixture::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    ResetStatics();
    engine::Debug::ClearCapture();
    // The loading panel and the failure toasts need the UI root.
    engine::Screen::SetResolution(1080, 1920);
    engine::UiRoot::Create();

    ordered_json login = Direct("POST", "player/playerLogin", {{"fbUserId", kOpenId}});
    ASSERT_EQ(login.value("code", 0), 1) << login.dump();
    Http::token = login["data"].value("token", "");
    playerId = login["data"].value("playerId", "");
    Http::AccountServer = BaseUrl() + "/";
    root = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    // Held by the save manager, as the loaded game holds it.
    root->PlayerData = SaveDataMgr::Instance()->LoadPlayerData<PlayerData>();
    AppCfg::isHttpLog = true;
    // Analytics reports go out only against the official server.
    ConfigManager::GetConfig()->useOfficialServer = true;
}

void GlobalMgr::TearDown() {
    if (GameManager* live = GameManager::Instance()) engine::Object::DestroyImmediate(live->gameObject());
    ResetStatics();
    engine::SpawnPool::DestroyAll();
    setenv("TZ", "Asia/Shanghai", 1);
    tzset();
    DevServerFixture::TearDown();
}

::PlayerData& GlobalMgr::player() {
    return *root->PlayerData;
}

::GlobalMgr::Result GlobalMgr::Record(Heard& heard) {
    return [this, &heard](bool ok) {
        heard.results.push_back(ok);
        heard.diamondAtResult = root->PlayerData->diamond;
    };
}

ordered_json GlobalMgr::Direct(const std::string& method, const std::string& path, const ordered_json& body) {
    auto req = method == "GET" ? engine::WebRequest::Get(ApiUrl(path))
                               : engine::WebRequest::Post(ApiUrl(path), body.dump());
    req->SetRequestHeader("Content-Type", "application/json");
    if (!Http::token.empty()) req->SetRequestHeader("Authorization", "Game-" + Http::token);
    req->timeout(10);
    req->SendWebRequest();
    EXPECT_TRUE(testsupport::PumpUntil([&] { return req->isDone(); })) << path;
    auto reply = ordered_json::parse(req->text(), nullptr, false);
    EXPECT_FALSE(reply.is_discarded()) << path << ": " << req->text();
    return reply;
}

ordered_json GlobalMgr::ServerInfo() {
    ordered_json reply = Direct("GET", "user/getUserInfoCountry");
    EXPECT_EQ(reply.value("code", 0), 1) << reply.dump();
    return reply["data"];
}

void GlobalMgr::Script(const std::string& path, const ordered_json& answers) {
    ordered_json reply = Direct("POST", "test/script", {{"path", path}, {"answers", answers}});
    ASSERT_EQ(reply.value("code", 0), 1) << reply.dump();
}

int GlobalMgr::Hits(const std::string& path) {
    return Direct("GET", "test/hits")["data"].value(path, 0);
}

bool GlobalMgr::Pump(const std::function<bool()>& done, double wallSeconds) {
    return testsupport::PumpUntil(done, wallSeconds);
}

bool GlobalMgr::Settle() {
    return Pump([] { return engine::WebRequest::InFlight() == 0; });
}

std::vector<std::string> GlobalMgr::SentBodies(const std::string& path) {
    const std::string head = "POST -> ";
    const std::string plain = "原始数据: ";
    std::vector<std::string> bodies;
    for (const engine::LogEntry& line : engine::Debug::Captured()) {
        const std::string& m = line.message;
        size_t at = m.find(head);
        if (at == std::string::npos) continue;
        size_t end = m.find('\n', at);
        if (!m.substr(at, end - at).ends_with("/" + path)) continue;
        size_t from = m.find(plain, end);
        if (from == std::string::npos) continue;
        from += plain.size();
        bodies.push_back(m.substr(from, m.find('\n', from) - from));
    }
    return bodies;
}

std::vector<std::string> GlobalMgr::Tracked() {
    std::vector<std::string> events;
    for (const auto& e : AnalyticsCtrl::Instance()->Tracked()) events.push_back(e.eventId + " " + e.data);
    return events;
}

std::vector<std::string> GlobalMgr::Reports() {
    std::vector<std::string> out;
    for (const auto& e : AnalyticsCtrl::Instance()->Tracked()) {
        ordered_json data = ordered_json::parse(e.data);
        data.erase("moneyleft");
        out.push_back(e.eventId + " " + data.dump());
    }
    return out;
}

void GlobalMgr::Grant(const std::vector<std::pair<int, int>>& amounts) {
    ordered_json map = ordered_json::array();
    for (auto [type, num] : amounts) map.push_back({{"type", type}, {"num", num}, {"mode", 1}});
    ordered_json reply = Direct("POST", "user/updateUserInfoCountry", {{"modifyMap", map}});
    ASSERT_EQ(reply.value("code", 0), 1) << reply.dump();
}

void GlobalMgr::GrantAll() {
    std::vector<std::pair<int, int>> all;
    for (int type = 1; type <= 25; ++type)
        if (type != 16 && type != 17) all.emplace_back(type, 10000);
    Grant(all);
}

}  // namespace ledgertest
