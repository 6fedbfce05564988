// The role widget of a troop or skill gear: the soldier picture, the energy bar and the label of
// the energy gained per step.
#pragma once

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/SpriteRenderer.h"
#include "engine/ui/TextMesh.h"
#include "minigames/cogmarch/battle/CogmarchSoldierManager.h"
#include "minigames/cogmarch/gears/CogmarchGameStu.h"
#include "ui/SpriteFilledController.h"

namespace MiniGame::Cogmarch {

class CogmarchGearRole : public engine::MonoBehaviour {
public:
    static constexpr const char* kIconFolder = "Assets/Bundles/NewSprites/Cogmarch/SoldierIcon/Tindel/";

    engine::Ref<engine::SpriteRenderer> spRoleIcon;
    engine::Ref<engine::GameObject> spRoleMask;  ///< the bar object
    engine::Ref<SpriteFilledController> mask;
    engine::Ref<engine::TextMesh> lblSpeed;
    float _targetFillValue = 0;
    bool isSkill = true;
    float _value = 0;
    std::shared_ptr<CogmarchGameStu> gearData;
    std::shared_ptr<CogmarchSoldierData> soldierData;
    engine::Color greenColor{0, 1, 0, 1};
    engine::Color redColor{1, 0, 0, 1};

    void Awake() override;
    void Init(std::shared_ptr<CogmarchGameStu> data);
    void LoadSkin();
    void UpdateValue(float value);
    void UpdateBar(float value) { _targetFillValue = std::min(value, 1.0f); }
    void SetBarValue(float value);
    void ShowInfo(bool isVisible);
    // Whether the 20-place decimal text of value looks like a repeating fraction.
    static bool MightBeRepeating(float value, int checkDigits);
    // The label text of a value: the shortest text that reads back as the same float.
    static std::string ValueText(float value);

    ENGINE_COMPONENT(CogmarchGearRole, engine::MonoBehaviour)

private:
    std::shared_ptr<CogmarchSoldierData> MakeSoldierData() const;
};

}  // namespace MiniGame::Cogmarch
