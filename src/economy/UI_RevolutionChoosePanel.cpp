/*
 * Runs the dialog from the choice to the server's answer. The normal button goes straight to
 * Count; the super button reaches it through ADFinish, after either the micro payment or a video.
 * Count has the revolution registered, then starts the tab's show and closes the dialog, or gives
 * the buttons back on failure. RefreshSuperRevBtn decides whether the super button can be pressed,
 * from the card state and the daily counter, so code that unlocks the dialog goes through it for
 * that button.
 */
#include "economy/UI_RevolutionChoosePanel.h"

#include <string>

#include "cards/CardEffectHelper.h"
#include "data/Config.h"
#include "data/ConfigManager.h"
#include "data/LocalizationHelper.h"
#include "economy/GameManager.h"
#include "economy/RevolutionPage.h"
#include "engine/base/NetFormat.h"
#include "engine/tween/ShortcutExtensions.h"
#include "platform/ADHelper.h"
#include "platform/Counter.h"
#include "shop/Item_MicroPayment.h"
#include "shop/Purchaser.h"
#include "ui/UIMgr.h"

void UI_RevolutionChoosePanel::Awake() {
    if (superRevolution_btn)
        if (engine::Transform* pay = superRevolution_btn->transform()->Find("MicroPayment")) {
            Item_MicroPayment* item = pay->gameObject()->GetComponent<Item_MicroPayment>();
            // The component is added when the child has none, so the child object alone is enough
            // to offer the micro payment. Its result goes to ADFinish, the same end as the
            // video's.
            if (!item) item = pay->gameObject()->AddComponent<Item_MicroPayment>();
            superMicroPayment_.reset(item);
            engine::Ref<UI_RevolutionChoosePanel> self(this);
            item->InitData(MicroPaymentId::SuperRevolution, [self](bool ok) {
                if (self) self->ADFinish(ok);
            });
        }
    engine::Ref<UI_RevolutionChoosePanel> self(this);
    // Takes a member function pointer so the three buttons share one binding. Old listeners are
    // dropped, and a press after the dialog is gone does nothing.
    auto bind = [self](engine::Button* button, void (UI_RevolutionChoosePanel::*handler)()) {
        if (!button) return;
        button->onClick().RemoveAllListeners();
        button->onClick().AddListener([self, handler] {
            if (self) (self.get()->*handler)();
        });
    };
    bind(revolution_btn.get(), &UI_RevolutionChoosePanel::OnRevolutionButtonDown);
    bind(superRevolution_btn.get(), &UI_RevolutionChoosePanel::OnSuperRevolutionButtonDown);
    bind(close_btn.get(), &UI_RevolutionChoosePanel::OnCloseButtonDown);
}

void UI_RevolutionChoosePanel::OnView() {
    UIBase::OnView();
    if (superMicroPayment_) superMicroPayment_->TryShow();
    if (dialog) {
        dialog->localScale({0.8f, 0.8f, 1});
        engine::DOScale(dialog.get(), 1.0f, 0.1f);
    }
    Counter::AdButtonShow(kAdPosition, kAdPositionType);
    Refresh();
}

void UI_RevolutionChoosePanel::Refresh() {
    // The cards' extra points are shown apart from the fixed ones: with 5 extra the label reads
    // "+30" followed by a red "(+5)", and with none just "+30".
    const int a = CardEffectHelper::GetExtraSuperRevolutionGiantPoint();
    if (tips_txt)
        tips_txt->text(
            a != 0 ? LocalizationHelper::GetWord("发起超级变革将额外获得20+伟Tindel点和10%的繁荣度", a)
                   : LocalizationHelper::GetWord("发起超级变革将额外获得20伟Tindel点和10%的繁荣度"));
    if (giantPoint_txt)
        giantPoint_txt->text(a != 0 ? engine::NetFormat::Format("+{0}<color={1}>(+{2})</color>",
                                                                kSuperGiantPoint, "#FF0000", a)
                                    : engine::NetFormat::Format("+{0}", kSuperGiantPoint));
    if (revolution_btn) revolution_btn->interactable(true);
    if (close_btn) close_btn->interactable(true);
    // Each refresh takes a new number, and the answer must carry the latest. If a second refresh
    // starts before the first is answered, run 1 no longer matches 2 and its answer is ignored.
    const unsigned run = ++refreshRun_;
    engine::Ref<UI_RevolutionChoosePanel> self(this);
    Purchaser::QueryCardState(ShopCard::权益卡, [self, run](bool held) {
        if (!self || self->refreshRun_ != run) return;
        self->haveMonthCard = held;
        self->RefreshSuperRevBtn();
    });
}

void UI_RevolutionChoosePanel::RefreshSuperRevBtn() {
    // Uses the card state of the last accepted answer. With the card held, the counter is hidden
    // and the button is on whatever the day's count is.
    if (right_Img) right_Img->SetActive(haveMonthCard);
    if (haveMonthCard) {
        if (superRevolution_btn) superRevolution_btn->interactable(true);
        if (superRevCount_txt) superRevCount_txt->gameObject()->SetActive(false);
        return;
    }
    GameManager* root = GameManager::Instance();
    const int limit = ConfigManager::GetConfig()->dailySuperRevolutionCount;
    const int done = root && root->PlayerData ? root->PlayerData->dailySuperRevCounter : 0;
    if (superRevCount_txt) {
        superRevCount_txt->gameObject()->SetActive(true);
        // Shows what is left, not what is used: a limit of 3 with 1 done gives "2/3". The clamp
        // keeps the text at "0/3" if the count ever passes the limit.
        superRevCount_txt->text(engine::NetFormat::Format("{0}/{1}", std::max(limit - done, 0), limit));
    }
    if (superRevolution_btn) superRevolution_btn->interactable(done < limit);
}

void UI_RevolutionChoosePanel::SetButtons(bool on) {
    for (engine::Button* b : {revolution_btn.get(), superRevolution_btn.get(), close_btn.get()})
        if (b) b->interactable(on);
}

void UI_RevolutionChoosePanel::Count(bool super, int extraGiantPoint) {
    engine::Ref<UI_RevolutionChoosePanel> self(this);
    // The tab is held apart from the dialog, so its show can still start if the dialog is
    // destroyed while the server answers.
    engine::Ref<RevolutionPage> shown = page;
    RevolutionPage::Revolve(super, extraGiantPoint, [self, shown, super](bool ok) {
        if (self) {
            // Unlocked on success as well as on failure, before the result is looked at; the super
            // button gets its state from the daily limit instead of simply being turned on.
            if (self->revolution_btn) self->revolution_btn->interactable(true);
            if (self->close_btn) self->close_btn->interactable(true);
            self->RefreshSuperRevBtn();
        }
        if (!ok) return;
        // Counted and applied: the tab plays its show, if it is still there.
        if (shown) shown->GoRevolution(super);
        if (self) UIMgr::Instance()->CloseUI(kTypeName);
    });
}

void UI_RevolutionChoosePanel::OnRevolutionButtonDown() {
    Counter::OnButtonEvent("普通变革", "", 0);
    // Locked until the server answers, so a second press can't send another revolution and the
    // dialog can't be closed by its button meanwhile.
    SetButtons(false);
    Count(false, 0);
}

void UI_RevolutionChoosePanel::OnSuperRevolutionButtonDown() {
    // When CheckRun returns true the press is left to the micro payment: no video starts and the
    // buttons are not locked here.
    if (superMicroPayment_ && superMicroPayment_->CheckRun()) return;
    Counter::AdButtonClick(kAdPosition, kAdPositionType);
    SetButtons(false);
    engine::Ref<UI_RevolutionChoosePanel> self(this);
    ADHelper::showReward(
        "superRevolution",
        [self](bool rewarded) {
            if (self) self->ADFinish(rewarded);
        },
        kAdPosition, kAdPositionType);
}

void UI_RevolutionChoosePanel::ADFinish(bool rewarded) {
    if (!rewarded) {
        if (revolution_btn) revolution_btn->interactable(true);
        // Not simply turned on: the daily limit still applies after a video without a reward.
        RefreshSuperRevBtn();
        if (close_btn) close_btn->interactable(true);
        return;
    }
    // The points are added up when the reward arrives: 30 fixed plus 5 from the cards sends 35.
    Count(true, kSuperGiantPoint + CardEffectHelper::GetExtraSuperRevolutionGiantPoint());
}

void UI_RevolutionChoosePanel::OnCloseButtonDown() {
    UIMgr::Instance()->CloseUI(kTypeName);
}
