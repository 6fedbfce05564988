// The campaign-map screen, as far as the battles and the feed-launch outcomes reach it so far: the
// remaining enemy groups of the level, each a button into its battle, the beaten-enemies text
// with its check mark, the map's set-up callback and the farm with its food panel. The campaign
// map's issue builds the map itself.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"

class UI_War : public UIBase {
public:
    static constexpr int kEnemyButtons = 4;

    engine::Ref<engine::Text> EnemyInfo;        ///< beaten / total enemy groups
    engine::Ref<engine::GameObject> EnemyDone;  ///< the check mark once none remain
    engine::Ref<engine::GameObject> Enemies;    ///< "Enemy1".."Enemy4", one per remaining group
    engine::Ref<engine::Button> btnBack;
    engine::Ref<engine::GameObject> map_content;  ///< the scrolling content the map is built on
    int mapInitFinishCalls = 0;                   ///< builds (or kept maps) reported ready

    void Awake() override;
    void OnView() override;

    // Runs cb once the map has finished its set-up; without a build under way, at once.
    void onMapInitFinish(std::function<void()> cb);
    // The map is ready: runs the actions that waited for it.
    void MapInitFinish();
    // Sizes the map content and scrolls to the marker's tile; the map screen's work fills these.
    void SetScrollRect() {}
    void UpdateOccupyInfo() {}
    void UpdateLevelText() {}
    void UpdateVillageInfoText() {}
    void UpdateResInfoText() {}
    void UpdateMiracleInfoText() {}
    void InitInfoFrame() {}
    // Opens the map's farm with the food panel.
    void OnFarmButtonDownAutoOpenFood();
    // Writes beaten / total and shows the check mark when no enemy remains.
    void UpdateEnemyInfoText();
    // Shows a button for each remaining enemy group, in tile-key order.
    void RefreshEnemies();
    // The battle hand-off of an enemy tile: its value parsed, the tile kept as the battle's area
    // and saved, then the campaign battle entered.
    static void BeginBattle(const std::string& key);

    ENGINE_COMPONENT_FIELDS(UI_War, UIBase, EnemyInfo, EnemyDone, Enemies, btnBack, map_content)

private:
    std::vector<std::function<void()>> pendingMapInit;
};
