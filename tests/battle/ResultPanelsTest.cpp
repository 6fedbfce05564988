// The battle's result step and its two panels against a devserver of the test's own: the
// campaign's free and video layouts with their claims, the continue-only victories, the defeat
// panel's tips and the campaign defeat's Valhalla pack.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "BattleSceneFixture.h"
#include "battle/BattleManager.h"
#include "battle/SoldierGroup.h"
#include "battle/UI_Battle.h"
#include "battle/UI_LosePanel.h"
#include "battle/UI_WinPanel.h"
#include "cards/CardEffectManager.h"
#include "cards/CardManager.h"
#include "core/SaveDataMgr.h"
#include "data/ConfigManager.h"
#include "economy/GameManager.h"
#include "net/ApiService.h"
#include "net/ChangeJournal.h"
#include "platform/AppCfg.h"
#include "shop/PiggyManager.h"
#include "shop/PurchaseData.h"
#include "shop/Purchaser.h"
#include "support/AnalyticsLines.h"
#include "support/BattleTestUnit.h"
#include "support/GameServerFixture.h"
#include "support/Screenshot.h"
#include "support/ShopRecord.h"
#include "ui/UIMgr.h"
#include "warmap/WarData.h"
#include "warmap/WarManager.h"

namespace result_panels_test {

using nlohmann::ordered_json;

// kD and kA happen to share the value 5, so the tests use the names to keep diamonds and stage
// numbers apart. Several expected texts, such as "+5" and "+9", are written out and must change
// along with kD.
constexpr int kD = 5;  ///< Config.awardDiamond
constexpr int kA = 5;  ///< Config.unlockDiamondADLevel

// Makes a card effect that differs only in its coefficients. The tests file it under "24" for the
// stage bonus and under "68" for the giant points.
AdditionData ResultEffect(std::vector<double> coe) {
    AdditionData e;
    e.coe = std::move(coe);
    e.giantId = "g";
    return e;
}

// Brings up a signed-in player in a running campaign battle with one soldier on each side, so a
// test only has to choose stage and bonus and call Result. The checks then look at three places:
// the panel's widgets, the requests that were sent, and the server's own ledger.
class ResultPanelTest : public testsupport::GameServerFixture {
protected:
    void SetUp() override {
        GameServerFixture::SetUp();
        // A skip or fatal failure in the base SetUp only returns from that function, so it has to
        // be checked here before the server and scene are used.
        if (IsSkipped() || HasFatalFailure()) return;
        PrepareUi();
        token = SignIn("open-result").token;
        Fennick::AppCfg::isHttpLog = true;
        battletest::LoadBattleScene(
            BattleMode::PVE, [this] { runtime->RunFrames(1, 1.0 / 60); }, configs, root, mgr);
        root->WarData = std::make_shared<WarData>();
        root->PurchaseData = std::make_shared<PurchaseData>();
        // Pins the award and the video stage, so the expected amounts don't depend on the shipped
        // configuration.
        configs->Config->awardDiamond = kD;
        configs->Config->unlockDiamondADLevel = kA;
        engine::GameObject* unit = testsupport::TestUnitTemplate();
        ASSERT_NE(unit, nullptr);
        // The template for an id is made before ApplyNewSoldier asks for that id, and health is
        // set to 100 before ResetHealth runs.
        for (auto [id, camp] : {std::pair{"A1", BattleCamp::PC}, std::pair{"A2", BattleCamp::AI}}) {
            const SoldierAssetType side =
                camp == BattleCamp::PC ? SoldierAssetType::Player : SoldierAssetType::Enemy;
            battletest::MakeTemplate(unit, id, side);
            BaseSoldier* s = AssetsManager::Instance()->ApplyNewSoldier(side, id);
            Group(camp)->DirectAddSoldier(s);
            s->SetSoldierHp(100);
            s->soldierProperty->ResetHealth();
        }
        mgr->InitBattle(true);
        // Gives the battle up to ten frames to start and stops as soon as it has. Running out of
        // frames is not reported here.
        for (int i = 0; i < 10 && !mgr->InBattle(); ++i) runtime->RunFrames(1, 1.0 / 60);
        hud = mgr->battleUI.get();
        ASSERT_NE(hud, nullptr);
        ASSERT_NE(hud->WinPanel(), nullptr);
        ASSERT_NE(hud->LosePanel(), nullptr);
        testsupport::OpenShop({});  // the new-player pack can pop
    }
    // These holders and flags are static and would carry over into the next test. exitFromBattle
    // matters in particular, since tests read it as proof that a panel left the battle.
    void TearDown() override {
        Purchaser::ResetForTests();
        WarManager::exitFromBattle = false;
        PiggyManager::ResetForTests();
        ::CardEffectManager::ResetForTests();
        battletest::ResetBattleHolders();
        GameServerFixture::TearDown();
    }
    // The soldiers' group is the first child of the side's root in the scene.
    SoldierGroup* Group(BattleCamp camp) {
        BattleGameScene* scene = mgr->GameSceneRoot();
        engine::Transform* side = camp == BattleCamp::PC ? scene->PCGroup.get() : scene->AIGroup.get();
        return side->GetChild(0)->GetComponent<SoldierGroup>();
    }
    // The battle ended and the HUD's result step for the mode has run.
    void Result(BattleMode mode, bool win) {
        // The mode is set before the battle ends, and the HUD step comes last. A test may call
        // this repeatedly without a new battle, as the loops over modes do. LINKAGE takes the
        // default branch.
        mgr->SetBattleMode(mode);
        mgr->EndBattle();
        switch (mode) {
            case BattleMode::PVE:
                hud->ShowPVEResult(win);
                break;
            case BattleMode::PVP:
                hud->ShowPVPResult(win);
                break;
            case BattleMode::FRIENDBATTLE:
                hud->ShowFriendBattleResult(win);
                break;
            default:
                hud->ShowLinkageResult(win);
        }
    }
    // The new-player pack is offered: still flagged, or already popped by the exit's main-scene step.
    bool GiftOffered() const { return mgr->shouldShowGift || testsupport::NewPlayerPopStamped(); }
    void Level(int level) { root->WarData->curWarLevel = level; }
    // Assigns a fresh one-element list, so a later call replaces the earlier bonus instead of
    // adding to it: Bonus(0) followed by Bonus(3) leaves 3.
    void Bonus(int b) {
        ::CardManager::Instance()->addition["24"] = {ResultEffect({static_cast<double>(b)})};
        ::CardEffectManager::Instance()->ResetAll();
    }
    // Looks at the object's own active flag and not at its parents, so a button can count as shown
    // inside a hidden panel. A null reference counts as not shown.
    static bool Shown(const engine::Component* c) { return c && c->gameObject()->activeSelf(); }
    static bool Shown(const engine::GameObject* go) { return go && go->activeSelf(); }
    // The diamonds and reasons the ledger was sent, in order.
    static std::vector<std::pair<int, std::string>> Grants(int type) {
        // Collects what was asked for, not what was granted: a request the server refused is
        // listed too. Each matching modifyMap entry gives one pair, with the reason taken from the
        // body around it. The tests use type 1 for diamonds and type 4 for giant points.
        std::vector<std::pair<int, std::string>> out;
        for (const std::string& body : SentBodies("user/updateUserInfoCountry")) {
            const ordered_json j = ordered_json::parse(body);
            for (const ordered_json& e : j["modifyMap"])
                if (e["type"] == type) out.emplace_back(e["num"].get<int>(), j.value("getType", ""));
        }
        return out;
    }

    // Lets the test's own requests speak for the same player as the game, using the token from the
    // sign-in in SetUp.
    std::string DirectAuthorization() const override { return "Game-" + token; }
    // The server's ledger, read by a request of the test's own.
    ordered_json Ledger() {
        ordered_json reply = Direct("GET", ApiService::GetUserInfo);
        EXPECT_EQ(reply["code"], 1) << reply.dump();
        return reply["data"];
    }
    // The kills' giant points of the next win: ceil(3 / 2) × 3 = 6.
    void SixGiantPoints() {
        ::CardManager::Instance()->addition["68"] = {ResultEffect({2, 3})};
        ::CardEffectManager::Instance()->ResetAll();
        // The count has to be in place before Result, because the points are asked for while the
        // panel opens.
        mgr->countableDeadEnemy.CalCount(3);
    }

    std::string token;
    // None of these pointers is owned here. The first three are handed to LoadBattleScene in
    // SetUp, and hud is taken from mgr->battleUI.
    ConfigManager* configs = nullptr;
    GameManager* root = nullptr;
    BattleManager* mgr = nullptr;
    UI_Battle* hud = nullptr;
};

// Empty subclasses that only give the tests their suite names. Two of them hide the panel classes
// of the same name, which is why the tests write `::UI_WinPanel` for the real panel.
class UI_WinPanel : public ResultPanelTest {};
class UI_LosePanel : public ResultPanelTest {};
class BattleResult : public ResultPanelTest {};

// Up to the configured stage the one claim pays D + B at once, without the gift offer.
TEST_F(UI_WinPanel, UpToTheVideoStageTheFreeClaimPaysTheStageAndTheBonus) {
    struct Case {
        int bonus;
        const char* text;
    };
    for (const Case& c : {Case{0, "+5"}, Case{3, "+5<color=#FF0000>(+3)</color>"}}) {
        SCOPED_TRACE(c.bonus);
        // The stage equals the configured one, the last that still has the free claim; kA + 1 in
        // the next test is the first with the video.
        Level(kA);
        Bonus(c.bonus);
        Result(BattleMode::PVE, true);
        ::UI_WinPanel* panel = hud->WinPanel();
        EXPECT_TRUE(Shown(hud->winPanel.get()));
        EXPECT_EQ(panel->diamond_txt->text(), c.text);
        EXPECT_TRUE(Shown(panel->claim_btn1.get()));
        EXPECT_FALSE(Shown(panel->claim_btn1_addition.get()));
        EXPECT_FALSE(Shown(panel->claim_btn2.get()));
        EXPECT_FALSE(Shown(panel->claim_obviousBtn2.get()));
        EXPECT_FALSE(Shown(panel->continue_win_btn.get())) << "a claim or a give-up ends a campaign win";
        EXPECT_EQ(panel->_item_RewardStickyNoteClaim->_cfg.amount, kD + c.bonus);
        // The round without a bonus checks the layout only. Claiming leaves the battle, so the
        // single press is kept for the last round, and the grant list below holds one entry.
        if (c.bonus == 0) continue;
        panel->claim_btn1->onClick().Invoke();
        EXPECT_FALSE(panel->claim_btn1->interactable()) << "locked while the server answers";
        ASSERT_TRUE(testsupport::Settle());
        // Stage award and bonus go out as one grant of 5 + 3 = 8, not as two.
        EXPECT_EQ(Grants(1), (std::vector<std::pair<int, std::string>>{{kD + c.bonus, "钻石获取_关卡"}}));
        EXPECT_FALSE(GiftOffered());
        EXPECT_TRUE(WarManager::exitFromBattle) << "left the campaign battle";
    }
}

// Past the stage: the video claim of D and the prominent give-up; the bonus button only with B.
TEST_F(UI_WinPanel, PastTheVideoStageTheClaimIsAVideoBesideAProminentGiveUp) {
    Level(kA + 1);
    Result(BattleMode::PVE, true);
    ::UI_WinPanel* panel = hud->WinPanel();
    EXPECT_EQ(panel->diamond_txt->text(), "+5");
    EXPECT_TRUE(Shown(panel->claim_btn1.get()));
    EXPECT_TRUE(Shown(panel->claim_btn1->transform()->Find("Ad_img")->gameObject()));
    EXPECT_TRUE(Shown(panel->claim_obviousBtn2.get()));
    EXPECT_FALSE(Shown(panel->claim_btn2.get()));
    EXPECT_FALSE(Shown(panel->claim_btn1_addition.get())) << "no card of the stage bonus";
    // The video mark sits on the claim alone; giving up must not look as if it starts a video.
    EXPECT_FALSE(Shown(panel->claim_obviousBtn2->transform()->Find("Ad_img")->gameObject()));
    EXPECT_EQ(panel->claim_obviousBtn2->transform()->Find("txt")->GetComponent<engine::Text>()->text(),
              "放弃");
    testsupport::Shot(*runtime, "UI_WinPanel_video");

    // A video closed early: the buttons come back and the panel stays.
    panel->UpdateBtnStatu(false);
    // The end of the video is reported by calling ADFinish directly. The early close is tried
    // first, since a finished video leaves the battle and would hide whether the buttons recover.
    panel->ADFinish(false);
    EXPECT_TRUE(panel->claim_btn1->interactable());
    EXPECT_TRUE(panel->claim_obviousBtn2->interactable());
    EXPECT_FALSE(WarManager::exitFromBattle);
    EXPECT_TRUE(Grants(1).empty());

    // A finished video pays D alone and offers the gift on the way out.
    panel->ADFinish(true);
    ASSERT_TRUE(testsupport::Settle());
    EXPECT_EQ(Grants(1), (std::vector<std::pair<int, std::string>>{{kD, "钻石获取_关卡"}}));
    EXPECT_TRUE(GiftOffered());
    EXPECT_TRUE(WarManager::exitFromBattle);
}

TEST_F(UI_WinPanel, TheBonusButtonPaysTheStageAndTheBonusThroughItsVideo) {
    Level(kA + 1);
    Bonus(4);
    Result(BattleMode::PVE, true);
    ::UI_WinPanel* panel = hud->WinPanel();
    ASSERT_TRUE(Shown(panel->claim_btn1_addition.get()));
    // 5 for the stage and 4 for the bonus make 9, which must agree in the label, the note's amount
    // and the grant.
    EXPECT_EQ(panel->diamond_txt_addition->text(), "+9");
    EXPECT_EQ(panel->giantItemCard->CurGiantId(), "29");
    EXPECT_EQ(panel->_item_RewardStickyNoteClaimAddition->_cfg.amount, 9);
    panel->ADFinish_Addition(true);
    ASSERT_TRUE(testsupport::Settle());
    EXPECT_EQ(Grants(1), (std::vector<std::pair<int, std::string>>{{9, "钻石获取_关卡"}}));
}

TEST_F(UI_WinPanel, TheGiveUpLeavesWithTheGiftOfferAndNoDiamonds) {
    Level(kA + 1);
    Result(BattleMode::PVE, true);
    hud->WinPanel()->claim_obviousBtn2->onClick().Invoke();
    ASSERT_TRUE(testsupport::Settle());
    EXPECT_TRUE(GiftOffered());
    EXPECT_TRUE(WarManager::exitFromBattle);
    // No diamond request at all may be sent, not even one for zero.
    EXPECT_TRUE(Grants(1).empty());
}

// The kills' giant points show only once the server took them.
TEST_F(UI_WinPanel, TheGiantPointLineWaitsForTheServersGrant) {
    ::CardManager::Instance()->addition["68"] = {ResultEffect({2, 3})};
    ::CardEffectManager::Instance()->ResetAll();
    mgr->countableDeadEnemy.CalCount(3);  // ceil(3 / 2) × 3 = 6
    // The refused round comes first: the line must stay hidden after code 500, so that its showing
    // in the second round can only come from the accepted answer.
    for (bool accepted : {false, true}) {
        SCOPED_TRACE(accepted);
        engine::Debug::ClearCapture();
        Script("user/updateUserInfoCountry", ordered_json::array({{{"code", accepted ? 1 : 500}}}));
        Result(BattleMode::PVE, true);
        ::UI_WinPanel* panel = hud->WinPanel();
        EXPECT_FALSE(Shown(panel->imgGod.get())) << "not before the answer";
        ASSERT_TRUE(testsupport::Settle());
        // The request is the same in both rounds; only the server's answer decides whether the
        // line appears.
        EXPECT_EQ(Grants(4), (std::vector<std::pair<int, std::string>>{{6, "战斗胜利 PVE"}}));
        EXPECT_EQ(Shown(panel->imgGod.get()), accepted);
        if (accepted) {
            EXPECT_EQ(panel->tvGp->text(), "+6");
        }
    }
}

// A win's two claims, each a money path: the free claim's 5 diamonds (pressed) and the kills' 6
// giant points (asked for as the panel opens).
struct WinClaim {
    // One way a win pays out. ledgerKey names the balance in the user info reply that must grow by
    // amount, so both claims can run through the same two tests.
    const char* name;
    const char* ledgerKey;
    int amount;
    bool pressed;  ///< the claim waits for a press of the free claim
};
class WinClaims : public ResultPanelTest, public ::testing::WithParamInterface<WinClaim> {};

// The reply stalls past the time-out, the claim is pressed again, the panel goes away before the
// answer, then a restart: the server counts the win once and the journal holds nothing of it.
TEST_P(WinClaims, AStalledClaimPressedAgainWithThePanelGoneIsPaidOnceAcrossARestart) {
    const WinClaim& c = GetParam();
    Level(kA);
    // Each variant leaves exactly one open change. The diamond run sets up no giant points, and
    // the giant point run never presses the claim, so the journal checks below can count on a
    // single entry.
    if (!c.pressed) SixGiantPoints();
    // A missing key reads as -1, which makes the final comparison fail instead of passing by
    // chance: with 5 diamonds it would expect 4 and read -1 again.
    const int before = Ledger().value(c.ledgerKey, -1);
    // Requests are counted from here, so whatever the setup sent doesn't disturb the later sent +
    // 2.
    const int sent = Hits(ApiService::UpdateUserInfo);
    ASSERT_NO_FATAL_FAILURE(Script(ApiService::UpdateUserInfo, ordered_json::array({{{"stallMs", 16000}}})));
    Result(BattleMode::PVE, true);
    ::UI_WinPanel* panel = hud->WinPanel();
    if (c.pressed) panel->claim_btn1->onClick().Invoke();
    // Waits until the request has really reached the server. Pressing again earlier would not test
    // a claim that is already under way.
    ASSERT_TRUE(testsupport::PumpUntil([&] { return Hits(ApiService::UpdateUserInfo) > sent; }));
    if (c.pressed) panel->OnClaimButton1();  // open: sent again under its id, not a new claim
    ASSERT_EQ(::ChangeJournal::All().size(), 1u);
    // Takes a copy of the body, so the check doesn't depend on how long the list returned by All()
    // lives.
    const ordered_json entry = ::ChangeJournal::All().front().body;
    EXPECT_EQ(entry["modifyMap"][0]["num"], c.amount);
    hud->winPanel->SetActive(false);
    // From here on panel points to a destroyed object and must not be used. Settling the claim has
    // to work without it.
    engine::Object::DestroyImmediate(hud->winPanel.get());

    HoldReadBack();
    // The starting count is taken after the hold is set up and before the wait, which needs it to
    // recognise a new read of the user info.
    const int readBacks = Hits(ApiService::GetUserInfo);
    ASSERT_TRUE(AwaitSettledChange(readBacks, 40));
    // Plays the restart: what the journal reports afterwards has to come from the store, not from
    // objects left in memory.
    DropProcessMemory();
    EXPECT_TRUE(::ChangeJournal::All().empty()) << "settled in the store";
    EXPECT_TRUE(::ChangeJournal::Instance()->Open().empty());
    ::ChangeJournal::Instance()->ResendOpen();
    ASSERT_TRUE(testsupport::Settle());
    EXPECT_EQ(Hits(ApiService::UpdateUserInfo), sent + 2) << "the stalled try and its resend";
    // Two requests arrived, yet the balance grows once. Starting from 100 diamonds it must read
    // 105, not 110.
    EXPECT_EQ(Ledger().value(c.ledgerKey, -1), before + c.amount);
}

// The server took the claim and the process died before its reply: the next start resends it
// under its id and the kept reply settles it, paid once.
TEST_P(WinClaims, AClaimKilledAfterTheServerTookItIsSettledOnceAtTheNextStart) {
    const WinClaim& c = GetParam();
    Level(kA);
    if (!c.pressed) SixGiantPoints();
    const int before = Ledger().value(c.ledgerKey, -1);
    const int sent = Hits(ApiService::UpdateUserInfo);
    ASSERT_NO_FATAL_FAILURE(Script(ApiService::UpdateUserInfo, ordered_json::array({{{"stallMs", 8000}}})));
    Result(BattleMode::PVE, true);
    if (c.pressed) hud->WinPanel()->claim_btn1->onClick().Invoke();
    // Polls the server's ledger instead of waiting for the game's reply, which stalls for 8000 ms.
    // This catches the moment when the server has paid and the game doesn't know it yet.
    ASSERT_TRUE(testsupport::PumpUntil([&] { return Ledger().value(c.ledgerKey, -1) == before + c.amount; }));
    DropProcessMemory();
    ASSERT_EQ(::ChangeJournal::Instance()->Open().size(), 1u) << "committed before the request left";

    HoldReadBack();
    const int readBacks = Hits(ApiService::GetUserInfo);
    ::ChangeJournal::Instance()->ResendOpen();
    ASSERT_TRUE(AwaitSettledChange(readBacks, 10));
    DropProcessMemory();
    EXPECT_TRUE(::ChangeJournal::All().empty()) << "removed in the commit that settled it";
    ASSERT_TRUE(testsupport::Settle());
    // The first request and the resend after the restart. The second is answered without paying
    // again, as the balance below shows.
    EXPECT_EQ(Hits(ApiService::UpdateUserInfo), sent + 2);
    EXPECT_EQ(Ledger().value(c.ledgerKey, -1), before + c.amount);
}

INSTANTIATE_TEST_SUITE_P(UI_WinPanel, WinClaims,
                         ::testing::Values(WinClaim{"diamonds", "diamond", kD, true},
                                           WinClaim{"giantPoints", "greatPoint", 6, false}),
                         [](const ::testing::TestParamInfo<WinClaim>& info) {
                             // gtest adds this name to the test's name and accepts only letters,
                             // digits and underscores, with no duplicates, so new entries need a
                             // name of that form.
                             return std::string(info.param.name);
                         });

// Friend and crossover victories: no diamonds, no piggy line, no giant points, continue only.
TEST_F(UI_WinPanel, FriendAndCrossoverVictoriesOnlyContinue) {
    ::CardManager::Instance()->addition["68"] = {ResultEffect({1, 1})};
    ::CardEffectManager::Instance()->ResetAll();
    for (BattleMode mode : {BattleMode::FRIENDBATTLE, BattleMode::LINKAGE}) {
        SCOPED_TRACE(static_cast<int>(mode));
        Result(mode, true);
        ::UI_WinPanel* panel = hud->WinPanel();
        for (const engine::Button* b : {panel->claim_btn1.get(), panel->claim_btn1_addition.get(),
                                        panel->claim_btn2.get(), panel->claim_obviousBtn2.get()})
            EXPECT_FALSE(Shown(b));
        EXPECT_FALSE(Shown(panel->diamond_effect.get()));
        EXPECT_TRUE(Shown(panel->continue_win_btn.get()));
        EXPECT_TRUE(Shown(panel->continue_tip.get()));
        EXPECT_FALSE(Shown(panel->piggyAddPanel.get()));
        EXPECT_FALSE(Shown(panel->imgGod.get()));
        // The points text sits in a row of its own, and it is the row, its parent, that is
        // switched on for the crossover mode.
        EXPECT_EQ(Shown(panel->linkagePoint_txt->transform()->parent()->gameObject()),
                  mode == BattleMode::LINKAGE);
    }
    // Reads the value left by the last round, so LINKAGE has to stay at the end of the list of
    // modes.
    EXPECT_EQ(hud->WinPanel()->linkagePoint_txt->text(), "+10");
    EXPECT_EQ(PiggyManager::Instance()->submissions, 0) << "the piggy bank hears of campaign battles only";
    ASSERT_TRUE(testsupport::Settle());
    EXPECT_TRUE(Grants(1).empty());
    EXPECT_TRUE(Grants(4).empty());
}

TEST_F(UI_LosePanel, CrossoverAndFriendDefeatsHideTheTipsAndTheArenaShowsItsOwn) {
    struct Case {
        BattleMode mode;
        bool tips, arenaTip;
    };
    for (const Case& c :
         {Case{BattleMode::LINKAGE, false, false}, Case{BattleMode::FRIENDBATTLE, false, false},
          Case{BattleMode::PVP, true, true}, Case{BattleMode::PVE, true, false}}) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        // Switched on before each round, so that hidden tips are the work of this result and not
        // left over from the round before.
        hud->LosePanel()->Tips->SetActive(true);
        engine::Debug::ClearCapture();
        Result(c.mode, false);
        EXPECT_TRUE(Shown(hud->losePanel.get()));
        EXPECT_EQ(Shown(hud->LosePanel()->Tips.get()), c.tips);
        EXPECT_EQ(Shown(hud->tvPvpTip.get()), c.arenaTip);
        // The capture was cleared for this round, so a line logged by the PVP round cannot satisfy
        // the campaign round after it.
        EXPECT_EQ(engine::Debug::CaptureContains("arena_challage"), c.mode == BattleMode::PVP);
    }
    testsupport::Shot(*runtime, "UI_LosePanel");
}

TEST_F(BattleResult, ACampaignDefeatPastStageOneOffersTheFirstValhallaPackUnlessOneWasBought) {
    struct Case {
        int level, bought;
        bool offered;
    };
    for (const Case& c : {Case{1, 0, false}, Case{2, 1, false}, Case{2, 0, true}}) {
        // Packs both values into one label: 10, 21 and 20 for the three cases.
        SCOPED_TRACE(c.level * 10 + c.bought);
        // Forgets the packs started in earlier rounds, so StartedPacks answers for this defeat
        // alone.
        Purchaser::ResetForTests();
        Level(c.level);
        root->PurchaseData->buyValhallaCount = c.bought;
        Result(BattleMode::PVE, false);
        EXPECT_EQ(testsupport::StartedPacks(),
                  c.offered ? std::vector<ShopProduct>{ShopProduct::瓦尔哈拉Ⅰ} : std::vector<ShopProduct>{});
    }
}

TEST_F(BattleResult, ACampaignWinCountsAndReportsTheBattle) {
    configs->Config->useOfficialServer = true;  // the analytics reports go out
    Level(3);
    // Starts above zero, so the 5 expected below shows that the win was added to the count and did
    // not overwrite it.
    root->WarData->winCount = 4;
    Result(BattleMode::PVE, true);
    EXPECT_EQ(root->WarData->winCount, 5);
    // The matching lines are counted rather than merely searched for, since a battle reported
    // twice would be just as wrong as one not reported.
    int ended = 0;
    for (const testsupport::AnalyticsLine& line : testsupport::AnalyticsLines())
        if (line.eventId == "gt_end_play") ++ended;
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(PiggyManager::Instance()->submissions, 1);
    // The whole list is compared, so a result step that ran twice or in another mode would fail
    // here.
    EXPECT_EQ(hud->resultsShown, (std::vector<std::pair<BattleMode, bool>>{{BattleMode::PVE, true}}));
}

}  // namespace result_panels_test
