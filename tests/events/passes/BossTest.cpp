// The weekly boss: the tile on the world page, the challenge screen with its shares, skills,
// countdowns and collection, and the world-boss result panel, against a devserver of their own.
// Pictures of the screen and the panel when SCREENSHOT_DIR is set.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "battle/BattleManager.h"
#include "core/SaveDataMgr.h"
#include "core/TimeUtils.h"
#include "core/Utils.h"
#include "data/Config.h"
#include "data/ConfigManager.h"
#include "data/LocalizationHelper.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "economy/MissionData.h"
#include "economy/MissionMgr.h"
#include "economy/MissionType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiRoot.h"
#include "events/passes/AcTicketInfo.h"
#include "events/passes/ActivityManager.h"
#include "events/passes/ItemActivity_Boss.h"
#include "events/passes/Item_BossSkill.h"
#include "events/passes/UI_ActivityResult.h"
#include "events/passes/UI_Boss.h"
#include "net/ApiService.h"
#include "net/ChangeJournal.h"
#include "shop/Purchaser.h"
#include "support/GameServerFixture.h"
#include "support/RequestLog.h"
#include "support/Screenshot.h"
#include "ui/UIMgr.h"
#include "warmap/WarData.h"

namespace boss_test {

using nlohmann::ordered_json;

// Builds the state that the three suites share: a signed-in player, a private copy of the config,
// a GameManager with default player data at war level 20, and one UI root. Its helpers put a
// single activity into the client's list, open the challenge screen on a given standing, and read
// back toasts and child labels. Tests either drive the phases through the entity's times with
// scripted replies, or create the activity on the devserver and move its clock.
class BossFixture : public testsupport::GameServerFixture {
protected:
    void SetUp() override {
        GameServerFixture::SetUp();
        // A skip or fatal failure in the base SetUp returns from that function alone, so it has to
        // be checked again here before anything is built on a server that may not be there.
        if (IsSkipped() || HasFatalFailure()) return;
        ::ActivityManager::ResetForTests();
        ::Purchaser::ResetForTests();
        ::BattleManager::ResetForTests();
        // LastToast reads the end of this list, so a popup left by an earlier test would be taken
        // for this one's.
        Utils::ClearAllPopups();
        engine::Screen::SetResolution(1080, 1920);
        ui = engine::UiRoot::Create();
        player = SignIn("open-boss");
        ASSERT_FALSE(player.token.empty());
        auto* tables = engine::GameObject::Create("ConfigManager")->AddComponent<::ConfigManager>();
        tables->LoadData();
        // The config is copied before it is changed, so the loaded table keeps its own values.
        // With the condition at 16, war level 20 below unlocks the boss, and a test that wants the
        // lock lowers the level instead.
        config = std::make_shared<::Config>(*tables->Config);
        config->unlockAll = false;
        config->unlockBossCondition = 16;
        tables->Config = config;
        root = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        root->PlayerData = std::static_pointer_cast<PlayerData>(PlayerData().GetDefault());
        root->PlayerData->playerId = player.id;
        root->PlayerData->userName = "Lin";
        root->WarData = std::make_shared<::WarData>();
        root->WarData->curWarLevel = 20;
        root->MissionData = std::make_shared<::MissionData>();
        root->ReadPowerFromRecord();
        root->RebuildEconomy();
        root->ReCalculatePower();
    }
    // The managers hold process-wide state, so they are reset on both sides of a test: here for
    // whatever runs next, and in SetUp against whatever ran before.
    void TearDown() override {
        ::ActivityManager::ResetForTests();
        ::Purchaser::ResetForTests();
        ::BattleManager::ResetForTests();
        GameServerFixture::TearDown();
    }
    std::string DirectAuthorization() const override {
        // Without a token the result is empty rather than a bare "Game-" prefix. The token is read
        // at call time, so a later sign-in is picked up.
        return Http::token.empty() ? std::string() : "Game-" + Http::token;
    }

    // An activity entity of the list as the client holds it, without a fetch.
    std::shared_ptr<GameActivityEntity> Entity(const std::string& id, float open, float expire,
                                               float reward) {
        auto entity = std::make_shared<GameActivityEntity>();
        entity->id = id;
        entity->activityName = id == "1" ? "白虎挑战" : "玄武挑战";
        // Open means the opening countdown has run out while the end is still ahead: (0, 3600) is
        // open, (60, 3600) is still to come and (0, 0) is already over. The flag is worked out
        // once here, so a test that later changes the times through the returned pointer does not
        // change it.
        entity->opening = open <= 0 && expire > 0;
        entity->openExpireTime = open;
        entity->expireTime = expire;
        entity->rewardExpireTime = reward;
        ::ActivityManager::Instance()->ActivityDatas = {entity};
        return entity;
    }
    // The screen as Open leaves it, with this standing.
    ::UI_Boss* Screen(const std::string& id, const AcTicketInfo& info) {
        // Show is called directly with the given standing, so tickets and layers come from the
        // test and not from a server reply. The result can be null, which callers assert on before
        // using it.
        auto* boss = UIMgr::Instance()->OpenUI<::UI_Boss>();
        if (boss) boss->Show(id, info);
        return boss;
    }
    // Empty stands both for no popup and for a last popup without a text, so a test that means "no
    // toast at all" also checks the list itself.
    static std::string LastToast() {
        if (Utils::popupsList.empty() || !Utils::popupsList.back()) return "";
        auto* text = Utils::popupsList.back()->GetComponentInChildren<engine::Text>(true);
        return text ? text->text() : "";
    }
    static std::string Child(engine::Component* parent, const char* path) {
        engine::Transform* t = parent->transform()->Find(path);
        auto* text = t ? t->gameObject()->GetComponent<engine::Text>() : nullptr;
        return text ? text->text() : "<none>";
    }
    // Reads the child's own active flag, not that of its parents. A path that is not found gives
    // false, the same as a hidden child.
    static bool ChildShown(engine::Component* parent, const char* path) {
        engine::Transform* t = parent->transform()->Find(path);
        return t && t->gameObject()->activeSelf();
    }
    // At the default step 60 frames make one second, which is how the tests of timed refreshes
    // count their waits.
    void Frames(int n, double dt = 1.0 / 60.0) { engine::Runtime::Current().RunFrames(n, dt); }
    void Shot(const std::string& name) { testsupport::Shot(engine::Runtime::Current(), name); }
    static AcTicketInfo Info(int tickets, int totalStep, double score = 0) {
        AcTicketInfo info;
        info.avliableCount = tickets;
        info.freeTotal = 3;
        info.totalStep = totalStep;
        info.score = score;
        return info;
    }

    engine::UiRoot ui;
    testsupport::DevServerPlayer player;
    std::shared_ptr<::Config> config;
    GameManager* root = nullptr;
};

// The fixture name is also the suite name in gtest, so these empty classes name the suites after
// the classes under test. Inside this namespace they hide the global ones, which is why the tests
// write ::UI_Boss and the like for the real screen.
class UI_Boss : public BossFixture {};
class ItemActivity_Boss : public BossFixture {};
class UI_ActivityResult : public BossFixture {};

TEST(UI_BossShares, AreWorkedInSinglePrecisionFromTheLayersBroken) {
    struct Case {
        int totalStep, normal, privilege;
    };
    // The normal share is 10 per layer and the privilege share 40 per layer: 3 layers give 30 and
    // 120, 7 give 70 and 280. Comparing pairs shows both numbers when either is off.
    for (const Case& c : {Case{0, 0, 0}, Case{3, 30, 120}, Case{7, 70, 280}, Case{1, 10, 40}})
        EXPECT_EQ(
            std::make_pair(AcTicketInfo::NormalShare(c.totalStep), AcTicketInfo::PrivilegeShare(c.totalStep)),
            std::make_pair(c.normal, c.privilege))
            << c.totalStep << " layers";
}

TEST_F(UI_Boss, TheCollectButtonsFollowTheServersStateAndThePrivilegeCard) {
    struct Case {
        const char* what;
        int totalStep, normalGain, vipGain;
        bool card;
        bool normalOn, vipOn, normalCollected;
        const char* normalText;
    };
    // A gain of 1 is collectable and 2 is already collected. The normal button needs a gain of 1
    // and at least one broken layer; the privilege button needs the card on top of that. The first
    // row has both gains at 1 and the card, yet stays disabled because 0 layers are worth nothing.
    const Case cases[] = {
        {"nothing broken: a collectable state stays disabled", 0, 1, 1, true, false, false, false, "x0领取"},
        {"without the card the privilege share stays disabled", 3, 1, 1, false, true, false, false,
         "x30领取"},
        {"with the card both are open", 3, 1, 1, true, true, true, false, "x30领取"},
        {"collected and not collectable", 7, 2, 0, true, false, false, true, nullptr},
    };
    for (const Case& c : cases) {
        // The cards are static and outlive a case, so they are cleared first; otherwise the card
        // of the first row would still open the privilege button in the second.
        SCOPED_TRACE(c.what);
        ::Purchaser::activeCards.clear();
        if (c.card) ::Purchaser::activeCards.insert(ShopCard::权益卡);
        // Scripted before the screen is shown, because showing it is what asks for the collect
        // state.
        Script("activity/checkRewards_v2",
               ordered_json::array(
                   {{{"code", 1}, {"data", {{"normalGain", c.normalGain}, {"vipGain", c.vipGain}}}}}));
        ::UI_Boss* boss = Screen("1", Info(0, c.totalStep));
        ASSERT_NE(boss, nullptr);
        ASSERT_TRUE(testsupport::Settle());
        EXPECT_EQ(boss->btnCollect->interactable(), c.normalOn);
        EXPECT_EQ(boss->btnCollectAll->interactable(), c.vipOn);
        EXPECT_EQ(ChildShown(boss->btnCollect.get(), "HasCollect"), c.normalCollected);
        // A null text leaves the label unchecked, as in the collected row, where the HasCollect
        // child is what matters.
        if (c.normalText) {
            EXPECT_EQ(Child(boss->btnCollect.get(), "Reward"), c.normalText);
        }
        boss->CloseSelf(true);
        Frames(1);
    }
}

TEST_F(UI_Boss, TheChallengeActsOnlyWhileTheActivityIsOpen) {
    struct Case {
        const char* what;
        float open, expire, reward;
        int tickets;
        const char* toast;  ///< "" for none
    };
    // The times are the seconds left to opening, end and end of the reward period. The first row
    // is the open one and has no ticket, so the silence there comes from the empty ticket count
    // and not from the phase. The last row uses negative times, since a countdown can run past
    // zero.
    const Case cases[] = {
        {"open without a ticket: nothing, not even a toast", 0, 3600, 7200, 0, ""},
        {"not yet open", 60, 3600, 7200, 1, "活动未开放"},
        {"in the reward period", 0, 0, 600, 1, "本次活动已结束"},
        {"after the reward period too", 0, -0.5f, -0.5f, 1, "本次活动已结束"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this the silent row, or one whose toast failed to appear, could read the message
        // of the row before.
        Utils::ClearAllPopups();
        Entity("1", c.open, c.expire, c.reward);
        ::UI_Boss* boss = Screen("1", Info(c.tickets, 0));
        ASSERT_NE(boss, nullptr);
        // Both entry points are pressed in the same phase, and neither may start a battle. The
        // toast compared below is the last one shown.
        boss->OnChallenge();
        boss->OnTicketAdd();
        Frames(1);
        EXPECT_EQ(::BattleManager::Instance()->CurBattleMode, BattleMode::NOT_IN_BATTLE);
        EXPECT_EQ(LastToast(), *c.toast ? LocalizationHelper::GetWord(c.toast) : "");
        if (!*c.toast) {
            EXPECT_TRUE(Utils::popupsList.empty());
        }
        boss->CloseSelf(true);
        Frames(1);
    }
}

TEST_F(UI_Boss, TheSameSkillTwiceHidesItsDetailAndAnotherMovesIt) {
    Entity("1", 0, 3600, 7200);
    ::UI_Boss* boss = Screen("1", Info(1, 0));
    ASSERT_NE(boss, nullptr);
    // Hidden children are left out, so the count is that of the icons a player sees and not of the
    // slots in the prefab.
    std::vector<Item_BossSkill*> icons;
    for (int i = 0; i < boss->SkillGroup->childCount(); ++i)
        if (boss->SkillGroup->GetChild(i)->gameObject()->activeSelf())
            icons.push_back(boss->SkillGroup->GetChild(i)->gameObject()->GetComponent<Item_BossSkill>());
    ASSERT_EQ(icons.size(), 4u) << "the boss's four skills; the fifth icon hidden";
    // The name is set vertically, one character to a row, hence the line break inside it.
    EXPECT_EQ(boss->tvBossName->text(), "白\n虎");
    EXPECT_TRUE(boss->boss_1->activeSelf());
    EXPECT_FALSE(boss->boss_2->activeSelf());
    // The three presses go through the toggle: the first icon opens the detail, the second keeps
    // it open but switches curSkillName to its own skill, and the second pressed again closes it.
    boss->ShowSkillDetail(icons[0]);
    EXPECT_TRUE(boss->skillDetailPop->activeSelf());
    EXPECT_EQ(Child(boss->skillDetailPop.get()->transform(), "SkillName"),
              LocalizationHelper::GetWord("WorldBoss1技能1"));
    boss->ShowSkillDetail(icons[1]);
    EXPECT_TRUE(boss->skillDetailPop->activeSelf());
    EXPECT_EQ(boss->curSkillName, "WorldBoss1技能2");
    boss->ShowSkillDetail(icons[1]);
    EXPECT_FALSE(boss->skillDetailPop->activeSelf());
}

TEST_F(UI_Boss, TheOnceASecondRefreshFollowsThePhasesAndDisposesBelowASecondOfRewardTime) {
    auto entity = Entity("1", 2.5f, 3600, 7200);
    // Two equal replies are queued, one for opening the screen and one for the request made on
    // entering the reward period.
    Script("activity/checkRewards_v2",
           ordered_json::array({{{"code", 1}, {"data", {{"normalGain", 1}, {"vipGain", 0}}}},
                                {{"code", 1}, {"data", {{"normalGain", 1}, {"vipGain", 0}}}}}));
    ::UI_Boss* boss = Screen("1", Info(0, 3));
    ASSERT_NE(boss, nullptr);
    ASSERT_TRUE(testsupport::Settle());
    Frames(2);
    EXPECT_FALSE(boss->activityCanGo);
    EXPECT_EQ(boss->tvCountDownDesc->text(), LocalizationHelper::GetWord("距离活动开启还有"));
    EXPECT_TRUE(boss->btnChallenge->interactable()) << "pressable; the press does nothing without tickets";

    entity->openExpireTime = 0;
    // Starting the interval now makes the wait exact: 30 frames are 0.5 s and must not refresh,
    // while 35 more bring it to 65/60, about 1.08 s, just past the second.
    boss->lastRefreshTime = engine::Time::realtimeSinceStartup();
    Frames(30);  // half a second of real time: no refresh yet
    EXPECT_FALSE(boss->activityCanGo);
    Frames(35);
    EXPECT_TRUE(boss->activityCanGo);
    EXPECT_EQ(boss->tvCountDownDesc->text(), LocalizationHelper::GetWord("距离奖励结算还有"));
    // The reply said collectable and 3 layers are broken, so the phase alone keeps the button
    // disabled here.
    EXPECT_FALSE(boss->btnCollect->interactable()) << "no collecting before the reward period";
    Shot("UI_Boss_open");

    entity->expireTime = 0;
    // More than a second of frames has already run, so an interval counted from 0 is over at once
    // and no further waiting is needed.
    boss->lastRefreshTime = 0;  // the next frame refreshes
    Frames(1);
    ASSERT_TRUE(testsupport::Settle());
    EXPECT_FALSE(boss->activityCanGo);
    EXPECT_TRUE(boss->tvTips->activeSelf());
    EXPECT_EQ(boss->tvCountDown->text(), "");
    EXPECT_TRUE(boss->btnCollect->interactable())
        << "the collect state asked again on entering the reward period";
    Shot("UI_Boss_reward");

    // Half a second is under the limit of one, so this refresh closes the screen. The boss pointer
    // must not be used from here on, which is why the check looks the screen up anew.
    entity->rewardExpireTime = 0.5f;
    boss->lastRefreshTime = 0;
    Frames(1);
    EXPECT_EQ(UIMgr::Instance()->FindUI<::UI_Boss>(), nullptr) << "disposed below a second of reward time";
}

TEST_F(ItemActivity_Boss, TheTileShowsThePhaseTheRedDotAndWhetherTheBossIsOpen) {
    auto* world = UIMgr::Instance()->OpenUI<UIBase>("UI_World");
    ASSERT_NE(world, nullptr);
    auto* tile = world->gameObject()->GetComponentInChildren<::ItemActivity_Boss>(true);
    ASSERT_NE(tile, nullptr);
    tile->id = "1";

    // Locked below the level: the level minus one, the toast, and no open flag.
    root->WarData->curWarLevel = 3;
    Entity("1", 0, 3600, 7200);
    tile->SetUp();
    EXPECT_EQ(tile->tvBottom->text(), LocalizationHelper::GetWord("通关第{0}关后解锁", 15));
    tile->gameObject()->GetComponent<engine::Button>()->onClick().Invoke();
    EXPECT_EQ(LastToast(), LocalizationHelper::GetWord("活动未解锁"));
    EXPECT_FALSE(root->bossActivityOpen);
    EXPECT_TRUE(tile->Mask->activeSelf());
    ASSERT_TRUE(testsupport::Settle());

    root->WarData->curWarLevel = 20;
    struct Case {
        const char* what;
        float open, expire, reward;
        const char* key;
        float shown;
        bool bossOpen, mask;
    };
    // The shown time is the countdown of the current phase: 90 to opening, 3600 to the end, 600 to
    // the end of collecting. A 0 marks the phase whose text takes no time. The open flag stays set
    // through the reward period, while the mask is off only when the boss can be fought.
    const Case cases[] = {
        {"before opening", 90, 3600, 7200, "活动开启时间提示", 90, false, true},
        {"open", 0, 3600, 7200, "活动结束时间提示", 3600, true, false},
        {"reward period", 0, 0, 600, "活动奖励领取时间提示", 600, true, true},
        {"waiting for the next", 0, 0, 0, "每周六早上5点开放", 0, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Entity("1", c.open, c.expire, c.reward);
        // SetUp runs again for each row because the entity in the list has been replaced.
        tile->SetUp();  // its first step runs at once
        const std::string expected = c.shown > 0
                                         ? LocalizationHelper::GetWord(c.key, TimeUtils::GetTimeStr(c.shown))
                                         : LocalizationHelper::GetWord(c.key);
        EXPECT_EQ(tile->tvBottom->text(), expected);
        EXPECT_EQ(root->bossActivityOpen, c.bossOpen);
        EXPECT_EQ(tile->Mask->activeSelf(), c.mask);
        ASSERT_TRUE(testsupport::Settle());
    }

    // The red dot: a ticket while open, a collectable share in the reward period.
    Script("activity/getActivityInfo_v2",
           ordered_json::array({{{"code", 1}, {"data", {{"avliableCount", 1}, {"alreadyGet", false}}}}}));
    Entity("1", 0, 3600, 7200);
    tile->SetUp();
    ASSERT_TRUE(testsupport::Settle());
    EXPECT_TRUE(tile->RedPoint->activeSelf());
    Script("activity/checkRewards_v2",
           ordered_json::array({{{"code", 1}, {"data", {{"normalGain", 2}, {"vipGain", 1}}}}}));
    Entity("1", 0, 0, 600);
    tile->SetUp();
    ASSERT_TRUE(testsupport::Settle());
    EXPECT_FALSE(tile->RedPoint->activeSelf()) << "the privilege share counts only for a card holder";
}

TEST_F(UI_ActivityResult, ABattleThatBrokeNoStageHidesTheRewardsAndStillSubmits) {
    ::BattleManager::Instance()->ActivityId = "2";
    Script("activity/submitActivity_v2", ordered_json::array({{{"code", 1}}}));
    auto panel = engine::GameObject::Create("Panel");
    // The panel is switched off before the component is added, so its start-up waits until the
    // three reward objects are assigned. Switching it on then runs the start-up, which counts the
    // mission and hides the rewards.
    panel->SetActive(false);
    auto* result = panel->AddComponent<::UI_ActivityResult>();
    result->CoinsObject = engine::GameObject::Create("Coins", panel->transform());
    result->IronObject = engine::GameObject::Create("Iron", panel->transform());
    result->PointObject = engine::GameObject::Create("Point", panel->transform());
    // Activity "2" counts towards this mission. The value is read before the activation so the
    // check holds whatever progress is already there.
    const int before = MissionMgr::Instance()->GetProgress(MissionType::累计参与x次神兽玄武);
    panel->SetActive(true);
    EXPECT_EQ(MissionMgr::Instance()->GetProgress(MissionType::累计参与x次神兽玄武), before + 1);
    EXPECT_TRUE(result->activityReward.empty());
    EXPECT_FALSE(result->CoinsObject->activeSelf());
    EXPECT_FALSE(result->IronObject->activeSelf());
    EXPECT_FALSE(result->PointObject->activeSelf());
    // An empty reward list must not stop the submission; it only means that no grant request
    // follows it.
    result->ConfirmResult();
    ASSERT_TRUE(testsupport::Settle());
    EXPECT_EQ(Hits("activity/submitActivity_v2"), 1);
    EXPECT_EQ(Hits("user/updateUserInfoCountry"), 0) << "nothing to grant";
}

TEST_F(UI_ActivityResult, TwoFailedSubmissionsThenASuccessGrantOnceUnderOneRequestId) {
    Fennick::AppCfg::isHttpLog = true;  // the request log that SentBodies reads
    ::BattleManager::Instance()->ActivityId = "1";
    Script("activity/submitActivity_v2",
           ordered_json::array(
               {{{"code", 500}, {"message", "busy"}}, {{"code", 500}, {"message", "busy"}}, {{"code", 1}}}));
    auto panel = engine::GameObject::Create("Panel");
    auto* result = panel->AddComponent<::UI_ActivityResult>();
    // Set after the component is added to an active panel, so the list given here is the one that
    // ConfirmResult pays out.
    result->activityReward = {{ActivityRewardType::iron, 15}, {ActivityRewardType::giantPoints, 3}};
    const int iron = root->PlayerData->budget;
    for (int attempt = 0; attempt < 3; ++attempt) {
        result->ConfirmResult();
        ASSERT_TRUE(testsupport::Settle());
        // The third try succeeds and does grant, so the absence of a grant is checked after the
        // first two only.
        if (attempt < 2) {
            EXPECT_EQ(Hits("user/updateUserInfoCountry"), 0) << "nothing granted before the success";
        }
    }
    EXPECT_EQ(Hits("activity/submitActivity_v2"), 3);
    // The shared id is what marks the three posts as one submission, so a repeat after a lost
    // answer can be told from a second battle's result.
    const std::vector<std::string> ids =
        testsupport::PostedHeader("activity/submitActivity_v2", "X-Request-Id");
    ASSERT_EQ(ids.size(), 3u);
    EXPECT_EQ(ids[1], ids[0]) << "each try goes again under the first one's id";
    EXPECT_EQ(ids[2], ids[0]);
    EXPECT_EQ(Hits("user/updateUserInfoCountry"), 1);
    // Iron is kept in the field budget, so a reward of 15 iron must raise it by exactly 15, once
    // for three confirmations.
    EXPECT_EQ(root->PlayerData->budget, iron + 15);
    const std::vector<std::string> grants = SentBodies("user/updateUserInfoCountry");
    ASSERT_EQ(grants.size(), 1u);
    EXPECT_EQ(ordered_json::parse(grants[0])["getType"], "Boss活动奖励");
}

// The submission's reply stalls past the time-out, the result is confirmed again and the panel is
// gone before the answer; after a restart the ticket is spent once and the rewards paid once.
TEST_F(UI_ActivityResult, AStalledResultConfirmedAgainWithThePanelGoneIsPaidOnceAcrossARestart) {
    // The player data is loaded through the save manager and marked dirty in place of the
    // fixture's default object, because the last checks read the budget back from the save after
    // memory is dropped.
    root->PlayerData = SaveDataMgr::Instance()->LoadPlayerData<PlayerData>();
    root->PlayerData->playerId = player.id;
    root->PlayerData->userName = "Lin";
    root->PlayerData->SetDirty();
    // The times are seconds relative to the server's now: opened a minute ago, ending in an hour,
    // collectable until two hours from now.
    Direct("POST", "test/activities", {{"id", "1"}, {"openIn", -60}, {"expireIn", 3600}, {"rewardIn", 7200}});
    ASSERT_EQ(Direct("POST", "activity/getActivityInfo_v2", {{"activityId", "1"}})["data"]["avliableCount"],
              1);
    ::BattleManager::Instance()->ActivityId = "1";
    auto panel = engine::GameObject::Create("Panel");
    auto* result = panel->AddComponent<::UI_ActivityResult>();
    result->worldBossResult.totalDamage = BigNumber(800);
    result->worldBossResult.totalSteps = 2;
    result->activityReward = {{ActivityRewardType::iron, 15}, {ActivityRewardType::giantPoints, 3}};
    const int iron = root->PlayerData->budget;
    ASSERT_NO_FATAL_FAILURE(Script(ApiService::submitActivity, ordered_json::array({{{"stallMs", 16000}}})));
    result->ConfirmResult();
    // Waits until the server has received the first post, so the second confirmation falls while
    // that one is still unanswered.
    ASSERT_TRUE(testsupport::PumpUntil([&] { return Hits(ApiService::submitActivity) == 1; }));
    result->ConfirmResult();
    ASSERT_EQ(::ChangeJournal::All().size(), 1u) << "confirmed again: still the one submission";
    // The panel goes while the submission is pending, so nothing after this may depend on it: the
    // journal entry has to carry the change to its end.
    engine::Object::DestroyImmediate(panel);
    HoldReadBack();
    // Counted before the wait, so that an earlier fetch of the user info is not taken for the one
    // that follows the settled change.
    const int readBacks = Hits(ApiService::GetUserInfo);
    ASSERT_TRUE(AwaitSettledChange(readBacks, 40));

    DropProcessMemory();
    // With memory dropped this value can come only from the save: one payment gives iron + 15, a
    // second one would give iron + 30.
    EXPECT_EQ(SaveDataMgr::Instance()->LoadPlayerData<PlayerData>()->budget, iron + 15);
    const ordered_json standing =
        Direct("POST", "activity/getActivityInfo_v2", {{"activityId", "1"}})["data"];
    EXPECT_EQ(standing["avliableCount"], 0) << "one ticket spent";
    EXPECT_EQ(standing["totalStep"], 2);
    EXPECT_EQ(Direct("GET", ApiService::GetUserInfo)["data"]["greatPoint"], 3);
    EXPECT_EQ(Hits(ApiService::submitActivity), 2) << "the stalled try and its resend";
}

TEST_F(UI_ActivityResult, TheBattleScreensPanelOffersLeavingAfterAFailedSubmission) {
    UIMgr::Instance();  // registers the screen components
    auto battle = engine::Resources::Load<engine::GameObject>("Prefabs/UI/UI_Battle");
    ASSERT_NE(battle, nullptr);
    engine::Transform* node = battle->transform()->Find("ActivityResultPanel");
    ASSERT_NE(node, nullptr);
    // The panel is copied out of the battle prefab and put under the test's canvas, so its real
    // buttons are tested without running a battle.
    engine::GameObject* copy = engine::Instantiate(node->gameObject(), ui.canvas->transform());
    auto* panel = copy->GetComponent<::UI_ActivityResult>();
    ASSERT_NE(panel, nullptr);
    copy->SetActive(true);
    EXPECT_FALSE(panel->btnCancel->gameObject()->activeSelf()) << "hidden at creation";
    Script("activity/submitActivity_v2", ordered_json::array({{{"code", 500}, {"message", "busy"}}}));
    panel->btnClamp->onClick().Invoke();
    ASSERT_TRUE(testsupport::Settle());
    // After a failure both ways on are offered: leaving through btnCancel, or pressing btnClamp
    // again for another try.
    EXPECT_TRUE(panel->btnCancel->gameObject()->activeSelf());
    EXPECT_TRUE(panel->btnClamp->interactable()) << "another try";
    Frames(1);
    Shot("UI_ActivityResult");
}

// The whole round against the devserver: the info, a submission, the ranking, the reward period
// and its collection.
TEST_F(UI_Boss, OneWindowAgainstTheDevserverFromTheFirstTicketToTheCollectedShare) {
    Direct("POST", "test/activities", {{"id", "1"}, {"openIn", -60}, {"expireIn", 3600}, {"rewardIn", 7200}});
    ::ActivityManager::Instance()->LoadAllActivity();
    ASSERT_TRUE(testsupport::Settle());
    ::UI_Boss::Open("1", false);
    // Open finishes only after a reply, so the screen and its Ticket are polled for instead of
    // being used straight away.
    ASSERT_TRUE(testsupport::PumpUntil([] {
        auto* boss = UIMgr::Instance()->FindUI<::UI_Boss>();
        return boss && boss->Ticket;
    }));
    ::UI_Boss* boss = UIMgr::Instance()->FindUI<::UI_Boss>();
    EXPECT_EQ(boss->Ticket->avliableCount, 1) << "the day's ticket";
    EXPECT_EQ(boss->Ticket->freeTotal, 3);
    EXPECT_EQ(boss->tvTicket->text(), "1");

    ::BattleManager::Instance()->ActivityId = "1";
    // The callbacks append to this local by reference, so each submission is settled before the
    // next one starts; that also fixes the order of the two results.
    std::vector<bool> heard;
    ::BattleManager::Instance()->ConfirmActivity(1234.5f, 3,
                                                 [&](bool ok, const HttpEnvelope&) { heard.push_back(ok); });
    ASSERT_TRUE(testsupport::Settle());
    ::BattleManager::Instance()->ConfirmActivity(10.f, 1,
                                                 [&](bool ok, const HttpEnvelope&) { heard.push_back(ok); });
    ASSERT_TRUE(testsupport::Settle());
    EXPECT_EQ(heard, (std::vector<bool>{true, false})) << "the second has no ticket left";
    // The refused second submission must leave no trace: one row with the first score. 1234.5 has
    // an exact binary form, so the float passed in compares equal to the double in the reply.
    ordered_json rank = Direct("POST", "activity/loadActivityRank_v2", {{"activityId", "1"}, {"count", 10}});
    ASSERT_EQ(rank["data"].size(), 1u);
    EXPECT_EQ(rank["data"][0]["score"], 1234.5);
    EXPECT_EQ(rank["data"][0]["name"], "Lin");
    // The request carries the signed-in player's token but names another user, and the server
    // refuses it.
    EXPECT_EQ(Direct("POST", "activity/getActivityInfo_v2",
                     {{"activityId", "1"}, {"userId", "someone-else"}})["code"],
              403);

    // 3700 s is past the end at 3600 but well before 7200, so the activity is now in its reward
    // period.
    AdvanceClock(3700);
    EXPECT_EQ(Direct("POST", "activity/submitActivity_v2",
                     {{"activityId", "1"}, {"score", 5.0}, {"userId", player.id}, {"step", 1}})["code"],
              403)
        << "no submission after the end";
    boss->CloseSelf(true);
    Frames(1);
    ::ActivityManager::Instance()->LoadAllActivity();
    ASSERT_TRUE(testsupport::Settle());
    ::UI_Boss::Open("1", false);
    // The ticket alone is not enough here: the collect button depends on a further reply, so the
    // wait covers both.
    ASSERT_TRUE(testsupport::PumpUntil([] {
        auto* screen = UIMgr::Instance()->FindUI<::UI_Boss>();
        return screen && screen->Ticket && screen->btnCollect->interactable();
    }));
    ASSERT_TRUE(testsupport::Settle());
    boss = UIMgr::Instance()->FindUI<::UI_Boss>();
    EXPECT_EQ(boss->Ticket->totalStep, 3);
    EXPECT_FALSE(boss->btnCollectAll->interactable()) << "no privilege card";
    // 0 picks the normal share and 1 the privilege share. 3 layers at 10 each give the 30 diamonds
    // that the server's own ledger shows below.
    boss->Collect(0);
    ASSERT_TRUE(testsupport::Settle());
    ordered_json ledger = Direct("GET", "user/getUserInfoCountry");
    EXPECT_EQ(ledger["data"]["diamond"], 30);
    EXPECT_EQ(Direct("POST", "activity/getReward_v2", {{"activityId", "1"}, {"gainType", 0}})["code"], 403)
        << "collected once";
    EXPECT_EQ(Direct("POST", "activity/getReward_v2", {{"activityId", "1"}, {"gainType", 1}})["code"], 403)
        << "the privilege share needs the card";
    ordered_json state = Direct("POST", "activity/checkRewards_v2", {{"activityId", "1"}});
    EXPECT_EQ(state["data"], ordered_json({{"normalGain", 2}, {"vipGain", 0}}));
}

// The collection's reply stalls past the time-out; the screen is closed, opened anew (the server
// already counts the share collected) and pressed again, and closed before the answer: the
// server credits the share once, and the restart finds nothing open.
TEST_F(UI_Boss, AStalledCollectionPressedAgainWithTheScreenClosedIsCreditedOnce) {
    Direct("POST", "test/activities", {{"id", "1"}, {"openIn", -60}, {"expireIn", 3600}, {"rewardIn", 7200}});
    // The battle is posted straight to the server, since this test is about collecting alone. Its
    // 3 layers make a normal share of 30.
    ASSERT_EQ(Direct("POST", "activity/submitActivity_v2",
                     {{"activityId", "1"}, {"score", 900.0}, {"userId", player.id}, {"step", 3}})["code"],
              1);
    AdvanceClock(3700);
    // The screen, once its collect button shows the server's state.
    auto open = [&](bool collected) {
        ::UI_Boss::Open("1", false);
        // The flag chooses the sign to wait for: the HasCollect mark once the share is taken, an
        // enabled button before that. EXPECT is used because gtest's ASSERT cannot return from a
        // function that yields a value, so the result may be null and callers check it.
        EXPECT_TRUE(testsupport::PumpUntil([&] {
            auto* screen = UIMgr::Instance()->FindUI<::UI_Boss>();
            return screen && screen->Ticket &&
                   (collected ? ChildShown(screen->btnCollect.get(), "HasCollect")
                              : screen->btnCollect->interactable());
        }));
        Frames(2);
        return UIMgr::Instance()->FindUI<::UI_Boss>();
    };
    ::ActivityManager::Instance()->LoadAllActivity();
    ASSERT_TRUE(testsupport::Settle());
    ::UI_Boss* boss = open(false);
    ASSERT_NE(boss, nullptr);
    ASSERT_TRUE(testsupport::Settle());
    // One scripted reply covers the first request only; the resend and the second press get the
    // devserver's real answers.
    ASSERT_NO_FATAL_FAILURE(Script(ApiService::getReward_v2, ordered_json::array({{{"stallMs", 16000}}})));
    boss->btnCollect->onClick().Invoke();
    // The screen may be closed only once the request has reached the server, otherwise the
    // reopened one would not find the share collected.
    ASSERT_TRUE(testsupport::PumpUntil([&] { return Hits(ApiService::getReward_v2) == 1; }));
    boss->CloseSelf(true);
    Frames(1);
    boss = open(true);
    ASSERT_NE(boss, nullptr);
    EXPECT_FALSE(boss->btnCollect->interactable()) << "the server counts it collected";
    // The button is disabled by now, so Collect is called directly to make the second request
    // happen.
    boss->Collect(0);
    boss->CloseSelf(true);
    Frames(1);
    const int readBacks = Hits(ApiService::GetUserInfo);
    HoldReadBack();
    ASSERT_TRUE(AwaitSettledChange(readBacks));
    EXPECT_EQ(Hits(ApiService::getReward_v2), 3)
        << "the stalled try, its resend, and the second press that the server refuses";

    DropProcessMemory();
    EXPECT_TRUE(::ChangeJournal::All().empty());
    // One credit of 30 diamonds; a share credited twice would show 60.
    EXPECT_EQ(Direct("GET", ApiService::GetUserInfo)["data"]["diamond"], 30);
    EXPECT_EQ(Direct("POST", "activity/checkRewards_v2", {{"activityId", "1"}})["data"],
              ordered_json({{"normalGain", 2}, {"vipGain", 0}}));
}

}  // namespace boss_test
