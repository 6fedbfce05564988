/*
 * Checks the text form of an army: soldiers built by the fixture go through SerializeData and
 * ToJson, and the text comes back through FromJson. The tests compare exact output, so field
 * order, number formats and the odd key spellings are part of what they pin. Further tests feed
 * broken or extreme texts and expect either a refusal that leaves the target untouched or an army
 * whose values were pulled into range. SerializeData also draws on shared state, namely the
 * GameManager's epoch, the BattleManager's inSea flag and the EnemyEcophCollection asset, so tests
 * set these before serializing. A last test covers the defaults of the saved formation record.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/BaseSoldier.h"
#include "battle/BattleManager.h"
#include "battle/GroupSerializeData.h"
#include "battle/HeroSkillAgent.h"
#include "battle/LastFormationSave.h"
#include "battle/SoldierProperty.h"
#include "data/EnemyEcophCollection.h"
#include "economy/GameManager.h"
#include "engine/base/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "support/EngineFixture.h"

namespace group_serialize_data_test {

// The fixture has the same name as the class under test. Inside its tests the plain name means the
// fixture, so the real class has to be written with a leading `::`.
class GroupSerializeData : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The epoch set below is where the "epoch":3 in the expected texts comes from;
        // SerializeData takes no epoch argument.
        auto* root = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        root->PlayerData = std::make_shared<PlayerData>();
        root->PlayerData->epoch = 3;
    }

    // Builds one unit with its stats on a SoldierProperty beside the BaseSoldier. Only a hero gets
    // a skill agent, so AddSkill may be called through heroSkillAgent only on units made with hero
    // = true.
    BaseSoldier* Soldier(SoldierType type, engine::Vector3 pos, int level, BigNumber hp, BigNumber atk,
                         float atkSpd, bool hero = false) {
        engine::GameObject* go = engine::GameObject::Create("soldier");
        SoldierProperty* property = go->AddComponent<SoldierProperty>();
        property->Health = hp;
        property->Attack = atk;
        property->AtkSpdModRate = atkSpd;
        go->transform()->position(pos);
        auto* soldier = go->AddComponent<BaseSoldier>();
        soldier->soldierType = type;
        soldier->isHero = hero;
        soldier->SetSoldierLevel(level);
        if (hero) soldier->heroSkillAgent = std::make_shared<HeroSkillAgent>(soldier);
        return soldier;
    }

    static ::GroupSerializeData Parse(const std::string& text) {
        ::GroupSerializeData army;
        // A non-fatal check, because gtest's ASSERT macros cannot be used in a function that
        // returns a value. After a failed parse the caller goes on with a default army, so tests
        // that index soldierDatas mostly assert its size first.
        EXPECT_TRUE(::GroupSerializeData::FromJson(text, army)) << text;
        return army;
    }
};

TEST_F(GroupSerializeData, WritesTheWireTextByteForByte) {
    BaseSoldier* hero = Soldier(SoldierType::_VizoreRod, {0, 0, -4}, 10, 2000, 500, 1.25f, true);
    hero->heroSkillAgent->AddSkill(1);
    hero->heroSkillAgent->AddSkill(4);
    hero->heroSkillAgent->AddSkill(1);  // once per id
    // The levels 4, 6 and 10 add up to the "totalLevel":20 expected below. The values are picked
    // for their formatting: a zero attack, a BigNumber beyond the int range, and a rate that has
    // no exact decimal form.
    std::vector<BaseSoldier*> soldiers = {
        Soldier(SoldierType::C11, {1.5f, 0, -2.25f}, 4, 12345, 0, 1),
        Soldier(SoldierType::D42, {-3, 0, 10.1f}, 6, BigNumber(1.5, 20), 987, 1e-5f),
        hero,
    };
    // Empties the log so the two CaptureContains checks can only match lines written by the call
    // below.
    engine::Debug::ClearCapture();
    std::string text = ::GroupSerializeData::SerializeData("Scene_1_0", soldiers, true).ToJson();
    // Big numbers travel as strings cut to three significant digits, so 12345 becomes "1.23e4",
    // 987 becomes "9.87e2" and zero is plain "0". Rates are floats widened to double: 1 is written
    // as 1.0, and 1e-5f shows its widened digits.
    EXPECT_EQ(
        text,
        R"({"hostScene":"Scene_1_0","epoch":3,"heroSkillData":[1,4],"soldierDatas":[)"
        R"({"soliderID":"C11","soliderPos":"1.5,0,-2.25","soldierLevel":4,"soldierAtkSpd":1.0,"useBM":true,)"
        R"("soldierAtkBM":"0","soldierHpBM":"1.23e4"},)"
        R"({"soliderID":"D42","soliderPos":"-3,0,10.1","soldierLevel":6,)"
        R"("soldierAtkSpd":9.999999747378752E-06,"useBM":true,"soldierAtkBM":"9.87e2","soldierHpBM":"1.5e20"},)"
        R"({"soliderID":"_VizoreRod","soliderPos":"0,0,-4","soldierLevel":10,"soldierAtkSpd":1.25,)"
        R"("useBM":true,"soldierAtkBM":"5e2","soldierHpBM":"2e3"}],"totalLevel":20,"inSea":false})");
    EXPECT_TRUE(engine::Debug::CaptureContains("GroupSerializeData=>\n" + text));
    EXPECT_TRUE(engine::Debug::CaptureContains("SerializeData count = 2"));

    // Read back, it is the same army; the plain pair travels when useBM is false.
    ::GroupSerializeData back = Parse(text);
    ASSERT_EQ(back.soldierDatas.size(), 3u);
    // Exact equality is meant here: a double holds every float value, so the rate must return
    // without any rounding.
    EXPECT_EQ(back.soldierDatas[1].soldierAtkSpd, static_cast<double>(1e-5f));
    EXPECT_EQ(back.ToJson(), text);
    // useBM decides which pair of stats is written. Once it is off, soliderAtk and soliderHp
    // replace the two BM strings; health shows 0.0 because the parsed text carried only the BM
    // form.
    back.soldierDatas[0].useBM = false;
    back.soldierDatas[0].soliderAtk = 7.5;
    EXPECT_EQ(
        back.soldierDatas[0].ToJsonData(),
        R"({"soliderID":"C11","soliderPos":"1.5,0,-2.25","soldierLevel":4,"soldierAtkSpd":1.0,"useBM":false,)"
        R"("soliderAtk":7.5,"soliderHp":0.0})");
    EXPECT_EQ(back.soldierDatas[0].ToString(),
              "Solider Data => ID = C11,Pos = 1.5,0,-2.25,Atk = 7.5,Hp = 0,AtkSpd = 1,Level = 4");
}

TEST_F(GroupSerializeData, EmptyArmy) {
    BattleManager::Instance()->inSea = true;
    ::GroupSerializeData army = ::GroupSerializeData::SerializeData("Scene_2_1", {}, true);
    EXPECT_EQ(
        army.ToJson(),
        R"({"hostScene":"Scene_2_1","epoch":3,"heroSkillData":[],"soldierDatas":[],"totalLevel":0,"inSea":true})");
    // An army without soldiers averages to 0 rather than dividing by its count of zero.
    EXPECT_EQ(army.SoldiersAverageLv(), 0);
}

// The limit is max(84, MaxEnemyCount), so 10 and 84 both give 84 while 90 gives 90. With true as
// the last argument it applies while writing; with false it takes effect when the text is read.
TEST_F(GroupSerializeData, CapsTheSoldiersAt84OrTheLargerEnemyCount) {
    std::vector<BaseSoldier*> soldiers;
    for (int i = 0; i < 100; ++i) soldiers.push_back(Soldier(SoldierType::A1, {0, 0, 0}, 1, 1, 1, 1));
    auto collection = engine::Resources::Load<EnemyEcophCollection>(EnemyEcophCollection::AssetPath);
    ASSERT_TRUE(collection);
    for (int maxEnemyCount : {10, 84, 90}) {
        collection->MaxEnemyCount = maxEnemyCount;
        size_t cap = static_cast<size_t>(std::max(84, maxEnemyCount));
        EXPECT_EQ(::GroupSerializeData::SerializeData("s", soldiers, true).soldierDatas.size(), cap);
        EXPECT_EQ(
            Parse(::GroupSerializeData::SerializeData("s", soldiers, false).ToJson()).soldierDatas.size(),
            cap);
    }
    // Without the writing limit all 100 soldiers go out, although MaxEnemyCount still stands at 90
    // from the last round.
    EXPECT_EQ(::GroupSerializeData::SerializeData("s", soldiers, false).soldierDatas.size(), 100u);
}

TEST_F(GroupSerializeData, AverageLevelTruncates) {
    ::GroupSerializeData army = Parse(
        R"({"totalLevel":10,"soldierDatas":[{"soliderID":"A1","soliderPos":"0,0,0","soldierAtkSpd":1.0},)"
        R"({"soliderID":"A2","soliderPos":"0,0,0","soldierAtkSpd":1.0},{"soliderID":"B1","soliderPos":"0,0,0","soldierAtkSpd":1.0}]})");
    // 10 / 3 is 3.33 and gives 3. The entries carry no soldierLevel, so the sum comes from
    // totalLevel in the text and is not added up again from the soldiers.
    EXPECT_EQ(army.SoldiersAverageLv(), 3);
}

TEST_F(GroupSerializeData, AbsentKeysKeepTheirDefaults) {
    ::GroupSerializeData army =
        Parse(R"({"soldierDatas":[{"soliderID":"C11","soliderAtk":12.5}],"totalHp":9})");
    // The default epoch is 1, not the 3 of the current player, so reading does not fill gaps from
    // the running game.
    EXPECT_EQ(army.epoch, 1);
    EXPECT_FALSE(army.inSea);
    EXPECT_EQ(army.totalHp, 9);
    ASSERT_EQ(army.soldierDatas.size(), 1u);
    const SoldierSerializeData& s = army.soldierDatas[0];
    EXPECT_FALSE(s.useBM);
    EXPECT_EQ(s.soliderAtk, 12.5);
    EXPECT_EQ(s.soliderHp, 0);
    EXPECT_EQ(s.soldierAtkBM, "0e0");
    EXPECT_EQ(s.soldierHpBM, "0e0");
}

// Armies of other players come from the server: every text gives a bounded army or an error.
TEST_F(GroupSerializeData, HostileTextsGiveABoundedArmyOrAnError) {
    auto entry = [](const std::string& fields) {
        return R"({"soliderID":"C11","soliderPos":"1,0,2",)" + fields + "}";
    };
    auto army = [](const std::string& entries) { return R"({"soldierDatas":[)" + entries + "]}"; };
    std::string many;
    for (int i = 0; i < 10000; ++i) many += (i ? "," : "") + entry(R"("soldierAtkSpd":1.0)");

    struct Case {
        const char* name;
        std::string text;
        bool ok;
        size_t soldiers;
    };
    // Only broken syntax, a root that is no object and a number beyond the double range refuse the
    // whole text. Other trouble is handled per entry: of the eight ids in the list only A1
    // survives, and odd levels, rates or stats keep their soldier with corrected values.
    const Case cases[] = {
        {"syntax error", R"({"soldierDatas":[)", false, 0},
        {"no object", "[1,2]", false, 0},
        {"null", "null", false, 0},
        {"list of the wrong type", R"({"soldierDatas":{"a":1}})", true, 0},
        {"10,000 entries", army(many), true, 84},
        {"unknown and path-like ids",
         army(
             R"({"soliderID":"Q99"},{"soliderID":"../../Prefabs/UI/UI_Main"},{"soliderID":"C11/../A1"},)"
             R"({"soliderID":"7"},{"soliderID":"Invalid"},{"soliderID":"MaxCount"},{"soliderID":""},{"soliderID":"A1"})"),
         true, 1},
        {"huge levels", army(entry(R"("soldierLevel":2147483647)") + "," + entry(R"("soldierLevel":-5)")),
         true, 2},
        {"rates of 0 and -1", army(entry(R"("soldierAtkSpd":0)") + "," + entry(R"("soldierAtkSpd":-1)")),
         true, 2},
        {"a rate past the double range", army(entry(R"("soldierAtkSpd":1e999)")), false, 0},
        {"negative attack and health",
         army(entry(R"("soliderAtk":-5,"soliderHp":-1e300,"soldierAtkBM":"-3e5","soldierHpBM":"nonsense")")),
         true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ::GroupSerializeData read;
        // 77 differs from both the default 1 and the player's 3, so a failed read that reset or
        // partly filled the target would show.
        read.epoch = 77;
        engine::JsonResult result = ::GroupSerializeData::FromJson(c.text, read);
        EXPECT_EQ(result.ok, c.ok);
        if (!c.ok) {
            EXPECT_EQ(read.epoch, 77);  // left as it was
            continue;
        }
        EXPECT_EQ(read.soldierDatas.size(), c.soldiers);
        // These bounds hold for each soldier that is kept, whichever case it came from, so code
        // using a parsed army can rely on them.
        for (const SoldierSerializeData& s : read.soldierDatas) {
            EXPECT_GE(s.soldierLevel, 0);
            EXPECT_LE(s.soldierLevel, 100000);
            EXPECT_GT(s.soldierAtkSpd, 0);
            EXPECT_GE(s.soliderAtk, 0);
            EXPECT_GE(s.soliderHp, 0);
            EXPECT_GE(BigNumber(s.soldierAtkBM), BigNumber::Zero());
        }
    }

    ::GroupSerializeData read = Parse(army(entry(R"("soldierLevel":2147483647,"soldierAtkSpd":-1)")));
    EXPECT_EQ(read.soldierDatas[0].soldierLevel, 100000);
    EXPECT_EQ(read.soldierDatas[0].soldierAtkSpd, 1);
    EXPECT_TRUE(engine::Debug::CaptureContains("attack speed rate of C11 read as 1"));
    read = Parse(army(entry(R"("soliderAtk":-5,"soldierAtkBM":"-3e5","soldierHpBM":"4e6")")));
    // Each field is corrected on its own: the negative attacks fall to zero while the valid health
    // "4e6" in the same entry stays.
    EXPECT_EQ(read.soldierDatas[0].soliderAtk, 0);
    EXPECT_EQ(read.soldierDatas[0].soldierAtkBM, "0e0");
    EXPECT_EQ(read.soldierDatas[0].soldierHpBM, "4e6");
}

TEST_F(GroupSerializeData, PositionsAreKeptOnTheField) {
    // Finite coordinates are held within -1000 to 1000, so 5000 becomes 1000. Infinity also ends
    // at 1000 but NaN at 0, and 1e39, which exceeds the float range, gives 0 instead of the limit.
    // A text without three readable numbers becomes the origin.
    const std::pair<const char*, const char*> cases[] = {
        {"1.5,0,-2.25", "1.5,0,-2.25"},
        {"5000,-5000,999", "1000,-1000,999"},
        {"1e39,0,0", "0,0,0"},
        {"Infinity,NaN,1", "1000,0,1"},
        {"1,2", "0,0,0"},
        {"", "0,0,0"},
        {"a,b,c", "0,0,0"},
    };
    for (const auto& [given, kept] : cases) {
        SCOPED_TRACE(given);
        ::GroupSerializeData read =
            Parse(std::string(R"({"soldierDatas":[{"soliderID":"A1","soldierAtkSpd":1,"soliderPos":")") +
                  given + "\"}]}");
        // A bad position never costs the soldier its place; only the position is replaced.
        ASSERT_EQ(read.soldierDatas.size(), 1u);
        EXPECT_EQ(read.soldierDatas[0].soliderPos, kept);
    }
}

TEST(LastFormationSave, FreshRecordHasNothingSaved) {
    auto fresh = std::static_pointer_cast<::LastFormationSave>(::LastFormationSave().GetDefault());
    EXPECT_EQ(fresh->GetFileName(), "LastFormation.json");
    EXPECT_EQ(fresh->formationData.saveEcoph, -1);
    EXPECT_EQ(fresh->formationData.poplation, 0);
    EXPECT_EQ(fresh->formationData.groupSerializeData, "");
    ::LastFormationSave read;
    ASSERT_TRUE(read.FromJsonText(R"({"formationData":{"poplation":12,"groupSerializeData":"{}"}})"));
    // -1 marks that no epoch was saved, and it must survive a record that has other fields but
    // lacks this one.
    EXPECT_EQ(read.formationData.saveEcoph, -1);
    EXPECT_EQ(read.formationData.poplation, 12);
}

}  // namespace group_serialize_data_test
