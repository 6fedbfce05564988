// The epoch guide: the current-epoch button, the epoch missions seen through a hollow-out mask
// (the rows cannot be used meanwhile), and the close button of the mission screen.
#pragma once

#include "engine/core/Object.h"
#include "engine/ui/HollowOutMask.h"
#include "tutorial/UI_GuideBase.h"

namespace engine {
class GameObject;
}  // namespace engine

class UI_Guide7 : public UI_GuideBase {
public:
    static constexpr const char* kTypeName = "UI_Guide7";
    static constexpr const char* kGuideName = "Guide7";
    static constexpr GuideType kGuide = GuideType::Guide7;
    static constexpr float kListDelay = 0.8f;  ///< unscaled
    static constexpr const char* kCloseTimer = "guide7";

    engine::Ref<engine::HollowOutMask> hollowout;
    engine::Ref<engine::GameObject> epoch_btn;
    engine::Ref<engine::GameObject> close_btn;

    GuideType guideType() const override { return kGuide; }
    void Awake() override;
    void Start() override;
    void Update() override;

    void OnEpochPressed();
    void ShowMissions();
    void ShowClose();
    void OnClosePressed();

    ENGINE_COMPONENT_FIELDS(UI_Guide7, UI_GuideBase, hollowout)
};
