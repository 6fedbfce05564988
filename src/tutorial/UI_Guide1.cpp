/*
 * Leads the player through levelling industry 1 and unlocking industry 2 on copies of their list
 * rows. A welcome hint gives way to the first copy by tap or timer; presses on it upgrade the real
 * row until the target level, then the second copy takes its place, and a closing hint ends the
 * guide by tap or timer. canSkip1 and canSkip2 say which tap counts at the moment. Both waits use
 * the same timer key, so whichever of tap and timer comes first has to disarm the other.
 */
#include "tutorial/UI_Guide1.h"

#include "core/EffectExtension.h"
#include "core/TimerManager_New.h"
#include "core/Utils.h"
#include "data/ConfigManager.h"
#include "data/LocalizationHelper.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "economy/ObjectCap.h"
#include "economy/ObjectItem.h"
#include "economy/UI_Object.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "platform/Counter.h"
#include "tutorial/GuideManager.h"
#include "ui/UIMgr.h"

namespace {

int PopulationLevelG1() {
    GameManager* root = GameManager::Instance();
    return root && root->PlayerData ? root->PlayerData->getIndustryLevel(1) : 0;
}

UI_Object* DevelopListG1() {
    UIMgr* mgr = UIMgr::HeldInstance();
    return mgr ? mgr->FindUI<UI_Object>() : nullptr;
}

// Rows are numbered from 1, so number 2 reads itemList[1]; callers must not pass 0. Null while the
// list is closed or too short.
ObjectItem* RowG1(int number) {
    UI_Object* list = DevelopListG1();
    if (!list || static_cast<size_t>(number) > list->itemList.size()) return nullptr;
    return list->itemList[static_cast<size_t>(number - 1)].get();
}

bool GuideOpenG1() {
    UIMgr* mgr = UIMgr::HeldInstance();
    return mgr && mgr->FindUI<UI_Guide1>(UI_Guide1::kGuideName);
}

}  // namespace

// A player who returns with industry 1 already at level 5 skips the welcome and the first copy.
// The second step needs the list's rows, which may not exist yet, so Update waits for them.
void UI_Guide1::Start() {
    UI_GuideBase::Start();
    if (PopulationLevelG1() > 4) {
        waitingForList_ = true;
        return;
    }
    engine::Ref<UI_Guide1> self(this);
    ShowHint(
        1, transform()->position(), {0, -100}, true,
        [self] {
            if (self) self->canSkip1 = true;
        },
        1);
    // Goes on by itself if nobody taps. The callback may fire late, so it checks that the screen
    // still exists and is open, that the first copy was not already made by a tap, and that the
    // level is still below the target.
    TimerManager_New::Instance()->BeginTimer(
        kContinueSeconds,
        [self] {
            if (!self || !GuideOpenG1() || self->objectPopulation_go ||
                PopulationLevelG1() >= kPopulationTarget)
                return;
            // The step has moved on: a later tap must not run it again.
            self->canSkip1 = false;
            self->ShowPopulation();
        },
        kContinueTimer);
}

void UI_Guide1::Update() {
    if (waitingForList_) {
        UI_Object* list = DevelopListG1();
        if (list && !list->itemList.empty()) {
            // Cleared first so that ShowAgriculture is started from here once, not on each frame.
            waitingForList_ = false;
            ShowAgriculture();
        }
    }
    // The welcome tap goes on only while its step can still show; otherwise the flag stays armed.
    if (canSkip1 && PointerDown()) {
        if (GuideOpenG1() && !objectPopulation_go && PopulationLevelG1() <= 4) {
            ShowPopulation();
            // Without this the welcome timer would stay pending under a key that the closing step
            // uses as well.
            TimerManager_New::Instance()->ClearTimer(kContinueTimer);
            canSkip1 = false;
            return;
        }
    }
    if (canSkip2 && PointerDown()) {
        // Stops the closing timer before ending the guide; otherwise Finish could run too and move
        // the guide index on a second time.
        TimerManager_New::Instance()->ClearTimer(kContinueTimer);
        UIMgr::Instance()->CloseGuideUI(kTypeName, true);
        GuideManager::Instance()->NextGuide();
        canSkip2 = false;
        ReportStep(3, "完成引导");
    }
}

// Shows a copy of the whole row, so CopyTarget gets no click handler and the press is wired to the
// upgrade button inside the copy. The hint is placed relative to the circle and therefore follows
// PointAt. Step 1 is reported from the hint's callback, not from the press.
void UI_Guide1::ShowPopulation() {
    ObjectItem* row = RowG1(1);
    if (!row) return;
    HidePointers();
    engine::Ref<UI_Guide1> self(this);
    objectPopulation_go = CopyTarget(row->gameObject(), nullptr, {});
    ObjectItem* copy = objectPopulation_go ? objectPopulation_go->GetComponent<ObjectItem>() : nullptr;
    if (!copy || !copy->btnUpgrade) return;
    upgradePopulation_btn = copy->btnUpgrade;
    upgradePopulation_btn->gameObject()->tag("Untagged");
    upgradePopulation_btn->onClick().AddListener([self] {
        if (self) self->OnPopulationPressed();
    });
    PointAt(upgradePopulation_btn->transform());
    ShowHint(2, circle->position(), {250, 150}, false, [self] {
        if (!self) return;
        self->ReportStep(1, "升级人口");
        Counter::ShowGuide(1, "升级人口");
        self->RestartFingerBounce();
    });
}

// A press that lifts the level from 4 to 5 moves on at once through the check at the end. The
// check at the top covers a level that is already at the target, so no further upgrade is bought.
void UI_Guide1::OnPopulationPressed() {
    if (PopulationLevelG1() >= kPopulationTarget) {
        ShowAgriculture();
        return;
    }
    if (ObjectItem* row = RowG1(1)) row->Upgrade();
    if (!upgradePopulation_btn || !objectPopulation_go) return;
    EffectExtension::ZoomEffect_Twice(upgradePopulation_btn->transform(), 1.1f, 0.9f, 0.1f);
    // The copy is not a live row: its texts follow the real industry by hand.
    ObjectItem* copy = objectPopulation_go->GetComponent<ObjectItem>();
    if (!copy) return;
    // The bar is advanced by one per press rather than computed from the level, unlike the level
    // text below.
    if (copy->progress) copy->progress->value(copy->progress->value() + 1);
    if (copy->LevelText) {
        EffectExtension::ZoomEffect_Once(copy->LevelText->transform(), 2, 0.1f);
        copy->LevelText->text(LocalizationHelper::GetWord("x级", PopulationLevelG1()));
    }
    GameManager* root = GameManager::Instance();
    if (copy->PowerPer && root) {
        // Income is keyed by industry id; an industry without an entry shows zero.
        auto income = root->powerObjectSec.find(1);
        const BigNumber perSecond = income == root->powerObjectSec.end() ? BigNumber() : income->second;
        copy->PowerPer->text(LocalizationHelper::GetWord("x/秒", Utils::GetNumberString(perSecond, 1)));
    }
    // Entry 0 of the table belongs to industry 1.
    ConfigManager* tables = ConfigManager::Instance();
    if (copy->PowerNeed && tables && tables->ObjectCaps && !tables->ObjectCaps->empty())
        copy->PowerNeed->text(Utils::GetNumberString((*tables->ObjectCaps)[0].getUpgradePower_New(0), 1));
    if (PopulationLevelG1() >= kPopulationTarget) ShowAgriculture();
}

// Without row 2 it returns before changing anything, so a first copy that is showing stays usable
// and its next press tries again. Otherwise the first copy is removed before the second is made,
// and its button reference is cleared with it.
void UI_Guide1::ShowAgriculture() {
    ObjectItem* row = RowG1(2);
    if (!row) return;
    HidePointers();
    if (objectPopulation_go) engine::Object::Destroy(objectPopulation_go.get());
    objectPopulation_go = nullptr;
    upgradePopulation_btn = nullptr;
    engine::Ref<UI_Guide1> self(this);
    objectAgriculture_go = CopyTarget(row->gameObject(), nullptr, {});
    ObjectItem* copy = objectAgriculture_go ? objectAgriculture_go->GetComponent<ObjectItem>() : nullptr;
    if (!copy || !copy->btnUpgrade) return;
    unlockAgriculture_btn = copy->btnUpgrade;
    unlockAgriculture_btn->onClick().AddListener([self] {
        if (self) self->OnAgriculturePressed();
    });
    PointAt(unlockAgriculture_btn->transform());
    ShowHint(3, circle->position(), {-300, 150}, false, [self] {
        if (!self) return;
        self->ReportStep(2, "解锁农业");
        Counter::ShowGuide(2, "解锁农业");
        self->RestartFingerBounce();
    });
}

// Removes the copy, then upgrades the real row, which is what unlocks industry 2. The guide now
// ends by a tap, allowed once the hint's callback sets canSkip2, or after 1.5 seconds through
// Finish.
void UI_Guide1::OnAgriculturePressed() {
    HidePointers();
    if (objectAgriculture_go) engine::Object::Destroy(objectAgriculture_go.get());
    objectAgriculture_go = nullptr;
    unlockAgriculture_btn = nullptr;
    if (ObjectItem* row = RowG1(2)) row->Upgrade();
    engine::Ref<UI_Guide1> self(this);
    ShowHint(
        4, transform()->position(), {0, -100}, false,
        [self] {
            if (self) self->canSkip2 = true;
        },
        1);
    TimerManager_New::Instance()->BeginTimer(
        kEndSeconds,
        [self] {
            if (self) self->Finish();
        },
        kContinueTimer);
}

// The timer's way to end the guide; the tap in Update does the same closing and index move itself.
void UI_Guide1::Finish() {
    ReportStep(3, "完成引导");
    UIMgr::Instance()->CloseGuideUI(kTypeName, true);
    GuideManager::Instance()->NextGuide();
}
