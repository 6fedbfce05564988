/*
 * Start wires the buttons, the text field and one toggle per option. Ticks and submitted text lead
 * to CheckConfirm, which decides whether the confirm button can be pressed. Submit gathers the
 * reasons and sends the description through the text filter; only when that passes does the form
 * close and the event get tracked.
 */
#include "ui/UI_Complain.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "core/CustomFennickUtil.h"
#include "core/LogMgr.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "platform/AnalyticsCtrl.h"
#include "platform/SdkMgr.h"
#include "ui/TipManager.h"
#include "ui/UIMgr.h"

void UI_Complain::Start() {
    if (close_btn)
        close_btn->onClick().AddListener([] {
            if (auto* mgr = UIMgr::HeldInstance()) mgr->DisposeUI<UI_Complain>();
        });
    engine::Ref<UI_Complain> self(this);
    if (btnConfirm)
        btnConfirm->onClick().AddListener([self] {
            if (self) self->Submit();
        });
    if (inputField) {
        inputField->onSubmit().RemoveAllListeners();
        // Submitting the text field only re-evaluates the confirm button; it doesn't send the
        // form.
        inputField->onSubmit().AddListener([self](const std::string&) {
            if (self) self->CheckConfirm();
        });
    }
    SetUpToggles();
}

void UI_Complain::SetUpToggles() {
    if (!sv || !sv->content()) return;
    engine::Transform* parent = sv->content()->Find("Top/ToggleParent");
    if (!parent || parent->childCount() == 0) return;
    // The first child serves as the pattern handed to GetChildByIndex, so a parent without
    // children gets no toggles at all.
    const engine::GameObject* first = parent->GetChild(0)->gameObject();
    engine::Ref<UI_Complain> self(this);
    for (int i = 0; i < static_cast<int>(optionList.size()); ++i) {
        engine::GameObject* item = Fennick::CustomFennickUtil::GetChildByIndex(parent, i, first);
        auto* toggle = item ? item->GetComponent<engine::Toggle>() : nullptr;
        if (!toggle) continue;
        // Cleared without notification, so resetting a toggle doesn't run its handlers as if the
        // player had unticked it.
        toggle->SetIsOnWithoutNotify(false);
        if (auto* label = item->GetComponentInChildren<engine::Text>(true)) label->text(optionList[i]);
        // Earlier handlers go first, which leaves each toggle with the one that carries its own
        // option index.
        toggle->onValueChanged().RemoveAllListeners();
        toggle->onValueChanged().AddListener([self, i](bool on) {
            if (self) self->OnToggle(i, on);
        });
    }
}

void UI_Complain::OnToggle(int index, bool on) {
    // The lookup keeps each index in the list at most once, in the order ticked: ticking 2, then
    // 0, gives {2, 0}, and unticking 2 leaves {0}.
    auto it = std::find(selectIndexList.begin(), selectIndexList.end(), index);
    if (on && it == selectIndexList.end()) selectIndexList.push_back(index);
    if (!on && it != selectIndexList.end()) selectIndexList.erase(it);
    CheckConfirm();
}

void UI_Complain::OnEnable() {
    // Brings the button into line whenever the form is enabled, before the player has touched
    // anything.
    CheckConfirm();
}

void UI_Complain::CheckConfirm() {
    std::string joined;
    for (size_t i = 0; i < selectIndexList.size(); ++i)
        joined += (i ? "," : "") + std::to_string(selectIndexList[i]);
    Fennick::LogMgr::LogNormal("selectIndexList: " + joined);
    // Either a tick or a description is enough; with neither, the button can't be pressed.
    bool described = inputField && !inputField->text().empty();
    if (btnConfirm) btnConfirm->interactable(!selectIndexList.empty() || described);
}

void UI_Complain::Submit() {
    std::string desc = inputField ? inputField->text() : "";
    std::vector<std::string> reasons;
    // Reasons follow the tick order, not the option order: {2, 0} yields the third option's text,
    // then the first's. An index outside optionList is passed over.
    for (int i : selectIndexList)
        if (i >= 0 && i < static_cast<int>(optionList.size())) reasons.push_back(optionList[i]);
    // The callback holds copies of the text and the reasons rather than the form, so it can still
    // report once the form is gone. A refusal shows the filter's message and leaves the form open
    // with its input.
    Fennick::SdkMgr::Instance()->checkStr(desc, [desc, reasons](bool ok, const std::string& message) {
        if (!ok) {
            TipManager::ShowNotification(message, 1);
            return;
        }
        if (auto* mgr = UIMgr::HeldInstance()) mgr->DisposeUI<UI_Complain>();
        TipManager::ShowNotification("提交成功", 1);
        // The ordered JSON type keeps the keys in insertion order, complainSelect before
        // complainDesc.
        nlohmann::ordered_json data;
        data["complainSelect"] = reasons;
        data["complainDesc"] = desc;
        AnalyticsCtrl::Instance()->Track("customComplain", data);
    });
}
