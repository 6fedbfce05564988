// The face-down side of a drawn card: its glow and the tap that turns the card.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"

class UI_DrawCard;

class UI_CardBack : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "UI_CardBack";

    engine::Ref<engine::GameObject> unTurnover_ps;  ///< the glow's particle systems
    engine::Ref<engine::Button> card_btn;           ///< the tap target
    UI_DrawCard* drawCard = nullptr;                ///< the card this side belongs to, set by it

    void Awake() override;
    // A tap: taken only when every card of the screen has landed and no new card turns.
    void OnCardDown();
    void StopEffect();
    void PlayEffect();

    ENGINE_COMPONENT_FIELDS(UI_CardBack, engine::MonoBehaviour, unTurnover_ps, card_btn)
};
