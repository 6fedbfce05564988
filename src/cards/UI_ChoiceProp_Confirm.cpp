/*
 * Lists the picks, spends the tickets through a claim and hands out the props once the claim is
 * paid. Confirm writes the kind, cost and picks into the claim record; the handler registered at
 * program start reads the picks back from that record, so granting does not depend on this screen
 * still being open. The callback given to ChangeClaim deals with the screen alone: it frees the
 * button and, on success, shows the reward and closes.
 */
#include "cards/UI_ChoiceProp_Confirm.h"

#include "cards/GiantPropManager.h"
#include "cards/UI_ChoiceProp.h"
#include "cards/UI_Giant.h"
#include "cards/UI_PropListReward.h"
#include "data/LocalizationHelper.h"
#include "economy/GameManager.h"
#include "economy/RewardH.h"
#include "engine/core/GameObject.h"
#include "ui/UIMgr.h"

namespace {

constexpr const char* kChoicePropClaim = "choiceProp";

// A choice whose tickets the server took: the chosen props join the inventory, and the choice,
// made, closes where it is still open.
[[maybe_unused]] const bool kChoicePropRegistered =
    RewardH::RegisterClaim(kChoicePropClaim, [](const nlohmann::ordered_json& of, bool paid) {
        // An unpaid claim counts as handled and grants nothing.
        if (!paid) return true;
        GameManager* root = GameManager::Instance();
        // The player's prop data must be loaded before anything is added, so this test comes ahead
        // of AddProp.
        if (!root || !root->GiantPropData) return false;
        std::map<std::string, int> picks;
        // Counts that are not integers are left out: a record of a: 2 and b: "x" grants two of a.
        if (of.contains("picks") && of["picks"].is_object())
            for (const auto& [id, count] : of["picks"].items())
                if (count.is_number_integer()) picks[id] = count.get<int>();
        GiantPropManager::Instance()->AddProp(picks);
        if (UI_ChoiceProp* choice = UIMgr::Instance()->FindUI<UI_ChoiceProp>()) choice->CloseSelf(true);
        // The giant hub's red points, find panel texts and choice button follow the new inventory.
        if (UI_Giant* hub = UI_Giant::Find()) hub->Refresh();
        return true;
    });

}  // namespace

void UI_ChoiceProp_Confirm::Awake() {
    GiantPropManager* props = GiantPropManager::Instance();
    if (ticketCountText)
        ticketCountText->text(LocalizationHelper::GetWord("x{0},兑换以上道具", props->choiceCost));
    if (resultItem) resultItem->gameObject()->SetActive(false);
    engine::Ref<UI_ChoiceProp_Confirm> self(this);
    if (confirmBtn)
        confirmBtn->onClick().AddListener([self] {
            if (self) self->Confirm();
        });
    if (clickBg)
        clickBg->onClick().AddListener([self] {
            if (self) self->CloseSelf(true);
        });
    StartCoroutine(ListPicks(props->choicePropDict));
}

// The map is taken by value because the coroutine runs over several frames, during which the
// manager's own dictionary may change.
engine::Routine UI_ChoiceProp_Confirm::ListPicks(std::map<std::string, int> picks) {
    if (!resultItem || !itemRoot) co_return;
    for (const auto& [id, count] : picks) {
        // A prop whose picks were all taken back gets no line: a: 2, b: 0 lists just a.
        if (count < 1) continue;
        engine::GameObject* copy = engine::Instantiate(resultItem->gameObject(), itemRoot.get());
        copy->GetComponent<ChociePropResultItem>()->ShowProp(id, count);
        copy->SetActive(true);
        co_yield engine::WaitForEndOfFrame{};
    }
}

void UI_ChoiceProp_Confirm::Confirm() {
    GiantPropManager* props = GiantPropManager::Instance();
    const int kind = props->CurChoiceType;
    if ((kind != 1 && kind != 2) || spending) return;
    spending = true;
    engine::Ref<UI_ChoiceProp_Confirm> self(this);
    // This copy serves the reward list after the answer, whatever has become of the manager's
    // picks by then.
    const std::map<std::string, int> picks = props->choicePropDict;
    nlohmann::ordered_json of = {{"kind", kind}, {"cost", props->choiceCost}, {"picks", picks}};
    // A second press while this choice is open pays nothing.
    if (RewardH::ClaimOpen(kChoicePropClaim, of)) {
        spending = false;
        return;
    }
    auto done = [self, picks](bool made) {
        if (!self) return;
        // Released on refusal as well, so the player can press again.
        self->spending = false;
        if (made) self->OnSpent(picks);
    };
    const ModifyUserInfoBody price(
        kind == 2 ? UserInfoType::HighPropTicketCount : UserInfoType::LowPropTicketCount, props->choiceCost,
        UpdateMode::Consume);
    if (kind == 2)
        RewardH::ChangeClaim({price}, kHighReason, kChoicePropClaim, std::move(of), done);
    else
        RewardH::ChangeClaim({price}, kLowReason, kChoicePropClaim, std::move(of), done);
}

void UI_ChoiceProp_Confirm::OnSpent(const std::map<std::string, int>& picks) {
    UI_PropListReward::ShowReward(picks);
    CloseSelf(true);
}
