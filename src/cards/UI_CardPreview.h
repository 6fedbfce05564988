// The card pop-up: one giant or god card at its full star level with frame, portrait, rarity,
// name, quote, skill text and stars, the card voice in the Chinese languages, and for a god card
// with hero skills their icons with a detail bubble.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Material.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"

class GodCard;

class UI_CardPreview : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_CardPreview";

    engine::Ref<engine::GameObject> star_go;
    engine::Ref<engine::RectTransform> starFrame;
    engine::Ref<engine::RectTransform> starFrame_Super;
    engine::Ref<engine::Button> close_btn;
    engine::Ref<engine::RawImage> frame_img;
    engine::Ref<engine::RawImage> headicon_img;
    engine::Ref<engine::Image> rarity_img;
    engine::Ref<engine::Text> name_txt;
    engine::Ref<engine::Text> des_txt;
    engine::Ref<engine::Text> effectName_txt;
    engine::Ref<engine::Text> effectDes_txt;
    std::shared_ptr<engine::Sprite> unlockStar;
    std::shared_ptr<engine::Sprite> lockStar;
    std::shared_ptr<engine::Material> SuperCardMaterial;
    engine::Ref<engine::Transform> SkillParent;
    engine::Ref<engine::GameObject> ItemHeroSKill;  ///< children "Lock" and "DetailPos"
    engine::Ref<engine::GameObject> skillDetail;    ///< texts "SkillName" and "SkillDetail"
    float DetailCloseDuration = 0;                  ///< seconds of game time until the bubble hides

    void Awake() override;
    void OnView() override;
    void OnDisView() override;
    void Update() override;

    void Refresh(const std::string& giantId, bool isGod);
    // Opens the pop-up and fills it with that card.
    static void Open(const std::string& giantId, bool isGod);
    void RefreshSuperCard(const std::string& id);
    void ShowSKillInfo(engine::Transform* pos, const std::string& skillName, const std::string& des);
    void ShowUnlockTip(int level);
    void OnCloseButtonDown();
    // Brings a card pop-up to the front of the canvas and bounces its panel (the first child) in.
    static void ShowOnTop(UIBase* screen);

    using SkillInfoHandler = std::function<void(engine::Transform*, const std::string&, const std::string&)>;
    // The hero-skill icons of a god card whose skills at maxLevel unlock hero skills, made from
    // iconTemplate under parent, each locked while `level` is below its unlock level. A click on a
    // locked icon calls onLocked with that level, on an open one onOpen with its "DetailPos", name
    // and text.
    static void AddHeroSkillIcons(const GodCard& card, int level, engine::Transform* parent,
                                  engine::GameObject* iconTemplate, std::function<void(int)> onLocked,
                                  SkillInfoHandler onOpen);
    // Shows the skill bubble at pos's place with its "SkillName" and "SkillDetail" texts.
    static void ShowSkillBubble(engine::GameObject* bubble, engine::Transform* pos,
                                const std::string& skillName, const std::string& des);

    ENGINE_COMPONENT_FIELDS(UI_CardPreview, UIBase, star_go, starFrame, starFrame_Super, close_btn, frame_img,
                            headicon_img, rarity_img, name_txt, des_txt, effectName_txt, effectDes_txt,
                            unlockStar, lockStar, SuperCardMaterial, SkillParent, ItemHeroSKill, skillDetail)

protected:
    // The card voice of that many stars; the locked preview plays none.
    virtual void PlayVoice(int stars);
    // How the card is obtained; only the locked preview shows it.
    virtual void ShowGainWay(const GodCard&) {}

private:
    void FillTexts(const GodCard& card, bool isGod, int stars);
    void FillStars(engine::RectTransform* row, int count);
    void ClearStars();
    void ClearHeroSkills();
    void AddHeroSkills(const GodCard& card);
};
