// The daily-missions screen: rows rebuilt and sorted on view, the liveness claim with its bar
// tween (a second claim inside it ignored, the jumps back once the liveness lands), chests that
// shake for every threshold crossed, the bubble of a chest not reached yet, and the chest pop-up.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "cards/CardManager.h"
#include "cards/CardSkill.h"
#include "core/TimerManager_New.h"
#include "data/ConfigManager.h"
#include "data/player/GameTest.h"
#include "economy/GameManager.h"
#include "engine/core/Transform.h"
#include "engine/render/ScreenTestSupport.h"
#include "engine/ui/Text.h"
#include "hub/DailyMissionConfig_AssetItem.h"
#include "hub/DailyMissionData.h"
#include "hub/DailyMissionManager.h"
#include "hub/UI_DailyMission.h"
#include "hub/UI_DailyMissionItem.h"
#include "hub/UI_DailyMissionTreasureCliam.h"
#include "ui/TipManager.h"
#include "ui/UIMgr.h"
#include "ui/UI_Shake.h"

namespace ui_daily_mission_test {

using Type = DailyMissonType;

// The tests drive the real screen from a fixed clock and a fresh state: SetUp clears the statics,
// loads the config tables, then hangs default player data and an empty mission record on a new
// GameManager. A test sets progress, marks or bonuses through the helpers, opens the screen,
// clicks its buttons and reads both the widgets and the record behind them. Setup comes before
// Open because the rows are built when the screen is shown. The timers and tweens need Frames or
// Seconds to move, so each wait is chosen against a duration in the screen. TearDown clears the
// same statics again.
class UI_DailyMission : public uitest::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        gametest::ResetStatics();
        ::DailyMissionManager::ResetForTests();
        ::TimerManager_New::ResetForTests();
        NetTime::SetNowForTests(gametest::kNow);
        tables = engine::GameObject::Create("ConfigManager")->AddComponent<::ConfigManager>();
        tables->LoadData();
        root = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        root->PlayerData = std::static_pointer_cast<PlayerData>(PlayerData().GetDefault());
        root->DailyMissionData = std::make_shared<::DailyMissionData>();
    }
    void TearDown() override {
        ::DailyMissionManager::ResetForTests();
        ::TimerManager_New::ResetForTests();
        gametest::ResetStatics();
        ScreenTest::TearDown();
    }
    ::UI_DailyMission* Open() {
        UIMgr::TryAsyncOpen<::UI_DailyMission>();
        Frames(2);
        Seconds(0.3);  // the opening bounce
        return UIMgr::Instance()->FindUI<::UI_DailyMission>();
    }
    void Count(Type type, int n) { ::DailyMissionManager::Instance()->SaveDailyMissionData(type, n); }
    // Writes the claimed state straight into the record under the type's enum name. No claim runs,
    // so liveness, mission count and tweens stay untouched.
    void MarkClaimed(Type type) { data().missionStateDict[EnumExtension::GetName(type)] = true; }
    ::DailyMissionData& data() { return *root->DailyMissionData; }
    // The shown rows' types, top to bottom.
    static std::vector<int> Order(::UI_DailyMission& screen) {
        // Reads the children of the content in sibling order, which is the order on screen.
        // Inactive children and those without a row component are skipped.
        std::vector<int> out;
        engine::Transform* content = screen.content->transform();
        for (int i = 0; i < content->childCount(); ++i) {
            engine::Transform* child = content->GetChild(i);
            auto* row = child->GetComponent<UI_DailyMissionItem>();
            if (row && child->gameObject()->activeSelf()) out.push_back(static_cast<int>(row->CurDMType()));
        }
        return out;
    }
    static UI_DailyMissionItem* Row(::UI_DailyMission& screen, Type type) {
        // Looks a row up by type, so a test need not know where sorting put it. The list keeps
        // ownership of the returned pointer, and a type without a row gives null.
        for (auto& row : screen.tempList)
            if (row && row->CurDMType() == type) return row.get();
        return nullptr;
    }
    static bool Shown(engine::Component* c) { return c && c->gameObject()->activeSelf(); }
    static bool Badge(engine::Component* c) {
        // A null component or a missing red point counts as no badge. activeSelf looks at the red
        // point alone, not at its parents.
        engine::Transform* red = c ? c->transform()->Find("RedPoint_img") : nullptr;
        return red && red->gameObject()->activeSelf();
    }
    static bool Shaking(engine::Button* chest) {
        // A chest without the shake component and one whose component is disabled both count as
        // still.
        auto* shake = chest->GetComponent<UI_Shake>();
        return shake && shake->enabled();
    }
    void AddCardBonus(double bonus) {
        CardSkill skill;
        skill.SkillType = "每日任务完成时额外获取x颗钻石";
        skill.skillParam = {bonus};
        // The group key comes from the whole part of the bonus, so 5 and 3 register as "g5" and
        // "g3" and add up to 8. Two bonuses with the same whole part would share a key.
        CardManager::Instance()->CalculateAddition({skill}, "g" + std::to_string(static_cast<int>(bonus)),
                                                   false, "", 0);
    }

    ::ConfigManager* tables = nullptr;
    GameManager* root = nullptr;
};

TEST_F(UI_DailyMission, RowsAreSortedClaimableFirstAndClaimedLastInTheirStates) {
    // The table's order is 1, 2, 14, 15, 16, 17, 18, 19.
    Count(Type::升级n次人口, 10);
    Count(Type::打败n个敌人, 3);
    Count(Type::收获n次胡萝卜, 5);
    Count(Type::进行n次考古派遣, 1);
    ::UI_DailyMission* screen = Open();
    ASSERT_NE(screen, nullptr);
    // The marks are set after the rows were built, so the screen has to be closed and opened again
    // to sort by them.
    MarkClaimed(Type::打败n个敌人);
    MarkClaimed(Type::进行n次考古派遣);
    UIMgr::Instance()->CloseUI("UI_DailyMission");
    screen = Open();
    // Eight rows after two openings: the second one must not leave the first one's rows in the
    // list.
    ASSERT_EQ(screen->tempList.size(), 8u);
    // Claimable rows 16 and 2 come first, unfinished 1, 14, 17 and 18 next, claimed 15 and 19
    // last. The claimable pair does not follow the table, where 2 stands before 16.
    EXPECT_EQ(Order(*screen), (std::vector<int>{16, 2, 1, 14, 17, 18, 15, 19}));
    // The template row must stay hidden. The null check comes before transform() is called, and
    // Shown takes null as hidden.
    EXPECT_FALSE(
        Shown(screen->dailyMisisonItem_go.get() ? screen->dailyMisisonItem_go->transform() : nullptr));

    UI_DailyMissionItem* claimable = Row(*screen, Type::收获n次胡萝卜);
    EXPECT_TRUE(Shown(claimable->claim_btn.get()));
    EXPECT_TRUE(Badge(claimable->claim_btn.get()));
    EXPECT_FALSE(Shown(claimable->goto_btn.get()));
    EXPECT_FALSE(claimable->finish_img->activeSelf());
    // Progress is not capped at the goal: five harvests against a goal of three read 5/3, with the
    // count in colour.
    EXPECT_EQ(claimable->progress_txt->text(), "收获3次胡萝卜 (<color=#0A9600>5</color>/3)");
    EXPECT_EQ(claimable->addLiveness_txt->text(), "+10");
    EXPECT_EQ(claimable->name_txt->text(), "收获胡萝卜");
    UI_DailyMissionItem* done = Row(*screen, Type::打败n个敌人);
    EXPECT_TRUE(done->finish_img->activeSelf());
    EXPECT_FALSE(Shown(done->claim_btn.get()));
    EXPECT_FALSE(Shown(done->goto_btn.get()));
    UI_DailyMissionItem* open = Row(*screen, Type::完成n次强化);
    EXPECT_TRUE(Shown(open->goto_btn.get()));
    EXPECT_FALSE(Shown(open->claim_btn.get()));
    // The icon scale belongs to the mission type and not to the row's state: claimed rows appear
    // here with both 0.8 and 1.0.
    for (auto [type, scale] :
         {std::pair{Type::完成n次强化, 0.8f}, std::pair{Type::升级n次人口, 1.0f},
          std::pair{Type::打败n个敌人, 0.8f}, std::pair{Type::收获n次胡萝卜, 1.0f},
          std::pair{Type::进行n次竞技场战斗, 0.8f}, std::pair{Type::进行n次考古派遣, 1.0f},
          std::pair{Type::完成n次升级, 0.8f}, std::pair{Type::进行任意n次抽卡, 0.8f}})
        EXPECT_FLOAT_EQ(Row(*screen, type)->icon_img->transform()->localScale().x, scale)
            << static_cast<int>(type);
    Shot("UI_DailyMission");
}

TEST_F(UI_DailyMission, ASecondClaimInsideTheBarTweenIsIgnoredAndTheJumpsComeBackWhenTheLivenessLands) {
    Count(Type::完成n次强化, 10);
    Count(Type::升级n次人口, 10);
    ::UI_DailyMission* screen = Open();
    ASSERT_NE(screen, nullptr);
    UI_DailyMissionItem* first = Row(*screen, Type::完成n次强化);
    UI_DailyMissionItem* second = Row(*screen, Type::升级n次人口);
    UI_DailyMissionItem* open = Row(*screen, Type::打败n个敌人);
    first->claim_btn->onClick().Invoke();
    // The liveness is read with no frame in between, so the click itself must book the 20 points.
    // Just the display follows later.
    EXPECT_EQ(data().liveness, 20);
    EXPECT_TRUE(root->InCliam);
    EXPECT_FALSE(open->goto_btn->enabled()) << "no jump while the liveness flies";
    EXPECT_EQ(root->PlayerData->missionCount, 1);
    // Two frames let the tween start but stay inside its 0.1 s, so the next click meets a claim
    // still under way.
    Frames(2);
    second->claim_btn->onClick().Invoke();
    EXPECT_EQ(data().liveness, 20) << "ignored inside the bar's 0.1 s";
    EXPECT_FALSE(::DailyMissionManager::Instance()->IsClaim(Type::升级n次人口));
    EXPECT_TRUE(second->claim_btn->enabled()) << "an ignored claim keeps its button";
    // Takes the clock past the end of the bar tween but not as far as the landing of the icons.
    Seconds(0.15);
    EXPECT_FALSE(root->InCliam) << "the bar's end clears the claim";
    EXPECT_FLOAT_EQ(screen->liveness_slider->value(), 20);
    // Two locks end at different times: InCliam falls with the bar, while the jump buttons wait
    // for the flying icons.
    EXPECT_FALSE(open->goto_btn->enabled());
    Seconds(1.5);
    EXPECT_TRUE(open->goto_btn->enabled()) << "the icons landed";
    // The button ignored before works now and adds its own 20, giving 40.
    second->claim_btn->onClick().Invoke();
    EXPECT_EQ(data().liveness, 40);
    // No reopening and no frame here: the claim itself must sort the rows again.
    EXPECT_EQ(Order(*screen), (std::vector<int>{14, 15, 16, 17, 18, 19, 1, 2})) << "claimed rows go last";
}

TEST_F(UI_DailyMission, OneClaimAcrossTwoThresholdsShakesTwoChests) {
    // The edit goes into a new table object that then replaces the loaded one in this test's
    // ConfigManager.
    auto table = std::make_shared<DailyMissionConfig_AssetItem>(*tables->dailyMissionConfig);
    // The first mission normally gives 20 points. With 45, a single claim passes the first two
    // chests and stops short of the third.
    table->eachDailyMission[0].liveness = 45;
    // Emptied before Init so that no entry copied from the loaded table is left in the lookup.
    table->dailyMissionDict.clear();
    table->Init();
    tables->dailyMissionConfig = table;
    Count(Type::完成n次强化, 10);
    ::UI_DailyMission* screen = Open();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->treasure_btn.size(), 5u);
    for (auto& chest : screen->treasure_btn) EXPECT_FALSE(Shaking(chest.get()));
    Row(*screen, Type::完成n次强化)->claim_btn->onClick().Invoke();
    // Waits past the 0.1 s bar tween before looking at the chests.
    Seconds(0.2);
    const bool want[] = {true, true, false, false, false};
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(Shaking(screen->treasure_btn[i].get()), want[i]) << i;
        EXPECT_EQ(Badge(screen->treasure_btn[i].get()), want[i]) << i;
    }
    // Chests that are reached but not opened count as unclaimed awards for the manager too.
    EXPECT_TRUE(::DailyMissionManager::Instance()->HaveUnClaimAward());
}

TEST_F(UI_DailyMission, TheBubbleMovesBetweenChestsAndRestartsItsFiveSeconds) {
    AddCardBonus(5);
    AddCardBonus(3);
    ::UI_DailyMission* screen = Open();
    ASSERT_NE(screen, nullptr);
    engine::Transform* bubble = screen->awardPopups->transform();
    auto label = [&] { return bubble->Find("Diamond_txt")->GetComponent<engine::Text>()->text(); };
    // The bubble is hidden by a scale of zero, so the tests read its scale and not its active
    // flag.
    EXPECT_FLOAT_EQ(bubble->localScale().x, 0);
    // Liveness is still zero, so a click on this chest brings up the bubble and not the pop-up.
    screen->treasure_btn[2]->onClick().Invoke();
    Seconds(0.2);
    EXPECT_EQ(bubble->parent(), screen->treasure_btn[2]->transform());
    EXPECT_FLOAT_EQ(bubble->localScale().x, 1);
    // The card bonus is absent here and shows on the last chest below, where 5 and 3 appear as one
    // +8.
    EXPECT_EQ(label(), "+30");
    Seconds(3);
    screen->treasure_btn[4]->onClick().Invoke();
    Seconds(0.2);
    EXPECT_EQ(bubble->parent(), screen->treasure_btn[4]->transform());
    EXPECT_EQ(label(), "+50<color=#FF0000>(+8)</color>");
    // This ends 6.4 s after the first click but 3.2 s after the second. A timer left over from the
    // first chest would have closed the bubble already.
    Seconds(3);
    EXPECT_FLOAT_EQ(bubble->localScale().x, 1) << "the second chest restarted the five seconds";
    // Now 5.4 s have passed since the second click, enough for the five seconds and the closing
    // tween.
    Seconds(2.2);
    EXPECT_FLOAT_EQ(bubble->localScale().x, 0);
}

TEST_F(UI_DailyMission, AReachedChestOpensItsPopUpUnlessAClaimIsFlying) {
    AddCardBonus(5);
    AddCardBonus(3);
    data().liveness = 100;
    ::UI_DailyMission* screen = Open();
    ASSERT_NE(screen, nullptr);
    // Set by hand to stand for a claim under way, so the refusal can be tested without timing a
    // real tween.
    root->InCliam = true;
    screen->treasure_btn[4]->onClick().Invoke();
    Frames(3);
    EXPECT_EQ(UIMgr::Instance()->FindUI<UI_DailyMissionTreasureCliam>(), nullptr);
    ASSERT_FALSE(TipManager::Shown().empty());
    EXPECT_EQ(TipManager::Shown().back().message, "当前正在领取中!请稍后再试!");
    root->InCliam = false;
    screen->treasure_btn[4]->onClick().Invoke();
    Frames(3);
    auto* pop = UIMgr::Instance()->FindUI<UI_DailyMissionTreasureCliam>();
    ASSERT_NE(pop, nullptr);
    EXPECT_EQ(pop->_index, 4);
    ASSERT_TRUE(pop->_item_RewardStickyNoteNoAd && pop->_item_RewardStickyNoteAd && pop->_textDiamonNum);
    // The last chest gives 50 diamonds plus the bonus of 8, so 58. The ad doubles it to 116, the
    // number shown here.
    EXPECT_EQ(pop->_textDiamonNum->text(), "116");
    EXPECT_FALSE(pop->_itemMicroPayment->gameObject()->activeSelf()) << "no micro-payments on this platform";
    Seconds(0.5);
    // Each note shows the diamond beside its amount, fitted into its box.
    for (auto [note, amount] : {std::pair{pop->_item_RewardStickyNoteNoAd.get(), "58"},
                                std::pair{pop->_item_RewardStickyNoteAd.get(), "116"}}) {
        SCOPED_TRACE(amount);
        ASSERT_TRUE(note->_textReward && note->_iconReward);
        EXPECT_EQ(note->_textReward->text(), amount);
        ASSERT_TRUE(note->_iconReward->sprite());
        // The first letter is left out of the search so that both "Diamond" and "diamond" match.
        EXPECT_NE(note->_iconReward->sprite()->name().find("iamond"), std::string::npos)
            << note->_iconReward->sprite()->name();
        EXPECT_TRUE(note->_iconReward->gameObject()->activeInHierarchy());
        EXPECT_EQ(note->_iconReward->gameObject()->transformAs<engine::RectTransform>()->sizeDelta(),
                  (engine::Vector2{30, 30}));
    }
    Shot("UI_DailyMissionTreasureCliam");
    pop->_close_btn->onClick().Invoke();
    Frames(2);
    EXPECT_EQ(UIMgr::Instance()->FindUI<UI_DailyMissionTreasureCliam>(), nullptr) << "destroyed on close";
}

}  // namespace ui_daily_mission_test
