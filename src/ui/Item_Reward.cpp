/*
 * Draws one reward into a cell's frame, icon and amount text, and opens a tip or a card preview on
 * a click. Set and SetWithIMRank choose by reward type which helpers fill the cell, and both keep
 * the reward in curConfig. The click listeners read curConfig only when the click comes, so the
 * cell has to be filled before a click can show its reward, and refilling it needs no new
 * listener.
 */
#include "ui/Item_Reward.h"

#include "cards/CardUtils.h"
#include "cards/UI_CardPreview.h"
#include "core/CustomExtension.h"
#include "economy/RewardH.h"
#include "engine/core/GameObject.h"
#include "engine/core/Material.h"
#include "engine/ui/Sprite.h"
#include "ui/UIMgr.h"
#include "ui/UI_RewardTips.h"

namespace {

constexpr const char* kAvatarFrameBack = "Sprites/SelectAvatarFrame/bg_AvatarFrame";

}  // namespace

void Item_Reward::ShowIcon(const RewardConfig& config, UISystemType type) {
    if (!icon_img) return;
    // A reused cell may have had its icon hidden by a choice reward.
    icon_img->gameObject()->SetActive(true);
    icon_img->sprite(RewardH::GetIcon(config, type));
}

// An empty sprite keeps the template's frame picture.
void Item_Reward::ShowFrame(std::shared_ptr<engine::Sprite> sprite,
                            std::shared_ptr<engine::Material> material) {
    if (!frame_img) return;
    frame_img->gameObject()->SetActive(true);
    // Set even when null, so that a god's material does not stay on a cell that now shows
    // something else.
    frame_img->material(std::move(material));
    if (sprite) frame_img->sprite(std::move(sprite));
}

// Giants show the frame of their highest star, gods the shining god frame; both keep the
// template's frame when the card is unknown.
void Item_Reward::ShowCardFrame(const RewardConfig& config) {
    if (config.type == GameRewardType::God) {
        ShowFrame(CardUtils::GetGodFrame(), CardUtils::GetGodFrameMaterial());
        return;
    }
    CardUtils* cards = CardUtils::Instance();
    // For a card reward param is the card's id, and the row's maxLevel picks the frame.
    const GodCard* row = cards->GetCardByID(config.param, false);
    ShowFrame(row ? cards->GetCardFrame(row->maxLevel) : nullptr);
}

void Item_Reward::ShowAvatarFrame(const RewardConfig& config) {
    // The frame image takes a fixed backing, and the icon image gets the avatar frame that param
    // names.
    ShowFrame(engine::Sprite::LoadOrPlaceholder(kAvatarFrameBack));
    if (icon_img) CustomExtension::SetAvatarFrame(icon_img.get(), RewardH::AvatarFramePath(config.param));
}

void Item_Reward::Set(const RewardConfig& config, UISystemType type) {
    curConfig = config;
    if (reward_txt) reward_txt->text(RewardH::GetAmount(config, false));
    auto hideIcon = [this] {
        if (icon_img) icon_img->gameObject()->SetActive(false);
    };
    switch (config.type) {
        case GameRewardType::Giant:
        case GameRewardType::God:
            ShowCardFrame(config);
            ShowIcon(config, type);
            break;
        case GameRewardType::GodChoice:
        case GameRewardType::SSRChoice:
            hideIcon();
            ShowFrame(RewardH::GetIcon(config, UISystemType::Common));
            // Clears the amount written above; a choice shows just its own picture, placed in the
            // frame image.
            if (reward_txt) reward_txt->text("");
            break;
        case GameRewardType::AvatarFrame:
            ShowAvatarFrame(config);
            break;
        default:
            if (type == UISystemType::BattlePass) {
                hideIcon();
                // In pass style the reward's picture goes into the frame image and the icon is
                // hidden; in the other styles the icon carries the picture and the frame stays
                // around it.
                ShowFrame(RewardH::GetIcon(config, UISystemType::BattlePass));
            } else {
                ShowIcon(config, UISystemType::Common);
                ShowFrame(nullptr);
            }
            break;
    }
}

void Item_Reward::ShowRewardTips() {
    ShowRewardTips(curConfig);
}

void Item_Reward::ShowRewardTips(const RewardConfig& config) {
    // The window opens asynchronously and the cell may be gone by then, so the callback holds a
    // Ref to test and its own copy of the reward.
    engine::Ref<Item_Reward> self = this;
    UIMgr::TryAsyncOpen<UI_RewardTips>("", [self, config](UI_RewardTips* tips) {
        if (!self || !tips) return;
        engine::Transform* anchor =
            (self->icon_img && self->icon_img->gameObject()->activeInHierarchy())
                ? self->icon_img->transform()
                : (self->frame_img ? self->frame_img->transform() : self->transform());
        // A cell at x = -3 gives -1; one at 0 or to the right of it gives 1.
        const int dir = anchor->position().x < 0 ? -1 : 1;
        tips->Set(config, dir, anchor, {-50, -60}, 2.5f, nullptr);
    });
}

void Item_Reward::SetWithIMRank(const RewardConfig& config, bool isTop) {
    curConfig = config;
    if (tips_btn) {
        // Without this each call would add a listener, and one click would open several tips.
        tips_btn->onClick().RemoveAllListeners();
        engine::Ref<Item_Reward> self = this;
        tips_btn->onClick().AddListener([self] {
            if (self) self->ShowRewardTips();
        });
    }
    if (isTop) {
        Set(config, UISystemType::BattlePass);
        return;
    }
    // The common look comes first; the cases below add the frame, and the choice kinds hide this
    // icon and blank the amount again.
    ShowIcon(config, UISystemType::Common);
    if (reward_txt) reward_txt->text(RewardH::GetAmount(config, false));
    switch (config.type) {
        case GameRewardType::Giant:
        case GameRewardType::God:
            ShowCardFrame(config);
            break;
        case GameRewardType::GodChoice:
        case GameRewardType::SSRChoice:
            if (icon_img) icon_img->gameObject()->SetActive(false);
            ShowFrame(RewardH::GetIcon(config, UISystemType::Common));
            if (reward_txt) reward_txt->text("");
            break;
        case GameRewardType::AvatarFrame:
            ShowAvatarFrame(config);
            break;
        default:
            ShowFrame(engine::Sprite::LoadOrPlaceholder("Sprites/IMRewardIcon/bg_imrank_normal"));
            break;
    }
}

void Item_Reward::SetTips(engine::Transform* parentTrans, engine::Vector2 offset,
                          const std::string& parentName) {
    if (!tips_btn) return;
    // This also drops the listener set by SetWithIMRank, so whichever of the two ran last decides
    // what a click opens.
    tips_btn->onClick().RemoveAllListeners();
    engine::Ref<Item_Reward> self = this;
    engine::Ref<engine::Transform> parent = parentTrans;
    tips_btn->onClick().AddListener([self, parent, offset, parentName] {
        if (self) self->ShowTips(parent.get(), parentName, offset);
    });
}

// The arguments are not used: the preview depends on curConfig alone, and the flag tells a god's
// id from a giant's.
void Item_Reward::ShowTips(engine::Transform*, const std::string&, engine::Vector2) {
    const bool god = curConfig.type == GameRewardType::God;
    if (curConfig.type != GameRewardType::Giant && !god) return;
    UI_CardPreview::Open(curConfig.param, god);
}
