#include "social/UI_DiamondTicket.h"

#include <algorithm>

#include "cards/CardEffectManager.h"
#include "core/CustomExtension.h"
#include "data/LocalizationHelper.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "engine/base/JsonReflect.h"
#include "engine/base/NetFormat.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "net/ApiService.h"
#include "net/ChangeJournal.h"
#include "net/GlobalMgr.h"
#include "net/Http.h"
#include "platform/Counter.h"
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

constexpr const char* kTicketAction = "arenaTicket";

// The second half of a ticket the server grants: the request that spends the payment. A refusal
// pays the diamonds back (the server allows that only while the payment is unused); a lost reply
// pays nothing back, as the server may have granted it.
void AddServerTicket(const std::string& arenaUserId) {
    ArenaService::TicketAdd(nullptr, arenaUserId, [](const HttpEnvelope& reply) {
        if (reply.code == ResultCode::Success) {
            if (UI_Arena* arena = OpenArenaScreen(); arena && arena->userBody) {
                ++arena->userBody->count;
                ++arena->userBody->arenaTicket;
            }
        } else if (reply.code != ResultCode::NetFail) {
            GlobalMgr::Instance()->GainDiamond(UI_DiamondTicket::kPrice, UI_DiamondTicket::kRefundReason);
        }
        UIMgr* ui = UIMgr::HeldInstance();
        RefreshTicketScreens(ui ? ui->FindUI<UI_DiamondTicket>() : nullptr);
    });
}

// A ticket's payment the ledger took, applied whether or not the pop-up still exists (and at a
// later start): the device's ticket in the same commit, or the server's ticket request.
[[maybe_unused]] const bool kTicketRegistered = ChangeJournal::RegisterAction(
    kTicketAction, [](const PendingChange& change, const HttpEnvelope&, bool paid) {
        if (!paid) return true;
        std::shared_ptr<ArenaData> data = TicketRecord();
        if (!data) return false;
        Counter::OnDiamondChange(UI_DiamondTicket::kPrice, false, UI_DiamondTicket::kPayReason);
        if (static_cast<ArenaData::TicketGain>(change.part.value("gain", 0)) == ArenaData::TicketGain::Local)
            data->GainTicket(change.part.value("resetCD", 0), 0, 0);
        else
            AddServerTicket(change.part.value("arenaUserId", data->arenaUserId));
        return true;
    });

bool TicketPending() {
    const std::vector<PendingChange> open = ChangeJournal::Instance()->Open();
    return std::any_of(open.begin(), open.end(),
                       [](const PendingChange& c) { return c.action == kTicketAction; });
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
    // One purchase at a time: the next waits until the last one's payment was answered.
    if (TicketPending()) return;
    CustomExtension::ShowScaleEffect(btnDiamond->transform());
    btnDiamond->interactable(false);
    // Decided before paying: with nothing left to gain, nothing is charged.
    const int resetCD = CardEffectManager::Instance()->getArenaResetCD();
    const ArenaData::TicketGain gain =
        data->NextTicketGain(resetCD, arena->userBody->count, arena->userBody->totalCount);
    if (gain == ArenaData::TicketGain::None) {
        ADFinish(true, gain);
        return;
    }
    nlohmann::ordered_json body;
    body["modifyMap"] =
        engine::json::Write(GlobalMgr::ModifyMap{{UserInfoType::Diamond, kPrice, UpdateMode::Consume}});
    body["getType"] = kPayReason;
    engine::Ref<UI_DiamondTicket> self(this);
    ChangeJournal::Instance()->Submit(
        ApiService::UpdateUserInfo, std::move(body), kTicketAction,
        {{"gain", static_cast<int>(gain)}, {"resetCD", resetCD}, {"arenaUserId", data->arenaUserId}},
        [self, gain](bool made, const HttpEnvelope&) {
            if (self) self->ADFinish(made, gain);
        });
}

void UI_DiamondTicket::ADFinish(bool spent, ArenaData::TicketGain gain) {
    if (!spent) {
        if (btnDiamond) btnDiamond->interactable(true);
        return;
    }
    // The ticket itself came with the payment's settling; a server one redraws when it answers.
    if (gain == ArenaData::TicketGain::Local) {
        RefreshTicketScreens(this);
        return;
    }
    if (gain == ArenaData::TicketGain::Server) return;
    if (btnDiamond) btnDiamond->interactable(true);
    RefreshTicket();
}

void DiamondNumObject::Update() {
    if (tvNum) tvNum->text(engine::NetFormat::Format("{0}", TicketDiamonds()));
}
