/*
 * Runs the finger hints over buttons of the main screen. SoftGuideManager picks a hint through
 * NeedShow and then calls Checking per frame, which counts down a short wait, lays the finger
 * through TryShowFinger and hands control back to the manager once IsDone holds. The hints keep no
 * progress of their own: they read guide index, industry levels, coins and the open page through
 * SoftGuideFacts. The industry hints share one way of placing the finger on a list row, while the
 * Develop hint places its finger next to the bottom bar.
 */
#include "tutorial/SoftGuideBase.h"

#include "boot/AssetsLoaderMgr.h"
#include "data/ConfigManager.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "economy/ObjectCap.h"
#include "economy/ObjectItem.h"
#include "economy/UI_Object.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "hub/UI_Main.h"
#include "tutorial/GuideData.h"
#include "tutorial/SoftGuideManager.h"
#include "ui/UIMgr.h"
#include "ui/UI_Punch.h"

namespace SoftGuideFacts {

// Without a record this reads 0, the index of the first guide, so the hints that ask for index 1
// or 2 do not start.
int GuideIndex() {
    GameManager* root = GameManager::Instance();
    return root && root->GuideData ? root->GuideData->guideIndex : 0;
}

// Ids count from 1. The range is checked before getIndustryLevel is asked, and an id outside it
// reads as level 0, the same as a locked industry.
int IndustryLevel(int id) {
    GameManager* root = GameManager::Instance();
    if (!root || !root->PlayerData) return 0;
    const auto& levels = root->PlayerData->objectLevel;
    if (id < 1 || id > static_cast<int>(levels.size())) return 0;
    return root->PlayerData->getIndustryLevel(id);
}

// The table is indexed from 0, so industry 3 reads caps[2]; the cost asked for is the one at level
// 0. Testing id < 1 first keeps a negative id from turning huge in the size_t cast.
bool CanAffordUnlock(int id) {
    GameManager* root = GameManager::Instance();
    ConfigManager* tables = ConfigManager::Instance();
    if (!root || !tables || !tables->ObjectCaps) return false;
    const auto& caps = *tables->ObjectCaps;
    if (id < 1 || static_cast<size_t>(id) > caps.size()) return false;
    return root->curPower >= caps[static_cast<size_t>(id - 1)].getUpgradePower_New(0);
}

bool IsDevelopOpen() {
    UI_Main* main = UI_Main::Find();
    return main && main->Bar_Develop && main->LastPressBarbutton() == main->Bar_Develop.get();
}

}  // namespace SoftGuideFacts

namespace {

// The list counts as ready once SetupFinished is set; until then the caller gets null and tries
// again on a later frame.
UI_Object* ReadyDevelopList() {
    UIMgr* mgr = UIMgr::HeldInstance();
    UI_Object* list = mgr ? mgr->FindUI<UI_Object>() : nullptr;
    return list && list->SetupFinished ? list : nullptr;
}

}  // namespace

SoftGuideBase::~SoftGuideBase() {
    DestroyFinger();
}

// Clearing the reference makes a second call harmless, which matters because the destructor calls
// this again after Checking has done so.
void SoftGuideBase::DestroyFinger() {
    if (finger) engine::Object::Destroy(finger.get());
    finger = nullptr;
}

engine::GameObject* SoftGuideBase::NewFinger(engine::Transform* parent) {
    AssetsLoaderMgr* loader = AssetsLoaderMgr::Instance();
    if (!loader || !parent) return nullptr;
    auto tpl = loader->LoadAssetFromResources<engine::GameObject>(kFingerPath);
    if (!tpl) return nullptr;
    finger = engine::Instantiate(tpl.get(), parent);
    return finger.get();
}

// The goal is tested during the wait too, so a player who reaches it within the first second ends
// the hint without seeing a finger. When TryShowFinger returns false it is tried again next frame.
// On the frame the finger appears the goal is left for the next call.
void SoftGuideBase::Checking() {
    if (waitTime > 0) waitTime -= engine::Time::deltaTime();
    if (!isFingerShow && waitTime <= 0 && TryShowFinger()) {
        isFingerShow = true;
        return;
    }
    if (!IsDone()) return;
    // The finger goes before the manager is told, since FinishCurrentGuide may make another hint
    // current at once.
    DestroyFinger();
    if (SoftGuideManager* mgr = SoftGuideManager::HeldInstance()) mgr->FinishCurrentGuide();
}

// False means the row is not there yet and asks for a retry. A finger that could not be created
// still returns true, so a missing template is not loaded again on each frame. As a child of the
// button, the finger moves along with its row.
bool SoftGuide_Industry::TryShowFinger() {
    UI_Object* list = ReadyDevelopList();
    if (!list || static_cast<size_t>(industry_) > list->itemList.size()) return false;
    ObjectItem* row = list->itemList[static_cast<size_t>(industry_ - 1)].get();
    if (!row || !row->btnUpgrade) return false;
    engine::GameObject* go = NewFinger(row->btnUpgrade->transform());
    if (go) go->transform()->localPosition({0, 0, 0});
    return true;
}

bool SoftGuide_ClickIndustry2::NeedShow() {
    return SoftGuideFacts::GuideIndex() == 1;
}
// Asked once per record: a player whose index is already past 1 gets this hint stored as finished.
// The running hint ends by industry levels instead, see IsDone.
bool SoftGuide_ClickIndustry2::CheckIsFinish() {
    return SoftGuideFacts::GuideIndex() > 1;
}
bool SoftGuide_ClickIndustry2::IsDone() {
    return SoftGuideFacts::IndustryLevel(2) > 4 || SoftGuideFacts::IndustryLevel(3) > 0;
}

// Takes over where the industry 2 hint ends: that one is done above level 4, this one starts from
// level 5, provided industry 3 is still locked and its cost is covered.
bool SoftGuide_ClickIndustry3::NeedShow() {
    using namespace SoftGuideFacts;
    return IndustryLevel(2) >= 5 && IndustryLevel(3) == 0 && CanAffordUnlock(3);
}
bool SoftGuide_ClickIndustry3::CheckIsFinish() {
    return SoftGuideFacts::IndustryLevel(3) > 0;
}
bool SoftGuide_ClickIndustry3::IsDone() {
    return SoftGuideFacts::IndustryLevel(3) > 0;
}

bool SoftGuide_ClickDev_1::NeedShow() {
    return SoftGuideFacts::GuideIndex() == 2 && !SoftGuideFacts::IsDevelopOpen();
}
// A player at index 3 or with industry 4 unlocked is past the point of this hint, so it is stored
// as finished.
bool SoftGuide_ClickDev_1::CheckIsFinish() {
    return SoftGuideFacts::GuideIndex() >= 3 || SoftGuideFacts::IndustryLevel(4) > 0;
}
bool SoftGuide_ClickDev_1::IsDone() {
    return SoftGuideFacts::IsDevelopOpen();
}
// Needs the bar's parent to be a RectTransform to hold the finger. A finger that could not be
// created counts as shown and is not retried.
bool SoftGuide_ClickDev_1::TryShowFinger() {
    UI_Main* main = UI_Main::Find();
    if (!main || !main->Bar_Develop) return false;
    engine::Transform* button = main->Bar_Develop->transform();
    engine::Transform* bar = button->parent();
    auto* host = bar ? dynamic_cast<engine::RectTransform*>(bar->parent()) : nullptr;
    if (!host) return false;
    // Laid beside the bar rather than inside it, so the bar's layout leaves the finger alone; at
    // the button's place, whichever camera draws the UI.
    engine::GameObject* go = NewFinger(host);
    if (!go) return true;
    go->transform()->position(button->position());
    // The bounce started where the copy was made; it restarts from the button.
    if (auto* bounce = go->GetComponent<UI_Punch>()) {
        bounce->enabled(false);
        bounce->enabled(true);
    }
    return true;
}

// Runs up to level 10 of industry 3: level 9 still starts it, level 10 meets the goal. Develop
// must be open, because the finger sits on a row of that page.
bool SoftGuide_ClickIndustry3_2::NeedShow() {
    using namespace SoftGuideFacts;
    return IndustryLevel(3) <= 9 && GuideIndex() >= 2 && IsDevelopOpen();
}
bool SoftGuide_ClickIndustry3_2::CheckIsFinish() {
    return SoftGuideFacts::IndustryLevel(3) > 9;
}
bool SoftGuide_ClickIndustry3_2::IsDone() {
    return SoftGuideFacts::IndustryLevel(3) > 9;
}

// The cost is tested at the start alone; once running, the hint stays until industry 4 is
// unlocked, even if the coins are spent elsewhere.
bool SoftGuide_ClickIndustry4::NeedShow() {
    using namespace SoftGuideFacts;
    return IndustryLevel(4) == 0 && GuideIndex() >= 2 && CanAffordUnlock(4) && IsDevelopOpen();
}
bool SoftGuide_ClickIndustry4::CheckIsFinish() {
    return SoftGuideFacts::IndustryLevel(4) > 0;
}
bool SoftGuide_ClickIndustry4::IsDone() {
    return SoftGuideFacts::IndustryLevel(4) > 0;
}
