// The expedition map: the first visit's binding through the choices, the points, lines,
// portrait and battle button, the treasures with their claim and preview, the pass-level giant,
// the buff overview and the panel that binds the first epoch.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "ExpeditionScreensFixture.h"
#include "cards/AdditionData.h"
#include "cards/UI_CardPreview.h"
#include "core/Utils.h"
#include "engine/ui/RectTransform.h"
#include "events/passes/UI_ActivityTips.h"
#include "military/ExpeditionHelper.h"
#include "military/LevelItem.h"
#include "military/Pop_ExpeditionReward.h"
#include "military/SelectDifficultyPanel.h"
#include "military/UI_BuffOverview.h"
#include "military/UI_Expedition.h"
#include "military/UI_ExpeditionSelectDifficulty.h"
#include "military/UI_ExpeditionSelectEpoch.h"
#include "ui/UI_Rotate.h"
#include "ui/UI_Shake.h"

namespace expedition_map_test {

// Base of the map suites: it opens the map, sets up a bound run at a chosen level and finds
// treasures and epoch rows. The server and player data behind it come from ExpeditionScreens.
class ExpeditionMap : public expeditionscreens::ExpeditionScreens {
protected:
    ::UI_Expedition* Open() {
        // Opening the map can bind a run or bring up a choice screen instead, depending on the
        // player's epoch and record, so tests check Binded() or Shown() before they read the
        // points.
        auto* map = UIMgr::Instance()->OpenUI<::UI_Expedition>();
        Frames(2);
        return map;
    }
    // A bound run of the epoch at that level, as a day's run leaves it.
    void Run(int epoch, int levelIndex, ExpeditionDifficulty difficulty = ExpeditionDifficulty::Common) {
        // The difficulty goes in before the bind, the same order as on the screens, where the
        // difficulty is chosen first and the epoch is bound after it.
        crusade().CurDifficulty(difficulty);
        crusade().BindExpeditionData(epoch);
        // A failed ASSERT in a helper returns from the helper alone; the calling test carries on
        // with an unbound run.
        ASSERT_TRUE(crusade().Binded());
        // The index counts from 1 and names the level to fight next: 4 means levels 1 to 3 are
        // passed, and 21 means all twenty are.
        run().crusadeLevelIndex = levelIndex;
        // The player's epoch stays the same, but the run's save is handed in with it. Epoch()
        // called without a save leaves the run unbound, which other tests rely on.
        Epoch(root->PlayerData->epoch, crusade().crusadeSave);
    }
    static std::string BattleText(::UI_Expedition* map) { return ChildText(map->battle_btn.get(), "txt"); }
    // Takes the level as the player counts it, from 1, while levelItem counts from 0: level 10
    // reads entry 9. Level 0 would wrap to a huge index and make at() throw.
    static engine::Button* TreasureOf(::UI_Expedition* map, int level) {
        return map->levelItem.at(static_cast<size_t>(level - 1))->treasure.get();
    }
    // Returns null both when the screen is closed and when it has no row for the epoch, so a test
    // that expects a missing row first asserts that the screen is shown.
    static engine::GameObject* EpochItem(int epoch) {
        auto* screen = Screen<::UI_ExpeditionSelectEpoch>();
        engine::Transform* item =
            screen ? screen->epochItem_content->Find("Epoch" + std::to_string(epoch)) : nullptr;
        return item ? item->gameObject() : nullptr;
    }
};

// These empty classes give each screen its own suite name. Inside this namespace they hide the
// game classes of the same name, which is why the tests write ::UI_Expedition and the like for the
// real ones.
class UI_Expedition : public ExpeditionMap {};
class LevelItem : public ExpeditionMap {};
class UI_ExpeditionSelectEpoch : public ExpeditionMap {};
class UI_ExpeditionSelectDifficulty : public ExpeditionMap {};
class SelectDifficultyPanel : public ExpeditionMap {};
class UI_BuffOverview : public ExpeditionMap {};

// Neither Run() nor Epoch() is called first, so the map itself has to bind the run while it opens.
TEST_F(UI_Expedition, AFirstVisitBelowTheFourthEpochBindsTheThirdAndDrawsTheMap) {
    ::UI_Expedition* map = Open();
    ASSERT_NE(map, nullptr);
    ASSERT_TRUE(crusade().Binded()) << "no choice below the fourth epoch";
    EXPECT_EQ(run().ecoph, 3);
    EXPECT_EQ(crusade().CurDifficulty(), ExpeditionDifficulty::Common);
    EXPECT_FALSE(Shown("UI_ExpeditionSelectEpoch") || Shown("UI_ExpeditionSelectDifficulty"));
    ASSERT_EQ(map->levelItem.size(), 20u);

    // Points: the first is the one to fight, with its turning ring; the rest lie ahead.
    EXPECT_EQ(SpriteName(map->levelItem[0]->levelItem_img.get()), "expedition_map_curLevel_inside");
    EXPECT_TRUE(ChildActive(map->levelItem[0]->levelItem_img.get(), "Outside_img"));
    EXPECT_TRUE(map->levelItem[0]
                    ->levelItem_img->transform()
                    ->Find("Outside_img")
                    ->gameObject()
                    ->GetComponent<UI_Rotate>()
                    ->enabled());
    EXPECT_EQ(SpriteName(map->levelItem[1]->levelItem_img.get()), "expedition_map_unPassLevel");
    EXPECT_FALSE(ChildActive(map->levelItem[1]->levelItem_img.get(), "Outside_img"));

    // Lines: one per neighbouring pair, beneath the points, spanning them.
    ASSERT_EQ(map->tempList.size(), 19u);
    // Line i joins points i and i + 1, so twenty points give nineteen lines, and the loop may read
    // entry i + 1 up to 19.
    for (size_t i = 0; i < 19; ++i) {
        SCOPED_TRACE(i);
        engine::GameObject* line = map->tempList[i].get();
        const engine::Vector3 a = map->levelItem[i]->transform()->localPosition();
        const engine::Vector3 b = map->levelItem[i + 1]->transform()->localPosition();
        auto* rect = dynamic_cast<engine::RectTransform*>(line->transform());
        // Length and centre together place the line: for points at (0, 0) and (30, 40) the width
        // would be 50 and the middle (15, 20).
        EXPECT_NEAR(rect->sizeDelta().x, std::hypot(b.x - a.x, b.y - a.y), 0.01);
        EXPECT_NEAR(line->transform()->localPosition().x, (a.x + b.x) / 2, 0.01);
        EXPECT_NEAR(line->transform()->localPosition().y, (a.y + b.y) / 2, 0.01);
        // The line's own x axis must be the unit vector from point i to point i + 1; for the same
        // two points that is (0.6, 0.8). A line laid the other way round would fail on the signs.
        const engine::Vector3 right = line->transform()->right();
        const float len = std::hypot(b.x - a.x, b.y - a.y);
        EXPECT_NEAR(right.x, (b.x - a.x) / len, 1e-4);
        EXPECT_NEAR(right.y, (b.y - a.y) / len, 1e-4);
        EXPECT_EQ(SpriteName(line->GetComponent<engine::Image>()), "expedition_mapLine_unPassLevel");
        // Nineteen lines fill sibling places 0 to 18, and the points follow from 19. Later
        // siblings are drawn on top, so a line placed after them would cover the points.
        EXPECT_LT(line->transform()->GetSiblingIndex(), 19) << "lines come before the points";
    }
    // Called a second time on a drawn map to show that the old lines are removed first.
    map->SpawnLine();
    EXPECT_EQ(map->tempList.size(), 19u) << "a redraw replaces the lines";
    // Nineteen lines and twenty points. Old lines left under the content would make it 58 even if
    // tempList had been emptied, and no frame passes in between, so they must leave at once.
    EXPECT_EQ(map->map_content->childCount(), 39);

    // The portrait on the first point, the treasures seeded for the day.
    EXPECT_EQ(map->portraitFrame->parent(), map->levelItem[0]->transform());
    // The offset is local to the point, so the portrait moves to another level by changing its
    // parent alone.
    EXPECT_EQ(map->portraitFrame->localPosition(), (engine::Vector3{0, 100, 0}));
    ASSERT_EQ(run().treasureState.size(), 20u);
    for (int k = 1; k <= 20; ++k) {
        SCOPED_TRACE(k);
        // Keys are level numbers as text. The value is -1 for a level without a treasure, 0 for
        // one not yet claimed and 1 once claimed; only levels 5, 10, 15 and 20 start at 0.
        EXPECT_EQ(run().treasureState.at(std::to_string(k)), k % 5 == 0 ? 0 : -1);
        EXPECT_EQ(TreasureOf(map, k)->gameObject()->activeSelf(), k % 5 == 0);
    }
    EXPECT_EQ(BattleText(map), "开始战斗");
    EXPECT_TRUE(map->battle_btn->interactable());
    EXPECT_EQ(map->title_txt->text(), "不屈远征");
    EXPECT_EQ(SpriteName(map->title_img.get()), "expedition_title_common");
    EXPECT_FALSE(Active(map->difficultSign_img));
    EXPECT_FALSE(Active(map->cheat_btn)) << "the cheat switch is off";
    EXPECT_FALSE(Active(map->passLevelPanel));
    EXPECT_TRUE(Active(map->passLevelReward)) << "giant 59 waits for the common run of epoch 3";
    cardscreens::Shot("UI_Expedition_Level1");
}

TEST_F(UI_Expedition, AllLevelsPassedLeaveTheButtonClosedUnlessEverythingIsUnlocked) {
    // One past the last level, the index that stands for a finished run.
    Run(3, 21);
    ::UI_Expedition* map = Open();
    ASSERT_NE(map, nullptr);
    for (size_t p = 0; p < 20; ++p)
        EXPECT_EQ(SpriteName(map->levelItem[p]->levelItem_img.get()), "expedition_map_passLevel") << p;
    for (const engine::Ref<engine::GameObject>& line : map->tempList)
        EXPECT_EQ(SpriteName(line->GetComponent<engine::Image>()), "expedition_mapLine_passLevel");
    // Index 21 has no point of its own, so the portrait stays on the twentieth, entry 19. Taking
    // index minus one without a limit would read entry 20, past the end.
    EXPECT_EQ(map->portraitFrame->parent(), map->levelItem[19]->transform());
    EXPECT_EQ(BattleText(map), "已通关");
    EXPECT_FALSE(map->battle_btn->interactable());
    // Their levels are passed and their state is still 0, so each of the four is due and calls for
    // a claim.
    for (int k : {5, 10, 15, 20}) {
        EXPECT_TRUE(ChildActive(TreasureOf(map, k), "RedPoint_img")) << k;
        EXPECT_TRUE(TreasureOf(map, k)->GetComponent<UI_Shake>()->enabled()) << k;
    }
    cardscreens::Shot("UI_Expedition_Passed");

    // The setting is read again on Refresh(), so the open map can be checked both ways. It
    // outlives this screen and is put back below; the EXPECT in between doesn't leave the test
    // when it fails.
    settings().unlockAll = true;
    map->Refresh();
    EXPECT_TRUE(map->battle_btn->interactable());
    settings().unlockAll = false;
}

TEST_F(UI_Expedition, AnExhaustedArmyReadsDefeated) {
    Run(3, 4);
    // Emptied after Run(), since binding is what gives the run its soldiers, and before Open(), so
    // that the first drawing already sees the defeat.
    for (CrusadeUseSoldiers& used : run().useSoldiers) used.soldierCount = 0;
    ::UI_Expedition* map = Open();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(BattleText(map), "已战败");
    EXPECT_FALSE(map->battle_btn->interactable());
    // Defeat doesn't move the run: level 4 stays the current one, entry 3, with level 3 passed
    // behind it.
    EXPECT_EQ(map->portraitFrame->parent(), map->levelItem[3]->transform());
    EXPECT_EQ(SpriteName(map->levelItem[2]->levelItem_img.get()), "expedition_map_passLevel");
    EXPECT_EQ(SpriteName(map->levelItem[3]->levelItem_img.get()), "expedition_map_curLevel_inside");
    EXPECT_EQ(SpriteName(map->tempList[2]->GetComponent<engine::Image>()), "expedition_mapLine_passLevel")
        << "the line from point 3 to point 4 is walked at index 4";
    // Entry 3 leads from point 4 to point 5, and level 4 has not been won. At index 4 the walked
    // lines are entries 0 to 2.
    EXPECT_EQ(SpriteName(map->tempList[3]->GetComponent<engine::Image>()), "expedition_mapLine_unPassLevel");
}

TEST_F(UI_Expedition, ThePassLevelGiantBlockAndThePassLevelPanel) {
    Run(3, 21);
    // Set by hand because Run() only moves the level index. The giant's claim depends on this flag
    // and not on the index of 21.
    run().firstPassCommonDifficulty = true;
    ::UI_Expedition* map = Open();
    ASSERT_NE(map, nullptr);
    auto* portrait =
        map->passLevelReward->transform()->Find("Portrait_btn")->gameObject()->GetComponent<engine::Button>();
    auto* claim = portrait->transform()->Find("Claim_btn")->gameObject()->GetComponent<engine::Button>();
    ASSERT_TRUE(Active(map->passLevelReward));
    EXPECT_TRUE(claim->gameObject()->activeSelf());
    EXPECT_FALSE(portrait->interactable()) << "the claim replaces the preview";
    // With all four treasures marked as claimed, the waiting giant is the one thing that still
    // holds the panel back.
    for (int k : {5, 10, 15, 20}) run().treasureState[std::to_string(k)] = 1;
    map->RefreshPassLevelPanel();
    EXPECT_FALSE(Active(map->passLevelPanel)) << "the giant still waits";

    // The claim has to update both the block and the panel itself, as the test makes no refresh
    // call before checking them.
    Click(claim);
    Frames(2);
    EXPECT_TRUE(root->CardData->giantStar.contains("59"));
    EXPECT_TRUE(Shown("UI_CardPreview"));
    EXPECT_FALSE(Active(map->passLevelReward));
    EXPECT_TRUE(Active(map->passLevelPanel)) << "every treasure claimed and no giant waiting";
    // Removed so that the later check for the same screen proves that the portrait opened it anew.
    UIMgr::Instance()->DisposeUI("UI_CardPreview");

    // Owned: no block, whatever the flag. Not yet passed: the portrait previews.
    map->Refresh();
    EXPECT_FALSE(Active(map->passLevelReward));
    // Taking the giant away and clearing the flag brings back the state before the pass, where the
    // block shows the portrait but no claim.
    root->CardData->giantStar.erase("59");
    run().firstPassCommonDifficulty = false;
    map->Refresh();
    EXPECT_TRUE(Active(map->passLevelReward));
    EXPECT_FALSE(claim->gameObject()->activeSelf());
    EXPECT_TRUE(portrait->interactable());
    Click(portrait);
    Frames(2);
    EXPECT_TRUE(Shown("UI_CardPreview"));
    // The same preview screen opens after a claim and from the portrait, so the cards are checked
    // to show that looking grants nothing.
    EXPECT_FALSE(root->CardData->giantStar.contains("59"));

    // Difficult in epoch 4 has no pass-level giant.
    Epoch(4);
    // Run() hands the player's current epoch on, so the player is raised to epoch 4 before a run
    // of that epoch is bound.
    Run(4, 1, ExpeditionDifficulty::Difficult);
    map->Refresh();
    EXPECT_FALSE(Active(map->passLevelReward));
    EXPECT_TRUE(Active(map->difficultSign_img));
    EXPECT_EQ(SpriteName(map->title_img.get()), "expedition_title_difficult");
}

TEST_F(UI_Expedition, TheButtonsOpenTheirScreensAndTheCheatOnlyWithItsSwitch) {
    // Set before the map opens, as the button's visibility is decided when the map is drawn.
    settings().openCheatButton = true;
    ::UI_Expedition* map = Open();
    ASSERT_NE(map, nullptr);
    ASSERT_TRUE(Active(map->cheat_btn));
    Click(map->cheat_btn.get());
    // The run starts at level 1, so one click gives 2, and the portrait moves to entry 1 within
    // the same click.
    EXPECT_EQ(crusade().CrusadeLevelIndex(), 2) << "the debug button moves on a level";
    EXPECT_EQ(map->portraitFrame->parent(), map->levelItem[1]->transform());
    settings().openCheatButton = false;

    Click(map->tips_btn.get());
    Frames(2);
    auto* tips = Screen<UI_ActivityTips>();
    ASSERT_NE(tips, nullptr);
    // Both sides go through the same lookup, so the check holds whatever language is loaded.
    EXPECT_EQ(tips->tvContent->text(), LocalizationHelper::GetWord("远征玩法介绍"));
    UIMgr::Instance()->DisposeUI("UI_ActivityTips");

    Click(map->back_btn.get());
    Frames(2);
    EXPECT_EQ(Screen<::UI_Expedition>(), nullptr);
}

TEST_F(LevelItem, TheTreasureOfALevelNotYetPassedPreviewsForFiveSecondsAndAgainOnASecondClick) {
    // Levels 1 to 3 are passed, which leaves the treasures of 5, 10, 15 and 20 all ahead and open
    // to preview only.
    Run(3, 4);
    ::UI_Expedition* map = Open();
    ASSERT_NE(map, nullptr);
    engine::Button* ten = TreasureOf(map, 10);
    EXPECT_FALSE(ChildActive(ten, "RedPoint_img"));
    EXPECT_FALSE(ten->GetComponent<UI_Shake>()->enabled()) << "it shakes only once due";
    Click(ten);
    Pop_ExpeditionReward* popup = map->rewardPopups.get();
    ASSERT_TRUE(Active(map->rewardPopups));
    // The map keeps one pop-up and hangs it under the clicked point, so its position is an offset
    // from that point.
    EXPECT_EQ(popup->transform()->parent(), map->levelItem[9]->transform());
    EXPECT_EQ(popup->transform()->localPosition(), (engine::Vector3{75, -70, 0}));
    EXPECT_EQ(popup->tvExpeditionPoint->text(),
              "+" + std::to_string(::ExpeditionHelper::GetExpeditionPointCount(10)));
    EXPECT_FALSE(Active(popup->imgDiamond));
    cardscreens::Shot("UI_Expedition_TreasurePreview");
    // Counted from the first click, the second comes at 3 seconds. At 6 the pop-up would be gone
    // had the time not restarted at 3; at 8.2 it has passed the new end at 8.
    Seconds(3);
    Click(ten);
    Seconds(3);
    EXPECT_TRUE(Active(map->rewardPopups)) << "the second click restarted the five seconds";
    Seconds(2.2);
    EXPECT_FALSE(Active(map->rewardPopups));
    EXPECT_EQ(run().treasureState.at("10"), 0) << "a preview claims nothing";

    // The last treasure shows its diamonds only on the difficult run.
    Click(TreasureOf(map, 20));
    EXPECT_FALSE(Active(popup->imgDiamond));
    // The treasure carries a diamond mark of its own, apart from the one in the pop-up, and both
    // stay off on a common run.
    EXPECT_FALSE(ChildActive(TreasureOf(map, 20), "Diamond"));
}

TEST_F(LevelItem, ThePassedLastTreasureOfTheDifficultRunPaysPointsAndADiamondHundred) {
    Epoch(6);
    Run(6, 21, ExpeditionDifficulty::Difficult);
    AdditionData bonus;
    // The fraction shows how the bonus is rounded: 7.9 pays 7 points, cut down and not rounded to
    // 8.
    bonus.coe = {7.9};
    bonus.giantId = "g";
    CardManager::Instance()->addition["43"] = {bonus};
    ::UI_Expedition* map = Open();
    ASSERT_NE(map, nullptr);
    // Read before the claim, so that the checks compare differences and don't depend on what the
    // ledger started with.
    const int diamonds = ServerValue("diamond");
    const int points = ServerValue("expeditionPoint");
    engine::Button* last = TreasureOf(map, 20);
    EXPECT_TRUE(ChildActive(last, "Diamond"));
    EXPECT_TRUE(ChildActive(last, "RedPoint_img"));
    ASSERT_TRUE(Press(last));
    EXPECT_EQ(ServerValue("diamond"), diamonds + 100);
    EXPECT_EQ(ServerValue("expeditionPoint"), points + ::ExpeditionHelper::GetExpeditionPointCount(20) + 7)
        << "with the card bonus";
    EXPECT_EQ(run().treasureState.at("20"), 1);
    EXPECT_FALSE(last->gameObject()->activeSelf()) << "a claimed treasure is hidden";
    Click(last);  // hidden, but a stray click claims nothing
    // Gives a request that the stray click might have sent the time to reach the ledger before the
    // next check reads it.
    ASSERT_TRUE(testsupport::Settle());

    // The fifth level's has no diamonds.
    ASSERT_TRUE(Press(TreasureOf(map, 5)));
    // Still a hundred in all: neither the stray click on the hidden treasure nor the claim of
    // level 5 added any.
    EXPECT_EQ(ServerValue("diamond"), diamonds + 100);
    EXPECT_EQ(run().treasureState.at("5"), 1);
}

TEST_F(UI_ExpeditionSelectEpoch, TheFifthEpochListsThreeToFiveAndAChoiceBindsIt) {
    // No save is passed, so the player has no bound run and the map must ask for the epoch.
    Epoch(5);
    ::UI_Expedition* map = Open();
    ASSERT_NE(map, nullptr);
    EXPECT_FALSE(crusade().Binded());
    ASSERT_TRUE(Shown("UI_ExpeditionSelectEpoch"));
    for (int e = 3; e <= 5; ++e) {
        SCOPED_TRACE(e);
        engine::GameObject* item = EpochItem(e);
        ASSERT_NE(item, nullptr);
        // Epochs count from 1 but the config list from 0: epoch 3 takes its name from entry 2, and
        // its icon sprite is called "2" as well.
        EXPECT_EQ(ChildText(item->transform(), "Name_txt"),
                  LocalizationHelper::GetWord(configs->epochConfig.at(static_cast<size_t>(e - 1)).name));
        EXPECT_EQ(
            SpriteName(item->transform()->Find("Icon_img")->gameObject()->GetComponent<engine::Image>()),
            std::to_string(e - 1));
    }
    // Null means a missing row here, since the screen was asserted to be open above.
    EXPECT_EQ(EpochItem(2), nullptr);
    EXPECT_EQ(EpochItem(6), nullptr);
    cardscreens::Shot("UI_ExpeditionSelectEpoch");

    // The middle choice is clicked, so a bind that simply took the highest or the lowest epoch
    // would fail.
    Click(EpochItem(4)->GetComponent<engine::Button>());
    Frames(2);
    ASSERT_TRUE(crusade().Binded());
    EXPECT_EQ(run().ecoph, 4);
    EXPECT_EQ(Screen<::UI_ExpeditionSelectEpoch>(), nullptr);
    EXPECT_EQ(run().treasureState.size(), 20u) << "the map was drawn";
    EXPECT_EQ(BattleText(map), "开始战斗");
}

TEST_F(UI_ExpeditionSelectEpoch, TheOceanEpochWaitsUntilEveryGroupReachedIt) {
    Epoch(7);
    // One group an epoch behind is enough to refuse the choice.
    root->MilitaryData->soldierTypeEpochDict["4"] = 6;
    Open();
    ASSERT_TRUE(Shown("UI_ExpeditionSelectEpoch"));
    Click(EpochItem(7)->GetComponent<engine::Button>());
    Frames(2);
    // A refusal changes nothing: the run stays unbound and the screen open, so another epoch can
    // still be picked.
    EXPECT_FALSE(crusade().Binded());
    EXPECT_TRUE(Shown("UI_ExpeditionSelectEpoch"));
    ASSERT_FALSE(Utils::popupsList.empty());
    // Messages are appended, so the newest is at the back.
    EXPECT_EQ(ChildText(Utils::popupsList.back()->transform(), "Bg/Tip"),
              LocalizationHelper::GetWord("远征海洋难度提示"));

    // The same open screen is used again, so the groups must be checked at the click and not once
    // when the list is built.
    root->MilitaryData->soldierTypeEpochDict["4"] = 7;
    Click(EpochItem(7)->GetComponent<engine::Button>());
    Frames(2);
    ASSERT_TRUE(crusade().Binded());
    EXPECT_EQ(run().ecoph, 7);
}

TEST_F(UI_ExpeditionSelectDifficulty, AfterAFullCommonRunTheDifficultyComesFirst) {
    auto record = std::make_shared<CrusadeSaveData>();
    // This flag in the saved record is what makes the map ask for the difficulty before anything
    // else.
    record->completedCommonDifficulty = true;
    Epoch(2, record);
    ::UI_Expedition* map = Open();
    ASSERT_TRUE(Shown("UI_ExpeditionSelectDifficulty"));
    EXPECT_FALSE(crusade().Binded());
    cardscreens::Shot("UI_ExpeditionSelectDifficulty");
    Click(Screen<::UI_ExpeditionSelectDifficulty>()->difficulMode_btn.get());
    Frames(2);
    EXPECT_EQ(Screen<::UI_ExpeditionSelectDifficulty>(), nullptr);
    ASSERT_TRUE(crusade().Binded()) << "below the fourth epoch the third is bound at once";
    EXPECT_EQ(run().ecoph, 3);
    // The save keeps the difficulty as a number: 1 for common, 2 for difficult.
    EXPECT_EQ(run().curDifficulty, 2);
    EXPECT_TRUE(Active(map->difficultSign_img));

    // From the fourth epoch the epoch choice follows.
    record = std::make_shared<CrusadeSaveData>();
    record->completedCommonDifficulty = true;
    // A new record replaces the one that was just bound, so the run is open again with the common
    // run still completed.
    Epoch(5, record);
    // The old map already went through its choices; a fresh one must be opened to start them
    // again.
    UIMgr::Instance()->DisposeUI("UI_Expedition");
    Frames(2);
    Open();
    ASSERT_TRUE(Shown("UI_ExpeditionSelectDifficulty"));
    Click(Screen<::UI_ExpeditionSelectDifficulty>()->commonMode_btn.get());
    Frames(2);
    EXPECT_FALSE(crusade().Binded());
    EXPECT_TRUE(Shown("UI_ExpeditionSelectEpoch"));
    // The choice is kept although no run is bound yet, and it replaces the difficult mode picked
    // earlier in this test.
    EXPECT_EQ(crusade().CurDifficulty(), ExpeditionDifficulty::Common);
}

TEST_F(SelectDifficultyPanel, AChoiceBindsTheFirstEpochAndHidesThePanel) {
    ::UI_Expedition* map = Open();
    ASSERT_NE(map, nullptr);
    // Opening the map bound the third epoch; this drops it so that the panel has something to
    // bind.
    Epoch(2);  // unbound again
    engine::GameObject* go = engine::GameObject::Create("SelectDifficultyPanel");
    auto* common = engine::GameObject::Create("commonMode_btn")->AddComponent<engine::Button>();
    auto* difficult = engine::GameObject::Create("difficulMode_btn")->AddComponent<engine::Button>();
    common->transform()->SetParent(go->transform());
    difficult->transform()->SetParent(go->transform());
    // Kept inactive while it is put together: a component added to an active object would start
    // before its buttons are assigned. Activating it further down starts it with both in place.
    go->SetActive(false);
    auto* panel = go->AddComponent<::SelectDifficultyPanel>();
    panel->commonMode_btn = engine::Ref<engine::Button>(common);
    panel->difficulMode_btn = engine::Ref<engine::Button>(difficult);
    go->SetActive(true);
    Click(difficult);
    ASSERT_TRUE(crusade().Binded());
    // The panel binds epoch 1, unlike the map, which binds the third for a player below the
    // fourth.
    EXPECT_EQ(run().ecoph, 1);
    EXPECT_EQ(run().curDifficulty, 2);
    EXPECT_FALSE(go->activeSelf());
    EXPECT_TRUE(Active(map->difficultSign_img)) << "the map was redrawn";
}

TEST_F(UI_BuffOverview, TheOverviewListsTheKeptBuffsAndCloses) {
    ::UI_Expedition* map = Open();
    ASSERT_NE(map, nullptr);
    std::string buff;
    // The id is looked up in the loaded table, so the test doesn't depend on one reward's name.
    // The first buff found will do.
    for (const auto& [id, row] : crusade().rewardConfig)
        if (row.isBuff) {
            buff = id;
            break;
        }
    ASSERT_FALSE(buff.empty());
    // The same buff is gained twice, once with each value of the flag, so the overview has both
    // kinds of gain to list.
    run().GainReward(buff, false, 0.1);
    run().GainReward(buff, true, 0.2);
    Click(map->buffOverview_btn.get());
    Frames(2);
    auto* overview = Screen<::UI_BuffOverview>();
    ASSERT_NE(overview, nullptr);
    EXPECT_EQ(overview->buffOverview_txt->text(), ::ExpeditionHelper::GetRewardDes_All());
    // The comparison above would also pass with two empty texts, so the content is checked too.
    EXPECT_FALSE(overview->buffOverview_txt->text().empty());
    cardscreens::Shot("UI_BuffOverview");
    Click(overview->close_btn.get());
    Frames(2);
    EXPECT_EQ(Screen<::UI_BuffOverview>(), nullptr);
    // Opened again because the close button and the background mask are separate ways out, and
    // each must close the screen.
    Click(map->buffOverview_btn.get());
    Frames(2);
    Click(Screen<::UI_BuffOverview>()->mask_btn.get());
    Frames(2);
    EXPECT_EQ(Screen<::UI_BuffOverview>(), nullptr);
}

}  // namespace expedition_map_test
