#include "shop/UI_ADTicket_Use.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <utility>

#include "core/LogMgr.h"
#include "data/LocalizationHelper.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "economy/RewardH.h"
#include "engine/base/JsonReflect.h"
#include "engine/base/NetFormat.h"
#include "engine/core/GameObject.h"
#include "ui/UIMgr.h"

namespace {

constexpr const char* kTicketUseClaim = "adTicketUse";

// The answers owed to ticket spends of this run, by claim: once pressed, the answer belongs to
// the spend, which gives what the skipped video pays when the server took the ticket, whether or
// not the pop-up is still open.
std::map<std::string, std::function<void(bool)>>& WaitingAnswers() {
    static std::map<std::string, std::function<void(bool)>> waiting;
    return waiting;
}

std::function<void(bool)> TakeAnswer(const nlohmann::ordered_json& of) {
    auto it = WaitingAnswers().find(of.dump());
    if (it == WaitingAnswers().end()) return nullptr;
    std::function<void(bool)> answer = std::move(it->second);
    WaitingAnswers().erase(it);
    return answer;
}

// The ticket spent: the video it skips is paid to whoever waits for it. A refused spend hands the
// answer back to its pop-up, if it is still open, to answer on close; else it answers false.
[[maybe_unused]] const bool kTicketUseClaimRegistered =
    RewardH::RegisterClaim(kTicketUseClaim, [](const nlohmann::ordered_json& of, bool paid) {
        if (paid) {
            // The mirror counts the spend until the next counter pull brings the server's value.
            GameManager* root = GameManager::Instance();
            if (!root || !root->PlayerData) return false;
            root->PlayerData->adTicketCount = std::max(0, root->PlayerData->adTicketCount - 1);
            root->PlayerData->SetDirty();
            if (std::function<void(bool)> answer = TakeAnswer(of))
                answer(true);
            else
                Fennick::LogMgr::LogWaring(
                    "UI_ADTicket_Use: a ticket spent with no video waiting in this run");
            return true;
        }
        std::function<void(bool)> answer = TakeAnswer(of);
        UIMgr* screens = UIMgr::HeldInstance();
        UI_ADTicket_Use* open = screens ? screens->FindUI<UI_ADTicket_Use>() : nullptr;
        if (open && open->gameObject()->activeInHierarchy() && open->ClaimOf() == of && !open->cbk) {
            open->cbk = std::move(answer);
            return true;
        }
        if (answer) answer(false);
        return true;
    });

}  // namespace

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
    if (btnTicket) btnTicket->interactable(TicketCount() > 0 && !Spending());
}

void UI_ADTicket_Use::OnDisView() {
    UIBase::OnDisView();
    auto answer = std::move(cbk);
    cbk = nullptr;
    if (answer) answer(false);
}

nlohmann::ordered_json UI_ADTicket_Use::ClaimOf() const {
    return {{"reason", reason}, {"extra", engine::json::Write(_modifyUserInfoBodies)}};
}

bool UI_ADTicket_Use::Spending() const {
    return RewardH::ClaimOpen(kTicketUseClaim, ClaimOf());
}

void UI_ADTicket_Use::OnTicketClick() {
    if (btnTicket) btnTicket->interactable(false);
    const nlohmann::ordered_json of = ClaimOf();
    // Open with the server already: that spend answers its own video.
    if (Spending()) return;
    if (cbk) WaitingAnswers()[of.dump()] = std::move(cbk);
    cbk = nullptr;
    std::vector<ModifyUserInfoBody> change{{UserInfoType::AdTicket, 1, UpdateMode::Consume}};
    change.insert(change.end(), _modifyUserInfoBodies.begin(), _modifyUserInfoBodies.end());
    engine::Ref<UI_ADTicket_Use> self(this);
    RewardH::ChangeClaim(change, reason, kTicketUseClaim, of, [self](bool made) {
        if (!self) return;
        if (made) {
            self->CloseSelf();
            return;
        }
        // Refused or kept open: the button comes back while tickets remain and no spend is open.
        if (self->btnTicket) self->btnTicket->interactable(self->TicketCount() > 0 && !self->Spending());
    });
}

void UI_ADTicket_Use::ResetForTests() {
    WaitingAnswers().clear();
}
