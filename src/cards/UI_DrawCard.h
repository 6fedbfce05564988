// A drawn card on a draw screen: it flies in face down, turns over on a tap (or quietly with the
// screen's open-all), flashes its rarity, tells whether it is new to the player and opens the
// card pop-up for a new card. The owning screen (drawCardType) keeps the widgets and the ids
// revealed in the shown set.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "cards/DrawCardType.h"
#include "cards/UI_CardBack.h"
#include "cards/UI_CardFront.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "ui/UI_2DEffect.h"

class DrawCardOwner;

class UI_DrawCard : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "UI_DrawCard";
    static constexpr float kGatherSeconds = 0.5f;  ///< the flight to the gathering point
    static constexpr float kLandSeconds = 0.25f;   ///< then to the slot
    static constexpr float kTurnSeconds = 0.5f;    ///< each side's rotation, linear

    int CardPosIdx = -1;  ///< slot 0..4; a single draw leaves it -1
    std::string CurGiantId;
    bool isNewCard = false;
    int repeatCardCount = 0;  ///< copies in ten-fold mode: 0, else 9 or 10
    DrawCardType drawCardType = DrawCardType::Normal;
    bool isSuperCard = false;
    engine::Ref<engine::Transform> startPos;
    std::vector<engine::Ref<engine::Transform>> endPos;
    engine::Ref<engine::GameObject> cardFront;
    engine::Ref<engine::GameObject> cardBack;
    engine::Ref<UI_2DEffect> effect_sr;
    engine::Ref<UI_2DEffect> effect_ssr;
    engine::Ref<UI_2DEffect> effect_sssr;
    engine::Ref<UI_CardFront> front;
    engine::Ref<UI_CardBack> back;
    bool canClick = false;
    bool isTurnover = false;
    bool isTurnovering = false;

    void Awake() override {
        if (back) back->drawCard = this;
    }
    void SetCardPosIdx(int idx) { CardPosIdx = idx; }
    void SetCardGiantId(const std::string& id);
    void SetIsSuperCard(bool b);
    void SetCardCount(int n) { repeatCardCount = n; }
    void PlayDrawCardAni(int index);
    // The tap turn, after the back has filled the front.
    void Turnover();
    // The open-all turn: no tutorial step, no result layout, no pop-up.
    void SimpleTurenover();
    // Shows the front at once.
    void RefreshCard(const std::string& id, bool isNew);
    // Some card of the owning screen does not take taps (flying, or a new card turning).
    bool IsInTurnover() const;
    bool IsAllTurnover() const;
    // The new-card test against the owning screen's revealed ids, adding this card's id to them.
    bool CheckNew();

    ENGINE_COMPONENT_FIELDS(UI_DrawCard, engine::MonoBehaviour, startPos, endPos, cardFront, cardBack,
                            effect_sr, effect_ssr, effect_sssr, front, back)

private:
    // The owning screen of the hub's draw page, by drawCardType: the page itself, the crossover
    // screen or the Halloween screen.
    DrawCardOwner* Owner() const;
    void PlayRarityFlash();
    // The two rotations; then `done`.
    void Rotate(std::function<void()> done);
};
