// The wheel's screen against a devserver of its own: the counts and the spin button by the
// day's counts, a spin whose prize is granted before the wheel turns and kept when the screen is
// left mid-spin, where the pointer lands, and a spin the server refuses.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/PlayerPrefsExtend.h"
#include "core/SaveDataMgr.h"
#include "data/ConfigManager.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/net/WebRequest.h"
#include "hub/TurntableConfig.h"
#include "hub/TurntableManager.h"
#include "hub/UI_Turntable.h"
#include "hub/UI_TurntableReward.h"
#include "net/ApiService.h"
#include "net/ChangeJournal.h"
#include "support/GameServerFixture.h"
#include "support/Screenshot.h"
#include "support/StoredRecord.h"
#include "ui/UIMgr.h"

namespace turntableuitest {
namespace {

using nlohmann::ordered_json;

// Runs the screen against the server's real counts or scripted ones. IronTable replaces the
// shipped prizes where a test has to tell from the budget alone which prize was drawn.
class UI_Turntable : public testsupport::GameServerFixture {
protected:
    void SetUp() override {
        GameServerFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        PrepareUi();
        ASSERT_FALSE(SignIn("open-wheel-ui").id.empty());
        ::TurntableManager::ResetForTests();
        engine::GameObject::Create("ConfigManager")->AddComponent<::ConfigManager>()->LoadData();
        root = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        root->PlayerData = SaveDataMgr::Instance()->LoadPlayerData<PlayerData>();
        // IronTable gives each prize a single amount, the one for epoch 1.
        root->PlayerData->epoch = 1;
        wheel = ::TurntableManager::Instance();
        ASSERT_TRUE(testsupport::Settle());
    }
    void TearDown() override {
        ::TurntableManager::ResetForTests();
        GameServerFixture::TearDown();
    }
    std::string DirectAuthorization() const override {
        return Http::token.empty() ? std::string() : "Game-" + Http::token;
    }
    // Every prize iron (a local kind), amount 10 × position, at sector = position.
    void IronTable() {
        auto table = std::make_shared<TurntableConfig>();
        for (int id = 1; id <= 12; ++id)
            table->rewardList.push_back({id, GameRewardType::Iron, {10 * id}, id, 1, false});
        wheel->turntableConfig = table;
        // Twelve prizes of weight 1. The sum has to match the table's weights, as it is not worked
        // out from the table here.
        wheel->totalWeight = 12;
    }
    // Feeds the counts in through a scripted reply and the manager's own refresh, so the screen
    // reads them just as it would read the server's. Whether the refresh succeeded is not looked
    // at, only that it ended.
    void Counts(int free, int remain, int total) {
        Script(ApiService::LuckDraw,
               ordered_json::array(
                   {{{"code", 1},
                     {"data", {{"freeCount", free}, {"remainCount", remain}, {"totalCount", total}}}}}));
        bool heard = false;
        wheel->RefreshCount([&](bool) { heard = true; });
        ASSERT_TRUE(testsupport::PumpUntil([&] { return heard; }));
    }
    ::UI_Turntable* Open() {
        UIMgr::TryAsyncOpen<::UI_Turntable>();
        testsupport::PumpUntil([] { return UIMgr::Instance()->FindUI<::UI_Turntable>() != nullptr; });
        return UIMgr::Instance()->FindUI<::UI_Turntable>();
    }
    // The button carries two marks as children: 0 is the one for a spin paid with an ad, 1 the one
    // for a free spin.
    static bool Mark(::UI_Turntable& s, int child) {
        return s.rotateBtn->transform()->GetChild(child)->gameObject()->activeSelf();
    }
    // A reply without the field gives -1, so it cannot pass for a day with no spins left.
    int Remain() { return Direct("GET", ApiService::LuckDraw)["data"].value("remainCount", -1); }

    GameManager* root = nullptr;
    ::TurntableManager* wheel = nullptr;
};

TEST_F(UI_Turntable, TheButtonFollowsTheFreeAndRemainingSpins) {
    struct Case {
        int free, remain, total;
        bool active, adMark;
        const char* count;
    };
    // A free spin enables the button even with 0 remaining, as the first case shows, and leaves
    // the count text empty. Without one the ad mark and the count appear, and the button depends
    // on the remaining spins.
    for (const Case& c : std::vector<Case>{{1, 0, 6, true, false, ""},
                                           {1, 6, 6, true, false, ""},
                                           {0, 3, 6, true, true, "今日次数：3/6"},
                                           {0, 0, 6, false, true, "今日次数：0/6"}}) {
        Counts(c.free, c.remain, c.total);
        ::UI_Turntable* screen = Open();
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->rotateBtn->interactable(), c.active) << c.free << " " << c.remain;
        EXPECT_EQ(Mark(*screen, 0), c.adMark);
        EXPECT_EQ(Mark(*screen, 1), !c.adMark);
        EXPECT_EQ(screen->rotateCountTex->text(), c.count);
        // The entry goes by the remaining spins alone, so in the first case it is hidden although
        // the screen's button is enabled.
        EXPECT_EQ(wheel->ShowEnterBtn(), c.remain > 0);
        if (c.remain == 6) testsupport::Shot(engine::Runtime::Current(), "UI_Turntable");
        screen->backBtn->onClick().Invoke();
        // The old screen has to be gone before the next round opens one, or Open could return it
        // with the counts of the case before.
        testsupport::PumpUntil([] { return UIMgr::Instance()->FindUI<::UI_Turntable>() == nullptr; }, 1);
    }
}

TEST_F(UI_Turntable, APrizeIsGrantedBeforeTheTurnAndKeptWhenLeavingMidSpin) {
    IronTable();
    ::UI_Turntable* screen = Open();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->rewardItemList.size(), 12u);
    // Index 2 is the prize with id 3, so its amount is 30.
    EXPECT_EQ(screen->rewardItemList[2]->numTex->text(), "30");
    const int iron = root->PlayerData->budget;
    screen->rotateBtn->onClick().Invoke();
    ASSERT_TRUE(testsupport::PumpUntil([&] { return screen->isRotating; }));
    // With amounts of 10 times the position the gain names the prize: 30 iron means sector 3.
    const int won = root->PlayerData->budget - iron;
    EXPECT_GT(won, 0) << "granted as the spin starts";
    EXPECT_EQ(won % 10, 0);
    const int angle = won / 10;  // sector = position here
    bool lands = false;
    for (int b = 3; b <= 5; ++b) {
        // The recorded turn already has its full rounds taken off, so each possible number of
        // rounds is added back. For sector 3 a turn of -1380 with 4 rounds gives 60.
        const float c = screen->LastTurn() + 360.f * b;
        // The pointer must end within a 20 degree window of the sector, for sector 3 from 50 up to
        // but not including 70. Rounds lie 360 degrees apart, so at most one b fits, and that one
        // fixes the time: 4 rounds take 4 seconds. Halves are exact in a float, so equality is
        // fine.
        if (c >= 30 * angle - 40 && c < 30 * angle - 20) lands = screen->LastSeconds() == b * 0.5f + 2;
    }
    EXPECT_TRUE(lands) << screen->LastTurn() << " for sector " << angle;
    screen->backBtn->onClick().Invoke();
    ASSERT_TRUE(testsupport::Settle());
    // Longer than the longest spin of 4.5 seconds, so a second grant at the end of the turn would
    // have shown by now.
    engine::Runtime::Current().RunSeconds(5);
    EXPECT_EQ(root->PlayerData->budget, iron + won) << "leaving kept the prize";
    EXPECT_EQ(Remain(), 5);
}

// The spin's reply stalls past the time-out and the wheel closes: the resend under the spin's id
// pays the prize drawn at the press without the wheel. One spin counted and one prize, in the
// record a fresh save manager reads, also after a restart.
TEST_F(UI_Turntable, ASpinWhoseReplyStallsIsPaidOnceWithTheWheelClosed) {
    IronTable();
    // Only prize 3 keeps a weight, which makes the draw certain and the expected gain 30.
    for (TurnTableRewardItem& item : wheel->turntableConfig->rewardList) item.weight = item.Id == 3 ? 1 : 0;
    wheel->totalWeight = 1;
    // Reads the record from the store at each call, so the checks below do not rest on the live
    // player data.
    auto stored = [] { return testsupport::StoredRecord<PlayerData>(); };
    ::UI_Turntable* screen = Open();
    ASSERT_NE(screen, nullptr);
    // Lets pending requests end before the hits are counted, so that those counted from here on
    // belong to the spin.
    ASSERT_TRUE(testsupport::Settle());
    const int iron = root->PlayerData->budget;
    const int hits = Hits(ApiService::LuckDraw);
    HoldReadBack();
    // In place before the press, so the spin's own post is the one whose reply stalls.
    Script(ApiService::LuckDraw, ordered_json::array({{{"stallMs", 16000}}}));
    screen->rotateBtn->onClick().Invoke();
    // Wait until the server has the spin before closing, so the wheel closes with the reply still
    // out.
    ASSERT_TRUE(testsupport::PumpUntil([&] { return Hits(ApiService::LuckDraw) == hits + 1; }));
    ASSERT_EQ(::ChangeJournal::All().size(), 1u) << "the drawn prize kept with the entry";
    screen->backBtn->onClick().Invoke();
    ASSERT_TRUE(testsupport::PumpUntil([] { return ::ChangeJournal::All().empty(); }, 40));
    EXPECT_EQ(stored()->budget, iron + 30) << "committed with the entry's removal";
    EXPECT_EQ(Hits(ApiService::LuckDraw), hits + 2) << "the stalled try and its resend";

    // The held read-back ends; the next start sends nothing again.
    ASSERT_TRUE(testsupport::PumpUntil([] { return engine::WebRequest::InFlight() == 0; }, 40));
    ::ChangeJournal::ResetForTests();
    // The live manager is dropped so that the load below has to come from the store, as it would
    // on a new start.
    if (SaveDataMgr* live = SaveDataMgr::HeldInstance()) engine::Object::DestroyImmediate(live->gameObject());
    ::SaveDataMgr::ResetForTests();
    root->PlayerData = SaveDataMgr::Instance()->LoadPlayerData<PlayerData>();
    ::ChangeJournal::Instance()->ResendOpen();
    // Gives an unwanted resend the time to go out before the hits are compared.
    ASSERT_TRUE(testsupport::Settle());
    EXPECT_EQ(Hits(ApiService::LuckDraw), hits + 2);
    EXPECT_EQ(Remain(), 5) << "one spin counted";
    EXPECT_EQ(root->PlayerData->budget, iron + 30);
}

// A prize the server keeps: its grant goes through the journal from the spin's settling, in the
// same commit as the spin's removal, and the ledger books it once.
TEST_F(UI_Turntable, ADiamondPrizeIsBookedOnceAfterTheSpin) {
    auto table = std::make_shared<TurntableConfig>();
    // The only prize, 25 diamonds with the whole weight, so the draw has no other outcome.
    table->rewardList.push_back({1, GameRewardType::Diamond, {25}, 1, 1, false});
    wheel->turntableConfig = table;
    wheel->totalWeight = 1;
    ::UI_Turntable* screen = Open();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(testsupport::Settle());
    screen->rotateBtn->onClick().Invoke();
    ASSERT_TRUE(testsupport::PumpUntil([&] { return screen->isRotating; }));
    // The spin's entry is followed by one for the grant. An empty journal means that both have
    // been answered.
    ASSERT_TRUE(testsupport::PumpUntil([] { return ::ChangeJournal::All().empty(); }, 20));
    ASSERT_TRUE(testsupport::Settle());
    // Read from the server, where a prize booked twice would give 50.
    EXPECT_EQ(Direct("GET", ApiService::GetUserInfo)["data"]["diamond"], 25);
    EXPECT_EQ(Remain(), 5);
}

TEST_F(UI_Turntable, ASpinRunsToThePrizePopup) {
    IronTable();
    ::UI_Turntable* screen = Open();
    ASSERT_NE(screen, nullptr);
    screen->rotateBtn->onClick().Invoke();
    ASSERT_TRUE(testsupport::PumpUntil([&] { return screen->isRotating; }));
    // The turn takes 3.5 to 4.5 seconds, so 5 seconds see it through to its end.
    engine::Runtime::Current().RunSeconds(5);
    testsupport::PumpUntil([] { return UIMgr::Instance()->FindUI<UI_TurntableReward>() != nullptr; }, 2);
    EXPECT_FALSE(screen->isRotating);
    auto* popup = UIMgr::Instance()->FindUI<UI_TurntableReward>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->rewardCount->text(), "x" + std::to_string(popup->currentReward.amount));
    EXPECT_EQ(popup->currentReward.type, GameRewardType::Iron);
    // The recorded turn can be negative while the shown angle lies between 0 and 360. Adding ten
    // full rounds first keeps fmod positive: -1380 becomes 2220, which leaves 60.
    EXPECT_NEAR(screen->turnTable->localEulerAngles().z, std::fmod(screen->LastTurn() + 3600.f, 360.f), 0.5f);
}

TEST_F(UI_Turntable, ASpinPastTheLastIsRefusedAndGrantsNothing) {
    IronTable();
    ::UI_Turntable* screen = Open();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->rotateBtn->interactable()) << "the counts shown are from before";
    // Uses up the day's six spins past the client, whose screen still shows the earlier counts and
    // so lets the press through.
    for (int i = 0; i < 6; ++i)
        ASSERT_EQ(Direct("POST", ApiService::LuckDraw, ordered_json::object()).value("code", 0), 1);
    const int iron = root->PlayerData->budget;
    const int posts = Hits(ApiService::LuckDraw);
    screen->rotateBtn->onClick().Invoke();
    // The press must really reach the server, or the unchanged budget below would prove nothing
    // about a refusal.
    ASSERT_TRUE(testsupport::PumpUntil([&] { return Hits(ApiService::LuckDraw) > posts; }));
    ASSERT_TRUE(testsupport::Settle());
    EXPECT_FALSE(screen->isRotating);
    EXPECT_EQ(root->PlayerData->budget, iron);
    // The time is still at its starting 0, so no turn was begun and then broken off.
    EXPECT_EQ(screen->LastSeconds(), 0.f) << "the wheel never turned";
}

}  // namespace
}  // namespace turntableuitest
