#include "shop/UI_ADTicket_Use.h"

#include "data/LocalizationHelper.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "engine/base/NetFormat.h"
#include "engine/core/GameObject.h"
#include "net/GlobalMgr.h"
#include "ui/UIMgr.h"

void UI_ADTicket_Use::showADTicket(std::function<void(bool)> cbk, const std::string& reason,
                                   std::vector<ModifyUserInfoBody> modifyUserInfoBodies) {
    UIMgr::TryAsyncOpen<UI_ADTicket_Use>(
        "", [cbk = std::move(cbk), reason,
             bodies = std::move(modifyUserInfoBodies)](UI_ADTicket_Use* ui) mutable {
            if (!ui) {
                // No pop-up to choose in: as if closed without a ticket.
                if (cbk) cbk(false);
                return;
            }
            ui->cbk = std::move(cbk);
            ui->reason = reason;
            ui->_modifyUserInfoBodies = std::move(bodies);
        });
}

void UI_ADTicket_Use::Awake() {
    engine::Ref<UI_ADTicket_Use> self(this);
    if (btnTicket)
        btnTicket->onClick().AddListener([self] {
            if (self) self->OnTicketClick();
        });
    engine::Transform* close = transform()->Find("Bg/Panel/BtnClose");
    if (engine::Button* button = close ? close->gameObject()->GetComponent<engine::Button>() : nullptr)
        button->onClick().AddListener([self] {
            if (self) self->CloseSelf();
        });
}

int UI_ADTicket_Use::TicketCount() const {
    GameManager* root = GameManager::Instance();
    return root && root->PlayerData ? root->PlayerData->adTicketCount : 0;
}

void UI_ADTicket_Use::OnView() {
    UIBase::OnView();
    if (tvTicket)
        tvTicket->text(LocalizationHelper::GetWord("广告券") +
                       engine::NetFormat::Format(" x{0}", TicketCount()));
    if (btnTicket) btnTicket->interactable(TicketCount() > 0);
}

void UI_ADTicket_Use::OnDisView() {
    UIBase::OnDisView();
    auto answer = std::move(cbk);
    cbk = nullptr;
    if (answer) answer(false);
}

void UI_ADTicket_Use::OnTicketClick() {
    if (btnTicket) btnTicket->interactable(false);
    engine::Ref<UI_ADTicket_Use> self(this);
    GlobalMgr::Instance()->ConsumeAdTicket(reason, _modifyUserInfoBodies, 1, [self](bool ok) {
        if (!self) return;
        if (!ok) {
            // The server refused: the button comes back while tickets remain.
            if (self->btnTicket) self->btnTicket->interactable(self->TicketCount() > 0);
            return;
        }
        auto answer = std::move(self->cbk);
        self->cbk = nullptr;
        if (answer) answer(true);
        self->CloseSelf();
    });
}
