/*
 * Shows the current epoch's targets and moves the player into the next epoch. Refresh builds one
 * row per target from the settings, and RefreshEpochButton derives the total, the enter button and
 * its red point; rows call the latter again after a claim. Entering runs through a server sync and
 * a second completeness check before the epoch changes and the congratulation page replaces the
 * mission page. FlyAndGrant is the shared path by which both kinds of row claim a reward.
 */
#include "economy/UI_MainMission.h"

#include <cmath>
#include <string>

#include "data/Config.h"
#include "data/ConfigManager.h"
#include "data/LocalizationHelper.h"
#include "economy/GameManager.h"
#include "economy/MainMissionManager.h"
#include "economy/MainMissionUtils.h"
#include "economy/UI_EpochEvolve.h"
#include "economy/UI_Intensify.h"
#include "economy/UI_MMItem1.h"
#include "economy/UI_MMItem2.h"
#include "engine/base/NetFormat.h"
#include "engine/core/Resources.h"
#include "engine/tween/ShortcutExtensions.h"
#include "engine/ui/Sprite.h"
#include "hub/UI_Main.h"
#include "net/GlobalMgr.h"
#include "platform/CounterHelper.h"
#include "ui/RewardObject.h"
#include "ui/SoundMgr.h"
#include "ui/TipManager.h"
#include "ui/UIMgr.h"
#include "ui/UI_RewardPanel.h"

// The red point is found by child name and kept for RefreshEpochButton; if the child is missing,
// that step is skipped there.
void UI_MainMission::Awake() {
    if (btnEnter)
        if (engine::Transform* red = btnEnter->transform()->Find("RedPoint_img"))
            enterRedPoint_.reset(red->gameObject());
    if (item1Template) item1Template->SetActive(false);
    if (item2Template) item2Template->SetActive(false);
    engine::Ref<UI_MainMission> self(this);
    if (btnEnter) {
        btnEnter->onClick().RemoveAllListeners();
        btnEnter->onClick().AddListener([self] {
            if (self) self->OnEnterButtonDown();
        });
    }
    if (btnClose) {
        btnClose->onClick().RemoveAllListeners();
        btnClose->onClick().AddListener([self] {
            if (self) self->OnCloseButtonDown();
        });
    }
}

// Sets both pages afresh, since entering an epoch leaves the mission page hidden and the
// congratulation page shown. The first child then grows from 0.8 to full size in a tenth of a
// second.
void UI_MainMission::OnView() {
    UIBase::OnView();
    if (missionPage) missionPage->SetActive(true);
    if (evolvePage) evolvePage->SetActive(false);
    if (transform()->childCount() > 0) {
        engine::Transform* first = transform()->GetChild(0);
        first->localScale({0.8f, 0.8f, 1});
        engine::DOScale(first, 1.0f, 0.1f);
    }
    // If the research screen exists, its revolution page's light effect is switched off while this
    // screen opens.
    if (UI_Intensify* research = UIMgr::Instance()->FindUI<UI_Intensify>())
        if (research->revolutionPage && research->revolutionPage->LightEffect)
            research->revolutionPage->LightEffect->SetActive(false);
    Refresh();
}

void UI_MainMission::OnDisView() {
    UIBase::OnDisView();
    CounterHelper::PlayerDet("关闭", "发展", "时代进化", "", "", "");
}

void UI_MainMission::Refresh() {
    const int epoch = MainMissionUtils::CurEpoch();
    if (imgEpoch)
        imgEpoch->sprite(engine::Resources::Load<engine::Sprite>(kEpochPicture + std::to_string(epoch)));
    ConfigManager* tables = ConfigManager::Instance();
    // Epochs count from 1 and the table from 0, so epoch 3 reads entry 2. An epoch outside the
    // table leaves the name text unchanged.
    if (tvEpochName && tables && epoch >= 1 && epoch <= static_cast<int>(tables->epochConfig.size()))
        tvEpochName->text(
            LocalizationHelper::GetWord(tables->epochConfig[static_cast<size_t>(epoch - 1)].name));
    if (rowRoot)
        for (int i = rowRoot->childCount() - 1; i >= 0; --i) {
            engine::GameObject* row = rowRoot->GetChild(i)->gameObject();
            if (row != item1Template.get() && row != item2Template.get())
                engine::Object::DestroyImmediate(row);
        }
    if (const MainMissionConfig::MainMission* mission = MainMissionUtils::GetMainMission(epoch);
        mission && rowRoot) {
        for (const MainMissionReach& reach : mission->MissionReachConfigs) {
            const bool miracles = reach.type == MainMissionType::UnlockMiricle;
            engine::GameObject* templ = miracles ? item2Template.get() : item1Template.get();
            // A target whose template is not set gets no row; the others are still built.
            if (!templ) continue;
            engine::GameObject* row = engine::Instantiate(templ, rowRoot.get());
            row->SetActive(true);
            // The row component is asked for by the kind of template just cloned. Init also draws
            // the row, so no separate refresh is needed.
            if (miracles) {
                if (auto* item = row->GetComponent<UI_MMItem2>()) item->Init(reach.type, this);
            } else if (auto* item = row->GetComponent<UI_MMItem1>()) {
                item->Init(reach.type, this);
            }
        }
    }
    RefreshEpochButton();
}

// Kept apart from Refresh so a row can update the totals after a claim without the rows being
// rebuilt, which would destroy the row that is calling.
void UI_MainMission::RefreshEpochButton() {
    const float total = MainMissionUtils::GetTotalProgress();
    if (progressFill) progressFill->fillAmount(total);
    if (tvProgress)
        tvProgress->text(engine::NetFormat::Format("{0}%", static_cast<int>(std::trunc(total * 100))));
    const bool complete = MainMissionUtils::IsAllComplete();
    if (btnEnter) btnEnter->interactable(complete);
    if (btnEnterText) btnEnterText->text(LocalizationHelper::GetWord(complete ? "进入新时代" : "未完成"));
    if (enterRedPoint_) enterRedPoint_->SetActive(complete);
    if (UI_Main* main = UI_Main::Find()) main->RefreshTotalProgress();
}

void UI_MainMission::OnEnterButtonDown() {
    // At the last open epoch there is nothing to enter, so the player gets a notice and no sync is
    // started.
    if (MainMissionUtils::CurEpoch() == ConfigManager::GetConfig()->openEpochLevel) {
        TipManager::ShowNotification(LocalizationHelper::GetWord("新的时代还在建设中，敬请期待"), 2);
        return;
    }
    // Locked while the sync runs, so a second press cannot start another. Both refusals below
    // unlock it again; success leaves it locked, as the page it belongs to is hidden.
    if (btnEnter) btnEnter->interactable(false);
    engine::Ref<UI_MainMission> self(this);
    GlobalMgr::Instance()->SyncUserInfo([self](bool ok) {
        if (!self) return;
        if (!ok) {
            if (self->btnEnter) self->btnEnter->interactable(true);
            return;
        }
        // Checked again because the sync may have changed the counters on which the button was
        // enabled.
        if (!MainMissionUtils::IsAllComplete()) {
            if (self->btnEnter) self->btnEnter->interactable(true);
            TipManager::ShowNotification(LocalizationHelper::GetWord("请先完成全部时代任务"), 2);
            return;
        }
        if (self->missionPage) self->missionPage->SetActive(false);
        // The epoch is entered before the congratulation page is activated, so whatever that page
        // reads on activation comes after the change.
        MainMissionManager::Instance()->EnterNewEpoch();
        if (self->evolvePage) self->evolvePage->SetActive(true);
        CounterHelper::PlayerDet("进化", "发展", "时代进化", "", "", "");
    });
}

void UI_MainMission::FlyAndGrant(engine::Transform* from, MainMissionType type, int step,
                                 std::function<void(bool)> done) {
    // Held as a reference because the row or cell may be destroyed before the claim is answered;
    // in that case the sound and flight are skipped, but the result is still reported.
    engine::Ref<engine::Transform> source(from);
    MainMissionManager::Instance()->ClaimReward(type, step, [source, done](bool ok) {
        UI_Main* main = UI_Main::Find();
        if (ok && source && main && main->powerNum) {
            SoundMgr::PlaySound("Coin");
            UI_RewardPanel::ShowRewardEffects(RewardObject::Power, source.get(), main->powerNum->transform(),
                                              1, nullptr, 1, true);
        }
        // Called last and on failure too. The rows rely on it to unlock their button, and the
        // miracle row's callback destroys the cell that the flight starts from, so the flight must
        // be started first.
        if (done) done(ok);
    });
}

void UI_MainMission::OnCloseButtonDown() {
    UIMgr::Instance()->DisposeUI(kTypeName);
}
