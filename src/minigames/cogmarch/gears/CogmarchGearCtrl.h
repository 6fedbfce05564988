// One board gear's component: its look, its turning, the energy it earns on completed steps and
// what it sends out when full, its boost, and its moves and merges between cells.
#pragma once

#include <memory>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/SpriteRenderer.h"
#include "engine/ui/TextMesh.h"
#include "minigames/cogmarch/gears/CogmarchGameStu.h"
#include "minigames/cogmarch/gears/CogmarchGearRole.h"

namespace MiniGame::Cogmarch {

class CogmarchGearCtrl : public engine::MonoBehaviour {
public:
    static constexpr const char* kSkinFolder = "assets/bundles/newSprites/cogmarch/";
    static constexpr float kMoveSeconds = 0.1f;

    engine::Ref<engine::SpriteRenderer> skin;  ///< "ImgGear"
    engine::Ref<engine::Transform> ndAngle;    ///< "ImgNdAngle"
    engine::Ref<engine::Transform> ui;         ///< "ImgIcon"
    engine::Ref<engine::TextMesh> text;        ///< "TeNum"
    std::shared_ptr<CogmarchGameStu> ctrlData = std::make_shared<CogmarchGameStu>();
    engine::Ref<CogmarchGearRole> roleCtrl;

    void Awake() override;
    // False, with an error line, when the gear table has no such id.
    bool Init(int gearType, float angle, GearSkewState skewState);
    void LoadSkin();
    void SyncAngle(bool updateSkin);
    void SetGearSkewState(GearSkewState state);
    void SetBornState(GridBornState state);
    void ShowFlag();
    void ActuateRotation(RotationDir rotationDir);
    void UpdateDeltaTime(float deltaTime);
    void UpdateToolTime(float deltaTime);
    bool IsCanAddEnergy() const;
    void CalculateStrongValue();
    void ResetStrongState();
    void UpdateRoleSpeed();
    void MoveToTargetGrid(int targetIndex, MoveType moveType);
    void MergeUpgrade();
    static GridDirection GetPointDir(float angle);
    void CheckFull();
    void AddMaxSoldierNum() const;
    void SubMaxSoldierNum() const;

    ENGINE_COMPONENT(CogmarchGearCtrl, engine::MonoBehaviour)

private:
    void FindParts();
    void SendOut();
    bool IsBooster() const { return ctrlData->gearType == 1; }
};

}  // namespace MiniGame::Cogmarch
