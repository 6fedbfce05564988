// One card of the card choice screen: its frame (the god frame with its material, or the giant's
// rarity frame), avatar, name and stars, and for an owned giant the giant points it would turn
// into.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Material.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

class GodCard;

class Item_ChoiceGiant : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "Item_ChoiceGiant";

    engine::Ref<engine::Image> frame_Img;
    engine::Ref<engine::RawImage> icon_Img;
    engine::Ref<engine::Text> _name;
    engine::Ref<engine::Transform> startRoot;  ///< the stars' parent
    engine::Ref<engine::GameObject> star_go;   ///< the star template, inactive
    engine::Ref<engine::GameObject> isOwn;     ///< the owned mark, with its "Count" text
    std::shared_ptr<engine::Material> SuperCardMaterial;
    std::shared_ptr<engine::Sprite> NormalStar;
    std::shared_ptr<engine::Sprite> UnlockStar;
    engine::Ref<engine::Button> button;

    void Set(const GodCard& card);

    const std::string& CardId() const { return cardId_; }

    ENGINE_COMPONENT_FIELDS(Item_ChoiceGiant, engine::MonoBehaviour, frame_Img, icon_Img, _name, startRoot,
                            star_go, isOwn, SuperCardMaterial, NormalStar, UnlockStar, button)

private:
    std::string cardId_;
};
