// The military guide: open the military screen, level the first soldier type to 3, read its
// stats through a hollow-out mask, switch to the second type, see the material and the next
// epoch's soldier.
#pragma once

#include "engine/core/Object.h"
#include "engine/ui/HollowOutMask.h"
#include "tutorial/UI_GuideBase.h"

namespace engine {
class GameObject;
}  // namespace engine
class UI_Military;
class UI_Military_PanelUnlock;

class UI_Guide4 : public UI_GuideBase {
public:
    static constexpr const char* kTypeName = "UI_Guide4";
    static constexpr const char* kGuideName = "Guide4";
    static constexpr GuideType kGuide = GuideType::Guide4;
    static constexpr float kStepWait = 0.2f;  ///< unscaled
    static constexpr int kTargetLevel = 3;

    engine::Ref<engine::HollowOutMask> hollowout;
    engine::Ref<engine::GameObject> military_btn;
    engine::Ref<engine::GameObject> upgrade_btn;
    engine::Ref<engine::GameObject> soldierType_btn;
    engine::Ref<engine::GameObject> carrotImg;
    engine::Ref<engine::GameObject> lockGo;

    GuideType guideType() const override { return kGuide; }

    void Awake() override;
    void Update() override;

    void ShowMilitaryButton();
    void OnMilitaryPressed();
    void ShowUpgrade();
    void OnUpgradePressed();
    void ShowStats();
    void ShowSecondType(bool byTap);
    void OnTypePressed();
    void ShowMaterial();
    void ShowNextEpoch();
    void End(bool byTap);

    ENGINE_COMPONENT_FIELDS(UI_Guide4, UI_GuideBase, hollowout)

private:
    bool waitingForList_ = true;
    void ShowMask(bool on);
    // The hint of `step` at the circle; once it is written a tap may continue (`flag`), and
    // after kContinueSeconds `next` runs anyway.
    void HintThenContinue(int step, engine::Vector2 offset, const char* label, bool UI_Guide4::*flag,
                          void (*next)(UI_Guide4*));
};
