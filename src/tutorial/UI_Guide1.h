// The first forced guide: level the first industry to 5 on a copy of its Develop row, then unlock
// the second one.
#pragma once

#include "engine/core/Object.h"
#include "tutorial/UI_GuideBase.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine
class ObjectItem;

class UI_Guide1 : public UI_GuideBase {
public:
    static constexpr const char* kTypeName = "UI_Guide1";
    static constexpr const char* kGuideName = "Guide1";
    static constexpr GuideType kGuide = GuideType::Guide1;
    static constexpr int kPopulationTarget = 5;
    static constexpr float kEndSeconds = 1.5f;

    engine::Ref<engine::GameObject> objectPopulation_go;
    engine::Ref<engine::Button> upgradePopulation_btn;
    engine::Ref<engine::GameObject> objectAgriculture_go;
    engine::Ref<engine::Button> unlockAgriculture_btn;

    GuideType guideType() const override { return kGuide; }

    void Start() override;
    void Update() override;

    void ShowPopulation();
    void ShowAgriculture();
    void OnPopulationPressed();
    void OnAgriculturePressed();

    ENGINE_COMPONENT(UI_Guide1, UI_GuideBase)

private:
    bool waitingForList_ = false;
    void Finish();
};
