/*
 * Shows a chest before it is opened: its picture, its contents multiplied by the number of
 * openings, and its price as diamonds, keys or remaining ads. The static ShowTreasureInfo opens
 * the panel asynchronously and hands it the gift, chest and count. Pressing the open button runs
 * Open, then Opened once the button effect ends, which rolls the chest and asks GoblinsExtManager
 * for the payment. Success plays the opening animation and closes the panel; failure makes the
 * button usable again.
 */
#include "events/goblins/UI_Goblins_TreasureInfoPanel.h"

#include <string>
#include <vector>

#include "boot/AssetsLoaderMgr.h"
#include "core/CustomExtension.h"
#include "engine/base/Random.h"
#include "engine/tween/Ease.h"
#include "engine/tween/ShortcutExtensions.h"
#include "events/goblins/GoblinsSaveData.h"
#include "events/goblins/UI_Goblins_OpenTreasurePanel.h"
#include "ui/UIMgr.h"
#include "ui/UI_GlobalMask.h"

namespace {

void InfoShown(engine::Component* part, bool on) {
    if (part) part->gameObject()->SetActive(on);
}

}  // namespace

void UI_Goblins_TreasureInfoPanel::ShowTreasureInfo(const GoblinsGift& gift, const GoblinsTreasure& chest,
                                                    int multOpen) {
    // The gift and chest are captured by value, because the panel may arrive after the caller's
    // references have ended.
    UIMgr::TryAsyncOpen<UI_Goblins_TreasureInfoPanel>(
        kUIName, [gift, chest, multOpen](UI_Goblins_TreasureInfoPanel* ui) {
            if (!ui) return;
            // Must be set before the call below, which multiplies the amounts by it.
            ui->multOpen = multOpen;
            ui->ShowTreasureInfoInUI(gift, chest);
        });
}

void UI_Goblins_TreasureInfoPanel::Awake() {
    engine::Ref<UI_Goblins_TreasureInfoPanel> self(this);
    if (openBtn)
        openBtn->onClick().AddListener([self] {
            if (self) self->Open();
        });
    for (engine::Button* button : {closeBtn.get(), bgBtn.get()})
        if (button)
            button->onClick().AddListener([self] {
                if (self) self->CloseUI();
            });
}

void UI_Goblins_TreasureInfoPanel::ShowTreasureInfoInUI(const GoblinsGift& gift,
                                                        const GoblinsTreasure& chest) {
    // Both are kept as copies for Open and Opened, which run later, when the arguments are gone.
    treasureInfo = chest;
    curGift = gift;
    if (treasureName) treasureName->text(chest.name);
    if (treasureImg)
        treasureImg->sprite(AssetsLoaderMgr::Instance()->LoadSpriteOrPlaceholder(chest.spritePath));
    // With a minimum of 10, a maximum of 20 and multOpen 5, this reads "50-100".
    if (expPointTex)
        expPointTex->text(std::to_string(chest.minExpPoint * multOpen) + "-" +
                          std::to_string(chest.maxExpPoint * multOpen));
    if (cardCountTex) cardCountTex->text(std::to_string(chest.cardCount * multOpen));

    auto record = GoblinsExtManager::Instance()->ActivityData();
    const int keys = record ? record->treasureKey : 0;
    enum class Price { Diamond, Key, Ad } shown = Price::Diamond;
    // A Treasure1 gift shows the key label from one key upwards and the ad label at zero; other
    // gift types keep the diamond price. With 3 keys and multOpen 10 the key label reads "3/10".
    if (gift.giftType == GoblinRewardType::Treasure1) shown = keys >= 1 ? Price::Key : Price::Ad;
    InfoShown(diamondText.get(), shown == Price::Diamond);
    InfoShown(keyText.get(), shown == Price::Key);
    InfoShown(adText.get(), shown == Price::Ad);
    if (shown == Price::Diamond && diamondText) diamondText->text(std::to_string(gift.price));
    if (shown == Price::Key && keyText) keyText->text(std::to_string(keys) + "/" + std::to_string(multOpen));
    if (shown == Price::Ad && adText) {
        // A gift without an entry in giftBuyTimeDict has no counted purchases, so its full limit
        // is left. With a maxCount of 5 and a buyCount of 2 the label reads "3/5".
        int left = gift.maxCount;
        if (record)
            if (auto it = record->giftBuyTimeDict.find(gift.id); it != record->giftBuyTimeDict.end())
                left = gift.maxCount - it->second.buyCount;
        adText->text(std::to_string(left) + "/" + std::to_string(gift.maxCount));
    }
}

void UI_Goblins_TreasureInfoPanel::OnView() {
    UIBase::OnView();
    // Open disables the button and a successful purchase closes the panel without enabling it, so
    // each showing has to do so.
    if (openBtn) openBtn->interactable(true);
    Grow(root.get(), 0);
    Grow(treasureImg ? treasureImg->transform() : nullptr, 0.1f);
    for (engine::Transform* part : {cardCountRoot.get(), expPointRoot.get(), titleRoot.get()})
        Grow(part, 0.2f);
    Grow(openBtn ? openBtn->transform() : nullptr, 0.3f);
    Grow(closeBtn ? closeBtn->transform() : nullptr, 0.3f);
}

// Stops a tween still running on the part before starting from zero, so that an unfinished shrink
// or growth does not fight the new one. The part stays at zero scale through its delay, and
// OutBack carries it slightly past full size before it settles.
void UI_Goblins_TreasureInfoPanel::Grow(engine::Transform* part, float delay) {
    if (!part) return;
    engine::DOKill(part);
    part->localScale(engine::Vector3{0, 0, 0});
    engine::DOScale(part, 1.0f, kGrow)->SetEase(engine::Ease::OutBack)->SetDelay(delay);
}

// The mask stays up until the shrink completes. The finishing step lowers it before testing self,
// so it comes down even if the panel has been destroyed meanwhile. Without a root there is nothing
// to animate, and that step runs at once.
void UI_Goblins_TreasureInfoPanel::CloseUI() {
    UI_GlobalMask::ShowMask();
    engine::Ref<UI_Goblins_TreasureInfoPanel> self(this);
    auto done = [self] {
        UI_GlobalMask::CloseMask();
        if (self) self->Close(true);
    };
    if (!root) return done();
    engine::DOKill(root.get());
    engine::DOScale(root.get(), 0.0f, kGrow)->SetEase(engine::Ease::InBack)->OnComplete(done);
}

void UI_Goblins_TreasureInfoPanel::Open() {
    if (!openBtn || !curGift || !treasureInfo) return;
    // Disabled before the effect starts, so a second press during the animation cannot roll and
    // pay again.
    openBtn->interactable(false);
    engine::Ref<UI_Goblins_TreasureInfoPanel> self(this);
    CustomExtension::ShowScaleEffect(openBtn.get(), [self] {
        if (self) self->Opened();
    });
}

void UI_Goblins_TreasureInfoPanel::Opened() {
    engine::Ref<UI_Goblins_TreasureInfoPanel> self(this);
    // Copied because the payment may finish after the panel is gone or has been given another
    // chest. Open has already checked that treasureInfo and curGift are filled, and Opened relies
    // on that.
    const GoblinsTreasure chest = *treasureInfo;
    GoblinsExtManager* ext = GoblinsExtManager::Instance();
    // Rolled before paying: the payment's success opens this chest, whether or not the panel is
    // still there; the panel only shows it.
    const GoblinsChestOpen open = ext->RollChest(chest, multOpen);
    ext->BuyNormalGift(
        *curGift,
        [self, chest, open](bool paid) {
            if (!paid) {
                if (self && self->openBtn) self->openBtn->interactable(true);
                return;
            }
            // If the panel or its picture is gone, the animation starts from the zero position.
            const engine::Vector3 from =
                self && self->treasureImg ? self->treasureImg->transform()->position() : engine::Vector3{};
            UI_Goblins_OpenTreasurePanel::ShowTreasureAnim(chest.imgIndex, from, open.cards, open.exp);
            if (self) self->CloseUI();
        },
        multOpen, open);
}
