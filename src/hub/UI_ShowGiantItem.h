// One card of the profile showcase: a giant or god card with its frame, portrait, name and stars,
// shown as a row of the showcase editor's list, a slot of the editor, or a slot of a profile.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "cards/CardType.h"
#include "cards/SCard_New.h"
#include "engine/core/GameObject.h"
#include "engine/core/Material.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

class UI_SelectShowGiant;

enum class CardShowType {
    Selected = 0,        ///< a list row that is in the showcase
    UnSelected = 1,      ///< a list row that is not
    Slot = 2,            ///< a showcase slot of the editor
    InfoSlot = 3,        ///< a showcase slot of the own info screen
    PlayerInfoSlot = 4,  ///< a showcase slot of another player's profile
};

class UI_ShowGiantItem : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "UI_ShowGiantItem";

    engine::Ref<engine::GameObject> checkmark_img;
    engine::Ref<engine::Text> name_txt;
    engine::Ref<engine::Image> cardFrame_img;
    engine::Ref<engine::RawImage> headIcon_img;
    engine::Ref<engine::GameObject> star_go;
    engine::Ref<engine::Transform> starFrame;
    std::shared_ptr<engine::Material> SuperCardMaterial;  ///< the god cards' frame
    engine::Ref<engine::Button> select_btn;
    engine::Ref<engine::Button> cancelSelect_btn;

    std::string CurCardId;
    SCard_New curCard;  ///< the god card shown; empty for a giant
    CardType cardType = CardType::Giant;
    int starLevel = 0;
    bool isSelected = false;
    engine::Ref<UI_ShowGiantItem> parentItem;        ///< a slot's list row
    std::vector<engine::GameObject*> newStarGoList;  ///< the stars drawn for the card shown
    int slotId = -1;
    CardShowType curCardShowType = CardShowType::UnSelected;
    engine::Ref<UI_SelectShowGiant> owner;  ///< the editor of a row or editor slot

    void Awake() override;

    // A giant card; level -1 shows the player's current star of that giant.
    void SetGiantCard(const std::string& giantId, CardShowType showType, int level);
    // An owned god card at its level.
    void SetGodCard(const SCard_New& card, CardShowType showType);
    void SetStateByShowType(CardShowType showType);
    void SetSelectedState();
    void SetUnSelectedState();
    void SetSlotState();
    void SetInfoSlotState();
    // Only empties the extra star objects.
    void ResetState();

    ENGINE_COMPONENT_FIELDS(UI_ShowGiantItem, engine::MonoBehaviour, checkmark_img, name_txt, cardFrame_img,
                            headIcon_img, star_go, starFrame, select_btn, cancelSelect_btn)

private:
    void OnSelectPressed();
    void OnCancelPressed();
};
