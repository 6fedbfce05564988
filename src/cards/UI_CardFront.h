// The face-up side of a drawn card: frame, head, name, the giant points a copy is worth, the
// impact icon, the "new" badge, the cover over a card that is not new or counts copies, and the
// copy label ("x1" / "x10") that takes turns with the cover.
#pragma once

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Material.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

class UI_CardFront : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "UI_CardFront";
    static constexpr float waitTime = 1.0f;  ///< seconds of pause between two fades
    static constexpr float fadeTime = 1.0f;

    engine::Ref<engine::GameObject> mask_go;  ///< the cover
    engine::Ref<engine::GameObject> newGiantSign_go;
    engine::Ref<engine::Button> card_btn;  ///< opens the card pop-up
    engine::Ref<engine::Image> cardFrame_img;
    engine::Ref<engine::RawImage> headicon_img;
    engine::Ref<engine::Text> name_txt;
    engine::Ref<engine::Text> transPoint_txt;  ///< giant points of the copies
    engine::Ref<engine::CanvasGroup> mask_cg;  ///< the cover's fade
    std::shared_ptr<engine::Material> SuperCardMaterial;
    engine::Ref<engine::GameObject> objImpact;
    engine::Ref<engine::Image> imgImpact;
    engine::Ref<engine::Text> cardCountText;
    engine::Ref<engine::Text> supcardCountText;
    bool isSuperCard = false;
    bool openFade = false;  ///< the cover and the copy label take turns
    float waitTimer = 0;    ///< seconds on the fixed step
    int sign = -1;          ///< 1 fading the cover out, -1 fading it in

    void Refresh(const std::string& giantId, bool isNewCard, int repeatCardCount);
    void OnDrawCardButtonDown(const std::string& giantId);
    // The fade on the fixed step time, after the frame's other work.
    void LateUpdate() override;

    ENGINE_COMPONENT_FIELDS(UI_CardFront, engine::MonoBehaviour, mask_go, newGiantSign_go, card_btn,
                            cardFrame_img, headicon_img, name_txt, transPoint_txt, mask_cg, SuperCardMaterial,
                            objImpact, imgImpact, cardCountText, supcardCountText, isSuperCard)
};
