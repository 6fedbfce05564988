// The board's scene component: builds the 24 cells, places the level's and new gears, keeps the
// boosts up to date, passes each finished quarter turn of a pointer gear down the chain in front
// of it, ticks every gear each frame and clears the board at the end of a run.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "minigames/cogmarch/CogmarchEvents.h"
#include "minigames/cogmarch/board/CogmarchMapGrids.h"
#include "minigames/cogmarch/gears/CogmarchGameStu.h"

namespace MiniGame::Cogmarch {

class CogmarchGearCtrl;

class CogmarchGrid : public engine::MonoBehaviour {
public:
    static constexpr int kCellCount = 24;

    static CogmarchGrid* Instance() { return instance_.get(); }

    engine::Ref<engine::Transform> ndGrids;    ///< the 24 cell objects, named "0" to "23"
    engine::Ref<engine::Transform> ndGears;    ///< gears standing on cells
    engine::Ref<engine::Transform> drageRoot;  ///< a gear while it is dragged
    engine::Ref<engine::GameObject> gearTemplate;
    bool isGearMoving = false;
    engine::Ref<CogmarchGearCtrl> dragGrid;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    void InitGame();
    void InitLevelGears();
    // gridIndex counts from 1; null when the cell or the gear id does not exist.
    CogmarchGearCtrl* AddGear(int gearType, int gridIndex, int rotationDir, GridBornState bornState,
                              GearSkewState gearSkewState);
    void UpdateStrongValues();
    void PointerMotivation(int startIndex, GridDirection direction);
    void UpdateDeltaTime(float deltaTime);
    void EndClear();
    std::shared_ptr<CogmarchMapGrids> GetGridMap() const;
    engine::GameObject* GetGearNode();

    // Event handlers.
    void OnGameStateChange(CogmarchGameStage stage);
    void OnPointerRotationFinished(CogmarchGearCtrl* pointer, GridDirection direction);
    void OnAddGear(int gearId);
    void OnUpdateStrongValue();

    ENGINE_COMPONENT(CogmarchGrid, engine::MonoBehaviour)

private:
    void Spread(int index, std::vector<int>& affected);

    static inline engine::Ref<CogmarchGrid> instance_;
    bool listening_ = false;
};

}  // namespace MiniGame::Cogmarch
