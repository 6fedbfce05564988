#include "social/UI_DiamondTicket.h"

#include "cards/CardEffectManager.h"
#include "core/CustomExtension.h"
#include "data/LocalizationHelper.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "engine/base/NetFormat.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "net/ApiService.h"
#include "net/GlobalMgr.h"
#include "net/Http.h"
#include "social/ArenaService.h"
#include "social/UI_Arena.h"
#include "social/UI_ArenaChallenge.h"
#include "ui/ButtonClick.h"
#include "ui/UIMgr.h"

namespace {

std::shared_ptr<ArenaData> TicketRecord() {
    GameManager* root = GameManager::Instance();
    return root ? root->GetArenaData() : nullptr;
}

int TicketDiamonds() {
    GameManager* root = GameManager::Instance();
    return root && root->PlayerData ? root->PlayerData->diamond : 0;
}

UI_Arena* OpenArenaScreen() {
    UIMgr* ui = UIMgr::HeldInstance();
    return ui ? ui->FindUI<UI_Arena>() : nullptr;
}

// The arena screen, the challenge screen when open, and this one count the tickets anew.
void RefreshTicketScreens(UI_DiamondTicket* self) {
    if (UI_Arena* arena = OpenArenaScreen()) {
        arena->RefreshTicket();
        arena->RefreshBattleState();
    }
    if (UIMgr* ui = UIMgr::HeldInstance())
        if (auto* challenge = ui->FindUI<UI_ArenaChallenge>();
            challenge && challenge->gameObject()->activeInHierarchy()) {
            challenge->RefreshTicket();
            challenge->RefreshBattleState();
        }
    if (self) self->RefreshTicket();
}

}  // namespace

// The pop-up's own close button.
void UI_DiamondTicket::Awake() {
    engine::Ref<UI_DiamondTicket> self(this);
    if (engine::Transform* close = transform()->Find("Panel/btnClose"))
        if (auto* button = close->gameObject()->GetComponent<engine::Button>())
            button->onClick().AddListener([self] {
                if (self) self->CloseSelf();
            });
}

void UI_DiamondTicket::OnView() {
    UIBase::OnView();
    initArenaTicket();
}

void UI_DiamondTicket::initArenaTicket() {
    RefreshTicket();
    engine::Ref<UI_DiamondTicket> self(this);
    ReplaceClick(btnDiamond.get(), [self] {
        if (self) self->Buy();
    });
}

void UI_DiamondTicket::SetLabel(const std::string& text) {
    if (!btnDiamond) return;
    if (engine::Transform* label = btnDiamond->transform()->Find("Text"))
        if (auto* t = label->gameObject()->GetComponent<engine::Text>()) t->text(text);
}

void UI_DiamondTicket::RefreshTicket() {
    UI_Arena* arena = OpenArenaScreen();
    std::shared_ptr<ArenaData> data = TicketRecord();
    if (!arena || !arena->userBody || !data) return;
    const int total = arena->userBody->totalCount + CardEffectManager::Instance()->getArenaResetCD();
    const int left = total - arena->userBody->count - data->ResetCDCount;
    if (adCountText)
        adCountText->text(
            engine::NetFormat::Format("{0}{1}/{2}", LocalizationHelper::GetWord("今日次数"), left, total));
    if (!btnDiamond) return;
    if (left < 1) {
        btnDiamond->interactable(false);
        SetLabel(LocalizationHelper::GetWord("竞技场门票获取次数次数不足"));
        return;
    }
    SetLabel(std::to_string(kPrice));
    btnDiamond->interactable(TicketDiamonds() > kPrice - 1);
}

void UI_DiamondTicket::Buy() {
    UI_Arena* arena = OpenArenaScreen();
    std::shared_ptr<ArenaData> data = TicketRecord();
    if (!btnDiamond || !arena || !arena->userBody || !data) return;
    CustomExtension::ShowScaleEffect(btnDiamond->transform());
    btnDiamond->interactable(false);
    // Decided before paying: with nothing left to gain, nothing is charged.
    const ArenaData::TicketGain gain =
        data->NextTicketGain(CardEffectManager::Instance()->getArenaResetCD(), arena->userBody->count,
                             arena->userBody->totalCount);
    if (gain == ArenaData::TicketGain::None) {
        ADFinish(true, gain);
        return;
    }
    engine::Ref<UI_DiamondTicket> self(this);
    GlobalMgr::Instance()->ConsumeDiamond(kPrice, kPayReason, [self, gain](bool spent) {
        if (self) self->ADFinish(spent, gain);
    });
}

void UI_DiamondTicket::ADFinish(bool spent, ArenaData::TicketGain gain) {
    if (!spent) {
        if (btnDiamond) btnDiamond->interactable(true);
        return;
    }
    UI_Arena* arena = OpenArenaScreen();
    std::shared_ptr<ArenaData> data = TicketRecord();
    if (gain == ArenaData::TicketGain::Local && data && arena && arena->userBody) {
        data->GainTicket(CardEffectManager::Instance()->getArenaResetCD(), arena->userBody->count,
                         arena->userBody->totalCount);
        RefreshTicketScreens(this);
        return;
    }
    if (gain == ArenaData::TicketGain::Server && data && arena) {
        engine::Ref<UI_DiamondTicket> self(this);
        engine::Ref<UI_Arena> heldArena(arena);
        // On the process-wide request object: a refund is owed even when the screens closed.
        ArenaService::TicketAdd(nullptr, data->arenaUserId, [self, heldArena](const HttpEnvelope& reply) {
            if (self && self->btnDiamond) self->btnDiamond->interactable(true);
            if (reply.code == ResultCode::Success) {
                if (heldArena && heldArena->userBody) {
                    ++heldArena->userBody->count;
                    ++heldArena->userBody->arenaTicket;
                }
            } else if (reply.code != ResultCode::NetFail) {
                // The server refused the grant, so the diamonds come back. A lost reply may hide
                // a grant made, so it refunds nothing: the payment stays on the server's record.
                GlobalMgr::Instance()->GainDiamond(kPrice, kRefundReason);
            }
            RefreshTicketScreens(self.get());
        });
        return;
    }
    if (btnDiamond) btnDiamond->interactable(true);
    RefreshTicket();
}

void DiamondNumObject::Update() {
    if (tvNum) tvNum->text(engine::NetFormat::Format("{0}", TicketDiamonds()));
}
