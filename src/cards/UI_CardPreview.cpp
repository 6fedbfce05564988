/*
 * Shows one card in a pop-up. Open starts an asynchronous open and calls Refresh when the screen
 * exists; Refresh handles giants itself and passes god cards to RefreshSuperCard, and both share
 * the text, star and voice steps. Frame, rarity badge and star rows are reused between cards, so
 * each path sets what the other changed. Stars and skill icons are rebuilt after their old
 * children are cleared, and Update hides the skill bubble when its time runs out.
 */
#include "cards/UI_CardPreview.h"

#include <vector>

#include "battle/HeroConfig.h"
#include "cards/CardUtils.h"
#include "cards/EffectType.h"
#include "cards/GodCard.h"
#include "core/EffectExtension.h"
#include "data/LocalizationHelper.h"
#include "data/LocalizationManager.h"
#include "engine/core/Time.h"
#include "ui/SoundMgr.h"
#include "ui/TipManager.h"
#include "ui/UIMgr.h"

namespace {

// Destroy takes effect late and the callers may refill the same parent within the frame, so
// without hiding, old children would show beside the new ones.
void CardPreviewDestroyChildren(engine::Transform* parent) {
    if (!parent) return;
    // Hidden at once, gone at the end of the frame.
    for (int i = parent->childCount() - 1; i >= 0; --i) {
        engine::GameObject* child = parent->GetChild(i)->gameObject();
        child->SetActive(false);
        engine::Object::Destroy(child);
    }
}

}  // namespace

void UI_CardPreview::ShowOnTop(UIBase* screen) {
    engine::Transform* tf = screen->transform();
    tf->SetAsLastSibling();
    if (tf->childCount() > 0) EffectExtension::ZoomEffect_Bounce(tf->GetChild(0), 0.1f);
}

void UI_CardPreview::Open(const std::string& giantId, bool isGod) {
    // The lambda keeps its own copy of the id, as the open may complete after the caller's string
    // is gone.
    UIMgr::TryAsyncOpen<UI_CardPreview>("", [giantId, isGod](UI_CardPreview* preview) {
        if (preview) preview->Refresh(giantId, isGod);
    });
}

void UI_CardPreview::Awake() {
    if (!close_btn) return;
    engine::Ref<UI_CardPreview> self(this);
    close_btn->onClick().RemoveAllListeners();
    close_btn->onClick().AddListener([self] {
        if (self) self->OnCloseButtonDown();
    });
}

void UI_CardPreview::OnView() {
    UIBase::OnView();
    ShowOnTop(this);
    // The giant path never touches the skill icons, so those of an earlier god card have to go
    // here.
    ClearHeroSkills();
}

void UI_CardPreview::OnDisView() {
    ClearStars();
    if (skillDetail) skillDetail->SetActive(false);
    UIBase::OnDisView();
}

void UI_CardPreview::Update() {
    if (DetailCloseDuration > 0) DetailCloseDuration -= engine::Time::deltaTime();
    // Runs every frame, so a bubble shown without setting DetailCloseDuration first would vanish
    // at the next Update.
    if (DetailCloseDuration <= 0 && skillDetail) skillDetail->SetActive(false);
}

void UI_CardPreview::ClearStars() {
    CardPreviewDestroyChildren(starFrame.get());
    CardPreviewDestroyChildren(starFrame_Super.get());
}

void UI_CardPreview::ClearHeroSkills() {
    CardPreviewDestroyChildren(SkillParent.get());
}

void UI_CardPreview::FillStars(engine::RectTransform* row, int count) {
    // Clears both rows, not just the one to fill, so going from a god card to a giant leaves no
    // stars in the other; it happens even when row is null.
    ClearStars();
    if (!row || !star_go) return;
    for (int i = 0; i < count; ++i) {
        engine::GameObject* star = engine::Instantiate(star_go.get(), row, false);
        if (auto* image = star->GetComponent<engine::Image>()) image->sprite(unlockStar);
        star->SetActive(true);
    }
}

void UI_CardPreview::FillTexts(const GodCard& card, bool isGod, int stars) {
    if (name_txt) name_txt->text(card.GetCardName());
    if (des_txt) des_txt->text("“" + card.GetCardDes() + "”");
    if (effectName_txt) effectName_txt->text(card.GetCardEffectName());
    if (effectDes_txt)
        effectDes_txt->text(CardUtils::Instance()->GetCardEffectDes(card.id, stars, isGod, false));
}

void UI_CardPreview::PlayVoice(int stars) {
    const Language language = LocalizationManager::Instance()->getCurLanguage();
    if (language != Language::ZH_CN && language != Language::ZH_HK) return;
    // Stars 6, 5 and 4 pick a voice; any other count stays silent.
    const char* voice = stars == 6 ? "card_SSSR" : stars == 5 ? "card_SSR" : stars == 4 ? "card_SR" : nullptr;
    if (voice) SoundMgr::Instance()->PlayCardSound(voice);
}

void UI_CardPreview::Refresh(const std::string& giantId, bool isGod) {
    if (isGod) {
        RefreshSuperCard(giantId);
        return;
    }
    CardUtils* cards = CardUtils::Instance();
    const GodCard* card = cards->GetCardByID(giantId, false);
    // An unknown id leaves the pop-up as it stands.
    if (!card) return;
    const int stars = card->maxLevel;
    if (frame_img) {
        frame_img->texture(CardUtils::GetCardDetailFrame(stars));
        // RefreshSuperCard sets a material here and hides the rarity badge, so both are put back
        // for a giant.
        frame_img->material(nullptr);
    }
    if (headicon_img) headicon_img->texture(cards->GetSprite(giantId));
    if (rarity_img) {
        rarity_img->gameObject()->SetActive(true);
        rarity_img->sprite(cards->GetCardRarity(stars));
    }
    FillTexts(*card, false, stars);
    FillStars(starFrame.get(), stars);
    PlayVoice(stars);
    ShowGainWay(*card);
}

void UI_CardPreview::RefreshSuperCard(const std::string& id) {
    const GodCard* card = CardUtils::Instance()->GetCardByID(id, true);
    if (!card) return;
    const int stars = card->maxLevel;
    if (frame_img) {
        // Frame and voice are fixed at 6 for god cards, while stars and text follow maxLevel: with
        // maxLevel 5 the card shows five stars and still asks for the six-star voice.
        frame_img->texture(CardUtils::GetCardDetailFrame(6));
        frame_img->material(SuperCardMaterial);
    }
    if (headicon_img) headicon_img->texture(card->GetAvatar());
    if (rarity_img) rarity_img->gameObject()->SetActive(false);
    FillTexts(*card, true, stars);
    FillStars(starFrame_Super.get(), stars);
    PlayVoice(6);
    ShowGainWay(*card);
    AddHeroSkills(*card);
}

void UI_CardPreview::AddHeroSkills(const GodCard& card) {
    ClearHeroSkills();
    engine::Ref<UI_CardPreview> self(this);
    AddHeroSkillIcons(
        card, card.maxLevel, SkillParent.get(), ItemHeroSKill.get(),
        [self](int level) {
            if (self) self->ShowUnlockTip(level);
        },
        [self](engine::Transform* pos, const std::string& name, const std::string& des) {
            if (self) self->ShowSKillInfo(pos, name, des);
        });
}

// Does not clear parent, so a caller that refills it has to remove the old icons first, as
// AddHeroSkills does.
void UI_CardPreview::AddHeroSkillIcons(const GodCard& card, int level, engine::Transform* parent,
                                       engine::GameObject* iconTemplate, std::function<void(int)> onLocked,
                                       SkillInfoHandler onOpen) {
    bool hasHeroSkill = false;
    // Tested at maxLevel rather than at level, so a card still below the unlock level shows its
    // icons as locked instead of none.
    for (const CardSkill& skill : card.GetActiveCardSkills(card.maxLevel))
        hasHeroSkill = hasHeroSkill || skill.GetSkillType() == EffectType::英雄解锁x技能;
    if (!hasHeroSkill || !parent || !iconTemplate) return;
    for (const auto& [skillId, hero] : card.GetHeroSkill2Level()) {
        // A skill the hero lacks leaves its icon out; the rest of the screen still fills.
        const HeroSkillData* config = CardUtils::GetHeroSkill(hero.heroSoldier, skillId);
        if (!config) continue;
        engine::GameObject* icon = engine::Instantiate(iconTemplate, parent, false);
        icon->transform()->localScale({1, 1, 1});
        icon->SetActive(true);
        if (auto* image = icon->GetComponent<engine::Image>())
            image->sprite(CardUtils::LoadSprite(config->skillDetail.SkillIcon));
        // With an unlock level of 4, level 3 is locked and level 4 is open.
        const bool locked = level < hero.level;
        if (engine::Transform* lock = icon->transform()->Find("Lock")) lock->gameObject()->SetActive(locked);
        engine::Button* button = icon->GetComponent<engine::Button>();
        if (!button) button = icon->AddComponent<engine::Button>();
        button->onClick().RemoveAllListeners();
        const int unlockLevel = hero.level;
        const std::string name = LocalizationHelper::GetWord(config->skillDetail.SkillName);
        const std::string des = LocalizationHelper::GetWord(config->skillDetail.SkillDes);
        engine::Ref<engine::Transform> pos(icon->transform()->Find("DetailPos"));
        // The lock is captured as it stands now, so a changed level needs the icons built again.
        // pos may be null, and ShowSkillBubble then leaves the bubble where it is.
        button->onClick().AddListener([locked, unlockLevel, name, des, pos, onLocked, onOpen] {
            if (locked) {
                if (onLocked) onLocked(unlockLevel);
            } else if (onOpen) {
                onOpen(pos.get(), name, des);
            }
        });
    }
}

void UI_CardPreview::ShowSKillInfo(engine::Transform* pos, const std::string& skillName,
                                   const std::string& des) {
    // Each click on an open icon restarts the three seconds.
    DetailCloseDuration = 3;
    ShowSkillBubble(skillDetail.get(), pos, skillName, des);
}

void UI_CardPreview::ShowSkillBubble(engine::GameObject* bubble, engine::Transform* pos,
                                     const std::string& skillName, const std::string& des) {
    if (!bubble) return;
    if (pos) bubble->transform()->position(pos->position());
    bubble->SetActive(true);
    // A missing child or text component is skipped, and the other text is still set.
    if (engine::Transform* t = bubble->transform()->Find("SkillName"))
        if (auto* text = t->gameObject()->GetComponent<engine::Text>()) text->text(skillName);
    if (engine::Transform* t = bubble->transform()->Find("SkillDetail"))
        if (auto* text = t->gameObject()->GetComponent<engine::Text>()) text->text(des);
}

void UI_CardPreview::ShowUnlockTip(int level) {
    TipManager::ShowNotification(LocalizationHelper::GetWord("神卡技能解锁提示", level), 2.5f);
}

void UI_CardPreview::OnCloseButtonDown() {
    UIMgr::Instance()->DisposeUI(this);
}
