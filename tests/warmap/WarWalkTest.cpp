// Walks on the manual clock: steps every move_time (0.3 s), the step handler and the arrival,
// the stop at objects, the battle hand-off and the rebuild after a battle.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "WarMapFixture.h"
#include "battle/BattleManager.h"
#include "engine/ui/Button.h"
#include "warmap/UI_FoodTimePopups.h"
#include "warmap/UI_PassLevelPopups.h"
#include "warmap/UI_Player.h"
#include "warmap/WarManager.h"

namespace war_walk_test {

using warmaptest::WarMapTest;

class WarWalk : public WarMapTest {
protected:
    void TearDown() override {
        BattleManager::ResetForTests();
        WarMapTest::TearDown();
    }
    ::WarManager* map() { return ::WarManager::Instance(); }
    std::shared_ptr<::WarData> war() { return root->WarData; }
    // Row 1 of a 6 x 5 grid with `third` and `fourth` as the tags of 1-3 and 1-4; the marker
    // starts on 1-2.
    void Build(const std::string& third, const std::string& fourth, int level = 1) {
        std::vector<std::string> tiles;
        for (int r = 1; r <= 6; ++r)
            for (int c = 1; c <= 5; ++c) {
                std::string line = std::to_string(r) + "," + std::to_string(c) + ",land";
                if (r == 1 && c == 3 && !third.empty()) line += "," + third;
                if (r == 1 && c == 4 && !fourth.empty()) line += "," + fourth;
                tiles.push_back(line);
            }
        WriteLevel(level, Level(tiles));
        map()->Init(false);
        Frames(4);
        Seconds(0.6);  // the clouds around the marker fade out
        ASSERT_TRUE(map()->finishInit);
    }
    // Taps on a fogged tile are ignored; the test clears the tapped tile's cloud itself.
    void Tap(int row, int column) {
        map()->maskDict.find(std::to_string(row) + "-" + std::to_string(column))->second->SetActive(false);
        engine::GameObject* tile = map()->GetArea(row, column);
        ASSERT_NE(tile, nullptr);
        tile->transform()->Find("ClickArea")->GetComponent<engine::Button>()->onClick().Invoke();
    }
    engine::Vector3 MarkerAt() const {
        return ::WarManager::Instance()->Player->transform()->localPosition();
    }
    engine::Vector3 TileAt(int row, int column) const {
        return ::WarManager::Instance()->GetArea(row, column)->transform()->localPosition();
    }
};

TEST_F(WarWalk, OverACarrotTheMarkerOccupiesItAndWalksOn) {
    Build("", "");
    war()->foodTransList = {"1-3"};  // a carrot on the way
    Tap(1, 4);
    EXPECT_FALSE(map()->CanSelect);
    EXPECT_EQ(map()->pathQueue.size(), 1u) << "the first step is under way";
    Seconds(0.15);
    EXPECT_EQ(war()->curArea, "1-2") << "half way";
    EXPECT_GT(MarkerAt().x, TileAt(1, 2).x);
    Seconds(0.2);
    EXPECT_EQ(war()->curArea, "1-3");
    EXPECT_TRUE(war()->areaOccupyDict["1-3"]);
    EXPECT_FALSE(map()->CanSelect) << "the walk goes on";
    Seconds(0.4);
    EXPECT_EQ(war()->curArea, "1-4");
    EXPECT_TRUE(war()->areaOccupyDict["1-4"]);
    EXPECT_TRUE(map()->CanSelect);
    EXPECT_FLOAT_EQ(MarkerAt().x, TileAt(1, 4).x);
    EXPECT_EQ(Reloaded()->curArea, "1-4");
}

TEST_F(WarWalk, OverAVillageTheWalkStopsThereWithItsPopup) {
    Build("foodTime,600", "");
    Tap(1, 4);
    Seconds(0.35);
    UI_FoodTimePopups* pop = UIMgr::Instance()->FindUI<UI_FoodTimePopups>();
    ASSERT_NE(pop, nullptr);
    EXPECT_EQ(pop->second, 600);
    EXPECT_EQ(pop->curRow, 1);
    EXPECT_EQ(pop->curColumn, 3);
    Seconds(1);
    EXPECT_EQ(war()->curArea, "1-3") << "the tapped tile is never reached";
    EXPECT_TRUE(war()->areaOccupyDict["1-3"]) << "occupied by the arrival";
    EXPECT_FALSE(war()->areaOccupyDict["1-4"]);
    EXPECT_TRUE(map()->CanSelect);
    EXPECT_TRUE(map()->pathQueue.empty());
}

TEST_F(WarWalk, AFreeTileThenAnEnemyStartsTheBattleAndALossKeepsTheFreeTile) {
    Build("", "enemy,Ecoph1_1,1,grass");
    Tap(1, 4);
    Seconds(0.35);
    EXPECT_EQ(war()->curArea, "1-3");
    EXPECT_TRUE(war()->areaOccupyDict["1-3"]);
    Seconds(0.3);
    EXPECT_EQ(war()->curBattleArea, "1-4");
    EXPECT_EQ(war()->curArea, "1-3") << "the recorded tile stays one step back";
    EXPECT_FALSE(war()->areaOccupyDict["1-4"]);
    EXPECT_TRUE(map()->CanSelect);
    EXPECT_EQ(Reloaded()->curBattleArea, "1-4") << "saved before the battle";
    // A lost battle rebuilds the map from the record: the marker stands on the free tile.
    map()->Init(true);
    Frames(4);
    EXPECT_EQ(war()->curArea, "1-3");
    EXPECT_EQ(map()->GetObjectType(1, 4), ObjectType::Enemy);
    EXPECT_FLOAT_EQ(MarkerAt().x, TileAt(1, 3).x);
}

TEST_F(WarWalk, AnEmptyPathHandlesTheMarkersOwnTileAtOnce) {
    Build("foodTime,600", "");
    map()->SetPlayerCurArea(1, 3);
    engine::GameObject* own = map()->GetArea(1, 3);
    map()->StartCoroutine(map()->MoveToSelectArea(engine::Ref<engine::GameObject>(own)));
    EXPECT_TRUE(map()->CanSelect) << "handled in the same frame";
    EXPECT_TRUE(war()->areaOccupyDict["1-3"]);
    Frames(2);
    EXPECT_NE(UIMgr::Instance()->FindUI<UI_FoodTimePopups>(), nullptr);
}

// The level's one object is the enemy: a win rebuilds with the marker on its occupied tile, the
// level-clear pop-up opens, and its confirm builds level 2.
TEST_F(WarWalk, AWinTakesTheEnemysTileAndTheLastObjectLeadsToTheNextLevel) {
    Build("enemy,Ecoph1_1,1,grass", "");
    {
        std::vector<std::string> tiles;
        for (int r = 1; r <= 4; ++r)
            for (int c = 1; c <= 3; ++c)
                tiles.push_back(std::to_string(r) + "," + std::to_string(c) + ",land");
        tiles.push_back("5,1,land,enemy,Ecoph1_2,3,grass");
        WriteLevel(2, Level(tiles, 2));
    }
    Tap(1, 3);
    Seconds(0.35);
    ASSERT_EQ(war()->curBattleArea, "1-3");
    // What the battle runtime does on its way back from a won campaign battle.
    ::WarManager::exitFromBattle = true;
    war()->curArea = war()->curBattleArea;
    war()->battleCount += 1;
    war()->enemyTransDict.erase(war()->curBattleArea);
    war()->areaOccupyDict[war()->curBattleArea] = true;
    map()->Init(true);
    Frames(4);
    EXPECT_FLOAT_EQ(MarkerAt().x, TileAt(1, 3).x);
    EXPECT_FLOAT_EQ(MarkerAt().y, TileAt(1, 3).y);
    EXPECT_TRUE(war()->areaOccupyDict["1-3"]);
    Seconds(0.6);
    EXPECT_TRUE(map()->UnlockMask(1, 4)) << "the fog opened around the marker";
    UI_PassLevelPopups* pass = UIMgr::Instance()->FindUI<UI_PassLevelPopups>();
    ASSERT_NE(pass, nullptr);
    ASSERT_TRUE(pass->gameObject()->activeSelf());
    pass->confirm_btn->onClick().Invoke();
    Frames(4);
    EXPECT_EQ(war()->curWarLevel, 2);
    EXPECT_EQ(map()->mapType, 2);
    EXPECT_EQ(map()->GetTotalRow(), 5);
    EXPECT_EQ(map()->GetRemainEnemyCount(), 1);
    std::string text;
    ASSERT_TRUE(Reloaded()->ToJsonText(text).ok);
    std::ifstream golden(std::string(TINDELS_TEST_FIXTURES) + "/warmap/WarDataAfterLevel1.json");
    std::stringstream expected;
    expected << golden.rdbuf();
    EXPECT_EQ(nlohmann::ordered_json::parse(text), nlohmann::ordered_json::parse(expected.str()));
}

}  // namespace war_walk_test
