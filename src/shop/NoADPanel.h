// The no-ad button placed beside an ad button: shown while the player can still buy a way around
// videos, it opens the offer; once videos are skipped it goes and the ad icon turns into the
// no-ad icon.
#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

class NoADPanel : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "NoADPanel";
    static constexpr const char* kTemplatePath = "Prefabs/Item/NoADPanel";

    engine::Ref<engine::Button> noADButton;    ///< may be absent
    engine::Ref<engine::Image> adButtonImage;  ///< may be absent

    void Awake() override;
    void HandelUIByIsNoAdState(bool noAd);
    void HideNoAdButton();
    void OnNoADButtonClick();
    void NoADVerifyCallback(bool bought);

    ENGINE_COMPONENT_FIELDS(NoADPanel, engine::MonoBehaviour, noADButton, adButtonImage)
};
