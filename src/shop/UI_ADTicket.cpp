/*
 * Runs the screen where watching a video earns an ad ticket. A click shows the video, and its
 * callback makes a claim through RewardH. The ticket is added by the claim handler registered at
 * start-up, not by the screen, so a claim once made does not need the screen to stay open. The
 * player record holds the count and the cool-down; RefreshBtnState derives the button from these,
 * the cap and the open claim.
 */
#include "shop/UI_ADTicket.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "cards/CardEffectHelper.h"
#include "core/TimeUtils.h"
#include "data/ConfigManager.h"
#include "data/LocalizationHelper.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "economy/RewardH.h"
#include "engine/base/NetFormat.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "platform/ADHelper.h"
#include "platform/Counter.h"
#include "ui/TipManager.h"

namespace {

constexpr const char* kTicketAdReason = "奖励_获取广告券";

// Null until both the manager and its player data exist, so each caller has to check the result.
PlayerData* PlayerRecord() {
    GameManager* root = GameManager::Instance();
    return root && root->PlayerData ? root->PlayerData.get() : nullptr;
}

constexpr const char* kTicketClaim = "adTicket";
constexpr const char* kTicketReason = "获得广告券";

// One ticket a video; one open at a time.
nlohmann::ordered_json TicketClaimOf() {
    // Constant, so that the open check and the claim made in GetADTicket name the same claim.
    return nlohmann::ordered_json::object();
}

// The ticket earned: the mirror counts it until the next counter pull brings the server's value,
// and the cool-down to the next one starts.
[[maybe_unused]] const bool kTicketClaimRegistered =
    RewardH::RegisterClaim(kTicketClaim, [](const nlohmann::ordered_json&, bool paid) {
        // An unpaid claim changes neither the count nor the cool-down.
        if (!paid) return true;
        PlayerData* record = PlayerRecord();
        if (!record) return false;
        record->SyncADTicketResetTime();
        record->adTicketCount += 1;
        record->SetDirty();
        return true;
    });

bool TicketClaimOpen() {
    return RewardH::ClaimOpen(kTicketClaim, TicketClaimOf());
}

}  // namespace

// Without a config the table's part is 0 and only the card bonus remains; a table limit of 5 with
// a bonus of 2 gives 7.
int UI_ADTicket::TicketLimit() {
    const auto config = ConfigManager::GetConfig();
    return (config ? config->adTicketLimit : 0) + CardEffectHelper::GetExtraAdTicketLimitCount();
}

void UI_ADTicket::Awake() {
    engine::Ref<UI_ADTicket> self(this);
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

void UI_ADTicket::OnView() {
    UIBase::OnView();
    // A cap that fell (a card effect ended) cuts the stored count.
    if (PlayerData* record = PlayerRecord())
        record->adTicketCount = std::min(record->adTicketCount, TicketLimit());
    RefreshText();
    RefreshBtnState();
}

void UI_ADTicket::Update() {
    // Unscaled time keeps this running while the game's time scale is 0. The timer restarts at 1
    // instead of adding 1, so a frame of 3 s causes one refresh, not three.
    time -= engine::Time::unscaledDeltaTime();
    if (time > 0) return;
    time = 1;
    RefreshBtnState();
}

void UI_ADTicket::RefreshText() {
    const PlayerData* record = PlayerRecord();
    if (tvTicket)
        tvTicket->text(
            LocalizationHelper::GetWord("广告券") +
            engine::NetFormat::Format("({0}/{1})", record ? record->adTicketCount : 0, TicketLimit()));
}

void UI_ADTicket::RefreshBtnState() {
    const PlayerData* record = PlayerRecord();
    const int count = record ? record->adTicketCount : 0;
    const float coolDown = record ? record->getADTicketResetTime() : 0;
    // Not a test for equality, because the count can lie above a cap that fell after OnView cut
    // it.
    const bool full = count >= TicketLimit();
    // A ticket still open with the server waits for its settle, which starts the cool-down.
    const bool waiting = TicketClaimOpen();
    const bool enabled = coolDown <= 0 && !full && !waiting;
    if (btnTicket) {
        btnTicket->interactable(enabled);
        if (engine::Transform* marker = btnTicket->transform()->Find("AD"))
            marker->gameObject()->SetActive(enabled);
    }
    if (!tvCountDown) return;
    // While a claim is open the button is off but no countdown shows. Otherwise the cap outranks
    // the cool-down: at 5 of 5 with 30 s left, the text is the cap notice.
    tvCountDown->gameObject()->SetActive(!enabled && !waiting);
    if (!enabled)
        tvCountDown->text(full ? LocalizationHelper::GetWord("已达上限") : TimeUtils::GetTimeStr(coolDown));
}

void UI_ADTicket::OnTicketClick() {
    // The button's state can be up to a second old, so the open claim is checked again here.
    if (TicketClaimOpen()) return;
    Counter::AdButtonClick(kTicketAdReason, 3);
    if (!ADHelper::couldShowReward()) {
        TipManager::ShowADNotification();
        return;
    }
    // Off at once, against a second click before the video is up; the next RefreshBtnState works
    // the state out anew.
    if (btnTicket) btnTicket->interactable(false);
    engine::Ref<UI_ADTicket> self(this);
    ADHelper::showReward(
        "getADTicket",
        [self](bool couldReward) {
            if (self) self->GetADTicket(couldReward);
        },
        kTicketAdReason, 9);
}

void UI_ADTicket::GetADTicket(bool couldReward) {
    PlayerData* record = PlayerRecord();
    if (!couldReward || !record) {
        // Only provisional: RefreshBtnState below turns it off again for a cool-down, a full count
        // or an open claim.
        if (btnTicket) btnTicket->interactable(true);
        RefreshText();
        RefreshBtnState();
        return;
    }
    // Tested again because the count, the cap or the claim may have changed while the video ran.
    // The button is then left to the next refresh in Update.
    if (record->adTicketCount >= TicketLimit() || TicketClaimOpen()) return;
    engine::Ref<UI_ADTicket> self(this);
    // The count is not touched here, since the claim handler does that; the callback only redraws,
    // whatever the outcome.
    RewardH::GainClaim({RewardConfig(GameRewardType::AdTicket, 1)}, kTicketReason, kTicketClaim,
                       TicketClaimOf(), [self](bool) {
                           if (!self) return;
                           self->RefreshText();
                           self->RefreshBtnState();
                       });
}
