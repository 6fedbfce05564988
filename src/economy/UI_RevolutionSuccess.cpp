/*
 * OnView does all the filling, then raises the global mask and switches the content off; ShowInfo
 * undoes both, so each showing needs OnView first and ShowInfo after it. The close action handed
 * to ShowInfo waits in popCloseAction until OnDisView runs it. The first child of tindelItemRoot
 * serves only as a template: Awake hides it, and OnView clones it once per industry line.
 */
#include "economy/UI_RevolutionSuccess.h"

#include <string>

#include "cards/CardEffectManager.h"
#include "core/Utils.h"
#include "data/LocalizationHelper.h"
#include "economy/RevolutionPage.h"
#include "economy/RevolutionTindelItem.h"
#include "engine/base/NetFormat.h"
#include "ui/UIMgr.h"
#include "ui/UI_GlobalMask.h"

void UI_RevolutionSuccess::Awake() {
    if (tindelItemRoot && tindelItemRoot->childCount() > 0)
        tindelItemRoot->GetChild(0)->gameObject()->SetActive(false);
    engine::Ref<UI_RevolutionSuccess> self(this);
    if (okBtn) {
        okBtn->onClick().RemoveAllListeners();
        okBtn->onClick().AddListener([self] {
            if (self) self->CloseSelf();
        });
    }
}

void UI_RevolutionSuccess::OnView() {
    UIBase::OnView();
    const BigNumber base = RevolutionPage::RevolutionBase();
    const BigNumber product = RevolutionPage::IndustryContributions();
    lineCount = 0;
    RevolutionTindelItem* last = nullptr;
    // Destruction here is immediate, so the children are walked from the last down to keep the
    // remaining indexes valid.
    if (tindelItemRoot && tindelItemRoot->childCount() > 0) {
        // Lines of an earlier showing go; the template stays.
        for (int i = tindelItemRoot->childCount() - 1; i >= 1; --i)
            engine::Object::DestroyImmediate(tindelItemRoot->GetChild(i)->gameObject());
        engine::GameObject* templ = tindelItemRoot->GetChild(0)->gameObject();
        for (int id = 1; id <= 10; ++id) {
            // An industry whose addition is exactly 1 changes nothing and gets no line.
            if (!(CardEffectManager::Instance()->GetRevIndustryAddition(id) > BigNumber::One())) continue;
            std::vector<AdditionData> entries = CardEffectManager::Instance()->GetRevIndustryAddList(id);
            if (entries.empty()) continue;
            engine::GameObject* copy = engine::Instantiate(templ, tindelItemRoot.get());
            copy->SetActive(true);
            if (auto* item = copy->GetComponent<RevolutionTindelItem>()) {
                item->Init(id, entries);
                // Each line switches its separator on; the last one's is switched off after the
                // loop, once it is known which line is last.
                if (item->line) item->line->SetActive(true);
                last = item;
            }
            ++lineCount;
        }
    }
    std::string total = LocalizationHelper::GetWord(
        "所有产出x倍", "<color=#0e9236>x" + Utils::GetNumberString(base * product, 1) + "</color>");
    // With base 4 and product 1.5 the total is 6, followed by the two factors in brackets; a
    // product of 1 leaves the brackets out.
    if (product > BigNumber::One())
        total += engine::NetFormat::Format("({0}x{1})", base.ToDouble(), Utils::GetNumberString(product, 2));
    if (totalTex) totalTex->text(total);
    if (last && last->line) last->line->SetActive(false);
    if (grid) grid->SetActive(lineCount > 0);
    // Three lines give 3 * 75 + 345 = 570; without lines the height is the fixed 350.
    if (dialogRect)
        dialogRect->sizeDelta({kWidth, lineCount > 0
                                           ? static_cast<float>(lineCount) * kLineHeight + kHeightWithLines
                                           : kHeightWithoutLines});
    UI_GlobalMask::ShowMask();
    if (content) content->SetActive(false);
}

void UI_RevolutionSuccess::ShowInfo(std::function<void()> closeAction, bool showOnly) {
    if (objTitle) objTitle->SetActive(!showOnly);
    if (preTitle) preTitle->SetActive(showOnly);
    popCloseAction = std::move(closeAction);
    if (content) content->SetActive(true);
    UI_GlobalMask::CloseMask();
}

void UI_RevolutionSuccess::OnDisView() {
    UIBase::OnDisView();
    // The action is moved out and the member cleared before the call, so an action that shows the
    // dialog again can store a new one without losing it.
    std::function<void()> action = std::move(popCloseAction);
    popCloseAction = nullptr;
    if (action) action();
}
