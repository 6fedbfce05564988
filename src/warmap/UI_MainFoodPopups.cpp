/*
 * Offers a coin gift for watching a video or using an ad ticket. Each opening goes through OnView,
 * which resets the claim flag and has Refresh compute the amount. The confirm button prefers the
 * video and falls back to a ticket; both routes report to ADFinish. A rewarded finish updates the
 * player's record, hides the pop-up and flies the coins, and the grant is made in the callback
 * that ends the flight.
 */
#include "warmap/UI_MainFoodPopups.h"

#include "boot/AssetsLoaderMgr.h"
#include "core/TweenMgr.h"
#include "core/Utils.h"
#include "data/LocalizationHelper.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "engine/base/NetFormat.h"
#include "engine/core/Transform.h"
#include "hub/UI_Main.h"
#include "net/NetTime.h"
#include "platform/ADHelper.h"
#include "platform/Counter.h"
#include "platform/SdkMgr.h"
#include "shop/UI_ADTicket_Use.h"
#include "ui/SoundMgr.h"
#include "ui/TipManager.h"
#include "ui/UIMgr.h"
#include "warmap/MainFoodItem.h"
#include "warmap/WarPopupSteps.h"
#include "warmap/WarUtils.h"

namespace {

constexpr const char* kCarrotGiftReport = "主界面_胡萝卜飞行礼包";

// Looks the button up by the child name "Food" on each call and gives null when the main screen,
// the child or its component is absent, so the caller has to test the result.
MainFoodItem* CarrotGiftButton() {
    UI_Main* main = UI_Main::Find();
    engine::Transform* food = main ? main->transform()->Find("Food") : nullptr;
    return food ? food->gameObject()->GetComponent<MainFoodItem>() : nullptr;
}

}  // namespace

void UI_MainFoodPopups::Awake() {
    UIBase::Awake();
    engine::Ref<UI_MainFoodPopups> self(this);
    if (confirm_btn) {
        confirm_btn->onClick().AddListener([self] {
            if (self) self->OnConfirmButtonDown();
        });
        Fennick::TweenMgr::Instance()->playAdBtnAni(confirm_btn->transform(), true);
    }
    if (close_btn)
        close_btn->onClick().AddListener([self] {
            if (self) self->OnCloseButtonDown();
        });
}

void UI_MainFoodPopups::OnView() {
    UIBase::OnView();
    transform()->SetAsLastSibling();
    WarPopupSteps::OnShown(this);
    Counter::AdButtonShow("主界面_胡萝卜弹窗", 1);
    _isGetReward = false;
    Refresh();
}

void UI_MainFoodPopups::Refresh() {
    GameManager* root = GameManager::Instance();
    if (!root) return;
    // Fixed here: a change of income during the video does not change what is paid.
    totalNumber = root->GetMainFoodTotalNumber(BigNumber::Zero(), -1);
    if (confirm_btn) confirm_btn->interactable(true);
    if (icon_img)
        icon_img->sprite(
            AssetsLoaderMgr::Instance()->LoadSpriteOrPlaceholder(WarUtils::GetFoodIcon(1, true, true)));
    if (nextAdditional_txt)
        nextAdditional_txt->text(
            engine::NetFormat::Format(kNextBonus, "#32CF44", root->GetMainFoodNextAdditional()));
    if (gainCoin_txt)
        gainCoin_txt->text(
            LocalizationHelper::GetWord("一共可获得x金币", Utils::GetNumberString(totalNumber, 1)));
    const auto& cfg = Fennick::SdkMgr::Instance()->RemoteCfg().mainFootCfg;
    // Without a remote section the default of a freshly built MainFootCfg is used, so the text has
    // a duration either way.
    const int awardSeconds = cfg ? cfg->mainFoodAwardTimeS : Fennick::MainFootCfg{}.mainFoodAwardTimeS;
    if (sign_txt) sign_txt->text(LocalizationHelper::GetWord("可获得x分钟收益", awardSeconds / 60));
}

void UI_MainFoodPopups::OnConfirmButtonDown() {
    // Network time is required up front because ADFinish stamps the claim with it.
    if (!NetTime::Valid()) {
        Utils::ShowPopups(LocalizationHelper::GetWord("请检测网络连接"), 2, false);
        return;
    }
    Counter::AdButtonClick("主界面_胡萝卜确认按钮", 1);
    engine::Ref<UI_MainFoodPopups> self(this);
    // Shared by the video and the ticket route. The reference is tested because the answer may
    // come after the pop-up has gone.
    auto finish = [self](bool rewarded) {
        if (self) self->ADFinish(rewarded);
    };
    if (ADHelper::couldShowReward()) {
        // Blocks a second press while the video runs; ADFinish enables the button again whether or
        // not a reward was earned.
        if (confirm_btn) confirm_btn->interactable(false);
        ADHelper::showReward("main_food", ADHelper::AdFinish(finish), kCarrotGiftReport, 1);
        return;
    }
    GameManager* root = GameManager::Instance();
    if (!root || !root->PlayerData || root->PlayerData->adTicketCount < 1) {
        TipManager::ShowADNotification();
        return;
    }
    UI_ADTicket_Use::showADTicket(finish, kCarrotGiftReport);
}

void UI_MainFoodPopups::ADFinish(bool couldReward) {
    if (confirm_btn) confirm_btn->interactable(true);
    // An unrewarded finish leaves the pop-up open with its offer unchanged, so the player can try
    // again.
    if (!couldReward) return;
    GameManager* root = GameManager::Instance();
    if (!root || !root->PlayerData) return;
    _isGetReward = true;
    PlayerData& record = *root->PlayerData;
    record.mainFoodAdditionalCount += 1;
    record.mainFoodGetCount += 1;
    record.mainFoodLastGetS = engine::NetFormat::Int(NetTime::GetNowTimeS());
    record.SetDirty();
    SoundMgr::PlaySound("Coin", 1, false);
    // Hidden, not disposed: the flight below still reads the confirm button's position, and the
    // landing disposes the pop-up.
    gameObject()->SetActive(false);
    if (MainFoodItem* button = CarrotGiftButton()) button->OnGetReward(true);
    // A copy of its own lets the landing pay the coins even if the pop-up is gone by then.
    const BigNumber amount = totalNumber;
    engine::Ref<UI_MainFoodPopups> self(this);
    auto landed = [self, amount] {
        if (GameManager* r = GameManager::Instance()) r->GetPower(amount, nullptr, "normal");
        if (self) self->Dispose();
        WarPopupSteps::ShowMainMask(false);
    };
    UI_Main* main = UI_Main::Find();
    // With no start or target for a flight, the landing runs at once, so the coins are still
    // granted and the mask is still hidden.
    if (!main || !main->powerNum || !confirm_btn) return landed();
    root->ShowAwardEffect(confirm_btn->transform()->position(), main->powerNum->transform()->position(),
                          main->transform(), "Prefabs/UI/UI_Coin", -1, 10, landed, 0.7f, true, true);
}

void UI_MainFoodPopups::OnCloseButtonDown() {
    Dispose();
    WarPopupSteps::ShowMainMask(false);
}
