// A Goblins field ready for play: a game root with a fresh Goblins record, the event scene's
// "SceneSet", the HUD template, and the manager, with helpers that put armies and buildings on
// cells the way the manager lays a level.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/SaveDataMgr.h"
#include "data/player/GameTest.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/PrefabLoader.h"
#include "engine/ui/Screen.h"
#include "events/goblins/CellUtils.h"
#include "events/goblins/EnvGenerator.h"
#include "events/goblins/GoblinsArmy.h"
#include "events/goblins/GoblinsBuilding.h"
#include "events/goblins/GoblinsCell.h"
#include "events/goblins/GoblinsConfigEx.h"
#include "events/goblins/GoblinsExtManager.h"
#include "events/goblins/GoblinsManager.h"
#include "events/goblins/GoblinsSaveData.h"
#include "events/goblins/GoblinsSceneSet.h"
#include "events/goblins/UI_Goblins_Game.h"
#include "net/NetTime.h"
#include "support/AnalyticsLines.h"

namespace goblins_test {

inline void ResetGoblins() {
    GoblinsManager::ResetForTests();
    GoblinsExtManager::ResetForTests();
    GoblinsConfigEx::ResetForTests();
}

// The record as a new save manager reads it back from the store.
inline std::shared_ptr<GoblinsSaveData> StoredGoblins() {
    SaveDataMgr::Instance()->WriteDirtyNow();
    if (SaveDataMgr* live = SaveDataMgr::HeldInstance()) engine::Object::DestroyImmediate(live->gameObject());
    SaveDataMgr::ResetForTests();
    return SaveDataMgr::Instance()->LoadPlayerData<GoblinsSaveData>();
}

class GoblinsFixture : public gametest::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        ResetGoblins();
        engine::Screen::SetResolution(750, 1334);
        GoblinsSceneSet::RegisterComponents();
        MakeRoot();
        root->GoblinsSaveData = SaveDataMgr::Instance()->LoadPlayerData<GoblinsSaveData>();
        engine::GameObject* scene = engine::PrefabLoader::Instantiate(GoblinsSceneSet::kSceneTemplate);
        scene->name(GoblinsSceneSet::kRootName);
        set = scene->GetComponent<GoblinsSceneSet>();
        hud = engine::PrefabLoader::Instantiate("Prefabs/UI/Goblins/UI_Goblins_Game")
                  ->GetComponent<UI_Goblins_Game>();
        manager = GoblinsManager::Instance();
        settings().useOfficialServer = true;  // the event's counters are gated
        engine::AnalyticsSdk::ClearLinesForTests();
    }
    void TearDown() override {
        ResetGoblins();
        GameTest::TearDown();
    }

    GoblinsSaveData& goblins() { return *root->GoblinsSaveData; }
    // The properties of the "activityEmpires" events sent so far, in order.
    static std::vector<nlohmann::ordered_json> EventCounters() {
        std::vector<nlohmann::ordered_json> out;
        for (const testsupport::AnalyticsLine& line : testsupport::AnalyticsLines())
            if (line.eventId == "activityEmpires") out.push_back(nlohmann::ordered_json::parse(line.data));
        return out;
    }
    // The record as a new save manager reads it back from the store.
    static std::shared_ptr<GoblinsSaveData> Stored() { return StoredGoblins(); }

    // A running field of rows × cols without a level file.
    void Field(int rows, int cols, std::vector<int> steps = {0}) {
        set->SetUp(hud, rows, cols, steps, GoblinsSceneSet::kNoPosition, {});
        manager->game_ui = hud;
        manager->curLevelName = "field";
        manager->loadedLevel = true;
    }
    GoblinsCell* Cell(int r, int c) { return set->env->FindCell(r, c); }
    GoblinsArmy* Enemy(int r, int c, int lv = 1) {
        GoblinsArmy* army = manager->CreateArmy("Goblins/Enemy/lv" + std::to_string(lv), Cell(r, c));
        if (army) manager->enemyArmys.emplace_back(army);
        return army;
    }
    GoblinsArmy* Mine(int r, int c, int lv = 1) {
        return manager->CreateArmy("Goblins/Player/lv" + std::to_string(lv), Cell(r, c));
    }
    GoblinsBuilding* Building(int r, int c, int id = 1, int lv = 1) {
        GoblinsBuilding* building =
            manager->CreateBuilding("Goblins/Buildings/Building_" + std::to_string(id), Cell(r, c));
        if (!building) return nullptr;
        building->SetBuildingLv(lv);
        building->SetHp(1000, 1000);
        manager->buildings.emplace_back(building);
        return building;
    }
    // Aims the player's army on (r, c) at the adjoining cell (tr, tc).
    void Aim(int r, int c, int tr, int tc) {
        manager->SetArmyTarget(Cell(r, c), Cell(tr, tc),
                               CellUtils::GetCellDirection(Cell(r, c), Cell(tr, tc)));
    }
    // A press as the player makes it: nothing on a disabled button; buttons with the press
    // effect act when it ends.
    void Click(engine::Button* button) {
        ASSERT_NE(button, nullptr);
        if (button->interactable()) button->onClick().Invoke();
        Seconds(0.4);
    }
    static int64_t Ticks(double seconds) {
        return static_cast<int64_t>(seconds * engine::TimeSpan::TicksPerSecond);
    }

    GoblinsSceneSet* set = nullptr;
    UI_Goblins_Game* hud = nullptr;
    GoblinsManager* manager = nullptr;
};

}  // namespace goblins_test
