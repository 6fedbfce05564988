// A lone ad icon that follows the player's ad state for every ad: the no-ad icon while exempt,
// else the ad icon.
#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"

class ADSprite : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "ADSprite";

    engine::Ref<engine::Image> imgAD;  ///< unset: the image on this object
    bool _state = false;               ///< the state shown last

    // Fills the unset reference, shows the ad state and follows "NotifyAdState".
    void Start() override;
    void OnDestroy() override;

    void RefreshAD();
    void SetState(bool state);
    void OnNotifyAdState();

    ENGINE_COMPONENT_FIELDS(ADSprite, engine::MonoBehaviour, imgAD)

private:
    bool listening_ = false;
};
