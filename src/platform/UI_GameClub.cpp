/*
 * Shows two awards of the game club, one for joining and one for a like or comment made today, and
 * pays each through a claim settled by RewardH. Refresh redraws both rows from three sources: the
 * claim lists in the extra record, the club data and the claims still open. A press checks the
 * condition, then Claim opens a claim named by award and day. The handler registered at program
 * start records the paid award independently of the panel, so a settle needs no open window. Club
 * data changes and the return from a pause keep the rows current.
 */
#include "platform/UI_GameClub.h"

#include <algorithm>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "core/GameUtils.h"
#include "core/LogMgr.h"
#include "data/NetExtraDataMgr.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "economy/RewardH.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "platform/GameClubCtrl.h"
#include "platform/SdkButton.h"
#include "ui/RewardHelper.h"
#include "ui/TipManager.h"
#include "ui/UIMgr.h"

namespace {

constexpr int kJoinAward = 1;
constexpr int kOneDayAward = 2;

// The claim list of the award in the extra record; null before the record arrived.
std::vector<int>* GameClubClaims(int awardId) {
    auto record = NetExtraDataMgr::Instance()->GetNetExtraData();
    // The pointer leads into the record itself, so a push through it changes what is saved. It is
    // fetched anew for each use and should not be kept.
    if (!record) return nullptr;
    return awardId == kJoinAward ? &record->gameClubAwardList : &record->gameClubOneDayAwardList;
}

// A record that has not arrived counts as not claimed, so Claim has to test for the record
// separately.
bool GameClubClaimed(int awardId) {
    const std::vector<int>* claims = GameClubClaims(awardId);
    return claims && std::find(claims->begin(), claims->end(), awardId) != claims->end();
}

bool GameClubJoined() {
    return Fennick::GameClubCtrl::Instance()->GetDataValue<int>(Fennick::GameClubDataType::JoinTime) > 0;
}

// One of the two is enough: no like and one comment gives true, as does one like and no comment.
bool GameClubDoneToday() {
    const Fennick::GameClubCtrl* club = Fennick::GameClubCtrl::Instance();
    return club->GetDataValue<int>(Fennick::GameClubDataType::CurDayLike) >= 1 ||
           club->GetDataValue<int>(Fennick::GameClubDataType::CurDayRemark) > 0;
}

constexpr const char* kGameClubClaim = "gameClub";

// The day of the last daily reset; null before the player record is there.
std::optional<std::int64_t> ClubDay() {
    GameManager* root = GameManager::Instance();
    if (!root || !root->PlayerData) return std::nullopt;
    return root->PlayerData->last_refresh_time;
}

// A claim names its award; the day's award also the day it was claimed on, so that one settled
// after the daily reset does not take the new day's award.
nlohmann::ordered_json ClubClaimOf(int awardId) {
    nlohmann::ordered_json of = {{"award", awardId}};
    // The same description is used to open a claim and to ask whether it is open, so both must be
    // built here. With a last reset of 5000, the daily award gives award 2 and day 5000; the join
    // award has no day.
    if (awardId == kOneDayAward) of["day"] = ClubDay().value_or(0);
    return of;
}

// The award paid: it joins its claim list in the extra record, saved and uploaded. The list
// holds it once, whatever the number of settles.
[[maybe_unused]] const bool kGameClubClaimRegistered =
    RewardH::RegisterClaim(kGameClubClaim, [](const nlohmann::ordered_json& of, bool paid) {
        // An unpaid claim has nothing to record and is finished.
        if (!paid) return true;
        const int awardId = of.value("award", 0);
        std::vector<int>* claims = GameClubClaims(awardId);
        const std::optional<std::int64_t> today = ClubDay();
        // False says that the award could not be recorded yet, because the extra record or the
        // player record is not there.
        if (!claims || !today) return false;
        // A claim of day 5000 settled when the last reset is 6000 counts as handled but is not
        // listed, so the button for day 6000 stays open.
        if (awardId == kOneDayAward && of.value("day", std::int64_t{0}) != *today) return true;
        // The search before the push keeps the list free of duplicates when the same claim is
        // settled again.
        if (std::find(claims->begin(), claims->end(), awardId) == claims->end()) claims->push_back(awardId);
        NetExtraDataMgr::Instance()->SaveNetExtraData(nullptr);
        return true;
    });

bool GameClubClaiming(int awardId) {
    return RewardH::ClaimOpen(kGameClubClaim, ClubClaimOf(awardId));
}

}  // namespace

void UI_GameClub::Awake() {
    Fennick::GameClubCtrl* club = Fennick::GameClubCtrl::Instance();
    engine::Ref<UI_GameClub> self(this);
    // The handle is kept for OnDestroy. The callback tests self because the event source is a
    // singleton that outlives the panel.
    dataListener_ = club->onGameClubDataChange.AddListener([self] {
        if (self) self->Refresh();
    });
    // Both sprites must be read before the first Refresh, which overwrites them: the join button's
    // look becomes the "claim" look for both rows, the daily button's the "go there" look.
    if (auto* image = btnJoinGetOrTo ? btnJoinGetOrTo->GetComponent<engine::Image>() : nullptr)
        sprBtnBG_1 = image->sprite();
    if (auto* image = btnOneDayGetOrTo ? btnOneDayGetOrTo->GetComponent<engine::Image>() : nullptr)
        sprBtnBG_2 = image->sprite();
    // The cast is unchecked, so the buttons must sit on RectTransforms. A missing button gives a
    // null rectangle.
    auto rectOf = [](const engine::Ref<engine::Button>& b) {
        return b ? static_cast<const engine::RectTransform*>(b->transform()) : nullptr;
    };
    sdkBtnOneDayGetOrTo = club->CreateButton(rectOf(btnOneDayGetOrTo));
    sdkBtnJoinGetOrTo = club->CreateButton(rectOf(btnJoinGetOrTo));
    sdkToClub = club->CreateButton(rectOf(btnToClub));
    Fennick::EventManager::Instance()->RegisterEvent<&UI_GameClub::OnPause>("Custom_OnApplicationPauseEvent",
                                                                            this);
    if (close_btn)
        close_btn->onClick().AddListener([self] {
            if (self) UIMgr::Instance()->DisposeUI(self.get());
        });
}

void UI_GameClub::Start() {
    engine::Ref<UI_GameClub> self(this);
    auto bind = [](const engine::Ref<engine::Button>& button, std::function<void()> handler) {
        if (!button) return;
        // Existing listeners are dropped first, so one press runs one handler.
        button->onClick().RemoveAllListeners();
        button->onClick().AddListener(std::move(handler));
    };
    bind(btnJoinGetOrTo, [self] {
        if (self) self->OnBtnJoinGetOrToClick();
    });
    bind(btnOneDayGetOrTo, [self] {
        if (self) self->OnBtnOneDayGetOrToClick();
    });
    // The host's button above the entry does the work.
    bind(btnToClub, [] { Fennick::LogMgr::LogNormal("OnBtnToClubClick"); });
}

// Undoes what Awake set up outside this object: the data listener, the pause event and the host's
// buttons, which would otherwise stay behind.
void UI_GameClub::OnDestroy() {
    Fennick::GameClubCtrl::Instance()->onGameClubDataChange.RemoveListener(dataListener_);
    Fennick::EventManager::Instance()->RemoveEventsOf(this);
    for (const auto& button : {sdkBtnJoinGetOrTo, sdkBtnOneDayGetOrTo, sdkToClub})
        if (button) button->DestroyButton();
}

void UI_GameClub::OnView() {
    UIBase::OnView();
    transform()->SetAsLastSibling();
    // Club data or claims may have changed while the panel was not on view.
    Refresh();
}

void UI_GameClub::OnPause(bool paused) {
    // The player may have joined, liked or commented while away, so the club data is asked for
    // again on return. No callback is passed; a change reaches the rows through the listener set
    // in Awake.
    if (!paused) Fennick::GameClubCtrl::Instance()->GetGameClubData(nullptr);
}

void UI_GameClub::Refresh() {
    RefreshRow({kJoinAward, teJoinAwardNum.get(), btnJoinGetOrTo.get(), sdkBtnJoinGetOrTo.get()},
               GameClubClaimed(kJoinAward), GameClubJoined());
    RefreshRow({kOneDayAward, teOneDayAwardNum.get(), btnOneDayGetOrTo.get(), sdkBtnOneDayGetOrTo.get()},
               GameClubClaimed(kOneDayAward), GameClubDoneToday());
}

// Claimed wins over done, and done over not done. A row that is done but has an open claim keeps
// the "claim" text while its button is disabled.
void UI_GameClub::RefreshRow(const Row& row, bool claimed, bool done) {
    const Fennick::GameClubAwardConfig* cfg = Fennick::GameClubCtrl::Instance()->GetConfigById(row.awardId);
    // A coe of "50" is shown as "X50"; without a configuration the old text stays.
    if (row.amount && cfg) row.amount->text("X" + cfg->coe);
    if (row.button) {
        // A claim still open with the server is pressed no more: its settle pays it.
        row.button->interactable(!claimed && !GameClubClaiming(row.awardId));
        engine::Transform* label = row.button->transform()->Find("TeDesc");
        auto* text = label ? label->gameObject()->GetComponent<engine::Text>() : nullptr;
        auto* image = row.button->GetComponent<engine::Image>();
        if (claimed) {
            if (text) text->text("已领取");
        } else if (done) {
            if (text) text->text("领取");
            if (image && sprBtnBG_1) image->sprite(sprBtnBG_1);
        } else {
            if (text) text->text("前往");
            if (image && sprBtnBG_2) image->sprite(sprBtnBG_2);
        }
    }
    // The host's button lies over the game's own, so it is active only while the player still has
    // to go to the club. Left active later, it would take the press meant for the claim.
    if (row.hostButton) row.hostButton->SetActive(!claimed && !done);
}

void UI_GameClub::OnBtnJoinGetOrToClick() {
    Fennick::LogMgr::LogNormal("OnBtnJoinGetOrToClick");
    // Joining is asked before the claim: a player who left the club hears that first.
    if (Fennick::GameClubCtrl::Instance()->GetDataValue<int>(Fennick::GameClubDataType::JoinTime) < 1) {
        TipManager::ShowNotification("当前未加入游戏圈", 2.5f);
        return;
    }
    Claim(kJoinAward, btnJoinGetOrTo.get(), GetRewardType::GameClub_Join);
}

void UI_GameClub::OnBtnOneDayGetOrToClick() {
    Fennick::LogMgr::LogNormal("OnBtnOneDayGetOrToClick");
    // Tested on the press as well, since the club data may have changed after the row was drawn.
    if (!GameClubDoneToday()) {
        TipManager::ShowNotification("当前未点赞或评论1个帖子", 2.5f);
        return;
    }
    Claim(kOneDayAward, btnOneDayGetOrTo.get(), GetRewardType::GameClub_DZPL);
}

void UI_GameClub::Claim(int awardId, engine::Button* button, const char* reason) {
    // The redraw corrects a button that still looked open although the award is already listed.
    if (GameClubClaimed(awardId)) {
        TipManager::ShowNotification("已经领取过该奖励", 2.5f);
        Refresh();
        return;
    }
    const Fennick::GameClubAwardConfig* cfg = Fennick::GameClubCtrl::Instance()->GetConfigById(awardId);
    // An open claim is passed over silently; a second one for the same award would ask for the
    // reward twice.
    if (!cfg || !button || GameClubClaiming(awardId)) return;
    // A claim that could not be recorded would be paid again.
    if (!GameClubClaims(awardId)) {
        Fennick::LogMgr::LogWaring("UI_GameClub: no extra record to keep the claim in");
        return;
    }
    // Blocks a second press while the claim is on its way; RefreshRow decides later whether the
    // button opens again.
    button->interactable(false);
    engine::Ref<UI_GameClub> self(this);
    engine::Ref<engine::Button> held(button);
    // The recording is done by the registered handler; this callback only updates the screen.
    // Panel and button are held by references that are tested, since either may be gone when the
    // answer comes.
    RewardH::GainClaim(
        {RewardConfig::FromValueText(cfg->rewardType, cfg->coe)}, reason, kGameClubClaim,
        ClubClaimOf(awardId), [self, held](bool paid) {
            // Refused or kept open: the button waits for the next refresh.
            if (!self || !paid) return;
            self->Refresh();
            if (held) Fennick::GameUtils::Instance()->ShowDiamondEffect(held->transform()->position());
        });
}
