// The map's claims and spends against a devserver, one case per pop-up: the diamond mine, the
// diamond carrot, a watering with diamonds and with a golden bucket, and a meal. Each reply
// stalls past the time-out while the pop-up is pressed again (which closes it and pays nothing),
// or the process dies after the server booked it; after a restart the ledger and the reloaded
// records hold the claim once.
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "cards/CardManager.h"
#include "core/SaveDataMgr.h"
#include "data/ConfigManager.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "net/ApiService.h"
#include "net/ChangeJournal.h"
#include "net/UnbiasedTime.h"
#include "support/GameServerFixture.h"
#include "ui/UIMgr.h"
#include "warmap/MealData.h"
#include "warmap/Popups_DiamondCarrot.h"
#include "warmap/UI_DiamondMinePopups.h"
#include "warmap/UI_FoodPourPopups.h"
#include "warmap/UI_Meal.h"
#include "warmap/WarData.h"
#include "warmap/WarManager.h"

namespace war_popup_claims_test {

using nlohmann::ordered_json;

class WarPopupClaims;

// One pop-up's claim: the records and ledger it starts from, a press (opening the pop-up as its
// tile or button would), and what the reloaded records hold once it was paid.
struct ClaimCase {
    const char* name;
    std::function<void(WarPopupClaims&)> prepare;
    std::function<void(WarPopupClaims&)> press;
    std::function<void(WarPopupClaims&)> expectPaidOnce;
    ordered_json ledger;  ///< the values of the ledger once it was paid, by its keys
};

void PrintTo(const ClaimCase& c, std::ostream* os) {
    *os << c.name;
}

constexpr const char* kOpenId = "open-map-claims";

class WarPopupClaims : public testsupport::GameServerFixture,
                       public ::testing::WithParamInterface<ClaimCase> {
public:
    // The account may seed its ledger with changes of no label.
    std::vector<std::string> ExtraArgs() const override {
        return {"--test-routes", "--quiet", "--cheat-allow", kOpenId};
    }
    void SetUp() override {
        GameServerFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        PrepareUi();
        SignIn(kOpenId);
        tables = engine::GameObject::Create("ConfigManager")->AddComponent<ConfigManager>();
        tables->LoadData();
        root = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        LoadRecords();
    }
    void TearDown() override {
        CardManager::ResetForTests();
        ::WarManager::ResetForTests();
        GameServerFixture::TearDown();
    }
    std::string DirectAuthorization() const override {
        return ::Http::token.empty() ? std::string() : "Game-" + ::Http::token;
    }

    // The records as a start reads them from the store.
    void LoadRecords() {
        SaveDataMgr* saves = SaveDataMgr::Instance();
        root->PlayerData = saves->LoadPlayerData<PlayerData>();
        root->WarData = saves->LoadPlayerData<WarData>();
        root->MealData = saves->LoadPlayerData<MealData>();
    }
    // A kill: what was in flight and in memory is gone (the screens' callbacks with the journal);
    // the next start reads what the store committed.
    void KillAndStart() {
        DropProcessMemory();
        if (::WarManager* map = ::WarManager::HeldInstance())
            engine::Object::DestroyImmediate(map->gameObject());
        ::WarManager::ResetForTests();
        LoadRecords();
    }
    // Adds to a kept value of the ledger (an entry type).
    void Give(UserInfoType type, int num) {
        ordered_json map =
            ordered_json::array({{{"type", static_cast<int>(type)}, {"num", num}, {"mode", 1}}});
        const ordered_json reply = Direct("POST", ApiService::UpdateUserInfo, {{"modifyMap", map}});
        ASSERT_EQ(reply.value("code", 0), 1) << reply.dump();
    }
    ordered_json Ledger() { return Direct("GET", ApiService::GetUserInfo)["data"]; }
    void ExpectLedger(const ordered_json& expected) {
        const ordered_json ledger = Ledger();
        for (const auto& [key, value] : expected.items()) EXPECT_EQ(ledger[key], value) << key;
    }
    template <class T>
    T* Open() {
        engine::Ref<T> pop;
        UIMgr::TryAsyncOpen<T>("", [&pop](T* p) { pop = p; });
        testsupport::PumpUntil([&] { return static_cast<bool>(pop); });
        return pop.get();
    }

    ConfigManager* tables = nullptr;
    GameManager* root = nullptr;
    std::string growthBegan;  ///< the growing carrot's start, as the case set it
};

std::vector<ClaimCase> Cases() {
    return {
        {"diamondMine",
         [](WarPopupClaims& t) {
             t.root->WarData->curWarLevel = 1;
             t.root->WarData->diamondMineTransDict = {{"1-3", 15}, {"1-4", 15}};
             t.root->WarData->SetDirty();
         },
         [](WarPopupClaims& t) {
             UI_DiamondMinePopups* pop = t.Open<UI_DiamondMinePopups>();
             ASSERT_NE(pop, nullptr);
             pop->gameObject()->SetActive(true);
             pop->Init(1, 3, 15);
             pop->OnDoubleClaimButtonDown();  // below level 3: the whole mine, no video
         },
         [](WarPopupClaims& t) {
             EXPECT_EQ(t.root->WarData->diamondMineTransDict, (std::map<std::string, int>{{"1-4", 15}}));
         },
         {{"diamond", 15}}},
        {"diamondCarrot",
         [](WarPopupClaims& t) {
             WarData& war = *t.root->WarData;
             war.diamondCarrot_state["DiamondCarrot_1"] = true;
             war.diamondCarrot_state["DiamondCarrot_2"] = false;
             war.diamondCarrot_trans["DiamondCarrot_1"] = 4;
             war.diamondCarrot_trans["DiamondCarrot_2"] = 6;
             war.growingDiamondCarrotIndex = 2;
             war.SetDirty();
         },
         [](WarPopupClaims& t) {
             Popups_DiamondCarrot* pop = t.Open<Popups_DiamondCarrot>();
             ASSERT_NE(pop, nullptr);
             pop->Refresh(1, 4);
             pop->ADFinish(true);
         },
         [](WarPopupClaims& t) {
             WarData& war = *t.root->WarData;
             EXPECT_FALSE(war.diamondCarrot_state["DiamondCarrot_1"]);
             EXPECT_EQ(war.diamondCarrot_trans, (std::map<std::string, int>{{"DiamondCarrot_2", 6}}));
             EXPECT_FALSE(war.lastHavestCarrotTime.empty()) << "the shared cool-down started";
             EXPECT_EQ(war.growingDiamondCarrotIndex, 2);
         },
         {{"diamond", 20}}},
        {"pourWithDiamonds",
         [](WarPopupClaims& t) {
             t.Give(UserInfoType::Diamond, 30);
             t.root->PlayerData->diamond = 30;
             t.root->WarData->foodStateDict["1-1"] = false;
             t.root->WarData->SetDirty();
         },
         [](WarPopupClaims& t) {
             UI_FoodPourPopups* pop = t.Open<UI_FoodPourPopups>();
             ASSERT_NE(pop, nullptr);
             pop->Refresh(false, nullptr, 1, "1-1", false);
             ASSERT_EQ(pop->needDimaond, 10) << "the day's first watering";
             pop->OnUseDiamondButton();
         },
         [](WarPopupClaims& t) {
             EXPECT_TRUE(t.root->WarData->foodStateDict["1-1"]);
             EXPECT_EQ(t.root->WarData->dailyPourCounter_CoinCarrot, 1);
         },
         {{"diamond", 20}}},
        {"pourWithAGoldenBucket",
         [](WarPopupClaims& t) {
             t.Give(UserInfoType::SuperBucket, 2);
             t.root->WarData->superBucketAmount = 2;
             t.root->WarData->foodStateDict["1-1"] = false;
             t.root->WarData->SetDirty();
         },
         [](WarPopupClaims& t) {
             UI_FoodPourPopups* pop = t.Open<UI_FoodPourPopups>();
             ASSERT_NE(pop, nullptr);
             pop->Refresh(false, nullptr, 1, "1-1", false);
             ASSERT_TRUE(pop->selectedSuperBucket);
             pop->OnUseBucketButton();
         },
         [](WarPopupClaims& t) {
             EXPECT_TRUE(t.root->WarData->foodStateDict["1-1"]);
             EXPECT_EQ(t.root->WarData->superBucketAmount, 1);
             EXPECT_EQ(t.root->WarData->dailyPourCounter_CoinCarrot, 1);
         },
         {{"superBucketAmount", 1}, {"diamond", 0}}},
        {"pourWithACommonBucket",
         [](WarPopupClaims& t) {
             t.Give(UserInfoType::CommonBucket, 2);
             WarData& war = *t.root->WarData;
             war.commonBucketAmount = 2;
             war.foodTransList = {"1-1"};
             war.foodIndex = 0;
             war.foodStateDict["1-1"] = false;
             war.foodGrowupBeginTime = PlayerData::Stamp(UnbiasedTime::Now().AddSeconds(-60));
             t.growthBegan = war.foodGrowupBeginTime;
             war.SetDirty();
         },
         [](WarPopupClaims& t) {
             UI_FoodPourPopups* pop = t.Open<UI_FoodPourPopups>();
             ASSERT_NE(pop, nullptr);
             pop->Refresh(true, nullptr, 1, "1-1", false);
             pop->OnSwitchBucketBtn();
             ASSERT_FALSE(pop->selectedSuperBucket);
             pop->OnUseBucketButton();
         },
         [](WarPopupClaims& t) {
             const WarData& war = *t.root->WarData;
             EXPECT_EQ(war.commonBucketAmount, 1);
             EXPECT_EQ(war.foodGrowupBeginTime,
                       PlayerData::Stamp(PlayerData::DecodeStamp(t.growthBegan).AddSeconds(-600)))
                 << "ten minutes off the growth, once";
             ASSERT_TRUE(war.foodStateDict.contains("1-1"));
             EXPECT_FALSE(war.foodStateDict.find("1-1")->second) << "still growing";
             EXPECT_EQ(war.dailyPourCounter_CoinCarrot, 0);
         },
         {{"commonBucketAmount", 1}}},
        {"breakfast",
         [](WarPopupClaims& t) {
             t.root->PlayerData->budget = 0;
             t.root->PlayerData->SetDirty();
         },
         [](WarPopupClaims& t) {
             UI_Meal* meal = t.Open<UI_Meal>();
             ASSERT_NE(meal, nullptr);
             meal->Refresh(MealType::Breakfast);
             meal->ADFinish(true);
         },
         [](WarPopupClaims& t) {
             EXPECT_TRUE(t.root->MealData->finishBreakfast);
             EXPECT_FALSE(t.root->MealData->finishDinner);
             EXPECT_EQ(t.root->PlayerData->budget, 5) << "the meal's iron, paid with its mark";
         },
         {{"diamond", 10}}},
    };
}

// The reply stalls past the time-out; the pop-up, opened and pressed again meanwhile, closes and
// pays nothing; the resend under the one id is paid; a restart finds it paid once on both sides.
TEST_P(WarPopupClaims, AStalledClaimPressedAgainIsPaidOnceAcrossARestart) {
    const ClaimCase& c = GetParam();
    c.prepare(*this);
    const int sent = Hits(ApiService::UpdateUserInfo);
    ASSERT_NO_FATAL_FAILURE(Script(ApiService::UpdateUserInfo, ordered_json::array({{{"stallMs", 16000}}})));
    c.press(*this);
    ASSERT_TRUE(testsupport::PumpUntil([&] { return Hits(ApiService::UpdateUserInfo) == sent + 1; }));
    ASSERT_EQ(ChangeJournal::All().size(), 1u) << "committed before the request left";
    c.press(*this);
    EXPECT_EQ(ChangeJournal::All().size(), 1u) << "the second press sends nothing";

    HoldReadBack();  // what the store holds next is the settle's own commit
    const int readBacks = Hits(ApiService::GetUserInfo);
    ASSERT_TRUE(AwaitSettledChange(readBacks, 40));
    KillAndStart();
    c.expectPaidOnce(*this);
    ExpectLedger(c.ledger);
    EXPECT_EQ(Hits(ApiService::UpdateUserInfo), sent + 2) << "the stalled try and its resend";
}

// The server booked the claim and the process died before its reply: the next start resends it
// under its id, the kept reply settles it, and its records change once, with no screen open.
TEST_P(WarPopupClaims, AClaimKilledAfterTheServerBookedItIsSettledOnceAtTheNextStart) {
    const ClaimCase& c = GetParam();
    c.prepare(*this);
    const int sent = Hits(ApiService::UpdateUserInfo);
    const ordered_json before = Ledger();
    ASSERT_NO_FATAL_FAILURE(Script(ApiService::UpdateUserInfo, ordered_json::array({{{"stallMs", 8000}}})));
    c.press(*this);
    ASSERT_TRUE(testsupport::PumpUntil([&] { return Ledger() != before; }));
    KillAndStart();
    ASSERT_EQ(ChangeJournal::Instance()->Open().size(), 1u);
    c.press(*this);
    EXPECT_EQ(ChangeJournal::All().size(), 1u) << "open at the next start: not sent again as new";

    HoldReadBack();
    const int readBacks = Hits(ApiService::GetUserInfo);
    ChangeJournal::Instance()->ResendOpen();
    ASSERT_TRUE(AwaitSettledChange(readBacks, 10));
    KillAndStart();
    c.expectPaidOnce(*this);
    ExpectLedger(c.ledger);
    EXPECT_EQ(Hits(ApiService::UpdateUserInfo), sent + 2) << "the killed try and its resend";
}

INSTANTIATE_TEST_SUITE_P(Popups, WarPopupClaims, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<ClaimCase>& info) { return info.param.name; });

}  // namespace war_popup_claims_test
