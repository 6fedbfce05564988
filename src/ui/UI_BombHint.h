// The countdown bar over a bomb: the fuse left and the bomb's health, following it on the HUD
// until the countdown ends, the bomb dies or the battle stops.
#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

class BaseSoldier;

class UI_BombHint : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "UI_BombHint";

    engine::Ref<engine::RectTransform> self;
    engine::Ref<engine::Image> cdFill;
    engine::Ref<engine::Image> hpFill;
    engine::Ref<BaseSoldier> host;
    float countTime = 0;
    bool show = false;
    float timer = 0;

    // Binds the bar to its bomb, hidden until Begin.
    void SetInfo(BaseSoldier* soldier, float seconds);
    void Begin();
    void Dispose();
    void Update() override;

    ENGINE_COMPONENT_FIELDS(UI_BombHint, engine::MonoBehaviour, self, cdFill, hpFill)
};
