#include "cards/UI_ChoiceProp_Confirm.h"

#include "cards/GiantPropManager.h"
#include "cards/UI_ChoiceProp.h"
#include "cards/UI_Giant.h"
#include "cards/UI_PropListReward.h"
#include "data/LocalizationHelper.h"
#include "engine/core/GameObject.h"
#include "net/GlobalMgr.h"
#include "ui/UIMgr.h"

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

engine::Routine UI_ChoiceProp_Confirm::ListPicks(std::map<std::string, int> picks) {
    if (!resultItem || !itemRoot) co_return;
    for (const auto& [id, count] : picks) {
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
    const std::map<std::string, int> picks = props->choicePropDict;
    auto done = [self, picks](bool ok) {
        if (!self) return;
        self->spending = false;
        if (ok) self->OnSpent(picks);
    };
    if (kind == 2)
        GlobalMgr::Instance()->ConsumeHighPropChoiceTicket(props->choiceCost, kHighReason, done);
    else
        GlobalMgr::Instance()->ConsumeLowPropChoiceTicket(props->choiceCost, kLowReason, done);
}

void UI_ChoiceProp_Confirm::OnSpent(const std::map<std::string, int>& picks) {
    GiantPropManager::Instance()->AddProp(picks);
    UI_PropListReward::ShowReward(picks);
    if (UI_ChoiceProp* choice = UIMgr::Instance()->FindUI<UI_ChoiceProp>()) choice->CloseSelf(true);
    CloseSelf(true);
    // The giant hub's red points, find panel texts and choice button follow the new inventory.
    if (UI_Giant* hub = UI_Giant::Find()) hub->Refresh();
}
