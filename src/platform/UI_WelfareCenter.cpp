/*
 * Collects the tabs and pages from the child order of their parents and pairs them by index. Start
 * opens the first page, or backs out with a notice while the extra record has not been pulled yet.
 * After that each toggle change goes through OnTgChangeEvent, which redraws the tabs and shows or
 * closes the page of the toggle that changed.
 */
#include "platform/UI_WelfareCenter.h"

#include <nlohmann/json.hpp>

#include "data/NetExtraDataMgr.h"
#include "economy/GameManager.h"
#include "engine/core/GameObject.h"
#include "platform/AnalyticsCtrl.h"
#include "ui/TipManager.h"
#include "ui/UIMgr.h"

void UI_WelfareCenter::Awake() {
    // Children without the wanted component are skipped, while OnTgChangeEvent looks pages up by
    // the tab's sibling index. Each child of either parent therefore needs its component for tab i
    // to meet page i.
    if (tgGroup)
        for (int i = 0; i < tgGroup->transform()->childCount(); ++i)
            if (auto* toggle =
                    tgGroup->transform()->GetChild(i)->gameObject()->GetComponent<engine::Toggle>())
                tgList.emplace_back(toggle);
    if (tfContent)
        for (int i = 0; i < tfContent->childCount(); ++i)
            if (auto* page = tfContent->GetChild(i)->gameObject()->GetComponent<WelfareCenterPage>())
                pageList.emplace_back(page);
    engine::Ref<UI_WelfareCenter> self(this);
    if (close_btn)
        close_btn->onClick().AddListener([self] {
            if (self) UIMgr::Instance()->DisposeUI(self.get());
        });
    for (const engine::Ref<engine::Toggle>& toggle : tgList) {
        // A copy for the lambda to capture, since the loop variable is only a reference into
        // tgList.
        engine::Ref<engine::Toggle> held = toggle;
        toggle->onValueChanged().AddListener([self, held](bool) {
            if (self && held) self->OnTgChangeEvent(held.get());
        });
    }
}

void UI_WelfareCenter::Start() {
    if (!NetExtraDataMgr::Instance()->firstPullOver()) {
        TipManager::ShowNotification("当前获取数据中！", 2.5f);
        gameObject()->SetActive(false);
        // Gone for good, so the next opening starts afresh once the record is there.
        UIMgr::Instance()->DisposeUI(this);
        NetExtraDataMgr::Instance()->RefreshNetExtraData(nullptr);
        return;
    }
    if (!tgList.empty() && tgList[0]) tgList[0]->isOn(true);
    // The pages are set explicitly, so the opening view does not depend on whether turning the
    // first toggle on raised a change event.
    for (size_t i = 0; i < pageList.size(); ++i) {
        if (!pageList[i]) continue;
        if (i == 0)
            pageList[i]->ShowPage();
        else
            pageList[i]->ClosePage();
    }
}

void UI_WelfareCenter::OnView() {
    UIBase::OnView();
    GameManager* root = GameManager::Instance();
    if (!root || !root->PlayerData) return;
    // Incremented before it is read, so the report includes this opening: a stored 2 is sent as 3.
    const int count = ++root->PlayerData->oneDayOpenSidebarCount;
    root->PlayerData->SetDirty();
    AnalyticsCtrl::Instance()->Track("Opensidebar", {{"oepnCount", count}});
}

// Runs for a toggle going off as well as on. When tab 0 goes off and tab 1 on, the two calls close
// page 0 and show page 1.
void UI_WelfareCenter::OnTgChangeEvent(engine::Toggle* toggle) {
    if (!toggle) return;
    for (const engine::Ref<engine::Toggle>& tab : tgList) {
        if (!tab) continue;
        // Each tab shows exactly one of the two looks, Background while off and Checkmark while
        // on.
        if (engine::Transform* bg = tab->transform()->Find("Background"))
            bg->gameObject()->SetActive(!tab->isOn());
        if (engine::Transform* mark = tab->transform()->Find("Checkmark"))
            mark->gameObject()->SetActive(tab->isOn());
    }
    const int index = toggle->transform()->GetSiblingIndex();
    // A tab with no page still gets its new look above. With two pages, index 2 stops here.
    if (index < 0 || static_cast<size_t>(index) >= pageList.size() || !pageList[static_cast<size_t>(index)])
        return;
    if (toggle->isOn())
        pageList[static_cast<size_t>(index)]->ShowPage();
    else
        pageList[static_cast<size_t>(index)]->ClosePage();
}

namespace WelfareCenter {

// The answer does not depend on the argument, so a caller gets no automatic opening from any
// place.
bool WelfareCenterManager::CheckShowWelfareCenter(const std::string& /*from*/) const {
    return false;
}

}  // namespace WelfareCenter
