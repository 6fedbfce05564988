// The congratulation page of the main-mission screen after entering a new epoch: the epoch's
// picture and name and its soldiers; confirming offers the epoch's gift pack.
#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class UI_EpochEvolve : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "UI_EpochEvolve";
    static constexpr int kGiftPackOffset = 44;  ///< the epoch's limited pack is ShopProduct epoch + 44

    engine::Ref<engine::Image> imgEpoch;
    engine::Ref<engine::Text> tvTitle;
    engine::Ref<engine::Transform> soldierRoot;
    engine::Ref<engine::Image> soldierTemplate;
    engine::Ref<engine::Button> btnConfirm;
    engine::Ref<engine::Text> tvDiamond;  ///< where a claim's diamonds would fly from

    void Awake() override;
    void OnEnable() override;

    void OnConfirm();
    // Flies ten diamonds and closes the screen; it grants nothing, so the page has no button for it.
    void OnClaim();

    ENGINE_COMPONENT_FIELDS(UI_EpochEvolve, engine::MonoBehaviour, imgEpoch, tvTitle, soldierRoot,
                            soldierTemplate, btnConfirm, tvDiamond)
};
