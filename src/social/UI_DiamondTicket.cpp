#include "social/UI_DiamondTicket.h"

#include <algorithm>

#include "cards/CardEffectManager.h"
#include "core/CustomExtension.h"
#include "data/LocalizationHelper.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "economy/RewardH.h"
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
constexpr const char* kTicketAddAction = "arenaTicketAdd";

// The server's ticket, the second half of a payment: the open arena screen counts it (one that
// read the record after the grant counts it already). A final refusal pays the diamonds back,
// through the journal in this settle's commit, so the refund is booked once; the server allows
// it only while the payment is unused. A lost reply keeps the entry, resent under its id.
[[maybe_unused]] const bool kTicketAddRegistered = ChangeJournal::RegisterAction(
    kTicketAddAction, [](const PendingChange&, const HttpEnvelope& reply, bool granted) {
        if (!granted) {
            RewardH::Gain({GameRewardType::Diamond, UI_DiamondTicket::kPrice},
                          UI_DiamondTicket::kRefundReason);
        } else if (UI_Arena* arena = OpenArenaScreen();
                   arena && arena->userBody && reply.data && reply.data->is_object()) {
            const int count = reply.data->value("count", 0);
            if (count > arena->userBody->count) {
                arena->userBody->arenaTicket += count - arena->userBody->count;
                arena->userBody->count = count;
            }
        }
        UIMgr* ui = UIMgr::HeldInstance();
        RefreshTicketScreens(ui ? ui->FindUI<UI_DiamondTicket>() : nullptr);
        return true;
    });

// A ticket's payment the ledger took, applied whether or not the pop-up still exists (and at a
// later start): the device's ticket, or the server's ticket request, in the same commit.
[[maybe_unused]] const bool kTicketRegistered = ChangeJournal::RegisterAction(
    kTicketAction, [](const PendingChange& change, const HttpEnvelope&, bool paid) {
        if (!paid) return true;
        std::shared_ptr<ArenaData> data = TicketRecord();
        if (!data) return false;
        Counter::OnDiamondChange(UI_DiamondTicket::kPrice, false, UI_DiamondTicket::kPayReason);
        if (static_cast<ArenaData::TicketGain>(change.part.value("gain", 0)) == ArenaData::TicketGain::Local)
            data->GainTicket(change.part.value("resetCD", 0), 0, 0);
        else
            ArenaService::TicketAdd(change.part.value("arenaUserId", data->arenaUserId), kTicketAddAction,
                                    nullptr);
        return true;
    });

bool TicketPending() {
    const std::vector<PendingChange> open = ChangeJournal::Instance()->Open();
    return std::any_of(open.begin(), open.end(), [](const PendingChange& c) {
        return c.action == kTicketAction || c.action == kTicketAddAction;
    });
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
