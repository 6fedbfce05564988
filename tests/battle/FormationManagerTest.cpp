/*
 * Pins the bookkeeping behind placing soldiers: the selected id and its subscribers, the
 * population used against a cap, and the pool left to each soldier class. Normal battles and
 * expeditions keep separate pools but share CurPopulation, so both are tried through the same
 * FormationManager. Cards widen the cap and the pools through effect tables that the tests fill by
 * hand. A last test, apart from the fixture, covers the hero row of the UI.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/BattleConfig_AssetItem.h"
#include "battle/FormationManager.h"
#include "battle/UIHeroItem.h"
#include "cards/CardManager.h"
#include "core/SaveDataMgr.h"
#include "data/ConfigManager.h"
#include "economy/GameManager.h"
#include "engine/base/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "military/CrusadeManager.h"
#include "military/MilitaryManager.h"
#include "support/EngineFixture.h"

namespace formation_manager_test {

class FormationManager : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Log checks search the captured messages, so leftovers from an earlier test must not be
        // able to satisfy them.
        engine::Debug::ClearCapture();
        configs = engine::GameObject::Create("ConfigManager")->AddComponent<ConfigManager>();
        configs->battleConfig->Init();
        root = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        root->PlayerData = std::make_shared<PlayerData>();
        root->PlayerData->epoch = 1;
        fm = ::FormationManager::Instance();
    }
    void TearDown() override {
        // These managers outlive a single test; card effects or a crusade save left behind would
        // change the caps and pools of the next one.
        CardManager::ResetForTests();
        MilitaryManager::ResetForTests();
        CrusadeManager::ResetForTests();
        SaveDataMgr::ResetForTests();
        EngineTest::TearDown();
    }

    ConfigManager* configs = nullptr;
    GameManager* root = nullptr;
    ::FormationManager* fm = nullptr;
};

TEST_F(FormationManager, TheSubscribersHearOnlyAChange) {
    std::vector<std::pair<std::string, std::string>> heard;
    // The shared pointer is kept because removal takes the same handle; two std::function objects
    // cannot be compared with each other.
    auto cb = std::make_shared<const ::FormationManager::SelectedCallback>(
        [&](const std::string& from, const std::string& to) { heard.emplace_back(from, to); });
    fm->AddSoldierSelectedCB(cb);
    fm->CurSelectSoldier("A1");
    fm->CurSelectSoldier("A1");
    fm->CurSelectSoldier("A2");
    // Three selections but two entries: choosing A1 again is no change.
    EXPECT_EQ(heard, (std::vector<std::pair<std::string, std::string>>{{"NotPlaced", "A1"}, {"A1", "A2"}}));

    fm->ResetPopulation();
    EXPECT_EQ(fm->CurSelectSoldier(), "NotPlaced");
    EXPECT_EQ(heard.size(), 2u) << "the reset tells nobody";
    fm->CurSelectSoldier("B1");
    fm->ResetExpeditionFormationData();
    EXPECT_EQ(heard.back(), (std::pair<std::string, std::string>{"B1", "NotPlaced"}))
        << "the expedition's reset does";

    fm->RemoveSoldierSelectedCB(cb);
    fm->CurSelectSoldier("A1");
    // Two entries from the start, one for B1 and one for the expedition's reset; the last
    // selection adds none.
    EXPECT_EQ(heard.size(), 4u);
}

TEST_F(FormationManager, APlacementFitsUnderTheEpochsCap) {
    root->PlayerData->epoch = 9;  // population 100
    // The cap itself may be reached: 98 + 2 = 100 fits and 99 + 2 = 101 does not. An empty,
    // unplaced or unknown id is refused even with nothing placed.
    struct Case {
        int used;
        std::string id;
        bool fits;
    };
    // B3 takes 2.
    for (const Case& c : {Case{98, "B3", true}, Case{99, "B3", false}, Case{100, "A1", false},
                          Case{0, "", false}, Case{0, "NotPlaced", false}, Case{0, "Nobody", false}}) {
        fm->CurPopulation = c.used;
        EXPECT_EQ(fm->canPlaceSoldier(c.id, false), c.fits) << c.used << " " << c.id;
    }
    // 2.9 and 1 give 3, where rounding would give 4. The cap becomes 103, so the B3 refused at 99
    // now fits with 101.
    CardManager::Instance()->addition["5"] = {AdditionData{{}, {2.9}}, AdditionData{{}, {1}}};
    EXPECT_EQ(::FormationManager::GetAdditionPop(), 3) << "whole numbers, toward zero";
    fm->CurPopulation = 99;
    EXPECT_TRUE(fm->canPlaceSoldier("B3", false));
}

TEST_F(FormationManager, PopulationMovesWithPlacementsAndStopsAtZero) {
    // Makes a pool for the class of A1 and no other, which the A2 steps further down rely on.
    fm->InitSoldierRemainPopulationDict(1, {"A1"}, false);
    EXPECT_EQ(fm->GetRemainPopulation("A1"), 12);
    fm->AddPopulation_New("A1", 2);
    EXPECT_EQ(fm->CurPopulation, 2);
    EXPECT_EQ(fm->GetRemainPopulation("A1"), 10);
    // The two counters part ways: the population stops at 0 instead of 2 - 5 = -3, while the pool
    // takes the full refund, 10 + 5 = 15, above its starting 12.
    fm->ReducePopulation_New("A1", 5);
    EXPECT_EQ(fm->CurPopulation, 0) << "more taken back than placed";
    EXPECT_EQ(fm->GetRemainPopulation("A1"), 15) << "refunds are not bounded by the limit";
    fm->ReduceRemainPopulation("A1", 40);
    EXPECT_EQ(fm->GetRemainPopulation("A1"), 0);

    fm->AddPopulation_New("Nobody", 3);
    EXPECT_EQ(fm->CurPopulation, 0) << "an id the table lacks changes nothing";

    engine::Debug::ClearCapture();
    // A missing pool does not block the placement: the population still rises by 1 and a warning
    // is logged.
    fm->AddPopulation_New("A2", 1);  // a class without a pool
    EXPECT_EQ(fm->CurPopulation, 1);
    EXPECT_TRUE(engine::Debug::CaptureContains("不存在当前类型士兵：2", engine::LogType::Warning));
    EXPECT_EQ(fm->GetRemainPopulation("A2"), 0);
    // Same text as the warning above, so the log type is what tells the failed lookup from the
    // placement.
    EXPECT_TRUE(engine::Debug::CaptureContains("不存在当前类型士兵：2", engine::LogType::Error));

    fm->Reset();
    EXPECT_EQ(fm->CurPopulation, 0);
    EXPECT_TRUE(fm->soldierRemainPopulationDict.empty());
}

TEST_F(FormationManager, CardEffectsWidenAClassPoolOncePerTarget) {
    // An effect counts for each class it lists: class 1 gets 2.7 and 3, cut to 5, class 3 gets
    // 2.7, cut to 2, and class 2 is in neither list.
    CardManager::Instance()->addition["30"] = {AdditionData{{1, 3}, {2.7}}, AdditionData{{1}, {3}}};
    // Read at sea in place of the land effects, not on top of them: class 1 gets 10 there, not 15.
    CardManager::Instance()->addition["48"] = {AdditionData{{1}, {10}}};
    EXPECT_EQ(::FormationManager::GetSingleSoldierExtraPop(1, false), 5);
    EXPECT_EQ(::FormationManager::GetSingleSoldierExtraPop(3, false), 2);
    EXPECT_EQ(::FormationManager::GetSingleSoldierExtraPop(2, false), 0);
    EXPECT_EQ(::FormationManager::GetSingleSoldierExtraPop(1, true), 10) << "navy effects at sea";
    fm->InitSoldierRemainPopulationDict(1, {"A1"}, false);
    EXPECT_EQ(fm->soldierRemainPopulationDict.at("1"), 12 + 5);
}

TEST_F(FormationManager, TheLayoutsSpacingDefaultsToOneAndAHalf) {
    const BattleConfig_AssetItem& layout = *configs->battleConfig;
    EXPECT_FLOAT_EQ(layout.GetSoldierPlaceSpace(SoldierType::A1), 1.5f);
    EXPECT_FLOAT_EQ(layout.GetSoldierPlaceSpace(SoldierType::C41), 2.5f);
    EXPECT_EQ(layout.PVP_GroupPosition, (engine::Vector3{0, 0, 10}));
    EXPECT_EQ(layout.formation1_pc.cellColCount, 6);
    EXPECT_EQ(layout.formation3_ai.size(), 3u);
}

TEST_F(FormationManager, AnExpeditionArmyIsFullAtItsCap) {
    auto& save = CrusadeManager::Instance()->crusadeSave;
    save->ecoph = 1;  // population 20
    // The first number of an entry is the class and the last its pool. The third entry repeats
    // class 1, and its 99 neither replaces the 8 nor adds to it.
    save->useSoldiers = {{1, {"A1"}, 3, 8}, {2, {"A2"}, 3, 5}, {1, {"A1"}, 3, 99}};
    fm->InitExpeditionRemainPopulation();
    EXPECT_EQ(fm->RemainPopulation_expedition(), (std::map<int32_t, int32_t>{{1, 8}, {2, 5}}))
        << "a type once";

    struct Case {
        int used;
        bool full;
    };
    // True means full, despite the method's name: with a cap of 20 it turns true at 20 and stays
    // so at 21.
    for (const Case& c : {Case{19, false}, Case{20, true}, Case{21, true}}) {
        fm->CurPopulation = c.used;
        EXPECT_EQ(fm->CheckTotalRemainPopulation(false), c.full) << c.used;
    }
    fm->CurPopulation = 0;
    // The pool check below takes no id and works on the current selection, so a soldier must be
    // selected first.
    fm->CurSelectSoldier("A1");
    EXPECT_TRUE(fm->CheckSoldierRemainPopulation());
    fm->AddPopulation_Expedition("A1", 8);
    EXPECT_EQ(fm->CurPopulation, 8);
    EXPECT_FALSE(fm->CheckSoldierRemainPopulation()) << "the pool is spent";
    EXPECT_TRUE(fm->CanPlaceSoldier(false)) << "the cap still has room";
    // As with the normal pools, taking back more than was placed stops the population at 0 but
    // refunds all 10, leaving more than the 8 at the start.
    fm->ReducePopulation_Expedition("A1", 10);
    EXPECT_EQ(fm->CurPopulation, 0);
    EXPECT_EQ(fm->RemainPopulation_expedition().at(1), 10);
}

TEST(UIHeroItem, ARowShowsTheLandHeroAndHandsBackItsType) {
    // Stands in for the fixture's engine setup, so it has to exist before the first GameObject is
    // created.
    engine::Runtime runtime;
    engine::GameObject* row = engine::GameObject::Create("Row");
    row->SetActive(false);
    auto* item = row->AddComponent<::UIHeroItem>();
    item->heroIcon = engine::GameObject::Create("Icon", row->transform())->AddComponent<engine::Image>();
    item->heroText = engine::GameObject::Create("Name", row->transform())->AddComponent<engine::Text>();
    item->btn = engine::GameObject::Create("Btn", row->transform())->AddComponent<engine::Button>();
    std::vector<SoldierType> clicked;
    // A listener left from earlier use of the row. SetHero must drop it, or one click would also
    // record Invalid.
    item->btn->onClick().AddListener([&] { clicked.push_back(SoldierType::Invalid); });
    item->SetHero(SoldierType::_VizoreRod_Sea, [&](SoldierType t) { clicked.push_back(t); });
    EXPECT_TRUE(row->activeSelf());
    EXPECT_EQ(item->heroType, SoldierType::_VizoreRod_Sea);
    EXPECT_EQ(item->heroText->text(), "维佐罗德") << "the land hero's word";
    item->btn->onClick().Invoke();
    EXPECT_EQ(clicked, std::vector<SoldierType>{SoldierType::_VizoreRod_Sea})
        << "the one listener, the type given";
}

}  // namespace formation_manager_test
