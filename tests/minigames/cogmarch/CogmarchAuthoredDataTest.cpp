// The shipped Cogmarch tables: the whole load chain reads them, and every wave, shop offer and
// merge points at a row that exists.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "CogmarchFixture.h"
#include "boot/AssetsLoaderMgr.h"
#include "data/Language.h"
#include "data/LocalizationManager.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "minigames/cogmarch/CogmarchDataManager.h"
#include "minigames/cogmarch/CogmarchEvents.h"
#include "minigames/cogmarch/DataMgr.h"
#include "minigames/cogmarch/board/GearShopItem.h"
#include "minigames/cogmarch/player/PlayerMgr.h"
#include "minigames/cogmarch/ui/CogmarchShopView.h"
#include "minigames/cogmarch/ui/UI_CogmarchShop.h"
#include "support/EngineFixture.h"

namespace cogmarch_authored_data_test {

using namespace MiniGame::Cogmarch;

// Reads the shipped tables through the two managers that hold them and checks them against each
// other. Each test starts with LoadAll, which sets off both loads and steps frames until both have
// reported; no row can be read before that. One test follows ids from gears, levels and shop
// offers to the rows they name, the other fills a shop slot and reads its text in four languages.
// The Cogmarch state is reset before and after each test, so loaded tables do not carry over.
class CogmarchData : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        cogmarchtest::ResetCogmarch();
    }
    void TearDown() override {
        cogmarchtest::ResetCogmarch();
        EngineTest::TearDown();
    }
    void LoadAll() {
        // Empty means no answer yet, which is different from an answer of false.
        std::optional<bool> tables;
        bool soldiers = false;
        CogmarchDataManager::Instance()->LoadConfig([&](bool ok) { tables = ok; });
        DataMgr::Instance()->Preload([&] { soldiers = true; });
        // The condition asks whether tables holds an answer, not which one, so a failed load also
        // ends the wait and is caught by the assert below. After 40 frames the wait gives up.
        for (int i = 0; i < 40 && !(tables && soldiers); ++i) Frames(1);
        ASSERT_EQ(tables, true);
        ASSERT_TRUE(soldiers);
    }
};

TEST_F(CogmarchData, ShippedTablesLoadAndPointAtRowsThatExist) {
    // An ASSERT inside LoadAll only leaves LoadAll; this wrapper stops the test as well.
    ASSERT_NO_FATAL_FAILURE(LoadAll());
    CogmarchDataManager* cdm = CogmarchDataManager::Instance();
    DataMgr* dm = DataMgr::Instance();

    auto gears = cdm->GetAllGearCfg();
    ASSERT_TRUE(gears);
    std::set<int> types;
    for (const GearConfig& g : *gears) {
        types.insert(g.Type);
        // A CRB of 0 means the gear merges into nothing.
        if (g.CRB != 0) {
            EXPECT_TRUE(cdm->GetGearConfig(g.CRB)) << "gear " << g.ID << " merges into " << g.CRB;
        }
    }
    // Compares the whole set, so a missing type fails and so does a fifth one.
    EXPECT_EQ(types, (std::set<int>{0, 1, 2, 3}));

    // A troop gear's soldier row: kind ID − 5 of the age.
    auto expectSoldier = [&](int gearId, const std::string& why) {
        auto gear = cdm->GetGearConfig(gearId);
        ASSERT_TRUE(gear) << why << ": gear " << gearId;
        // For gears of another type it is enough that the row exists.
        if (gear->Type != 2) return;
        for (int age = 1; age <= 3; ++age) {
            // Gear 6 is kind 1 and gear 7 is kind 2; each kind needs a row in ages 1, 2 and 3.
            int soldierId = PlayerMgr::Instance()->GetRealRoleId(gearId - 5, age);
            auto soldier = dm->GetSoldierCfgById(soldierId);
            // This assert leaves only the lambda, so the loops outside carry on with the next
            // gear.
            ASSERT_TRUE(soldier) << why << ": gear " << gearId << " age " << age;
            EXPECT_EQ(soldier->age, age);
            EXPECT_FALSE(soldier->prefab.empty());
            EXPECT_FALSE(soldier->icon.empty());
            // Either field may be empty, but not both.
            EXPECT_FALSE(soldier->voidField.empty() && soldier->voidField1.empty());
        }
    };
    for (const GearConfig& g : *gears)
        if (g.Type == 2 && g.CRB != 0) expectSoldier(g.CRB, "merge result");
    for (int id : cdm->GetParamConfigArrValue(static_cast<int>(GameParamType::DefaultShopGear)))
        expectSoldier(id, "default shop");
    // Levels write a random offer as -1, so these ids cannot be followed from the tables and are
    // listed by hand.
    for (int id : {1, 6, 7, 8}) expectSoldier(id, "random shop");

    for (int levelId = 1; levelId <= 3; ++levelId) {
        auto level = cdm->GetLevelConfig(levelId);
        ASSERT_TRUE(level) << levelId;
        EXPECT_GT(level->basehp, 0);
        EXPECT_GT(level->baseCoin, 0);
        ASSERT_FALSE(level->AttributeMarkup.empty());
        EXPECT_EQ(level->AttributeMarkup[0].size(), 2u);
        bool pointer = false;
        // Each entry is a pair of gear id and cell, with cells running from 0 to 23.
        for (const auto& pos : level->GearPos) {
            ASSERT_EQ(pos.size(), 2u);
            EXPECT_GE(pos[1], 0);
            EXPECT_LE(pos[1], 23);
            auto gear = cdm->GetGearConfig(pos[0]);
            ASSERT_TRUE(gear) << "level " << levelId << " places gear " << pos[0];
            pointer = pointer || gear->Type == 0;
        }
        EXPECT_TRUE(pointer) << "level " << levelId << " has no pointer gear";
        bool random = false;
        for (const auto& offer : level->ShopGears)
            for (int id : offer) {
                // Not a row id but the sign for a random offer, so there is nothing to look up;
                // each level needs at least one.
                if (id == -1) {
                    random = true;
                    continue;
                }
                expectSoldier(id, "level " + std::to_string(levelId) + " shop");
            }
        EXPECT_TRUE(random) << "level " << levelId << " offers no random soldier gear";
        int waves = 0;
        for (int slot = 1; slot <= CogmarchParameter::WaveMax; ++slot) {
            // Despite its name the call returns the slot's wave. Unused slots come back too, with
            // one soldier entry and a time of 0 or less, so the size is checked before the time.
            WaveData wave = level->ContainsKey("time" + std::to_string(slot));
            ASSERT_EQ(wave.soldiers.size(), 1u) << "level " << levelId << " slot " << slot;
            if (wave.time <= 0) continue;
            ++waves;
            EXPECT_TRUE(cdm->GetSoldierConfigById(wave.soldiers[0].id))
                << "level " << levelId << " slot " << slot << " enemy " << wave.soldiers[0].id;
            EXPECT_GT(wave.soldiers[0].count, 0);
        }
        EXPECT_GE(waves, 3) << levelId;
    }

    for (int enumValue = 1; enumValue <= 5; ++enumValue)
        EXPECT_GT(cdm->GetAngleSpeed(enumValue), 0) << enumValue;
    // The fallback of -99 comes back only when a parameter is missing. DefaultShopGear is left out
    // because its value is a list, read by the other getter below.
    for (int id = 1; id <= 13; ++id) {
        if (id == static_cast<int>(GameParamType::DefaultShopGear)) continue;
        EXPECT_NE(cdm->GetParamConfigValue(id, -99), -99.0f) << id;
    }
    EXPECT_EQ(cdm->GetParamConfigArrValue(static_cast<int>(GameParamType::DefaultShopGear)).size(), 3u);
    for (int age = 1; age <= 3; ++age) {
        ASSERT_TRUE(cdm->GetBaseConfig(age, 1)) << age;
        EXPECT_GT(cdm->GetBaseConfig(age, 1)->hp, 0);
    }
    // Nine rows are three kinds in three ages, so one shooting kind gives 3. A shooter also needs
    // a shot speed above 0.
    int ranged = 0;
    for (int id = 1; id <= 9; ++id) {
        auto soldier = dm->GetSoldierCfgById(id);
        ASSERT_TRUE(soldier) << id;
        if (soldier->SoldType == 2) {
            ++ranged;
            EXPECT_GT(soldier->shotSpeed, 0);
        }
    }
    EXPECT_EQ(ranged, 3) << "kind 2 shoots in every age";
}

// A shop slot names its offer in the player's language, from the shipped word lists.
TEST_F(CogmarchData, TheShopNamesAShippedGearInThePlayersLanguage) {
    ASSERT_NO_FATAL_FAILURE(LoadAll());
    auto* root = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    root->PlayerData = std::make_shared<PlayerData>();
    engine::GameObject* canvas = engine::GameObject::CreateWith<engine::RectTransform>("ShopCanvas");
    canvas->AddComponent<engine::Canvas>();
    UI_CogmarchShop* shop = CogmarchShopView::Build(canvas->transform());
    auto archer = CogmarchDataManager::Instance()->GetGearConfig(7);
    ASSERT_TRUE(archer);
    // The table's own name is the Chinese text, so the ZH_CN case expects it unchanged and the
    // other three expect a translation.
    ASSERT_EQ(archer->Name, "弓兵齿轮");
    ShopGearItem offer{*archer, 12};
    const struct {
        Language language;
        const char* name;
    } cases[] = {{Language::EN, "Archer Gear"},
                 {Language::KO, "궁병 톱니"},
                 {Language::JA, "弓兵ギア"},
                 {Language::ZH_CN, "弓兵齿轮"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The language has to change before the slot is filled, because the slot's text is written
        // by InitShopItem.
        LocalizationManager::Instance()->TransLanguage(c.language);
        shop->InitShopItem(0, offer);
        // InitShopItem counts slots from 0 and Slot counts from 1, so both mean the first slot.
        EXPECT_EQ(shop->Slot(1)->Find("Other/TeName")->GetComponent<engine::Text>()->text(), c.name);
    }
}

}  // namespace cogmarch_authored_data_test
