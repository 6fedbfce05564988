// The card item: one giant or god card in a grid or row, with its frame, head picture, name,
// stars, impact icon, red dot, lock, plus and check marks. A click opens the card's detail, or
// the locked preview for a card not owned.
#pragma once

#include <memory>
#include <string>

#include "cards/CardStar.h"
#include "engine/core/GameObject.h"
#include "engine/core/Material.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

class GodCard;

class ItemCard : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "ItemCard";
    static constexpr const char* kPrefabPath = "Prefabs/Item/UI_GiantItem";

    engine::Ref<engine::GameObject> cardlock_img;
    engine::Ref<engine::GameObject> add_img;  ///< the plus mark between group members
    engine::Ref<engine::Button> giant_btn;
    engine::Ref<engine::Text> name_txt;
    engine::Ref<engine::Image> cardFrame_img;
    std::shared_ptr<engine::Material> SuperCardMaterial;  ///< the god cards' frame material
    engine::Ref<engine::RawImage> headIcon_img;
    engine::Ref<engine::Transform> namePosition_HaveStar;
    engine::Ref<engine::Transform> namePosition_NoStar;
    engine::Ref<engine::GameObject> objImpact;
    engine::Ref<engine::Image> imgImpact;
    engine::Ref<CardStar> cardStar;
    engine::Ref<engine::GameObject> checkMark;
    engine::Ref<engine::GameObject> redPoint;  ///< the child "RedPoint_img"
    engine::Ref<engine::CanvasGroup> canvasGroup;

    const std::string& CurGiantId() const { return curGiantId_; }
    const std::string& CurGodGiantId() const { return curGodGiantId_; }

    void Awake() override;

    void SetCard(const std::string& giantId, bool isOwn, bool isLast, bool showStar, bool enableClick);
    void SetCardAsLock(const std::string& giantId, float fade, bool isLast);
    void SetGodCard(const std::string& cardId);
    void SetGodCardAsLock(const std::string& cardId, float fade);
    void SetCheckMark(bool set);
    // Opens the giant's detail and reports the press.
    void OnGiantButtonDown(const std::string& giantId, bool isOwn, int level);

    // The upgrade red dot of an owned giant at star s: the next star's giant points, or, at the
    // top star of a card that awakens, the awakening step's points and props.
    static bool UpgradeRedPoint(const std::string& giantId, int star);

    ENGINE_COMPONENT_FIELDS(ItemCard, engine::MonoBehaviour, cardlock_img, add_img, giant_btn, name_txt,
                            cardFrame_img, SuperCardMaterial, headIcon_img, namePosition_HaveStar,
                            namePosition_NoStar, objImpact, imgImpact, cardStar, checkMark, canvasGroup)

private:
    void Fade(float alpha);
    void ShowStars(bool show);
    void MoveName(bool haveStar);
    void ShowImpact(int impactType);
    void ShowRedPoint(bool show);
    // Frame, head picture, name and lock mark of a giant or of a god card.
    void ShowGiantFace(const GodCard& row);
    void ShowGodFace(const GodCard& row);
    void Click(std::function<void()> onClick);

    std::string curGiantId_;
    std::string curGodGiantId_;
};
