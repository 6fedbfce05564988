// The giant just bought in the arena store: its frame, picture, rarity, texts and top stars.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"

// Widgets may be left unbound in the template, since the methods test each one before using it.
// Enabling the screen only places it; its content comes from Refresh.
class UI_ArenaCardDetail : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_ArenaCardDetail";

    engine::Ref<engine::GameObject> star_go;  ///< the star template
    engine::Ref<engine::Transform> starFrame;
    engine::Ref<engine::Button> close_btn;
    engine::Ref<engine::RawImage> frame_img;
    engine::Ref<engine::RawImage> headicon_img;
    engine::Ref<engine::Image> rarity_img;
    engine::Ref<engine::Text> name_txt;
    engine::Ref<engine::Text> des_txt;
    engine::Ref<engine::Text> effectName_txt;
    engine::Ref<engine::Text> effectDes_txt;
    // Optional: without it the cloned stars keep the template's own sprite.
    std::shared_ptr<engine::Sprite> unlockStar;
    std::shared_ptr<engine::Sprite> lockStar;

    // Owned by this screen: DestoryTotalStar destroys these objects and nothing else under
    // starFrame.
    std::vector<engine::Ref<engine::GameObject>> stars;  ///< the stars Refresh made

    void Awake() override;
    void OnEnable() override;
    // The instance and its stars stay alive until the next Refresh.
    void OnCloseButtonDown();
    // Frame, rarity, effect text and star count are all taken at maxLevel, so a card with maxLevel
    // 5 shows five stars.
    void Refresh(const std::string& giantId);
    void DestoryTotalStar();

    ENGINE_COMPONENT_FIELDS(UI_ArenaCardDetail, UIBase, star_go, starFrame, close_btn, frame_img,
                            headicon_img, rarity_img, name_txt, des_txt, effectName_txt, effectDes_txt,
                            unlockStar, lockStar)
};
