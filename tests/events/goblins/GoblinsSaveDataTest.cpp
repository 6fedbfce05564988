// The Goblins save record: its first-start content, the daily reset, its key order and the
// members it keeps, an older record's reading; and one level's killed-enemy mask and statuses.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/PlayerPrefsExtend.h"
#include "core/SaveDataMgr.h"
#include "data/player/GameTest.h"
#include "engine/base/Debug.h"
#include "events/goblins/GLevelSave.h"
#include "events/goblins/GoblinsSaveData.h"
#include "support/EngineFixture.h"

namespace goblins_save_test {

using nlohmann::ordered_json;

// ordered_json keeps the order of insertion, so the list shows the order in the stored text; plain
// json would sort the keys.
std::vector<std::string> Keys(const ordered_json& object) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : object.items()) keys.push_back(key);
    return keys;
}

// Named like the record it tests, which is therefore written ::GoblinsSaveData in this namespace.
class GoblinsSaveData : public gametest::GameTest {
protected:
    static std::shared_ptr<::GoblinsSaveData> Load() {
        return SaveDataMgr::Instance()->LoadPlayerData<::GoblinsSaveData>();
    }
    // The record as a fresh save manager reads it back from the store.
    static std::shared_ptr<::GoblinsSaveData> Reloaded() {
        // The pending write has to go out before the manager is destroyed; the new one then has
        // nothing but the store to load from.
        SaveDataMgr::Instance()->WriteDirtyNow();
        FreshManager();
        return Load();
    }
    static void FreshManager() {
        if (SaveDataMgr* live = SaveDataMgr::HeldInstance())
            engine::Object::DestroyImmediate(live->gameObject());
        SaveDataMgr::ResetForTests();
    }
    static ordered_json Stored(const ::GoblinsSaveData& record) {
        std::string text;
        EXPECT_TRUE(record.ToJsonText(text));
        return ordered_json::parse(text);
    }
};

TEST_F(GoblinsSaveData, ANewRecordHoldsTheFirstCardAtLevelOneBothMultipliersAtOneAndNoLevel) {
    // Both records exist before the first round, as the list is filled from left to right: Load
    // gives the default record, Reloaded writes it and reads it back. The first stays valid
    // through its shared_ptr although its manager is gone.
    for (const auto& record : {Load(), Reloaded()}) {
        ASSERT_EQ(record->tindelList.size(), 1u);
        EXPECT_EQ(record->tindelList[0].id, 1);
        EXPECT_EQ(record->tindelList[0].level, 1);
        EXPECT_EQ(record->tindelList[0].count, 0);
        EXPECT_EQ(record->armyAddition, 1);
        EXPECT_EQ(record->buildingAddition, 1);
        EXPECT_TRUE(record->gLevels.empty());
        EXPECT_TRUE(record->giftBuyTimeDict.empty());
    }
    EXPECT_EQ(::GoblinsSaveData().GetFileName(), "GoblinsSave.json");
}

TEST_F(GoblinsSaveData, ResetDailyEmptiesOnlyTheGiftPurchasesAndTheResetIsStored) {
    auto record = Load();
    record->giftBuyTimeDict["goblins.gift.1"].buyTime = gametest::kNow;
    record->giftBuyTimeDict["goblins.gift.1"].buyCount = 2;
    record->purchaseGiftDict["士兵双倍伤害"] = 1;
    record->treasureKey = 3;
    record->turntableCount = 4;
    record->gLevels.emplace_back().levelName = "level_test";
    SaveDataMgr::Instance()->WriteDirtyNow();
    // Without clearing the flag here, IsDitty below could be left over from earlier changes
    // instead of showing that ResetDaily marks the record.
    record->ResetDirty();

    record->ResetDaily();
    EXPECT_TRUE(record->IsDitty());

    auto back = Reloaded();
    EXPECT_TRUE(back->giftBuyTimeDict.empty());
    EXPECT_EQ(back->purchaseGiftDict, (std::map<std::string, int>{{"士兵双倍伤害", 1}}));
    EXPECT_EQ(back->treasureKey, 3);
    EXPECT_EQ(back->turntableCount, 4);
    ASSERT_EQ(back->gLevels.size(), 1u);
    EXPECT_EQ(back->gLevels[0].levelName, "level_test");
    ASSERT_EQ(back->tindelList.size(), 1u);
}

TEST_F(GoblinsSaveData, ARoundTripKeepsTheKeysInTheirOrderAndTheMembersItDoesNotDeclare) {
    auto record = Load();
    GLevelSave& level = record->gLevels.emplace_back();
    level.levelName = "level_test";
    level.lastestOnline = 638451268890000000;
    level.totalBenifits = "2.5e7";
    level.SetEnemyDead(40);
    level.Get_enemyStatus(12).hp = 3.5;
    GbuildingStatus& building = level.Get_buildingStatus(44);
    building.occupied = true;
    building.auto_ = true;
    level.selfStatus.emplace_back().xy = 7;
    // Members without a declared field, one in the level and one in the record, have to survive
    // being read and written by code that does not know them.
    level.JsonUnknownMembers().members()["laterLevelKey"] = 9;
    record->giftBuyTimeDict["goblins.gift.2"].buyTime = gametest::kNow;
    record->JsonUnknownMembers().members()["laterKey"] = {{"a", 1}};
    SaveDataMgr::Instance()->SavePlayerData(*record);

    auto back = Reloaded();
    const ordered_json doc = Stored(*back);
    // Declared members come in a fixed order and kept ones after them, so laterKey closes the
    // record and laterLevelKey the level.
    EXPECT_EQ(Keys(doc), (std::vector<std::string>{
                             "GetFileName",     "isFirstLoad",      "gLevels",         "tindelList",
                             "expPointCount",   "turntableCount",   "turntableDouble", "treasureKey",
                             "armyAddition",    "buildingAddition", "bpRewardList",    "bpGoldRewardList",
                             "isGoldBP",        "unlockBPLevel",    "hasUnlockLevel",  "rewardClaimState",
                             "giftBuyTimeDict", "purchaseGiftDict", "playTime",        "laterKey"}));
    const ordered_json& storedLevel = doc["gLevels"][0];
    EXPECT_EQ(Keys(storedLevel),
              (std::vector<std::string>{"levelName", "lastestOnline", "totalBenifits", "buyArmyCount",
                                        "curStepIdx", "cameraPos", "deadEnemies", "enemyStatus",
                                        "buildingStatus", "selfStatus", "laterLevelKey"}));
    EXPECT_EQ(storedLevel["lastestOnline"], 638451268890000000);
    EXPECT_EQ(storedLevel["totalBenifits"], "2.5e7");
    // Enemy 40 is bit 8 of the second 32-bit word, since 40 = 32 + 8. Words are written in hex,
    // lowest first, so word 0 is 0 and word 1 is 100.
    EXPECT_EQ(storedLevel["deadEnemies"], "0:100");
    EXPECT_EQ(storedLevel["buildingStatus"][0],
              (ordered_json{
                  {"xy", 44}, {"lv", 0}, {"hp", 0.0}, {"occupied", true}, {"digging", 0.0}, {"auto", true}}));
    EXPECT_EQ(storedLevel["selfStatus"][0], (ordered_json{{"xy", 7}, {"lv", 0}, {"target", "-1,-1"}}));
    // The gift time is stored as text holding its ticks, whereas lastestOnline above is a plain
    // number.
    EXPECT_EQ(doc["giftBuyTimeDict"]["goblins.gift.2"]["buyTime"], std::to_string(gametest::kNow.Ticks()));
    EXPECT_EQ(doc["laterKey"]["a"], 1);

    ASSERT_EQ(back->gLevels.size(), 1u);
    EXPECT_TRUE(back->gLevels[0].isEnemyDead(40));
    EXPECT_DOUBLE_EQ(back->gLevels[0].Get_enemyStatus(12).hp, 3.5);
    EXPECT_EQ(back->giftBuyTimeDict["goblins.gift.2"].buyTime, gametest::kNow);
}

// Before the record declared them, cards, gift times and the level statuses travelled as kept
// members after the declared ones; such a record reads into the fields and is rewritten in order.
TEST_F(GoblinsSaveData, AnOlderRecordWithItsListsKeptAsStoredReadsIntoTheFields) {
    // Here tindelList and giftBuyTimeDict stand behind playTime. Many values differ from the
    // defaults, so a field left unread would show.
    const ordered_json older = {
        {"GetFileName", "GoblinsSave.json"},
        {"isFirstLoad", false},
        {"gLevels",
         {{{"levelName", "level_test"},
           {"lastestOnline", 638451268890000000},
           {"totalBenifits", "1.5e3"},
           {"buyArmyCount", 4},
           {"curStepIdx", 1},
           {"cameraPos", "10,30,-5"},
           {"deadEnemies", "3"},
           {"enemyStatus", {{{"xy", 21}, {"hp", 12.5}, {"digging", 2}}}},
           {"buildingStatus",
            {{{"xy", 44}, {"lv", 3}, {"hp", 0}, {"occupied", true}, {"digging", 0}, {"auto", true}}}},
           {"selfStatus", {{{"xy", 5}, {"lv", 2}, {"target", "0,5"}}}}}}},
        {"expPointCount", 12.0},
        {"turntableCount", 1},
        {"turntableDouble", 0},
        {"treasureKey", 2},
        {"armyAddition", 2},
        {"buildingAddition", 1},
        {"bpRewardList", {1, 2}},
        {"bpGoldRewardList", ordered_json::array()},
        {"isGoldBP", false},
        {"unlockBPLevel", 2},
        {"hasUnlockLevel", false},
        {"rewardClaimState", 0},
        {"purchaseGiftDict", {{"建筑产出翻倍", 1}}},
        {"playTime", 7},
        {"tindelList", {{{"id", 1}, {"level", 4}, {"count", 2}}, {{"id", 4}, {"level", 1}, {"count", 0}}}},
        {"giftBuyTimeDict",
         {{"goblins.gift.1", {{"buyTime", std::to_string(gametest::kNow.Ticks())}, {"buyCount", 1}}}}}};
    SaveDataMgr::Instance();  // the store's root path
    // The text is put into the store directly, past the manager, under the path the manager uses
    // for this file.
    PlayerPrefsExtend::SetString(SaveDataMgr::FILEPATH("GoblinsSave.json"), "0" + older.dump());
    PlayerPrefsExtend::Save();
    // WriteDirtyNow is not called here, unlike in Reloaded: a pending write of the live manager
    // could replace the text just stored.
    FreshManager();

    auto record = Load();
    // Two cards, not three: the stored list takes the place of the default card instead of being
    // added to it.
    ASSERT_EQ(record->tindelList.size(), 2u);
    EXPECT_EQ(record->tindelList[0].level, 4);
    EXPECT_EQ(record->tindelList[1].id, 4);
    EXPECT_EQ(record->giftBuyTimeDict["goblins.gift.1"].buyTime, gametest::kNow);
    EXPECT_EQ(record->giftBuyTimeDict["goblins.gift.1"].buyCount, 1);
    ASSERT_EQ(record->gLevels.size(), 1u);
    GLevelSave& level = record->gLevels[0];
    // The text 3 is binary 11, so the bits of enemies 0 and 1 are set.
    EXPECT_EQ(level.getDeadEnemies(), (std::vector<int>{0, 1}));
    ASSERT_NE(level.Find_selfStatus(5), nullptr);
    EXPECT_EQ(level.Find_selfStatus(5)->target, "0,5");
    // Get_enemyStatus would append an entry with hp 0 if the stored one were missing, so 12.5
    // shows that it was read.
    EXPECT_DOUBLE_EQ(level.Get_enemyStatus(21).hp, 12.5);
    EXPECT_TRUE(level.Get_buildingStatus(44).auto_);
    EXPECT_EQ(record->armyAddition, 2);
    EXPECT_EQ(record->playTime, 7);

    const ordered_json doc = Stored(*record);
    // Index 3 is the declared place of tindelList; as a kept member it would follow playTime at
    // the end.
    EXPECT_EQ(Keys(doc)[3], "tindelList");
    EXPECT_EQ(Keys(doc).back(), "playTime") << "nothing left over as a kept member";
}

TEST_F(GoblinsSaveData, FindLevelSaveAnswersTheFirstEntryOfThatExactName) {
    ::GoblinsSaveData record;
    EXPECT_EQ(record.FindLevelSave("level_test"), nullptr) << "no levels";
    record.gLevels.resize(3);
    record.gLevels[0].levelName = "level_1";
    record.gLevels[1].levelName = "level_test";
    record.gLevels[2].levelName = "level_test";
    // The answer is a pointer into gLevels, not a copy, and of the two equal names the earlier one
    // wins. Such a pointer is lost once the vector reallocates.
    EXPECT_EQ(record.FindLevelSave("level_test"), &record.gLevels[1]);
    EXPECT_EQ(record.FindLevelSave("Level_test"), nullptr) << "ordinal comparison";
    EXPECT_EQ(record.FindLevelSave("test_level"), nullptr);
}

// A runtime over an assets folder without the card table.
class GoblinsSaveDataWithoutTables : public testsupport::EngineTest {
protected:
    // The second option is the assets folder. As a member, the temporary directory exists before
    // the runtime asks for its options and lasts as long as the fixture.
    engine::RuntimeOptions Options() override { return {"", assets.str()}; }
    testsupport::TempDir assets;
};

TEST_F(GoblinsSaveDataWithoutTables, TheDefaultRecordStartsWithoutACardAndSaysSo) {
    engine::Debug::ClearCapture();
    auto record = std::static_pointer_cast<::GoblinsSaveData>(::GoblinsSaveData().GetDefault());
    ASSERT_NE(record, nullptr);
    EXPECT_TRUE(record->tindelList.empty());
    EXPECT_EQ(record->armyAddition, 1);
    EXPECT_TRUE(engine::Debug::CaptureContains("GoblinsSaveData: no Tindel card"));
}

class GLevelSave : public ::testing::Test {};

TEST_F(GLevelSave, TheMaskReadsItsTextAndWritesEachSetBitBack) {
    ::GLevelSave level;
    EXPECT_TRUE(level.getDeadEnemies().empty()) << "an empty text is the empty mask";
    EXPECT_FALSE(level.isEnemyDead(0));

    level.SetEnemyDead(40);
    EXPECT_EQ(level.deadEnemies, "0:100");
    EXPECT_EQ(level.getDeadEnemies(), (std::vector<int>{40}));
    EXPECT_TRUE(level.isEnemyDead(40));

    // 5000 would be in word 156, far past the two stored. Had the query lengthened the mask, the
    // next write would show more than two words.
    EXPECT_FALSE(level.isEnemyDead(5000)) << "beyond the stored words";
    // Bit 1 of word 0 has the value 2, and enemy 40 stays set in word 1.
    level.SetEnemyDead(1);
    EXPECT_EQ(level.deadEnemies, "2:100") << "the look beyond grew no word";

    ::GLevelSave stored;
    // Word 0 has bit 0 set; word 1 has its top bit set, which is 32 + 31 = 63; FF in word 2 is 64
    // to 71.
    stored.deadEnemies = "1:80000000:FF";
    EXPECT_EQ(stored.getDeadEnemies(), (std::vector<int>{0, 63, 64, 65, 66, 67, 68, 69, 70, 71}));
}

TEST_F(GLevelSave, StatusesAreFoundByCellAndOnlyTheGettersAppend) {
    ::GLevelSave level;
    // Money is kept as text in exponent form; 1e2 is the 100 a new level starts with.
    EXPECT_EQ(level.totalBenifits, "1e2");
    EXPECT_EQ(level.cameraPos, "NaN");

    GEnemyStatus& enemy = level.Get_enemyStatus(7);
    EXPECT_EQ(enemy.xy, 7);
    EXPECT_EQ(enemy.hp, 0);
    EXPECT_EQ(enemy.digging, 0);
    // Written through the reference and read by a second call: the getter gives access to the
    // stored entry itself.
    enemy.hp = 4;
    EXPECT_EQ(level.Get_enemyStatus(7).hp, 4) << "the same entry again";
    EXPECT_EQ(level.enemyStatus.size(), 1u);
    EXPECT_TRUE(level.Has_enemyStatus(7));
    EXPECT_FALSE(level.Has_enemyStatus(8));

    EXPECT_EQ(level.Get_buildingStatus(44).xy, 44);
    EXPECT_TRUE(level.Has_buildingStatus(44));

    EXPECT_EQ(level.Find_selfStatus(3), nullptr);
    EXPECT_TRUE(level.selfStatus.empty()) << "finding adds nothing";
    EXPECT_FALSE(level.Has_SelfStatus(3));
    level.selfStatus.emplace_back().xy = 3;
    ASSERT_NE(level.Find_selfStatus(3), nullptr);
    EXPECT_EQ(level.Find_selfStatus(3)->target, "-1,-1");

    level.Remove_enemyStatus(99);
    EXPECT_EQ(level.enemyStatus.size(), 1u) << "no such status: nothing happens";
    // This is a second entry for cell 7, which the getter would not have made. The first, with hp
    // 4, is removed, so the one left has hp 0.
    level.enemyStatus.emplace_back().xy = 7;
    level.Remove_enemyStatus(7);
    ASSERT_EQ(level.enemyStatus.size(), 1u) << "only the first goes";
    EXPECT_EQ(level.enemyStatus[0].hp, 0);
}

}  // namespace goblins_save_test
