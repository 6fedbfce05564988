// The ad-free-use block of the new mode: the uses held, and the button that buys the current
// step's uses while today's purchases allow it. Used by the offer pop-up and the shop's card page.
#pragma once

#include "core/EventManager.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class NewNoADPanel : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "NewNoADPanel";
    static constexpr const char* kTemplatePath = "Prefabs/Item/NewNoADPanel";

    engine::Ref<engine::Text> _textRemainFreeCount;
    engine::Ref<engine::Button> _btnBuy;
    engine::Ref<engine::Text> _textBuyMoney;
    engine::Ref<engine::Text> _textBuyFreeCount;
    engine::Ref<engine::Text> _textNotBuy;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void RefreshUI();
    void OnBtnBuy();

    ENGINE_COMPONENT(NewNoADPanel, engine::MonoBehaviour)

private:
    Fennick::EventHandle noAdHandle_;
};
