/*
 * Draws one row per step of the invite controller's configList and turns a press on a row into
 * either a share or a claim. Which steps are paid is kept in the extra record's
 * inviteFriendAwardList, which the helpers at the top read and the claim handler registered with
 * RewardH appends to. Refresh names each row after its step index, and OnItemGerOrToBtnDown parses
 * that name to find the step again. A change of the invitee total, OnView and a paid claim each
 * lead back to Refresh, so the rows hold no state of their own.
 */
#include "platform/UI_InviteFriend.h"

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>
#include <vector>

#include "core/GameUtils.h"
#include "core/LogMgr.h"
#include "data/NetExtraDataMgr.h"
#include "economy/RewardH.h"
#include "engine/base/NetFormat.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/InviteFriendCtrl.h"
#include "ui/RewardHelper.h"
#include "ui/TipManager.h"
#include "ui/UIMgr.h"

namespace {

// The pointer leads into the record itself, so a push through it changes the record. It is null
// while there is no record, and callers fetch it afresh for each use.
std::vector<int>* InviteClaims() {
    auto record = NetExtraDataMgr::Instance()->GetNetExtraData();
    return record ? &record->inviteFriendAwardList : nullptr;
}

// Without a record this answers false, the same as for an unpaid step. The press handler therefore
// tests InviteClaims() separately before it claims.
bool InviteClaimed(int num) {
    const std::vector<int>* claims = InviteClaims();
    return claims && std::find(claims->begin(), claims->end(), num) != claims->end();
}

// This one key ties together the registered handler, the open-claim check and GainClaim, so all
// three must use it.
constexpr const char* kInviteClaim = "inviteFriend";

// A step paid: its invitee count joins the claim list of the extra record, once, saved and
// uploaded.
[[maybe_unused]] const bool kInviteClaimRegistered =
    RewardH::RegisterClaim(kInviteClaim, [](const nlohmann::ordered_json& of, bool paid) {
        // An unpaid claim leaves the list untouched and needs no record.
        if (!paid) return true;
        std::vector<int>* claims = InviteClaims();
        if (!claims) return false;
        const int num = of.is_number_integer() ? of.get<int>() : 0;
        // A number already in the list is not added twice: with [1, 3], a 3 changes nothing and a
        // 5 gives [1, 3, 5]. The save below runs in both cases.
        if (std::find(claims->begin(), claims->end(), num) == claims->end()) claims->push_back(num);
        NetExtraDataMgr::Instance()->SaveNetExtraData(nullptr);
        return true;
    });

// Asks with the same key and step number that GainClaim is given. Refresh uses it to grey the
// button, and the press handler to drop a repeated press.
bool InviteClaiming(int num) {
    return RewardH::ClaimOpen(kInviteClaim, num);
}

// The row must not be null. A missing child or component gives null, so each caller tests the
// result and skips just that widget.
template <class T>
T* InviteRowPart(engine::GameObject* row, const char* path) {
    engine::Transform* child = row->transform()->Find(path);
    return child ? child->gameObject()->GetComponent<T>() : nullptr;
}

}  // namespace

void UI_InviteFriend::Awake() {
    engine::Ref<UI_InviteFriend> self(this);
    // The listener id is kept because OnDestroy needs it to take the listener off the controller,
    // which is reached through its own Instance() and not owned by this screen.
    totalListener_ = Fennick::InviteFriendCtrl::Instance()->onRelationUserTotalChange.AddListener([self] {
        if (self) self->Refresh();
    });
    if (close_btn)
        close_btn->onClick().AddListener([self] {
            if (self) UIMgr::Instance()->DisposeUI(self.get());
        });
}

void UI_InviteFriend::OnDestroy() {
    Fennick::InviteFriendCtrl::Instance()->onRelationUserTotalChange.RemoveListener(totalListener_);
}

void UI_InviteFriend::OnView() {
    UIBase::OnView();
    transform()->SetAsLastSibling();
    Refresh();
}

void UI_InviteFriend::Refresh() {
    engine::Transform* content = sv ? sv->content() : nullptr;
    // Child 0 is the template the other rows are cloned from, so with no children there is nothing
    // to build on.
    if (!content || content->childCount() == 0) return;
    const Fennick::InviteFriendCtrl* invite = Fennick::InviteFriendCtrl::Instance();
    const int count = invite->tempRelationUserTotal();
    engine::Ref<UI_InviteFriend> self(this);
    for (size_t i = 0; i < invite->configList.size(); ++i) {
        const Fennick::InviteFriendAwardConfig& step = invite->configList[i];
        const int index = static_cast<int>(i);
        // Step i takes child i, and a clone is made only when there is none. With one row and
        // three steps, the first pass uses child 0 and clones it twice; later passes find all
        // three and reuse them.
        engine::GameObject* row = index < content->childCount()
                                      ? content->GetChild(index)->gameObject()
                                      : engine::Instantiate(content->GetChild(0)->gameObject(), content);
        // The name is data, not just a label: the press handler reads the step index back from it,
        // so it must stay a plain number.
        row->name(std::to_string(i));
        const bool claimed = InviteClaimed(step.num);
        if (auto* desc = InviteRowPart<engine::Text>(row, "TeInviteDesc"))
            desc->text(
                engine::NetFormat::Format("邀请{0}名好友并解锁石器时代", static_cast<int64_t>(step.num)));
        // 3 invitees of 5 fill 0.6 of the bar. The zero test also keeps a step of 0 from dividing
        // 0 by 0.
        if (auto* bar = InviteRowPart<engine::Image>(row, "Prog/Bar"))
            bar->fillAmount(count == 0 ? 0.0f : static_cast<float>(count) / static_cast<float>(step.num));
        if (auto* progress = InviteRowPart<engine::Text>(row, "Prog/TeInviteNum"))
            progress->text(engine::NetFormat::Format("{0}/{1}", static_cast<int64_t>(count),
                                                     static_cast<int64_t>(step.num)));
        // A claimed step wins over the count. With 3 invitees a step of 5 offers the invitation
        // and a step of 3 the claim, until it is claimed.
        if (auto* label = InviteRowPart<engine::Text>(row, "BtnGetOrTo/TeDesc"))
            label->text(claimed ? "已领取" : count < step.num ? "去邀请" : "领取");
        if (auto* amount = InviteRowPart<engine::Text>(row, "TeAwardNum")) amount->text("X" + step.coe);
        if (auto* button = InviteRowPart<engine::Button>(row, "BtnGetOrTo")) {
            // A step still open with the server is pressed no more: its settle pays it.
            button->interactable(!claimed && !InviteClaiming(step.num));
            engine::Ref<engine::GameObject> heldRow(row);
            // Rows are reused on each refresh, so without this the listeners would pile up and one
            // press would run the handler several times.
            button->onClick().RemoveAllListeners();
            button->onClick().AddListener([self, heldRow] {
                if (self && heldRow) self->OnItemGerOrToBtnDown(heldRow.get());
            });
        }
    }
}

void UI_InviteFriend::OnItemGerOrToBtnDown(engine::GameObject* row) {
    if (!row) return;
    Fennick::LogMgr::LogNormal("OnItemGerOrToBtnDown " + row->name());
    Fennick::InviteFriendCtrl* invite = Fennick::InviteFriendCtrl::Instance();
    size_t index = 0;
    const std::string& name = row->name();
    auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), index);
    // The whole name has to be a valid index: "2" passes if there are at least three steps, while
    // "2a", "-1" or an empty name ends here.
    if (error != std::errc() || end != name.data() + name.size() || index >= invite->configList.size())
        return;
    // A copy, so the step's values stay the same through the calls below whatever happens to
    // configList.
    const Fennick::InviteFriendAwardConfig step = invite->configList[index];
    // The total is read again at the press, since the row may have been drawn with an older one.
    if (invite->tempRelationUserTotal() < step.num) {
        invite->InviteFriend();
        return;
    }
    if (InviteClaimed(step.num)) {
        TipManager::ShowNotification("已经领取过该奖励!", 2.5f);
        Refresh();
        return;
    }
    // A claim that could not be recorded would be paid again.
    if (!InviteClaims()) {
        Fennick::LogMgr::LogWaring("UI_InviteFriend: no extra record to keep the claim in");
        return;
    }
    if (InviteClaiming(step.num)) return;
    auto* button = InviteRowPart<engine::Button>(row, "BtnGetOrTo");
    // Disabled before the claim goes out, so a second tap cannot start another one while this is
    // under way.
    if (button) button->interactable(false);
    engine::Ref<UI_InviteFriend> self(this);
    engine::Ref<engine::Button> held(button);
    // The step number passed here identifies the claim, and it is the same number that
    // InviteClaimed and InviteClaiming look for.
    RewardH::GainClaim(
        {RewardConfig::FromValueText(step.rewardType, step.coe)}, GetRewardType::InviteFriend, kInviteClaim,
        step.num, [self, held](bool paid) {
            // Refused or kept open: the button waits for the next refresh.
            if (!self || !paid) return;
            self->Refresh();
            if (held) Fennick::GameUtils::Instance()->ShowDiamondEffect(held->transform()->position());
        });
}
