// The pointer drag of board gears: a press picks the first drag-marked gear under the pointer,
// the gear follows in front of the board, and the release hands the drop to the board.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"

namespace MiniGame::Cogmarch {

class CogmarchGearCtrl;

class GridDragManager : public engine::MonoBehaviour {
public:
    static constexpr float kLift = 2;
    static constexpr float kDropRadius = 0.3f;

    engine::Ref<engine::GameObject> selectedObject;
    engine::Vector3 offset;
    float originalZ = 0;

    void Update() override;
    void OnDragEnd();
    void CheckIfOverTarget();

    ENGINE_COMPONENT(GridDragManager, engine::MonoBehaviour)

private:
    CogmarchGearCtrl* SelectedGear() const;
    void Pick(engine::Vector2 p);
};

}  // namespace MiniGame::Cogmarch
