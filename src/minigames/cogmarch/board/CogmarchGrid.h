// The board's scene component: builds the 24 cells, places the level's and new gears, keeps the
// boosts up to date, passes each finished quarter turn of a pointer gear down the chain in front
// of it, ticks every gear each frame, takes the drops of shop offers and board gears (buy, move,
// merge, sell, fly back) and clears the board at the end of a run.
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

    // A shop offer dropped on cell number targetIndex (counted from 1); true when it was paid.
    bool TouchUpBuyGear(int targetIndex, const GearConfig& dragConfig, int price);
    // A board gear dropped: targetIndex a cell index from 0, or −1 for no cell.
    void TouchUp(engine::GameObject* SelectObj, CogmarchGearCtrl* dragCtrl, int targetIndex,
                 bool IsInDustbin);
    void MoveToNewGrid(CogmarchGearCtrl* gear, int gridIndex, MoveType moveType);
    // isGearMoving for the length of a move, so that no touch picks a gear meanwhile.
    void StartFlyGear();
    void ResetGearMoving() { isGearMoving = false; }
    // Touch pick-up; positions in world space.
    void TouchStart(engine::Vector3 position, float force);
    void TouchMove(engine::Vector3 position, float force);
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
