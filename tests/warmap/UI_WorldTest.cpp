// The world page against a devserver of its own: the arena and expedition locks, the arena's
// silent re-registration and season countdown, the entrances laid out from the activity list,
// the red dots, the presses and the crossover tile.
#include "warmap/UI_World.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/GroupSerializeData.h"
#include "battle/LastFormationSave.h"
#include "core/SaveDataMgr.h"
#include "core/TimeUtils.h"
#include "core/Utils.h"
#include "data/Config.h"
#include "data/ConfigManager.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "economy/UI_Miracle.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "events/passes/ActivityManager.h"
#include "events/passes/LinkageManager.h"
#include "military/CrusadeManager.h"
#include "net/ApiService.h"
#include "platform/AppCfg.h"
#include "social/ArenaData.h"
#include "social/TFMgr.h"
#include "support/GameServerFixture.h"
#include "support/PlayerMouse.h"
#include "support/Screenshot.h"
#include "tutorial/GuideData.h"
#include "ui/UIMgr.h"
#include "warmap/WarData.h"

namespace ui_world_test {

using nlohmann::ordered_json;

class UI_World : public testsupport::GameServerFixture {
protected:
    void SetUp() override {
        GameServerFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        PrepareUi();
        SignIn("open-world");
        Fennick::AppCfg::isHttpLog = true;  // the request log is where the sent bodies are read
        configs = engine::GameObject::Create("ConfigManager")->AddComponent<ConfigManager>();
        configs->LoadData();
        config = ConfigManager::GetConfig();
        ASSERT_TRUE(config);
        config->unlockAll = false;
        root = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        root->PlayerData = std::make_shared<PlayerData>();
        root->PlayerData->epoch = 1;
        root->WarData = std::make_shared<WarData>();
        root->WarData->curWarLevel = 1;
        root->ArenaData = std::make_shared<ArenaData>();
        root->GuideData = std::make_shared<GuideData>();
        root->LastFormationData = std::make_shared<LastFormationSave>();
        // The page's countdown reads the framework clock; the tests move it themselves.
        root->enabled(false);
        Utils::ClearAllPopups();
    }
    void TearDown() override {
        Utils::ClearAllPopups();
        LinkageManager::ResetForTests();
        ActivityManager::ResetForTests();
        TFMgr::ResetForTests();
        CrusadeManager::ResetForTests();
        UIMgr::ResetForTests();
        GameServerFixture::TearDown();
    }
    std::string DirectAuthorization() const override {
        return ::Http::token.empty() ? std::string() : "Game-" + ::Http::token;
    }

    ::UI_World* Open() {
        UIMgr::Instance()->CloseUI<::UI_World>();
        auto* world = UIMgr::Instance()->OpenUI<::UI_World>();
        EXPECT_NE(world, nullptr);
        EXPECT_TRUE(testsupport::Settle());
        return world;
    }
    // A second of frames (a frame's delta is capped), so the page's once-a-second step runs.
    static void Second() { engine::Runtime::Current().RunFrames(4, 0.25); }
    static bool Shown(engine::Component* owner, const char* child) {
        engine::Transform* t = owner ? owner->transform()->Find(child) : nullptr;
        return t && t->gameObject()->activeSelf();
    }
    static bool Shown(engine::Component* entrance) {
        return entrance && entrance->gameObject()->activeSelf();
    }
    static int Index(engine::Component* entrance) { return entrance->transform()->GetSiblingIndex(); }
    static std::string LastToast() {
        for (auto it = Utils::popupsList.rbegin(); it != Utils::popupsList.rend(); ++it) {
            if (!*it) continue;
            for (auto* text : (*it)->GetComponentsInChildren<engine::Text>())
                if (!text->text().empty()) return text->text();
        }
        return "";
    }
    // The arena user the devserver makes for this account, kept in the record.
    void RegisterArenaUser() {
        ordered_json reply =
            Direct("POST", ApiService::ArenaRegister,
                   {{"id", ""}, {"name", "world"}, {"level", 1}, {"avatar", ""}, {"avatarFrame", ""}});
        ASSERT_EQ(reply.value("code", 0), 1) << reply.dump();
        root->ArenaData->arenaUserId = reply["data"].value("id", "");
        root->ArenaData->arenaId = reply["data"].value("arenaId", "");
        ASSERT_FALSE(root->ArenaData->arenaId.empty());
    }
    static ordered_json Activity(const std::string& id, bool opening, float expire, float openIn = 0) {
        return {{"id", id},
                {"activityName", id},
                {"activityType", "0"},
                {"opening", opening},
                {"additional", ""},
                {"minVersion", "1.0.0"},
                {"expireTime", expire},
                {"rewardExpireTime", 0},
                {"openExpireTime", openIn},
                {"nextOpenExpireTime", 0}};
    }
    void ScriptActivities(const ordered_json& list) {
        Script(ApiService::AliveActivity, ordered_json::array({{{"code", 1}, {"data", list}}}));
    }

    ConfigManager* configs = nullptr;
    std::shared_ptr<Config> config;
    GameManager* root = nullptr;
};

// Locked only while all three hold: no unlock-all, below the level, no arena user id.
TEST_F(UI_World, TheArenaLocksBelowItsLevelUnlessUnlockAllOrAnArenaIdSaysOtherwise) {
    const int level = config->unlockArenaCondition;
    ASSERT_GT(level, 1);
    struct Case {
        bool unlockAll;
        int warLevel;
        std::string arenaUserId;
        bool locked;
    };
    for (const Case& c : {Case{false, level - 1, "", true}, Case{false, level, "", false},
                          Case{true, 1, "", false}, Case{false, 1, "au7", false}}) {
        SCOPED_TRACE(std::to_string(c.warLevel) + " " + c.arenaUserId + (c.unlockAll ? " all" : ""));
        config->unlockAll = c.unlockAll;
        root->WarData->curWarLevel = c.warLevel;
        root->ArenaData->arenaUserId = c.arenaUserId;
        UIMgr::Instance()->CloseUI<UIBase>("UI_Arena");
        Utils::ClearAllPopups();
        ::UI_World* world = Open();
        ASSERT_NE(world, nullptr);
        EXPECT_EQ(Shown(world->btnArena.get(), "Mask"), c.locked);
        EXPECT_EQ(Shown(world->btnArena.get(), "Bottom"), c.locked);
        world->btnArena->onClick().Invoke();
        if (c.locked) {
            EXPECT_EQ(world->arenaBottom->text(), "通关第" + std::to_string(level - 1) + "关后解锁");
            EXPECT_EQ(LastToast(), "活动未解锁");
        } else {
            EXPECT_TRUE(
                testsupport::PumpUntil([] { return UIMgr::Instance()->FindUI<UIBase>("UI_Arena"); }, 2));
        }
        // A second view does not add a second listener.
        EXPECT_EQ(world->btnArena->onClick().GetListenerCount(), 1u);
    }
}

// Without Config.openActivity the arena and boss hide and nothing is fetched; the event tiles
// keep the visibility they were built with.
TEST_F(UI_World, WithoutOpenActivityTheArenaAndBossHideAndNoListIsFetched) {
    config->openActivity = false;
    const int before = Hits(ApiService::AliveActivity);
    ::UI_World* world = Open();
    ASSERT_NE(world, nullptr);
    EXPECT_FALSE(world->Item_Arena->activeSelf());
    EXPECT_FALSE(world->Item_Boss->activeSelf());
    EXPECT_EQ(Hits(ApiService::AliveActivity), before);
    for (engine::Component* tile :
         std::vector<engine::Component*>{world->IMEntrance.get(), world->GoblinsEntrance.get(),
                                         world->halloweenEntrance.get(), world->newYearEntrance.get()})
        EXPECT_FALSE(Shown(tile)) << tile->gameObject()->name();

    config->openActivity = true;
    world = Open();
    EXPECT_TRUE(world->Item_Arena->activeSelf());
    EXPECT_GT(Hits(ApiService::AliveActivity), before);
}

// Which boss the tile shows, and the IM/Goblins order: the one that ends later stands first.
TEST_F(UI_World, TheLayoutPicksTheBossAndPutsTheLaterEndingEventFirst) {
    root->WarData->curWarLevel = config->unlockIMActivityCondition;
    root->GuideData->guideIndex = 11;
    struct Case {
        const char* name;
        ordered_json list;
        const char* bossId;  ///< null: the boss tile hidden
        bool imAboveGoblins;
    };
    const std::vector<Case> cases = {
        {"IM ends later",
         ordered_json::array({Activity("1", true, 100), Activity("3", true, 900), Activity("4", true, 500)}),
         "1", true},
        {"Goblins ends later",
         ordered_json::array({Activity("1", false, 0), Activity("2", false, 0, 50), Activity("3", true, 500),
                              Activity("4", true, 900)}),
         "2", false},
        {"no boss running",
         ordered_json::array({Activity("1", false, 0), Activity("3", true, 900), Activity("4", true, 500)}),
         nullptr, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptActivities(c.list);
        ::UI_World* world = Open();
        ASSERT_NE(world, nullptr);
        EXPECT_EQ(world->Item_Boss->activeSelf(), c.bossId != nullptr);
        if (c.bossId) {
            EXPECT_EQ(world->item_Boss->id, c.bossId);
        }
        EXPECT_TRUE(Shown(world->IMEntrance.get()));
        EXPECT_TRUE(Shown(world->GoblinsEntrance.get()));
        EXPECT_EQ(Index(world->IMEntrance.get()) < Index(world->GoblinsEntrance.get()), c.imAboveGoblins);
        EXPECT_FALSE(Shown(world->halloweenEntrance.get())) << "not listed";
    }
}

// The passes show when listed and go first only once the guides are done; an empty list hides
// the boss and leaves the event tiles as they were.
TEST_F(UI_World, PassesGoFirstAfterTheGuidesAndAnEmptyListOnlyHidesTheBoss) {
    root->WarData->curWarLevel = config->unlockIMActivityCondition;
    ScriptActivities(
        ordered_json::array({Activity("1", true, 100), Activity("7", true, 300), Activity("8", true, 300)}));
    ::UI_World* world = Open();
    ASSERT_NE(world, nullptr);
    EXPECT_TRUE(Shown(world->halloweenEntrance.get()));
    EXPECT_TRUE(Shown(world->newYearEntrance.get()));
    EXPECT_GT(Index(world->halloweenEntrance.get()), 0) << "guides not done: nothing moves up";

    root->GuideData->guideIndex = 11;
    ScriptActivities(
        ordered_json::array({Activity("1", true, 100), Activity("7", true, 300), Activity("8", true, 300)}));
    world = Open();
    EXPECT_EQ(Index(world->newYearEntrance.get()), 0) << "the New-year pass moves up last";
    EXPECT_EQ(Index(world->halloweenEntrance.get()), 1);

    ScriptActivities(ordered_json::array());
    world = Open();
    EXPECT_FALSE(world->Item_Boss->activeSelf());
    EXPECT_TRUE(Shown(world->halloweenEntrance.get())) << "an empty list changes no event tile";
}

// The countdown drops by one each second on the framework clock and hides itself at 0.
TEST_F(UI_World, TheSeasonCountdownDropsByOneASecondAndHidesAtZero) {
    ::UI_World* world = Open();
    ASSERT_NE(world, nullptr);
    engine::GameObject* holder = world->arenaExpireTimeText->transform()->parent()->gameObject();
    EXPECT_FALSE(holder->activeSelf()) << "hidden until synced";
    world->SyncArenaExpireTime(3);
    world->RefreshArenaCountdown();
    EXPECT_TRUE(holder->activeSelf());
    EXPECT_EQ(world->arenaExpireTimeText->text(), "赛季结束倒计时 3秒");
    for (const char* expected : {"赛季结束倒计时 2秒", "赛季结束倒计时 1秒"}) {
        Fennick::TimeUtils::Update(1.f);
        Second();
        EXPECT_TRUE(holder->activeSelf());
        EXPECT_EQ(world->arenaExpireTimeText->text(), expected);
    }
    Fennick::TimeUtils::Update(1.f);
    Second();
    EXPECT_FALSE(holder->activeSelf());
}

// With an arena but no season time the view registers silently: the formation's average level,
// else the epoch's default; the answer starts the countdown, a failed one leaves it unset.
TEST_F(UI_World, AViewWithoutSeasonTimeRegistersWithTheFormationOrEpochLevel) {
    RegisterArenaUser();
    root->PlayerData->epoch = 3;
    ::UI_World* world = Open();
    ASSERT_NE(world, nullptr);
    std::vector<std::string> sent = SentBodies(ApiService::ArenaRegister);
    ASSERT_FALSE(sent.empty());
    ordered_json body = ordered_json::parse(sent.back());
    EXPECT_EQ(body.value("level", 0), 150);
    EXPECT_EQ(body.value("id", ""), root->ArenaData->arenaUserId);
    EXPECT_GT(world->arenaExpireTime, 0);
    EXPECT_TRUE(world->arenaExpireTimeText->transform()->parent()->gameObject()->activeSelf());
    EXPECT_NE(world->arenaExpireTimeText->text().find("赛季结束倒计时 "), std::string::npos);

    // Synced: the next view only refreshes the countdown.
    const size_t count = SentBodies(ApiService::ArenaRegister).size();
    Open();
    EXPECT_EQ(SentBodies(ApiService::ArenaRegister).size(), count);

    // A claimed season reward unsets it; a refused registration keeps it unset for the next view.
    world->SyncArenaExpireTime(-1);
    Script(ApiService::ArenaRegister, ordered_json::array({{{"code", 500}}}));
    Open();
    EXPECT_LT(world->arenaExpireTime, 0);
    EXPECT_EQ(SentBodies(ApiService::ArenaRegister).size(), count + 1);

    GroupSerializeData army;
    for (int level : {40, 50}) {
        SoldierSerializeData soldier;
        soldier.soliderID = "A1";
        soldier.soliderPos = "0,0,0";
        soldier.soldierLevel = level;
        army.soldierDatas.push_back(soldier);
    }
    army.totalLevel = 90;
    root->LastFormationData->formationData.groupSerializeData = army.ToJson();
    Open();
    sent = SentBodies(ApiService::ArenaRegister);
    EXPECT_EQ(ordered_json::parse(sent.back()).value("level", 0), 45);
    EXPECT_GT(world->arenaExpireTime, 0);
}

TEST_F(UI_World, TheDefaultArenaLevelFollowsTheEpochTable) {
    for (auto [epoch, level] :
         std::vector<std::pair<int, int>>{{1, 50}, {3, 150}, {5, 300}, {8, 600}, {9, 600}}) {
        root->PlayerData->epoch = epoch;
        EXPECT_EQ(::UI_World::ArenaRegisterLevel(), level) << epoch;
    }
}

// The arena's red dot: only a waiting reward that the record has not claimed; a press hides it.
TEST_F(UI_World, TheArenaRedDotShowsOnlyForAWaitingUnclaimedSeasonReward) {
    RegisterArenaUser();
    root->WarData->curWarLevel = config->unlockArenaCondition;
    const ordered_json waiting = {
        {"code", 1}, {"data", {{"arenaPoint", 0}, {"arenaReward", {{"rank", 2}, {"expireTime", 0}}}}}};
    struct Case {
        const char* name;
        ordered_json answer;
        int claimed;
        bool dot;
    };
    for (const Case& c : {Case{"waiting", waiting, 0, true}, Case{"claimed", waiting, 1, false},
                          Case{"none", {{"code", 1}, {"data", {{"arenaPoint", 0}}}}, 0, false},
                          Case{"failed", {{"code", 500}}, 0, false}}) {
        SCOPED_TRACE(c.name);
        root->ArenaData->rewardClaimed = c.claimed;
        Script(ApiService::ArenaCheckReward, ordered_json::array({c.answer, c.answer}));
        ::UI_World* world = Open();
        ASSERT_NE(world, nullptr);
        EXPECT_EQ(Shown(world->btnArena.get(), "RedPoint"), c.dot);
        if (c.dot) {
            world->OnArenaButtonDown();
            EXPECT_FALSE(Shown(world->btnArena.get(), "RedPoint"));
            // The arena screen logs in, which clears the claim; the next case starts without it.
            EXPECT_TRUE(testsupport::Settle());
            UIMgr::Instance()->DisposeUI("UI_Arena");
        }
    }
}

// Below its level the expedition is masked and its press only toasts; unlocked, it goes first
// and the press clears the record's badge flag before opening the expedition.
TEST_F(UI_World, TheExpeditionLocksBelowItsLevelAndItsPressClearsTheBadgeFlag) {
    const int level = config->unlockExpeditionCondition;
    root->WarData->curWarLevel = level - 1;
    ::UI_World* world = Open();
    ASSERT_NE(world, nullptr);
    EXPECT_TRUE(Shown(world->expedition_btn.get(), "Mask"));
    EXPECT_TRUE(Shown(world->expedition_btn.get(), "Bottom"));
    EXPECT_EQ(world->expeditionBottom->text(), "通关第" + std::to_string(level - 1) + "关后解锁");
    world->expedition_btn->onClick().Invoke();
    EXPECT_EQ(LastToast(), "活动未解锁");
    EXPECT_EQ(UIMgr::Instance()->FindUI<UIBase>("UI_Expedition"), nullptr);

    root->WarData->curWarLevel = level;
    world = Open();
    EXPECT_FALSE(Shown(world->expedition_btn.get(), "Mask"));
    EXPECT_FALSE(Shown(world->expedition_btn.get(), "Bottom"));
    EXPECT_EQ(Index(world->expedition_btn.get()), 0);
    CrusadeSaveData* crusade = CrusadeManager::Instance()->GetCrusadeSaveData();
    ASSERT_NE(crusade, nullptr);
    crusade->showRed = true;
    world->expedition_btn->onClick().Invoke();
    EXPECT_FALSE(crusade->showRed);
    EXPECT_TRUE(testsupport::PumpUntil([] { return UIMgr::Instance()->FindUI<UIBase>("UI_Expedition"); }, 5));
}

// Friends and mentors need a bound account; with a user name the view asks both lists and
// badges the button for a claimable pour.
TEST_F(UI_World, TheMentorsPressNeedsABoundAccountAndTheDotFollowsBothLists) {
    ::UI_World* world = Open();
    ASSERT_NE(world, nullptr);
    world->teachFriend_btn->onClick().Invoke();
    EXPECT_EQ(LastToast(), "请先绑定账号");
    EXPECT_EQ(UIMgr::Instance()->FindUI<UIBase>("UI_TeacherFriend"), nullptr);

    root->PlayerData->ttUserId = "tt-world";
    root->PlayerData->userName = "world";
    ordered_json friends = {
        {"code", 1},
        {"data", {{"friendList", ordered_json::array({{{"friendId", "f1"}, {"isClaimReward", 1}}})}}}};
    Script(ApiService::GetFriendList, ordered_json::array({friends}));
    Script(ApiService::GetDiscipleList,
           ordered_json::array({{{"code", 1}, {"data", {{"discipleList", ordered_json::array()}}}}}));
    world = Open();
    EXPECT_TRUE(
        testsupport::PumpUntil([&] { return Shown(world->teachFriend_btn.get(), "RedPoint_img"); }, 5));
    world->teachFriend_btn->onClick().Invoke();
    EXPECT_TRUE(
        testsupport::PumpUntil([] { return UIMgr::Instance()->FindUI<UIBase>("UI_TeacherFriend"); }, 2));
}

// The miracle dot is on while a miracle waits to be collected.
TEST_F(UI_World, TheMiracleDotIsOnWhileAMiracleWaitsToBeCollected) {
    ::UI_World* world = Open();
    ASSERT_NE(world, nullptr);
    root->PlayerData->unlockEquipDic = {3};
    Second();
    EXPECT_TRUE(world->RedPoint_Miracle->activeSelf());
}

// The crossover tile follows the server's state each time the page shows, first when it shows.
TEST_F(UI_World, TheCrossoverTileShowsFirstOnlyWhileTheServerSaysTheEventRuns) {
    ASSERT_EQ(Direct("POST", "linkage/openPlayerVedOzIdorActivity", ordered_json::object()).value("code", 0),
              1);
    ::UI_World* world = Open();
    ASSERT_NE(world, nullptr);
    EXPECT_TRUE(Shown(world->item_Linkage.get())) << "the devserver runs the event a week once opened";
    EXPECT_EQ(Index(world->item_Linkage.get()), 0);

    const char* path = "linkage/getPlayerVedOzIdorActivityOpenState";
    for (const ordered_json& answer :
         {ordered_json{{"code", 1}, {"data", {{"open", true}, {"duringTime", 0}}}},
          ordered_json{{"code", 1}, {"data", {{"open", false}, {"duringTime", 60}}}},
          ordered_json{{"code", 500}}}) {
        SCOPED_TRACE(answer.dump());
        Script(path, ordered_json::array({answer}));
        world = Open();
        EXPECT_FALSE(Shown(world->item_Linkage.get()));
    }
}

// The miracle screen's door is on the world page.
TEST_F(UI_World, TheMiracleDoorOpensTheMiracleScreen) {
    ::UI_World* world = Open();
    ASSERT_NE(world, nullptr);
    world->btnMiracle->onClick().Invoke();
    EXPECT_TRUE(testsupport::PumpUntil([] { return UIMgr::Instance()->FindUI<UI_Miracle>() != nullptr; }, 2));
}

// The page with every entrance it can show, for the screenshot.
TEST_F(UI_World, Screenshot) {
    root->WarData->curWarLevel = config->unlockIMActivityCondition;
    root->GuideData->guideIndex = 11;
    root->PlayerData->unlockEquipDic = {3};
    RegisterArenaUser();
    ScriptActivities(ordered_json::array({Activity("1", true, 100), Activity("3", true, 900),
                                          Activity("4", true, 500), Activity("7", true, 300)}));
    ::UI_World* world = Open();
    ASSERT_NE(world, nullptr);
    engine::Runtime::Current().RunFrames(2, 1.0 / 60.0);
    EXPECT_TRUE(world->Item_Boss->activeSelf());
    // The title stands clear of the list: above its viewport, and so above every card however
    // the list scrolls.
    auto corners = [](engine::Transform* t) {
        engine::Vector2 q[4];
        engine::RectTransformUtility::ScreenCorners(dynamic_cast<engine::RectTransform*>(t),
                                                    testsupport::UiCamera(), q);
        return std::make_pair(q[0], q[2]);
    };
    const auto [titleLow, titleHigh] = corners(world->transform()->Find("Title"));
    const auto [viewLow, viewHigh] = corners(world->transform()->Find("Scroll/Viewport"));
    EXPECT_GE(titleLow.y, viewHigh.y) << "the first card is drawn over the title";
    engine::Transform* content = world->transform()->Find("Scroll/Viewport/Content");
    for (int i = 0; i < content->childCount(); ++i) {
        engine::Transform* card = content->GetChild(i);
        if (!card->gameObject()->activeSelf()) continue;
        EXPECT_GE(titleLow.y, corners(card).second.y) << card->name();
        break;
    }
    testsupport::Shot(engine::Runtime::Current(), "UI_World");
}

}  // namespace ui_world_test
