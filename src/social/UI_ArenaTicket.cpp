/*
 * Drives the ticket pop-up from the video button to the granted ticket: Show sets the mode and
 * binds the button, PlayBossVideo starts the video, Finish takes its outcome, and SubmitTicket
 * asks the server. The boss screen's Ticket record is the shared state; its counts rise here only
 * after a reply with code 1, and both screens then redraw from it. Callbacks hold a Ref to the
 * pop-up and test it, since an answer can come after the pop-up is gone.
 */
#include "social/UI_ArenaTicket.h"

#include "core/CustomExtension.h"
#include "data/LocalizationHelper.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "engine/base/NetFormat.h"
#include "engine/core/Transform.h"
#include "events/passes/UI_Boss.h"
#include "net/Http.h"
#include "platform/ADHelper.h"
#include "platform/Counter.h"
#include "shop/Purchaser.h"
#include "shop/ShopCard.h"
#include "social/ArenaService.h"
#include "ui/ButtonClick.h"
#include "ui/UIMgr.h"

// The pop-up's own close button.
void UI_ArenaTicket::Awake() {
    engine::Ref<UI_ArenaTicket> self(this);
    if (engine::Transform* close = transform()->Find("Panel/btnClose"))
        if (auto* button = close->gameObject()->GetComponent<engine::Button>())
            button->onClick().AddListener([self] {
                if (self) self->CloseSelf();
            });
}

void UI_ArenaTicket::OnEnable() {
    engine::Ref<UI_ArenaTicket> self(this);
    // The answer comes through a callback, so the mark keeps its earlier state until then.
    Purchaser::QueryCardState(ShopCard::权益卡, [self](bool held) {
        if (self && self->right_img) self->right_img->SetActive(held);
    });
}

void UI_ArenaTicket::SetLabel(const std::string& text) {
    if (!BtnAD) return;
    if (engine::Transform* label = BtnAD->transform()->Find("Text"))
        if (auto* t = label->gameObject()->GetComponent<engine::Text>()) t->text(text);
}

void UI_ArenaTicket::Show(BattleMode battleMode) {
    mode = battleMode;
    SetLabel(LocalizationHelper::GetWord("获取门票"));
    // Only the boss mode switches panels and binds the button; in any other mode RefreshTicket
    // below returns at once.
    if (mode == BattleMode::WORLDBOSS) {
        if (ActivityTicket) ActivityTicket->SetActive(true);
        if (ArenaTicket) ArenaTicket->SetActive(false);
        Counter::AdButtonShow(kBossAdReport, kAdPositionType);
        engine::Ref<UI_ArenaTicket> self(this);
        ReplaceClick(BtnAD.get(), [self] {
            if (self) self->PlayBossVideo();
        });
        // Must be set before RefreshTicket, which reads the counts through boss and does nothing
        // without it.
        boss = UIMgr::HeldInstance() ? UIMgr::HeldInstance()->FindUI<UI_Boss>() : nullptr;
    }
    RefreshTicket();
}

void UI_ArenaTicket::PlayBossVideo() {
    if (!BtnAD) return;
    CustomExtension::ShowScaleEffect(BtnAD->transform());
    Counter::AdButtonClick(kBossAdReport, kAdPositionType);
    // Locked until Finish runs, so a second tap cannot start another video meanwhile.
    BtnAD->interactable(false);
    engine::Ref<UI_ArenaTicket> self(this);
    ADHelper::showReward(kBossAdPosition, ADHelper::AdFinish([self](bool rewarded) {
                             if (self) self->Finish(rewarded);
                         }),
                         kBossAdReport, kAdPositionType);
}

void UI_ArenaTicket::RefreshTicket() {
    if (mode != BattleMode::WORLDBOSS || !boss || !boss->Ticket) return;
    const AcTicketInfo& info = *boss->Ticket;
    // freeCount is the number already used, so the label shows what is left: freeTotal 3 and
    // freeCount 1 give 2/3.
    if (adCountText)
        adCountText->text(engine::NetFormat::Format("{0}{1}/{2}", LocalizationHelper::GetWord("今日次数"),
                                                    info.freeTotal - info.freeCount, info.freeTotal));
    if (!BtnAD) return;
    if (info.freeCount < info.freeTotal) {
        BtnAD->interactable(true);
        return;
    }
    BtnAD->interactable(false);
    SetLabel(LocalizationHelper::GetWord("竞技场门票获取次数次数不足"));
}

void UI_ArenaTicket::Finish(bool rewarded) {
    // Unlocked for either outcome, so an unfinished video can be tried again; after a grant,
    // RefreshTicket locks the button if the day's tickets are used up.
    if (BtnAD) BtnAD->interactable(true);
    if (rewarded) SubmitTicket();
}

void UI_ArenaTicket::SubmitTicket() {
    if (!boss) return;
    GameManager* root = GameManager::Instance();
    const std::string userId = root && root->PlayerData ? root->PlayerData->playerId : std::string();
    engine::Ref<UI_ArenaTicket> self(this);
    // The reply counts on the boss screen held when the request was sent, even if Show has
    // replaced boss since.
    engine::Ref<UI_Boss> heldBoss = boss;
    ArenaService::GetActivityTicket(this, boss->getActivityId(), userId,
                                    [self, heldBoss](const HttpEnvelope& reply) {
                                        if (!self) return;
                                        // On a refusal nothing is counted; the redraw uses the
                                        // record as it stands.
                                        if (reply.code != 1 || !heldBoss || !heldBoss->Ticket) {
                                            self->RefreshTicket();
                                            return;
                                        }
                                        // The grant is booked locally in both counts before either
                                        // screen redraws, so both show the new numbers without
                                        // another request.
                                        ++heldBoss->Ticket->avliableCount;
                                        ++heldBoss->Ticket->freeCount;
                                        self->RefreshTicket();
                                        heldBoss->RefreshTicket();
                                        self->CloseSelf();
                                    });
}
