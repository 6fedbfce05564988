/*
 * Checks the map built from a level file: its tiles and batches, the saved record behind it,
 * enemies, fog, borders, signs, income factors and the step to the next level. Most tests write a
 * level, start Init, pump frames until the batches are done, and then read both the map objects
 * and WarData. The record decides what a rebuild shows, so tests imitate progress by editing it
 * and calling Init again. A digest of the level file, kept in the record, decides whether Init
 * keeps the map and its progress or clears them; force makes it build in either case.
 */
#include "warmap/WarManager.h"

#include <gtest/gtest.h>
#include <map>
#include "engine/ui/Image.h"
#include "warmap/UI_Area.h"

#include "WarMapFixture.h"
#include "cards/CardManager.h"
#include "engine/base/Debug.h"
#include "social/RankListManager.h"
#include "support/RequestLog.h"
#include "warmap/WarLevelFile.h"

namespace war_manager_test {

using warmaptest::WarMapTest;

// The fixture hides the class under test, so static calls have to be written as ::WarManager.
class WarManager : public WarMapTest {
protected:
    // The rank list and card singletons go first, while the base fixture is still up, so that
    // neither effects nor rank data reach the next test.
    void TearDown() override {
        RankListManager::ResetForTests();
        CardManager::ResetForTests();
        WarMapTest::TearDown();
    }
    ::WarManager* map() { return ::WarManager::Instance(); }
    std::shared_ptr<::WarData> war() { return root->WarData; }
    // A 3 x 5 level: the carrots, two enemies (one at half strength), a village, a doubler, two
    // mines and a miracle; row 3 is Hill.
    static std::string Small() {
        // The second enemy leaves its scene empty and sets the rate in the last field, which is
        // read as grass and 5e-1. The entries begin with the row and have no id.
        return Level({"1,1,land,food1", "1,2,land,food2", "1,3,land,food3", "1,4,land,foodTime,600",
                      "1,5,land", "2,1,land,enemy,Ecoph1_1,10,grass", "2,2,land,enemy,Ecoph1_2,10,,,5e-1",
                      "2,3,land,foodDouble", "2,4,land,diamond,7", "2,5,land,iron,300", "3,1,hill",
                      "3,2,land,miracle_1001", "3,3,land", "3,4,land", "3,5,land"});
    }
    // Without force, an unchanged level file leaves a finished map as it is. Four frames are
    // enough for the batches of the small levels used here.
    void Build(bool force = false) {
        map()->Init(force);
        Frames(4);
    }
};

// L = 30 lines: batches of 10; the tile reached when a batch resumes opens the next one.
TEST_F(WarManager, ThirtyLinesWithTwentyEightTilesBuildTenElevenAndSeven) {
    // Four rows of seven tiles make 28, and the two leading lines of the file bring the count to
    // 30.
    std::vector<std::string> tiles;
    for (int r = 1; r <= 4; ++r)
        for (int c = 1; c <= 7; ++c) {
            std::string line = std::to_string(r) + "," + std::to_string(c) + ",land";
            if (r == 1 && c <= 3) line += ",food" + std::to_string(c);
            tiles.push_back(line);
        }
    WriteLevel(1, Level(tiles));
    map()->Init(false);
    // The first batch is built inside Init itself, before any frame has passed; the next two need
    // one frame each, 10 + 11 + 7 in all.
    EXPECT_EQ(Tiles(), 10);
    EXPECT_FALSE(map()->finishInit);
    Frames(1);
    EXPECT_EQ(Tiles(), 21);
    EXPECT_EQ(map()->lastBatchSize, 11);
    Frames(1);
    EXPECT_EQ(Tiles(), 28);
    EXPECT_EQ(map()->lastBatchSize, 7);
    EXPECT_TRUE(map()->finishInit);
    // Each tile gets an entry in both dictionaries, Hill tiles included.
    EXPECT_EQ(war()->areaOccupyDict.size(), 28u);
    EXPECT_EQ(war()->areaShowDict.size(), 28u);
    EXPECT_TRUE(war()->areaOccupyDict["1-2"]) << "the marker's tile";
    EXPECT_TRUE(war()->isCompletedInit);
    EXPECT_FALSE(war()->warConfigMD5.empty());
    // Rows 3 and 4 are the top two, and columns 1 and 7 of row 1 are Hill.
    EXPECT_EQ(map()->GetToalAreaCount(), 12);
    // The first-created tile's cloud is drawn on top.
    engine::Transform* content = map()->GetArea(1, 1)->transform()->parent();
    ASSERT_NE(content, nullptr);
    // The cloud hangs under the same content object as the tiles and not under its own tile, so
    // its place among those children decides what covers it.
    EXPECT_EQ(map()->maskDict.find("1-1")->second->transform()->parent(), content);
}

TEST_F(WarManager, ASecondInitKeepsTheMapAndRunsThePendingAction) {
    WriteLevel(1, Small());
    // Opening the screen starts the build. The action can still be set afterwards because the
    // build needs further frames to finish.
    UI_War* screen = UIMgr::Instance()->OpenUI<UI_War>();
    ASSERT_NE(screen, nullptr);
    bool ran = false;
    screen->onMapInitFinish = [&ran] { ran = true; };
    EXPECT_FALSE(ran) << "the build is under way";
    Frames(4);
    EXPECT_TRUE(ran);
    EXPECT_EQ(screen->mapInitFinishCalls, 1);
    Shot("UI_War_map");
    EXPECT_EQ(map()->GetArea(1, 1)->transform()->parent(), screen->map_content->transform());
    // The object is remembered so that its address can show later that the tile was not created
    // again.
    engine::GameObject* tile = map()->GetArea(2, 2);
    engine::Debug::ClearCapture();
    map()->Init(false);
    EXPECT_TRUE(engine::Debug::CaptureContains("地图配置文件没更新"));
    // Init finds the digest unchanged and builds nothing, yet it still reports the map as
    // finished, so a screen waiting for it is not left hanging.
    EXPECT_EQ(screen->mapInitFinishCalls, 2);
    EXPECT_EQ(map()->GetArea(2, 2), tile) << "nothing rebuilt";
    EXPECT_FALSE(map()->Building());
}

TEST_F(WarManager, ARebuildShowsTheSameOccupiedRevealedAndRemainingObjects) {
    WriteLevel(1, Small());
    Build();
    ASSERT_EQ(map()->GetRemainEnemyCount(), 2);
    EXPECT_EQ(war()->enemyCount, 2);
    EXPECT_EQ(war()->enemyTransDict["2-2"], "Ecoph1_2-10-grass-5e-1");
    EXPECT_EQ(map()->GetObjectType(2, 1), ObjectType::Enemy);
    EXPECT_EQ(map()->GetObjectType(3, 2), ObjectType::Miracle);
    EXPECT_EQ(map()->GetObjectType(2, 4), ObjectType::DiamondMine);
    EXPECT_EQ(map()->GetObjectType(3, 3), ObjectType::Null);
    EXPECT_NE(map()->GetCurAreaFoodDouble(2, 3), nullptr);
    EXPECT_EQ(map()->GetCurAreaFoodDouble(2, 3)->tag(), "FoodDouble");
    // A won battle: the enemy goes, its tile is occupied and the marker stands on it.
    war()->enemyTransDict.erase("2-1");
    war()->areaOccupyDict["2-1"] = true;
    war()->curArea = "2-1";
    // This is a copy, because the rebuild changes the dictionary it will be compared with.
    const auto shown = war()->areaShowDict;
    // Force is needed here, since the file and its digest are the same as in the first build.
    map()->Init(true);
    Frames(4);
    EXPECT_EQ(map()->GetRemainEnemyCount(), 1);
    EXPECT_EQ(map()->GetCurAreaEnemy(2, 1), nullptr);
    EXPECT_NE(map()->GetCurAreaEnemy(2, 2), nullptr);
    // The village on 1-4 and the doubler on 2-3 are counted together.
    EXPECT_EQ(map()->GetRemainVillageCount(), 2);
    EXPECT_EQ(map()->GetRemainResCount(), 2);
    EXPECT_EQ(map()->GetRemainMiracleCount(), 1);
    EXPECT_TRUE(war()->areaOccupyDict["2-1"]);
    EXPECT_TRUE(war()->areaOccupyDict["1-2"]);
    EXPECT_TRUE(map()->UnlockMask(2, 1));
    for (const auto& [key, revealed] : shown) {
        // Only one direction is checked: the marker moved to 2-1, so the rebuild may reveal
        // further tiles but must not cover any again.
        if (revealed) {
            EXPECT_TRUE(war()->areaShowDict[key]) << key;
        }
    }
    EXPECT_EQ(war()->enemyCount, 2) << "the level's enemy count stays";
}

TEST_F(WarManager, OneChangedCharacterClearsTheLevelAndCapitalDigestsCountAsSame) {
    WriteLevel(1, Small());
    Build();
    war()->enemyTransDict.erase("2-1");
    war()->areaOccupyDict["2-1"] = true;
    // The digest is changed to capitals and must still count as the same. The cast to unsigned
    // char is needed because toupper is not defined for negative values.
    std::string digest = war()->warConfigMD5;
    for (char& ch : digest) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    war()->warConfigMD5 = digest;
    engine::Debug::ClearCapture();
    map()->Init(false);
    EXPECT_TRUE(engine::Debug::CaptureContains("地图配置文件没更新"));
    // The beaten enemy is still gone, so the progress was kept.
    EXPECT_EQ(war()->enemyTransDict.size(), 1u);

    std::string text = Small();
    // The new text has the same length and differs in one digit, so a comparison by size would
    // miss it.
    text.replace(text.find("iron,300"), 8, "iron,301");
    WriteLevel(1, text);
    engine::Debug::ClearCapture();
    map()->Init(false);
    Frames(4);
    EXPECT_TRUE(engine::Debug::CaptureContains("地图配置文件有更新"));
    EXPECT_EQ(war()->enemyTransDict.size(), 2u) << "generated from the file again";
    // The occupation made on the old version of the level is lost together with its enemy list.
    EXPECT_FALSE(war()->areaOccupyDict["2-1"]);
    EXPECT_EQ(war()->ironMineTransDict["2-5"], 301);
}

TEST_F(WarManager, FoodDoublersOfTheLevelsReachedMultiplyIncome) {
    WriteLevel(1, Level({"1,1,land,food1", "1,2,land,foodDouble"}));
    WriteLevel(2, Level({"1,1,land,food1", "1,2,land"}));
    // The empty entry puts a blank line in the middle of the file, and the carrot after it must
    // still be read.
    WriteLevel(3, Level({"1,1,land,foodDouble", "1,2,land,foodDouble", "", "1,3,land,food1"}));
    war()->curWarLevel = 3;
    // Each doubler on the levels up to the current one multiplies by 2: one on level 1, none on
    // level 2 and two on level 3 make 2 x 2 x 2.
    EXPECT_EQ(map()->GetFoodDoubleNumber(), BigNumber(8.0));
    war()->curWarLevel = 2;
    EXPECT_EQ(map()->GetFoodDoubleNumber(), BigNumber(2.0));
    // With no level reached there is nothing to multiply, and the result is one, not zero.
    war()->curWarLevel = 0;
    EXPECT_EQ(map()->GetFoodDoubleNumber(), BigNumber::One());
}

// The exponent's dash looks like a separator, so 5e-1 must not be split into a rate of 5e and a
// stray 1. A capital E is read too, and a value without a rate means one.
TEST_F(WarManager, TheEnemyValueKeepsItsExponentAndTheWasteScene) {
    struct Case {
        const char* value;
        const char* group;
        int level;
        const char* scene;
        BigNumber rate;
    } cases[] = {
        {"Ecoph1_1-3-grass-1", "Ecoph1_1", 3, "grass", BigNumber::One()},
        {"Ecoph1_1-3-grass-5e-1", "Ecoph1_1", 3, "grass", BigNumber(0.5)},
        {"Ecoph1_1-3-waste-3E-1", "Ecoph1_1", 3, "waste", BigNumber(0.3)},
        {"Ecoph1_1-3-grass-2e3", "Ecoph1_1", 3, "grass", BigNumber(2000.0)},
        {"Ecoph1_1-3-grass", "Ecoph1_1", 3, "grass", BigNumber::One()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        auto v = ::WarManager::ParseEnemyValue(c.value);
        ASSERT_TRUE(v);
        EXPECT_EQ(v->group, c.group);
        EXPECT_EQ(v->level, c.level);
        EXPECT_EQ(v->scene, c.scene);
        EXPECT_EQ(v->rate, c.rate);
    }
    // A level that is not a number makes the whole value invalid instead of reading as 0.
    EXPECT_FALSE(::WarManager::ParseEnemyValue("Ecoph1_1-x-grass"));
}

TEST_F(WarManager, HalfTheRateShowsHalfThePower) {
    // Both values name the same group and level, so the rate is the only difference between the
    // two texts.
    const std::string full = ::WarManager::EnemyPowerText("Ecoph1_1-10-grass-1");
    const std::string half = ::WarManager::EnemyPowerText("Ecoph1_1-10-grass-5e-1");
    // Level 10 in epoch 1: 1.05^10 x 100 = 162.889; at the rate 5e-1, 81.444.
    EXPECT_EQ(full, "战力:162.9");
    EXPECT_EQ(half, "战力:81.4");
    WriteLevel(1, Small());
    Build();
    engine::Transform* text = map()->GetCurAreaEnemy(2, 2)->transform()->Find("Text");
    ASSERT_NE(text, nullptr);
    // The label on the map must agree with the text worked out from the value alone, which ties
    // the level file's rate to what the player sees.
    EXPECT_EQ(text->GetComponent<engine::Text>()->text(), half);
}

TEST_F(WarManager, TheMapAdditionSumsTheEffectsNamingTheMine) {
    AdditionData effect;
    effect.type = EffectType::地图上获得的x增加百分之y;
    // The 0.5 is added once for each entry of fixedCoe that equals the mine's number: {1, 2} gives
    // mine 1 a rate of 0.5, {1, 1} gives 1.0, and mine 2 then gets 0.
    effect.coe = {0.5};
    effect.fixedCoe = {1, 2};
    CardManager::Instance()->addition["32"] = {effect};
    EXPECT_EQ(map()->GetAdditionRate(1), 0.5);
    CardManager::Instance()->addition["32"][0].fixedCoe = {1, 1};
    EXPECT_EQ(map()->GetAdditionRate(1), 1.0);
    EXPECT_EQ(map()->GetAdditionRate(2), 0.0);
}

TEST_F(WarManager, BeyondTheLastOpenLevelTheLevelAndRecordStay) {
    // Level 34 is the last open one, so the file is written under that number and NextLevel has
    // nowhere to go.
    WriteLevel(34, Small());
    war()->curWarLevel = 34;
    Build();
    // The whole record is compared as saved text, so a change to any saved field would show, not
    // just one to the level number.
    const std::string before = SaveDataMgr::Instance()->GetHandlePlayerData(*war());
    engine::Debug::ClearCapture();
    testsupport::RequestLogOn log;
    map()->NextLevel();
    EXPECT_EQ(war()->curWarLevel, 34);
    EXPECT_EQ(SaveDataMgr::Instance()->GetHandlePlayerData(*war()), before);
    bool toast = false;
    engine::Transform* ui = UIMgr::Instance()->UIRoot->transform();
    // The message is looked for among the direct children of the UI root, at the first text found
    // under each.
    for (int i = 0; i < ui->childCount(); ++i)
        if (auto* text = ui->GetChild(i)->gameObject()->GetComponentInChildren<engine::Text>(true))
            toast = toast || text->text() == "敬请期待更多关卡";
    EXPECT_TRUE(toast);
    // No score may be uploaded, since no level was passed.
    EXPECT_TRUE(testsupport::PostedBodies("rank/uploadFightScore").empty());
}

TEST_F(WarManager, ANextLevelClearsTheRecordAndBuildsTheNextFile) {
    WriteLevel(1, Small());
    WriteLevel(2, Level({"1,1,land,food1", "1,2,land,food2", "1,3,land,food3", "2,2,land,iron,5"}));
    Build();
    war()->foodStateDict["1-1"] = true;
    // The level is passed at this guide count, and the step to the next level then has to move the
    // guide on to Guide8_1.
    root->GuideData->unlockCount = 3;
    testsupport::RequestLogOn log;
    map()->NextLevel();
    Frames(4);
    std::shared_ptr<::WarData> back = Reloaded();
    EXPECT_EQ(back->curWarLevel, 2);
    EXPECT_TRUE(back->showGrowRed);
    EXPECT_TRUE(back->enemyTransDict.empty());
    // Each of the two levels has one iron mine, on different tiles, so a leftover entry from level
    // 1 would make this 2.
    EXPECT_EQ(back->ironMineTransDict.size(), 1u);
    EXPECT_TRUE(back->foodStateDict["1-1"]) << "carrots survive a level change";
    EXPECT_EQ(root->MainMissionData->passLevelCount, 1);
    EXPECT_EQ(GuideManager::Instance()->CurGuideType, GuideType::Guide8_1);
    using Values = std::vector<nlohmann::ordered_json>;
    EXPECT_EQ(testsupport::PostedField("rank/uploadFightScore", "type"), Values{1});
    EXPECT_EQ(testsupport::PostedField("rank/uploadFightScore", "typeValue"), Values{1});
    // The percentage is cut, not rounded, and is sent as text, unlike the numbers in the score
    // upload.
    EXPECT_EQ(testsupport::PostedField("rank/uploadRankInfo", "typeValue"), Values{"5"})
        << "2 / 34 is 5.88 percent";
}

TEST_F(WarManager, InvalidFogKeysAreLoggedAndRemovedByTheNextOccupation) {
    WriteLevel(1, Small());
    Build();
    // Neither key can be split into a row and a column: "12" has no dash and the other is empty.
    war()->areaShowDict["12"] = false;
    war()->areaOccupyDict[""] = false;
    engine::Debug::ClearCapture();
    // Occupying a tile updates the fog around it, and that pass over the dictionaries is what
    // finds the bad keys, logs them and takes them out.
    map()->OccupyArea(1, 3);
    EXPECT_TRUE(engine::Debug::CaptureContains("UpdateAroundAreaShow  areaShowDict:12"));
    EXPECT_TRUE(engine::Debug::CaptureContains("UpdateAroundAreaShow areaOccupyDict:"));
    EXPECT_FALSE(war()->areaShowDict.contains("12"));
    EXPECT_FALSE(war()->areaOccupyDict.contains(""));
    EXPECT_TRUE(war()->areaOccupyDict["1-3"]);
    engine::Debug::ClearCapture();
    // The level has 3 rows and 5 columns, so 9-9 is a well-formed key without a tile, and the call
    // ends with a log entry.
    map()->OccupyArea(9, 9);
    EXPECT_TRUE(engine::Debug::CaptureContains("区域字典中没有当前区域"));
}

// Around the marker on 1-2, the tiles within 202.5 units are revealed: its row neighbours at 135,
// 2-1 and 2-2 above at about 128 and 130; not 2-3 (205 across) nor 3-2 (220 up).
TEST_F(WarManager, TheFogRevealsTheTilesWithinTheShowRadius) {
    WriteLevel(1, Small());
    Build();
    // Nothing is occupied by the test itself, so the build alone must have opened these tiles
    // around the marker's starting place.
    for (const char* key : {"1-1", "1-2", "1-3", "2-1", "2-2"}) EXPECT_TRUE(war()->areaShowDict[key]) << key;
    for (const char* key : {"1-4", "1-5", "2-3", "2-4", "3-1", "3-2"})
        EXPECT_FALSE(war()->areaShowDict[key]) << key;
}

// From the marker on 1-2 a step reaches 1-1, 1-3, 2-1 and 2-2, but the level's edges are hills (an
// odd row's end columns, the top two rows): only 1-3 gets a sign, and the marker's own tile none.
TEST_F(WarManager, SignsMarkTheReachableTilesButTheMarkersOwnAndHills) {
    WriteLevel(1, Small());
    Build();
    war()->curArea = "1-2";
    std::map<std::string, engine::Image*> signs;
    for (int row = 1; row <= 3; ++row)
        for (int column = 1; column <= 5; ++column) {
            engine::GameObject* tile = map()->GetArea(row, column);
            ASSERT_NE(tile, nullptr);
            // The test gives each tile a sign of its own, so that all fifteen can be examined by
            // key afterwards.
            auto* sign = engine::GameObject::Create("sign", tile->transform())->AddComponent<engine::Image>();
            tile->GetComponent<UI_Area>()->sign_img = sign;
            signs[std::to_string(row) + "-" + std::to_string(column)] = sign;
        }
    map()->UpdateSignImageShow();
    for (const auto& [key, sign] : signs) {
        // In a level of three rows the top two are rows 2 and 3, which rules out 2-1 and 2-2; 1-1
        // is the end column of an odd row.
        const bool reachable = key == "1-3";
        EXPECT_EQ(sign->gameObject()->activeSelf(), reachable) << key;
        if (!reachable) {
            // A sign that is not shown must be fully transparent as well as inactive.
            EXPECT_EQ(sign->color().a, 0) << key;
        }
    }
}

// Segments of the marker's tile that meet an occupied neighbour's are hidden and unlisted.
TEST_F(WarManager, TheBorderOutlineHidesTheEdgesSharedWithOccupiedTiles) {
    WriteLevel(1, Small());
    Build();
    map()->UpdateOutlineAreaShow();
    // An outline key is the tile's key and the number of a segment, 0 to 5. With 1-2 as the one
    // occupied tile, all six of its segments are listed.
    EXPECT_EQ(war()->areaOutlineList,
              (std::vector<std::string>{"1-2-0", "1-2-1", "1-2-2", "1-2-3", "1-2-4", "1-2-5"}));
    // Occupying the right-hand neighbour takes out segment 0 of 1-2. The segments of 1-3 are not
    // added to the list.
    war()->areaOccupyDict["1-3"] = true;
    map()->UpdateOutlineAreaShow();
    EXPECT_EQ(war()->areaOutlineList, (std::vector<std::string>{"1-2-1", "1-2-2", "1-2-3", "1-2-4", "1-2-5"}))
        << "the right edge meets 1-3's left edge";
    engine::Transform* border = map()->GetArea(1, 2)->transform()->Find("BorderOutline");
    EXPECT_FALSE(border->GetChild(0)->gameObject()->activeSelf());
    // The shared edge is segment 0 of the left tile and segment 3 of the right one, and both must
    // be hidden or the line would still be drawn once.
    EXPECT_FALSE(
        map()->GetArea(1, 3)->transform()->Find("BorderOutline")->GetChild(3)->gameObject()->activeSelf());
    EXPECT_TRUE(border->GetChild(1)->gameObject()->activeSelf());
}

TEST_F(WarManager, AMiracleShowsItsNameAndADoublerItsText) {
    WriteLevel(1, Small());
    Build();
    engine::Transform* name = map()->GetCurAreaMiracle(3, 2)->transform()->Find("Text");
    EXPECT_EQ(name->GetComponent<engine::Text>()->text(), "金字塔");
    engine::Transform* doubler = map()->GetCurAreaFoodDouble(2, 3)->transform()->Find("Text");
    // The text is emptied first, so finding it again proves that the refresh wrote it and not the
    // build.
    doubler->GetComponent<engine::Text>()->text("");
    map()->RefreshLocalizedText();
    EXPECT_EQ(doubler->GetComponent<engine::Text>()->text(), "全体收益加倍");
    engine::Transform* village = map()->GetCurAreaFoodTime(1, 4)->transform()->Find("Text");
    // The village's parameter is 600 seconds, shown as 10 minutes.
    EXPECT_EQ(village->GetComponent<engine::Text>()->text(), "10分钟收益");
}

TEST_F(WarManager, TileCentresAndNeighboursFollowTheStaggeredGrid) {
    const ::WarConfig config;  // the code defaults
    // Tile 1-1 is the origin; a column adds 135 across, a row adds 110 up, and even rows are
    // shifted 70 to the right. For 3-4 that gives -300 + 3 x 135 = 105 and -580 + 2 x 110 = -360.
    EXPECT_EQ(::WarManager::AreaPosition(config, 1, 1), (engine::Vector3{-300, -580, 0}));
    EXPECT_EQ(::WarManager::AreaPosition(config, 2, 1), (engine::Vector3{-230, -470, 0}));
    EXPECT_EQ(::WarManager::AreaPosition(config, 3, 4), (engine::Vector3{105, -360, 0}));
    using Tiles = std::vector<std::pair<int, int>>;
    // The order is left, right, the two tiles in the row below, then the two above. Because even
    // rows are shifted right, an odd row touches columns c - 1 and c of the rows next to it, and
    // an even row touches c and c + 1.
    EXPECT_EQ(::WarManager::GetNeighbours(3, 4), (Tiles{{3, 3}, {3, 5}, {2, 3}, {2, 4}, {4, 3}, {4, 4}}));
    EXPECT_EQ(::WarManager::GetNeighbours(2, 4), (Tiles{{2, 3}, {2, 5}, {1, 4}, {1, 5}, {3, 4}, {3, 5}}));
}

TEST_F(WarManager, AMissingLevelFileBuildsNothingAndLeavesTheRecord) {
    // No file is written for level 40, so Init must stop before it creates a tile or stores a
    // digest; a stored digest would make a later Init take the level for built.
    war()->curWarLevel = 40;
    engine::Debug::ClearCapture();
    map()->Init(false);
    Frames(2);
    EXPECT_TRUE(engine::Debug::CaptureContains("no level file Config/War/war40"));
    EXPECT_EQ(Tiles(), 0);
    EXPECT_TRUE(war()->warConfigMD5.empty());
    EXPECT_EQ(map()->GetTotalRow(), 0);
}

}  // namespace war_manager_test
