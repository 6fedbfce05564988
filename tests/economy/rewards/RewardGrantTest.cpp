// Granting rewards against a devserver of its own: every kind with and without the server's own
// credit (server-kept kinds reach the ledger or are skipped, local kinds change their records),
// the grant's answer and the archaeology and main-mission claims that wait for it, merging, the
// card choices, and the records made from reward keys and kind names.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "cards/CardConfig.h"
#include "cards/CardData.h"
#include "cards/CardUtils.h"
#include "cards/GodCard.h"
#include "cards/SuperCardConfig.h"
#include "core/EnumExtension.h"
#include "core/PlayerPrefsExtend.h"
#include "core/SaveDataMgr.h"
#include "data/ConfigManager.h"
#include "data/PlayerData.h"
#include "economy/AlogyMission.h"
#include "economy/AlogyMissionManager.h"
#include "economy/EquipmentManager.h"
#include "economy/GameManager.h"
#include "economy/MainMissionConfig.h"
#include "economy/MainMissionData.h"
#include "economy/MainMissionManager.h"
#include "economy/MiracleSaveData.h"
#include "economy/RewardH.h"
#include "engine/base/Debug.h"
#include "engine/core/GameObject.h"
#include "events/im/IMActivityData.h"
#include "events/im/IMActivityManager.h"
#include "net/ApiService.h"
#include "net/ChangeJournal.h"
#include "net/GlobalMgr.h"
#include "net/NetTime.h"
#include "shop/UI_ChoiceCard.h"
#include "support/GameServerFixture.h"
#include "support/StoredRecord.h"
#include "ui/TipManager.h"
#include "ui/UIMgr.h"

namespace reward_grant_test {

using T = GameRewardType;
using RC = ::RewardConfig;
using engine::Debug;
using engine::LogType;
using nlohmann::ordered_json;

class RewardH : public testsupport::GameServerFixture {
protected:
    void SetUp() override {
        GameServerFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        PrepareUi();
        CardUtils::ResetForTests();
        EquipmentManager::ResetForTests();
        IMActivityManager::ResetForTests();
        token = SignIn("open-grants").token;
        ASSERT_FALSE(token.empty());
        root = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        root->PlayerData = SaveDataMgr::Instance()->LoadPlayerData<PlayerData>();
        root->CardData = SaveDataMgr::Instance()->LoadPlayerData<CardData>();
        root->IMActivityData = std::make_shared<IMActivityData>();
        // Started before any grant, at an income worth 12 experience points a minute.
        IMActivityManager::Instance()->PowerPerSec = BigNumber(5e12);
        root->MiracleSaveData = std::make_shared<MiracleSaveData>();
        root->powerPerSec = BigNumber(2);
        auto tables = std::make_shared<SuperCardConfig>();
        for (const char* id : {"8", "9", "10"}) {
            GodCard god;
            god.id = id;
            god.isGod = true;
            god.initLevel = 1;
            tables->GodCards.push_back(god);
        }
        for (const char* id : {"1001", "1002", "1003"}) {
            GodCard giant;
            giant.id = id;
            // The choice lists the giants of the two top rarities only: 1003 is the one it offers.
            giant.maxLevel = std::string(id) == "1003" ? 5 : 4;
            tables->GiantCards.push_back(giant);
        }
        auto settings = std::make_shared<CardConfig>();
        settings->transPoint = {5, 30, 20, 40};  // a duplicate of maxLevel 4 is worth 30
        CardUtils::Instance()->UseConfigForTests(tables, settings);
        Debug::ClearCapture();
    }
    void TearDown() override {
        CardUtils::ResetForTests();
        EquipmentManager::ResetForTests();
        IMActivityManager::ResetForTests();
        ::AlogyMissionManager::ResetForTests();
        ::MainMissionManager::ResetForTests();
        ::MainMissionConfig::ResetForTests();
        GameServerFixture::TearDown();
    }

    // The claims' records as a new process reads them from the store, held by the game root.
    void LoadClaimRecords() {
        root->MiracleSaveData = SaveDataMgr::Instance()->LoadPlayerData<::MiracleSaveData>();
        root->MainMissionData = SaveDataMgr::Instance()->LoadPlayerData<::MainMissionData>();
    }
    // Writes what is due, then reads the claims' records again through a fresh save manager.
    void ReloadClaimRecords() {
        SaveDataMgr::Instance()->WriteDirtyNow();
        if (SaveDataMgr* live = SaveDataMgr::HeldInstance())
            engine::Object::DestroyImmediate(live->gameObject());
        SaveDataMgr::ResetForTests();
        LoadClaimRecords();
    }
    // Archaeology mission 2003 sent and done: 40 experience of miracle 1002, 10 diamonds, 5 relics.
    std::shared_ptr<::AlogyMission> FinishedMission() {
        ::AlogyMissionManager* m = ::AlogyMissionManager::Instance();
        auto mission = std::make_shared<::AlogyMission>(2003, m->mission_cfg);
        mission->BeginTasking();
        mission->start_time = NetTime::Now().AddSeconds(-3600).ToBinary();  // sent an hour ago
        m->missions_data = {mission};
        m->Save();
        return mission;
    }
    // Epoch 1's research target pays 7 diamonds at step 2.
    void DiamondStep() {
        auto table = std::make_shared<::MainMissionConfig>();
        table->mainMissions = {{1, {{MainMissionType::Tech, 5, {}, {{2, RC{T::Diamond, 7, ""}}}}}}};
        ::MainMissionConfig::SetForTests(table);
        ::MainMissionManager::ResetForTests();
        root->PlayerData->epoch = 1;
    }
    // A claim's answer, once it came.
    struct Heard {
        std::optional<bool> ok;
        std::function<void(bool)> Listener() {
            return [this](bool v) { ok = v; };
        }
    };
    // A kill: the requests in flight die with the process and only what the store committed is
    // left; then the next start on it, its records read back, nothing of the claims' managers
    // kept from the first run.
    void KillAndStart() {
        DropProcessMemory();
        if (::AlogyMissionManager* alogy = ::AlogyMissionManager::HeldInstance())
            engine::Object::DestroyImmediate(alogy->gameObject());
        ::AlogyMissionManager::ResetForTests();
        if (::MainMissionManager* main = ::MainMissionManager::HeldInstance())
            engine::Object::DestroyImmediate(main->gameObject());
        ::MainMissionManager::ResetForTests();
        root->PlayerData = SaveDataMgr::Instance()->LoadPlayerData<PlayerData>();
        LoadClaimRecords();
    }
    // The two claims of the journal's table, each paying 10 diamonds on the server and its mark
    // on the device: archaeology mission 2003 (also 5 relics on the server and 40 experience of
    // miracle 1002 on the device), and the research target's step 2 of epoch 1.
    struct ClaimSite {
        const char* name;
        std::function<void(RewardH&)> prepare;
        std::function<void(RewardH&, Heard&)> press;
        std::function<void(RewardH&)> expectPaidOnce;  ///< on the reloaded records
        int diamonds;
    };
    static std::vector<ClaimSite> ClaimSites() {
        return {
            {"archaeology",
             [](RewardH& t) {
                 t.root->MiracleSaveData->alogySaveData.daily_refreshed =
                     true;  // a later start lists it again
                 t.FinishedMission();
             },
             [](RewardH&, Heard& heard) {
                 ::AlogyMissionManager* m = ::AlogyMissionManager::Instance();
                 m->TryLoadAlogyMission();
                 std::shared_ptr<::AlogyMission> mission = m->FindMission(2003);
                 ASSERT_NE(mission, nullptr);
                 m->GainMission(*mission, mission->GetRewardsConfig(), {}, heard.Listener());
             },
             [](RewardH& t) {
                 const auto& listed = t.root->MiracleSaveData->alogySaveData.alogy_mission_info;
                 ASSERT_EQ(listed.size(), 1u);
                 EXPECT_EQ(listed[0].state, static_cast<int>(MissionState::Gained));
                 EXPECT_EQ(t.root->MiracleSaveData->GetMiracleExp(1002), 40);
                 EXPECT_EQ(t.Ledger()["alogyRelic"], 5);
             },
             10},
            {"main mission",
             [](RewardH& t) {
                 auto table = std::make_shared<::MainMissionConfig>();
                 table->mainMissions = {{1, {{MainMissionType::Tech, 5, {}, {{2, RC{T::Diamond, 10, ""}}}}}}};
                 ::MainMissionConfig::SetForTests(table);
                 t.root->PlayerData->epoch = 1;
                 t.root->PlayerData->SetDirty();
             },
             [](RewardH&, Heard& heard) {
                 ::MainMissionManager::Instance()->ClaimReward(MainMissionType::Tech, 2, heard.Listener());
             },
             [](RewardH& t) { EXPECT_EQ(t.root->MainMissionData->inReward, std::vector<int>{2}); }, 10},
        };
    }
    int Diamonds() { return Ledger().value("diamond", -1); }

    std::string DirectAuthorization() const override { return "Game-" + token; }

    ordered_json Ledger() {
        ordered_json reply = Direct("GET", ApiService::GetUserInfo);
        EXPECT_EQ(reply["code"], 1) << reply.dump();
        return reply["data"];
    }
    // Runs frames until the server has been asked for `path` `count` times in all.
    bool AwaitHits(const std::string& path, int count) {
        int frame = 0;
        return testsupport::PumpUntil([&] { return ++frame % 5 == 0 && Hits(path) >= count; }, 20);
    }
    UI_ChoiceCard* OpenChoice() {
        UI_ChoiceCard* screen = nullptr;
        testsupport::PumpUntil([&] {
            screen = UIMgr::Instance()->FindUI<UI_ChoiceCard>();
            return screen && screen->gameObject()->activeInHierarchy() && !screen->CardIds().empty();
        });
        return screen && screen->gameObject()->activeInHierarchy() ? screen : nullptr;
    }

    // The local values a grant may change, as text.
    std::map<std::string, std::string> Local() const {
        const PlayerData& p = *root->PlayerData;
        int chips = 0;
        for (const auto& [id, card] : root->CardData->SuperCardDict) chips += 1 + card.chipCount;
        int miracleExp = 0;
        for (const MiracleExp& e : root->MiracleSaveData->MiracleExps) miracleExp += e.exp;
        return {{"power", root->curPower.ToString()},
                {"budget", std::to_string(p.budget)},
                {"giants", std::to_string(root->CardData->giantStar.size())},
                {"gods", std::to_string(chips)},
                {"frames", std::to_string(p.UnLockedAvatarFrame.size())},
                {"coinAdd", p.RewardCoinAdd},
                {"decorations", std::to_string(p.decorateList.size())},
                {"miracleExp", std::to_string(miracleExp)},
                {"imKeys", std::to_string(root->IMActivityData->keyCount)},
                {"imExp", std::to_string(root->IMActivityData->expPoint)}};
    }
    static std::set<std::string> Changed(const std::map<std::string, std::string>& before,
                                         const std::map<std::string, std::string>& after) {
        std::set<std::string> out;
        for (const auto& [k, v] : after)
            if (before.at(k) != v) out.insert(k);
        return out;
    }

    std::string token;
    GameManager* root = nullptr;
};

TEST_F(RewardH, EveryKindWithAndWithoutTheServersOwnCredit) {
    struct Case {
        T kind;
        const char* ledgerKey;  ///< a server-kept kind: its value in the ledger
        const char* local;      ///< a local kind: the value it changes
        bool skippedWithServer = false;
    } cases[] = {
        {T::Coin, nullptr, "power"},
        {T::Diamond, "diamond", nullptr},
        {T::Iron, nullptr, "budget"},
        {T::Giant, nullptr, "giants"},
        {T::GiantPoint, "greatPoint", nullptr},
        {T::ExpeditionPoint, "expeditionPoint", nullptr},
        {T::ArenaPoint, "arenaPoint", nullptr},
        {T::GoldBucket, "superBucketAmount", nullptr},
        {T::CommonBucket, "commonBucketAmount", nullptr},
        {T::AdTicket, "adTicket", nullptr},
        {T::God, nullptr, "gods"},
        {T::LinakgeSkill1, nullptr, nullptr},
        {T::LinakgeSkill2, nullptr, nullptr},
        {T::LinkagePoint, nullptr, nullptr},
        {T::LinakgeSkill3, nullptr, nullptr},
        {T::LinakgeSkill4, nullptr, nullptr},
        {T::SkipAdTime, nullptr, nullptr},
        {T::GodChoice, nullptr, "gods"},
        {T::SSRChoice, nullptr, "giants"},
        {T::GiantProp, nullptr, nullptr},
        {T::PropTicket, "propTicket", nullptr},
        {T::LowPropChoiceTicket, "lowPropChoiceTicket", nullptr},
        {T::HighPropChoiceTicket, "highPropChoiceTicket", nullptr},
        {T::IMTurntableKey, nullptr, "imKeys", true},
        {T::IMExpPoint, nullptr, "imExp", true},
        {T::AvatarFrame, nullptr, "frames"},
        {T::SkyDrawTicket, "skyDrawTicket", nullptr},
        {T::CoinAdd, nullptr, "coinAdd"},
        {T::Decorate, nullptr, "decorations"},
        {T::GroundDrawTicket, "groundDrawTicket", nullptr},
        {T::AlogyExp, nullptr, "miracleExp"},
        {T::AlogyRelic, "alogyRelic", nullptr},
    };
    ASSERT_EQ(std::size(cases), 32u);
    int serverKinds = 0;
    // First as a claim the server already credited, then as a plain grant: the ledger must end
    // with exactly one grant of each server-kept kind.
    for (bool fromServer : {true, false}) {
        int round = fromServer ? 0 : 1;
        for (const Case& c : cases) {
            const std::string name = EnumExtension::GetName(c.kind);
            SCOPED_TRACE(name + (fromServer ? " credited by the server" : " granted"));
            // Ids the kind needs, different in each round so a second grant is new again.
            std::string param = c.kind == T::Giant ? (round ? "1002" : "1001")
                                : c.kind == T::God ? (round ? "9" : "8")
                                                   : std::to_string(3 + round);
            root->powerPerSec = BigNumber(2);
            Debug::ClearCapture();
            auto before = Local();
            ::RewardH::Gain({c.kind, 2, param}, "测试", fromServer);
            if (c.kind == T::GodChoice || c.kind == T::SSRChoice) {
                UI_ChoiceCard* screen = OpenChoice();
                ASSERT_NE(screen, nullptr);
                const std::string pick = screen->CardIds().back();
                // The pick (the last card, which no plain grant uses) is new in each round.
                if (c.kind == T::SSRChoice) root->CardData->giantStar.erase(pick);
                if (c.kind == T::GodChoice) root->CardData->SuperCardDict.erase(pick);
                before = Local();
                screen->Pick(pick);
            }
            const std::set<std::string> changed = Changed(before, Local());
            const bool skipped = fromServer && c.skippedWithServer;
            EXPECT_EQ(changed,
                      c.local && !skipped ? std::set<std::string>{c.local} : std::set<std::string>{});
            const bool notGranted = !c.ledgerKey && !c.local;
            EXPECT_EQ(Debug::CaptureContains("没有此类型奖励：" + name, LogType::Error), notGranted);
            if (c.ledgerKey && !fromServer) ++serverKinds;
        }
    }
    // Cards are granted in both rounds: each Giant x2 adds a card and turns the copy into points.
    const int duplicates = 2;
    ASSERT_TRUE(AwaitHits(ApiService::UpdateUserInfo, serverKinds + duplicates));
    auto expected = [&](const char* key) {
        return std::string(key) == "greatPoint" ? 2 + duplicates * 30 : 2;
    };
    // A hit counts the request's arrival: the ledger is read once the last one is applied.
    ordered_json ledger;
    testsupport::PumpUntil(
        [&] {
            ledger = Ledger();
            for (const Case& c : cases)
                if (c.ledgerKey && ledger[c.ledgerKey] != expected(c.ledgerKey)) return false;
            return true;
        },
        5);
    for (const Case& c : cases) {
        if (c.ledgerKey) {
            EXPECT_EQ(ledger[c.ledgerKey], expected(c.ledgerKey)) << c.ledgerKey;
        }
    }
    EXPECT_EQ(Hits(ApiService::UpdateUserInfo), serverKinds + duplicates)
        << "the credited round asked nothing";
}

// A grant's server-kept kinds go in one ledger change, accepted or refused together; its local
// kinds are paid with the acceptance, so a final refusal pays nothing of it and tells the player.
TEST_F(RewardH, AGrantIsPaidWholeOrRefusedWholeWithAMessage) {
    struct Case {
        const char* what;
        std::vector<RC> list;
        bool fromServer;
        bool refused;
        int atOnce, paid;      ///< iron paid at the press, and once answered
        int sent;              ///< ledger changes sent so far
        int diamonds, relics;  ///< the ledger afterwards
    } cases[] = {
        {"local only", {{T::Iron, 5}}, false, false, 5, 5, 0, 0, 0},
        {"credited by the server", {{T::Iron, 5}, {T::Diamond, 3}}, true, false, 5, 5, 0, 0, 0},
        {"accepted", {{T::Iron, 5}, {T::Diamond, 3}, {T::AlogyRelic, 2}}, false, false, 0, 5, 1, 3, 2},
        {"refused", {{T::Iron, 5}, {T::Diamond, 3}, {T::AlogyRelic, 2}}, false, true, 0, 0, 2, 3, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.refused) {
            ASSERT_NO_FATAL_FAILURE(
                Script(ApiService::UpdateUserInfo, ordered_json::array({{{"code", 403}}})));
        }
        const size_t toasts = TipManager::Shown().size();
        const int budget = root->PlayerData->budget;
        ::RewardH::GainMulti(c.list, "测试", c.fromServer);
        EXPECT_EQ(root->PlayerData->budget - budget, c.atOnce);
        ASSERT_TRUE(testsupport::Settle());
        EXPECT_TRUE(::ChangeJournal::All().empty()) << "settled, or dropped as refused";
        EXPECT_EQ(root->PlayerData->budget - budget, c.paid);
        // What is paid at the press has no settle: it is written at the save manager's next fixed
        // step, which two frames always hold.
        if (c.atOnce == c.paid) Frames(2);
        EXPECT_EQ(testsupport::StoredRecord<PlayerData>()->budget - budget, c.paid)
            << "in the settle's commit, or the next fixed step's when paid at the press";
        EXPECT_EQ(Hits(ApiService::UpdateUserInfo), c.sent) << "all server-kept kinds in one request";
        const ordered_json ledger = Ledger();
        EXPECT_EQ(ledger["diamond"], c.diamonds);
        EXPECT_EQ(ledger["alogyRelic"], c.relics);
        bool told = false;
        for (size_t i = toasts; i < TipManager::Shown().size(); ++i)
            told = told || TipManager::Shown()[i].message == "领取失败";
        EXPECT_EQ(told, c.refused);
    }
}

TEST_F(RewardH, ARefusedGrantLeavesTheArchaeologyClaimOpenAndASecondClaimAfterSuccessPaysNothing) {
    LoadClaimRecords();
    ::AlogyMissionManager* m = ::AlogyMissionManager::Instance();
    std::shared_ptr<::AlogyMission> mission = FinishedMission();
    ASSERT_TRUE(mission->isFinished());

    ASSERT_NO_FATAL_FAILURE(Script(ApiService::UpdateUserInfo, ordered_json::array({{{"code", 403}}})));
    Heard refused;
    m->GainMission(*mission, mission->GetRewardsConfig(), {}, refused.Listener());
    ASSERT_TRUE(testsupport::Settle());
    EXPECT_EQ(refused.ok, false);
    EXPECT_EQ(mission->state, MissionState::Tasking);
    EXPECT_EQ(root->MiracleSaveData->GetMiracleExp(1002), 0) << "the local experience is not paid either";
    ReloadClaimRecords();
    ASSERT_EQ(root->MiracleSaveData->alogySaveData.alogy_mission_info.size(), 1u);
    EXPECT_EQ(root->MiracleSaveData->alogySaveData.alogy_mission_info[0].state,
              static_cast<int>(MissionState::Tasking))
        << "still open in the store";

    Heard paid;
    m->GainMission(*mission, mission->GetRewardsConfig(), {}, paid.Listener());
    ASSERT_TRUE(testsupport::Settle());
    EXPECT_EQ(paid.ok, true);
    EXPECT_EQ(mission->state, MissionState::Gained);
    ReloadClaimRecords();
    EXPECT_EQ(root->MiracleSaveData->alogySaveData.alogy_mission_info[0].state,
              static_cast<int>(MissionState::Gained));
    EXPECT_EQ(root->MiracleSaveData->GetMiracleExp(1002), 40) << "saved with the claim";
    ordered_json ledger = Ledger();
    EXPECT_EQ(ledger["diamond"], 10);
    EXPECT_EQ(ledger["alogyRelic"], 5);

    Heard again;
    m->GainMission(*mission, mission->GetRewardsConfig(), {}, again.Listener());
    EXPECT_EQ(again.ok, false);
    ASSERT_TRUE(testsupport::Settle());
    EXPECT_EQ(Hits(ApiService::UpdateUserInfo), 2);
    EXPECT_EQ(root->MiracleSaveData->GetMiracleExp(1002), 40);
    EXPECT_EQ(Ledger()["diamond"], 10);
}

TEST_F(RewardH, ARefusedGrantLeavesTheMainMissionClaimOpenAndASecondClaimAfterSuccessPaysNothing) {
    LoadClaimRecords();
    DiamondStep();
    ::MainMissionManager* m = ::MainMissionManager::Instance();

    ASSERT_NO_FATAL_FAILURE(Script(ApiService::UpdateUserInfo, ordered_json::array({{{"code", 403}}})));
    Heard refused;
    m->ClaimReward(MainMissionType::Tech, 2, refused.Listener());
    ASSERT_TRUE(testsupport::Settle());
    EXPECT_EQ(refused.ok, false);
    EXPECT_TRUE(root->MainMissionData->inReward.empty());
    ReloadClaimRecords();
    EXPECT_TRUE(root->MainMissionData->inReward.empty()) << "still open in the store";

    Heard paid;
    m->ClaimReward(MainMissionType::Tech, 2, paid.Listener());
    ASSERT_TRUE(testsupport::Settle());
    EXPECT_EQ(paid.ok, true);
    ReloadClaimRecords();
    EXPECT_EQ(root->MainMissionData->inReward, std::vector<int>{2});
    EXPECT_EQ(Ledger()["diamond"], 7);

    Heard again;
    m->ClaimReward(MainMissionType::Tech, 2, again.Listener());
    EXPECT_EQ(again.ok, false);
    Heard noSuchStep;
    m->ClaimReward(MainMissionType::Tech, 3, noSuchStep.Listener());
    EXPECT_EQ(noSuchStep.ok, false);
    ASSERT_TRUE(testsupport::Settle());
    EXPECT_EQ(Hits(ApiService::UpdateUserInfo), 2);
    EXPECT_EQ(Ledger()["diamond"], 7);
}

TEST_F(RewardH, AClaimInFlightIsNotSentAgain) {
    LoadClaimRecords();
    DiamondStep();
    std::shared_ptr<::AlogyMission> mission = FinishedMission();
    ::AlogyMissionManager* alogy = ::AlogyMissionManager::Instance();
    ::MainMissionManager* main = ::MainMissionManager::Instance();
    // Slow answers: both claims are still waiting when they are pressed again.
    ASSERT_NO_FATAL_FAILURE(
        Script(ApiService::UpdateUserInfo, ordered_json::array({{{"stallMs", 1000}}, {{"stallMs", 1000}}})));
    Heard first, second, firstMain, secondMain;
    alogy->GainMission(*mission, mission->GetRewardsConfig(), {}, first.Listener());
    main->ClaimReward(MainMissionType::Tech, 2, firstMain.Listener());
    EXPECT_TRUE(alogy->IsClaiming(2003));
    EXPECT_TRUE(main->IsClaiming(MainMissionType::Tech, 2));
    alogy->GainMission(*mission, mission->GetRewardsConfig(), {}, second.Listener());
    main->ClaimReward(MainMissionType::Tech, 2, secondMain.Listener());
    EXPECT_EQ(second.ok, false);
    EXPECT_EQ(secondMain.ok, false);
    ASSERT_TRUE(testsupport::Settle());
    EXPECT_EQ(first.ok, true);
    EXPECT_EQ(firstMain.ok, true);
    EXPECT_FALSE(alogy->IsClaiming(2003));
    EXPECT_FALSE(main->IsClaiming(MainMissionType::Tech, 2));
    EXPECT_EQ(Hits(ApiService::UpdateUserInfo), 2);
    EXPECT_EQ(Ledger()["diamond"], 17);
    EXPECT_EQ(root->MiracleSaveData->GetMiracleExp(1002), 40);
}

// A claim whose reply stalls past the time-out, pressed again meanwhile, then a restart: the
// server counts it once, the device marks and pays it once, and the restarted claim pays nothing.
TEST_F(RewardH, AStalledClaimPressedAgainAndRestartedIsPaidOnceOnBothSides) {
    for (const ClaimSite& site : ClaimSites()) {
        SCOPED_TRACE(site.name);
        LoadClaimRecords();
        site.prepare(*this);
        const int diamonds = Diamonds();
        const int sent = Hits(ApiService::UpdateUserInfo);
        ASSERT_NO_FATAL_FAILURE(
            Script(ApiService::UpdateUserInfo, ordered_json::array({{{"stallMs", 16000}}})));
        Heard first, second;
        site.press(*this, first);
        ASSERT_TRUE(AwaitHits(ApiService::UpdateUserInfo, sent + 1));
        site.press(*this, second);
        EXPECT_EQ(second.ok, false) << "open: the second press pays nothing";
        ASSERT_EQ(::ChangeJournal::All().size(), 1u);
        HoldReadBack();  // what the store holds next is the settle's own commit
        const int readBacks = Hits(ApiService::GetUserInfo);
        ASSERT_TRUE(AwaitSettledChange(readBacks, 40));
        EXPECT_EQ(first.ok, true);

        KillAndStart();
        site.expectPaidOnce(*this);
        EXPECT_EQ(Diamonds(), diamonds + site.diamonds);
        Heard restarted;
        site.press(*this, restarted);
        EXPECT_EQ(restarted.ok, false);
        ASSERT_TRUE(testsupport::Settle());
        EXPECT_EQ(Hits(ApiService::UpdateUserInfo), sent + 2) << "the stalled try and its resend";
        EXPECT_EQ(Diamonds(), diamonds + site.diamonds);
    }
}

// The server credited the claim and the process died before its reply: the next start resends
// it under its id, the kept reply settles it, and it is marked and paid once.
TEST_F(RewardH, AClaimKilledAfterTheServerCreditedItIsSettledOnceAtTheNextStart) {
    for (const ClaimSite& site : ClaimSites()) {
        SCOPED_TRACE(site.name);
        LoadClaimRecords();
        site.prepare(*this);
        const int diamonds = Diamonds();
        const int sent = Hits(ApiService::UpdateUserInfo);
        ASSERT_NO_FATAL_FAILURE(
            Script(ApiService::UpdateUserInfo, ordered_json::array({{{"stallMs", 8000}}})));
        Heard first;
        site.press(*this, first);
        ASSERT_TRUE(testsupport::PumpUntil([&] { return Diamonds() == diamonds + site.diamonds; }));
        KillAndStart();
        ASSERT_EQ(::ChangeJournal::Instance()->Open().size(), 1u) << "committed before the request left";
        Heard early;
        site.press(*this, early);
        EXPECT_EQ(early.ok, false) << "open at the next start: not sent again as a new claim";

        HoldReadBack();
        const int readBacks = Hits(ApiService::GetUserInfo);
        ::ChangeJournal::Instance()->ResendOpen();
        ASSERT_TRUE(AwaitSettledChange(readBacks, 10));
        KillAndStart();
        site.expectPaidOnce(*this);
        EXPECT_TRUE(::ChangeJournal::All().empty()) << "removed in the commit that paid it";
        Heard again;
        site.press(*this, again);
        EXPECT_EQ(again.ok, false);
        ASSERT_TRUE(testsupport::Settle());
        EXPECT_EQ(Hits(ApiService::UpdateUserInfo), sent + 2);
        EXPECT_EQ(Diamonds(), diamonds + site.diamonds);
    }
}

// A grant nobody listens to: its entry is committed before the ledger change leaves, and its
// local kinds are paid in the commit that settles it; a reply that stalls past the time-out is
// resent under the entry's id, so the server counts it once and the device pays once.
TEST_F(RewardH, AGrantWithoutAListenerWhoseReplyStallsIsPaidOnce) {
    ASSERT_NO_FATAL_FAILURE(Script(ApiService::UpdateUserInfo, ordered_json::array({{{"stallMs", 16000}}})));
    const int budget = root->PlayerData->budget;
    ::RewardH::GainMulti({RC(T::Diamond, 10), RC(T::Iron, 200)}, "测试");
    EXPECT_EQ(testsupport::StoredRecord<PlayerData>()->budget, budget) << "nothing before the answer";
    ASSERT_EQ(::ChangeJournal::All().size(), 1u);
    ASSERT_TRUE(testsupport::PumpUntil([] { return ::ChangeJournal::All().empty(); }, 40));
    EXPECT_EQ(testsupport::StoredRecord<PlayerData>()->budget, budget + 200) << "in the settle's commit";
    ASSERT_TRUE(testsupport::Settle());
    EXPECT_EQ(Ledger()["diamond"], 10);
    EXPECT_EQ(root->PlayerData->budget, budget + 200);
    EXPECT_EQ(Hits(ApiService::UpdateUserInfo), 2) << "the stalled try and its resend";
}

// What a spend bought, as its mark hears it: how often it was applied and refused, by the
// buy's own number.
std::map<int, int>& SpendsApplied() {
    static std::map<int, int> applied;
    return applied;
}
std::map<int, int>& SpendsRefused() {
    static std::map<int, int> refused;
    return refused;
}
[[maybe_unused]] const bool kTestSpendRegistered =
    ::RewardH::RegisterClaim("testSpend", [](const ordered_json& of, bool paid) {
        ++(paid ? SpendsApplied() : SpendsRefused())[of.value("n", 0)];
        return true;
    });

// A spend of the device's own making: counted once by the server and applied once by its mark
// across a stalled reply, a second press and a kill; one the server refuses gives back once.
TEST_F(RewardH, ASpendIsCountedAndAppliedOnceAndARefusedOneGivesBackOnce) {
    SpendsApplied().clear();
    SpendsRefused().clear();
    ::RewardH::GainMulti({RC(T::Diamond, 10)}, "测试");
    ASSERT_TRUE(testsupport::PumpUntil([] { return ::ChangeJournal::All().empty(); }));
    ASSERT_EQ(Diamonds(), 10);
    const GlobalMgr::ModifyMap spend{{UserInfoType::Diamond, 4, UpdateMode::Consume}};
    auto press = [&](int n) {
        if (::RewardH::ClaimOpen("testSpend", {{"n", n}})) return false;
        ::RewardH::ChangeClaim(spend, "测试消耗", "testSpend", {{"n", n}});
        return true;
    };
    ASSERT_NO_FATAL_FAILURE(Script(ApiService::UpdateUserInfo, ordered_json::array({{{"stallMs", 16000}}})));
    const int sent = Hits(ApiService::UpdateUserInfo);
    ASSERT_TRUE(press(1));
    ASSERT_TRUE(AwaitHits(ApiService::UpdateUserInfo, sent + 1));
    EXPECT_FALSE(press(1)) << "open: the second press spends nothing";
    HoldReadBack();  // what the store holds next is the settle's own commit
    const int readBacks = Hits(ApiService::GetUserInfo);
    ASSERT_TRUE(AwaitSettledChange(readBacks, 40));
    KillAndStart();
    EXPECT_TRUE(::ChangeJournal::All().empty());
    EXPECT_EQ(Diamonds(), 6);
    EXPECT_EQ(SpendsApplied(), (std::map<int, int>{{1, 1}}));
    EXPECT_EQ(Hits(ApiService::UpdateUserInfo), sent + 2) << "the stalled try and its resend";

    // More than is held: the ledger refuses, the mark gives back once, the entry goes.
    ::RewardH::ChangeClaim({{UserInfoType::Diamond, 100, UpdateMode::Consume}}, "测试消耗", "testSpend",
                           {{"n", 2}});
    ASSERT_TRUE(testsupport::PumpUntil([] { return ::ChangeJournal::All().empty(); }));
    EXPECT_EQ(SpendsRefused(), (std::map<int, int>{{2, 1}}));
    EXPECT_EQ(SpendsApplied(), (std::map<int, int>{{1, 1}}));
    EXPECT_EQ(Diamonds(), 6);
}

TEST_F(RewardH, CoinsOfNothingStillSaveAndADuplicateGiantTurnsIntoPoints) {
    ::GameManager::saveCount = 4;
    root->PlayerData->ResetDirty();
    const BigNumber before = root->curPower;
    ::RewardH::Gain({T::Coin, 0, ""}, "测试");
    EXPECT_EQ(root->curPower, before);
    EXPECT_EQ(::GameManager::saveCount, 0);
    EXPECT_TRUE(root->PlayerData->IsDitty()) << "all records saved at once";

    ::RewardH::Gain({T::Giant, 3, "1001"}, "测试");
    EXPECT_EQ(root->CardData->giantStar["1001"], 1);
    ASSERT_TRUE(AwaitHits(ApiService::UpdateUserInfo, 2));
    ASSERT_TRUE(testsupport::Settle()) << "the ledger is read once both are applied";
    EXPECT_EQ(Ledger()["greatPoint"], 60) << "the two copies after the first";
}

TEST_F(RewardH, AnIdThatIsNoDecimalNumberGrantsNothing) {
    for (T kind : {T::AvatarFrame, T::Decorate, T::AlogyExp})
        for (const char* param : {"", "x7", "7x", "1.5", "99999999999"}) {
            Debug::ClearCapture();
            const auto before = Local();
            ::RewardH::Gain({kind, 1, param}, "测试");
            EXPECT_EQ(Local(), before) << EnumExtension::GetName(kind) << " " << param;
            EXPECT_EQ(Debug::CaptureCount(LogType::Error), 1u) << param;
        }
}

TEST_F(RewardH, MergingSumsByKindInFirstOrderAndLeavesTheInputAlone) {
    const std::vector<RC> list = {
        {T::Coin, 5}, {T::Giant, 1, "A"}, {T::Coin, 10, "x"}, {T::Giant, 1, "A"}, {T::Diamond, 3}};
    const std::vector<RC> copy = list;
    const std::vector<RC> merged = {{T::Coin, 15}, {T::Diamond, 3}, {T::Giant, 1, "A"}, {T::Giant, 1, "A"}};
    EXPECT_EQ(::RewardH::GetCombineRewardList(list), merged);
    EXPECT_EQ(RewardConfigEx::Combine(list), merged);
    EXPECT_EQ(list, copy);
    // Miracle experience stays with its miracle; never-merged kinds keep their order at the end.
    EXPECT_EQ(::RewardH::GetCombineRewardList({{T::AlogyExp, 5, "1"},
                                               {T::Decorate, 1, "2"},
                                               {T::AlogyExp, 7, "2"},
                                               {T::AvatarFrame, 1, "3"},
                                               {T::AlogyExp, 1, "1"},
                                               {T::Iron, 2, "p"},
                                               {T::CoinAdd, 2}}),
              (std::vector<RC>{{T::AlogyExp, 6, "1"},
                               {T::AlogyExp, 7, "2"},
                               {T::Iron, 2, "p"},
                               {T::Decorate, 1, "2"},
                               {T::AvatarFrame, 1, "3"},
                               {T::CoinAdd, 2}}));
}

TEST_F(RewardH, TwoGodChoicesAskTwiceAndGrantTwoCards) {
    std::vector<RC> confirmed;
    bool called = false;
    ::RewardH::ConfirmChoiceReward({{T::Iron, 5}, {T::GodChoice, 2}}, [&](std::vector<RC> list) {
        confirmed = std::move(list);
        called = true;
    });
    for (const char* pick : {"8", "9"}) {
        UI_ChoiceCard* screen = OpenChoice();
        ASSERT_NE(screen, nullptr) << pick;
        EXPECT_EQ(screen->CardIds(), (std::vector<std::string>{"8", "9", "10"}));
        EXPECT_FALSE(called);
        screen->Pick(pick);
    }
    ASSERT_TRUE(called);
    EXPECT_EQ(confirmed, (std::vector<RC>{{T::Iron, 5}, {T::God, 1, "8"}, {T::God, 1, "9"}}));

    ::RewardH::GainMulti(confirmed, "测试");
    EXPECT_EQ(root->PlayerData->budget, 5);
    EXPECT_EQ(root->CardData->SuperCardDict.size(), 2u);
    EXPECT_TRUE(AwaitHits(ApiService::GetUserInfo, 1)) << "the closing sync";
}

TEST_F(RewardH, RecordsFromRewardKeysAndKindNames) {
    struct Case {
        const char* key;
        RC made;
    } cases[] = {
        {"frozen", {T::Iron, 50}},
        {"Iron", {T::Iron, 50}},
        {"coins", {T::Coin, 50}},
        {"giant", {T::Giant, 50, "p"}},
        {"LowPropChocieTicket", {T::LowPropChoiceTicket, 50}},
        {"SkipAdTime", {T::SkipAdTime, 50, "p"}},
        {"CoinAdd", {T::CoinAdd, 50, "p"}},
    };
    for (const Case& c : cases) {
        std::vector<RC> result = {{T::Diamond, 1}};
        ::RewardH::GetRewardConfigByParams(c.key, 50, "p", result);
        EXPECT_EQ(result, (std::vector<RC>{{T::Diamond, 1}, c.made})) << c.key;
    }
    for (const char* unknown : {"LowPropChoiceTicket", "Frozen", "CommonBucket", ""}) {
        Debug::ClearCapture();
        std::vector<RC> result;
        ::RewardH::GetRewardConfigByParams(unknown, 3, "q", result);
        EXPECT_TRUE(result.empty()) << unknown;
        EXPECT_TRUE(Debug::CaptureContains("GetRewardConfigByStr:", LogType::Error)) << unknown;
        EXPECT_TRUE(Debug::CaptureContains(std::string(" ") + unknown + ", ", LogType::Error)) << unknown;
    }
}

class RewardConfig : public testsupport::EngineTest {};

TEST_F(RewardConfig, TheThreeConstructors) {
    EXPECT_EQ(RC(), RC(T::Coin, 0, ""));
    EXPECT_EQ(RC::FromName("GodChoice", 2, "x"), RC(T::GodChoice, 2, "x"));
    EXPECT_EQ(RC::FromName("AlogyRelic", 1), RC(T::AlogyRelic, 1));
    Debug::ClearCapture();
    for (const char* name : {"godchoice", "17", "", "Gold"}) {
        EXPECT_FALSE(RC::FromName(name, 1)) << name;
        EXPECT_EQ(Debug::CaptureCount(LogType::Error), 1u) << name;
        Debug::ClearCapture();
    }
}

}  // namespace reward_grant_test
