/*
 * Shows one research as a pooled list row and takes it from price check to payment to slide-out.
 * SetupIntensify binds an entry and makes the row follow the coins; Upgrade pays through the game
 * root and waits for its answer, while Upgrade_StandAlone pays and applies on the spot. Both end
 * in ShowResearched, SlideOut and Recycle. The flag changeState ties these together: while it is
 * off, coin changes do not touch the button. Callbacks hold a Ref to the row, since it may be gone
 * when they run.
 */
#include "economy/IntensifyItem.h"

#include <nlohmann/json.hpp>
#include <string>

#include "core/CustomExtension.h"
#include "core/Utils.h"
#include "data/LocalizationHelper.h"
#include "economy/GameManager.h"
#include "economy/Intensify.h"
#include "economy/ObjectCap.h"
#include "economy/UI_Intensify.h"
#include "engine/base/NetFormat.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/SpawnPool.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TweenUi.h"
#include "platform/Counter.h"
#include "ui/SoundMgr.h"

namespace {

constexpr const char* kIntensifyItemNoCoins = "项目升级金币不足、研究金币不足";

BigNumber IntensifyItemCoins() {
    GameManager* root = GameManager::Instance();
    return root ? root->curPower : BigNumber::Zero();
}

}  // namespace

// An empty row costs zero, so callers test intensify as well before they treat the price as met.
BigNumber IntensifyItem::Cost() const {
    return intensify ? intensify->getIntensifyCost() : BigNumber::Zero();
}

// A row from the pool still carries its last use, so this resets what that left behind:
// changeState, the click listener, and the body's x, which SlideOut moved to -750.
void IntensifyItem::SetupIntensify(std::shared_ptr<::Intensify> row) {
    intensify = std::move(row);
    if (!intensify) return;
    changeState = true;
    if (PowerNeed) PowerNeed->text(Utils::GetNumberString(Cost(), 2));
    FollowCoins(IntensifyItemCoins());
    if (btnIntensify) {
        engine::Ref<IntensifyItem> self(this);
        btnIntensify->onClick().RemoveAllListeners();
        btnIntensify->onClick().AddListener([self] {
            if (self) self->Upgrade(true);
        });
    }
    int iconId = intensify->intensifyObject;
    if (AnimObject) AnimObject->anchoredPosition({0, AnimObject->anchoredPosition().y});
    const double v = intensify->GetIntensifyNum().ToDouble();
    std::string desc;
    switch (intensify->intensifyType) {
        case IntensifyType::revolutionAdditon:
            desc = LocalizationHelper::GetWord(
                "变革加成x%", Utils::GetNumberString(intensify->GetIntensifyNum() * 100.0, 2));
            // Revolution bonuses belong to no single industry, so they share icon 0.
            iconId = 0;
            break;
        case IntensifyType::levelUpReduce:
            // The stored value is a fraction: 0.25 is written as 25.
            desc = LocalizationHelper::GetWord("x产业升级便宜y%",
                                               ObjectCap::GetIndustryName(intensify->intensifyObject),
                                               engine::NetFormat::DoubleToString(v * 100));
            break;
        default:
            desc = LocalizationHelper::GetWord("x产业收益xy",
                                               ObjectCap::GetIndustryName(intensify->intensifyObject),
                                               Utils::GetNumberString(intensify->GetIntensifyNum(), 2));
            break;
    }
    if (IntensifyDesc) IntensifyDesc->text(desc);
    if (imgIcon)
        imgIcon->sprite(engine::Resources::Load<engine::Sprite>(ObjectIconPath + std::to_string(iconId)));
}

void IntensifyItem::FollowCoins(const BigNumber& power) {
    // Coins equal to the price are enough.
    canUpgrade = intensify && power >= Cost();
    if (btnIntensify) btnIntensify->interactable(canUpgrade);
    if (btnText) btnText->text(LocalizationHelper::GetWord(canUpgrade ? "研究" : kIntensifyItemNoCoins));
}

// Once the row is paid this does nothing, so a balance change cannot switch the button back on
// while the answer is awaited.
void IntensifyItem::OnPowerChange(const BigNumber& power) {
    if (!changeState) return;
    FollowCoins(power);
    if (canUpgrade && owner) owner->NotifyClickAble();
}

// Reads the balance anew instead of relying on canUpgrade, which may date from an earlier change.
// The button's text is left alone.
bool IntensifyItem::CanPay() {
    canUpgrade = intensify && IntensifyItemCoins() >= Cost();
    if (btnIntensify) btnIntensify->interactable(canUpgrade);
    return canUpgrade;
}

bool IntensifyItem::Pay() {
    GameManager* root = GameManager::Instance();
    if (!root || !intensify || !CanPay()) return false;
    engine::Ref<IntensifyItem> self(this);
    // The row stops following the coins before the balance's change reaches it.
    return root->CostPower(
        Cost(),
        [self] {
            if (self) self->changeState = false;
        },
        "科研消耗");
}

// A true return for a single research means the payment was started, not that the research
// succeeded; that comes later through result. When it returns false from the checks here, result
// is not called.
bool IntensifyItem::Upgrade(bool single, std::function<void(bool)> result) {
    Counter::OnButtonEvent("研究", intensify ? std::to_string(intensify->id) : "", 0);
    if (!single) {
        // A step of a one-click run: the run's change paid and took it already.
        ShowResearched(false);
        return true;
    }
    GameManager* root = GameManager::Instance();
    if (!root || !intensify || !CanPay()) return false;
    engine::Ref<IntensifyItem> self(this);
    // The root saves the price with the pending research and settles the answer; the row only
    // shows it, when it is still there.
    return root->PayResearch(
        intensify->id, Cost(),
        [self] {
            if (!self) return;
            self->changeState = false;
            if (self->btnIntensify) self->btnIntensify->interactable(false);  // until the answer
        },
        [self, result](bool ok) {
            // The caller hears the outcome before the row is tested, so it gets its answer even if
            // the row has gone.
            if (result) result(ok);
            if (!self) return;
            if (ok) {
                self->ShowResearched(true);
                return;
            }
            // Coin changes were ignored during the wait, so the row must start following again and
            // compare its price with the present balance.
            self->changeState = true;
            self->FollowCoins(IntensifyItemCoins());
        });
}

// Everything finishes within the call, so the return value is the outcome and result is not used.
bool IntensifyItem::Upgrade_StandAlone(bool single, std::function<void(bool)> /*result*/) {
    if (!Pay()) return false;
    DoResearch(single);
    return true;
}

void IntensifyItem::DoResearch(bool single) {
    if (GameManager* root = GameManager::Instance()) root->ApplyResearch(intensify ? intensify->id : 0);
    ShowResearched(single);
}

void IntensifyItem::ShowResearched(bool single) {
    SoundMgr::PlaySound(
        audioDic[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(audioDic.size())))]);
    // Removed before the animation starts, so a second tap on the departing row cannot start
    // another research.
    if (btnIntensify) btnIntensify->onClick().RemoveAllListeners();
    engine::Ref<IntensifyItem> self(this);
    if (single && btnIntensify)
        CustomExtension::ShowScaleEffect(btnIntensify.get(), [self] {
            if (self) self->SlideOut(true);
        });
    else
        SlideOut(single);
}

// A single research slides for 0.3 seconds and then has the screen rebuild its list; a step of a
// run takes 0.15 and leaves the list alone, so the other rows are not rebuilt under it.
void IntensifyItem::SlideOut(bool single) {
    engine::Ref<IntensifyItem> self(this);
    // Copied out of the row, because the rebuild comes after the row has gone back to the pool and
    // must not depend on it.
    engine::Ref<UI_Intensify> screen = owner;
    auto done = [self, screen, single] {
        if (self) self->Recycle();
        if (single && screen) screen->InitIntensify();
    };
    if (!AnimObject) {
        done();
        return;
    }
    engine::DOAnchorPosX(AnimObject.get(), kSlideOutX, single ? 0.3f : 0.15f)->OnComplete(done);
}

void IntensifyItem::Recycle() {
    // Keeps a pooled row deaf to coin changes until SetupIntensify binds it again.
    changeState = false;
    engine::SpawnPool::Despawn(gameObject());
}
