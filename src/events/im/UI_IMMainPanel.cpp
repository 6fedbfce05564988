/*
 * Drives the IM event while its main screen is open: two timers add power and experience, Update
 * watches for long gaps, and the Refresh methods redraw from the manager and its record. Start
 * wires the buttons once and hands over to Init, which fills the rows and starts the timers. While
 * showOffline is set both timers add nothing, until the offline screen is done or fails to open.
 * Sub panels opened through OpenSub are tracked in panelList, so that CloseAllPanel can dispose of
 * them when another opens or this screen leaves view.
 */
#include "events/im/UI_IMMainPanel.h"

#include <algorithm>

#include "core/CustomExtension.h"
#include "core/LogMgr.h"
#include "core/TimeUtils.h"
#include "core/Utils.h"
#include "data/LocalizationHelper.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "events/im/IMActivityData.h"
#include "events/im/IMActivityManager.h"
#include "events/im/IMMissionItemUI.h"
#include "events/im/IMObjectItemUI.h"
#include "events/im/UI_IMOffline.h"
#include "events/im/UI_IMRankPanel.h"
#include "events/im/UI_IMStorePanel.h"
#include "events/im/UI_IMTindelPanel.h"
#include "events/im/UI_IMTurntablePanel.h"
#include "events/passes/ActivityManager.h"
#include "events/passes/GameActivityEntity.h"
#include "hub/UI_Main.h"
#include "net/UnbiasedTime.h"
#include "platform/CounterHelper.h"
#include "tutorial/GuideData.h"
#include "tutorial/UI_Guide_IM.h"
#include "ui/UIMgr.h"
#include "ui/UI_Message.h"

namespace {

void SetText(const engine::Ref<engine::Text>& t, const std::string& text) {
    if (t) t->text(text);
}

void Shown(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

std::shared_ptr<IMActivityData> Record() {
    return IMActivityManager::Instance()->ActivityData();
}

}  // namespace

// Replaces whatever listeners the button had, so connecting twice does not run the handler twice.
// The handler is skipped if the screen is gone by the time of the click.
void UI_IMMainPanel::Connect(engine::Button* button, void (UI_IMMainPanel::*handler)()) {
    if (!button) return;
    engine::Ref<UI_IMMainPanel> self(this);
    button->onClick().RemoveAllListeners();
    button->onClick().AddListener([self, handler] {
        if (UI_IMMainPanel* screen = self.get()) (screen->*handler)();
    });
}

void UI_IMMainPanel::Start() {
    if (created_) return;
    created_ = true;
    if (backBtn) {
        engine::Ref<UI_IMMainPanel> self(this);
        backBtn->onClick().RemoveAllListeners();
        backBtn->onClick().AddListener([self] {
            if (!self) return;
            // Sub panels close before the screen itself, and the list is emptied so that a later
            // CloseAllPanel does not dispose of them again.
            for (const engine::Ref<UIBase>& panel : self->panelList)
                if (panel) panel->Close(true);
            self->panelList.clear();
            self->CloseSelf(true);
        });
    }
    Connect(storeBtn.get(), &UI_IMMainPanel::OpenStorePanel);
    Connect(rankBtn.get(), &UI_IMMainPanel::OpenRankPanel);
    Connect(drawBtn.get(), &UI_IMMainPanel::OpenDrawPanel);
    Connect(tindelBtn.get(), &UI_IMMainPanel::OpenTindelPanel);
    Connect(turntableBtn.get(), &UI_IMMainPanel::OpenTurntablePanel);
    Connect(upgradeModeBtn.get(), &UI_IMMainPanel::ChangeUpgradeMode);
    Connect(btnProgress.get(), &UI_IMMainPanel::OpenBattlePassPage);
    if (UI_Main* main = UI_Main::Find()) main->Close(false);
    IMActivityManager* im = IMActivityManager::Instance();
    if (im->GlobalConfig) offlineTime = im->GlobalConfig->offlineTime;
    // Gives Update a starting point; otherwise its first comparison would be against the field's
    // initial value and could look like a long gap.
    lastTime = engine::Time::realtimeSinceStartup();
    Init();
    RefreshProgress();
}

// Collects the item rows under ItemRoot and clones the first child until there are at least
// kMinItemRows children. An ItemRoot without children has nothing to clone and gives no rows.
void UI_IMMainPanel::BuildItemRows() {
    objList.clear();
    if (!ItemRoot) return;
    for (int i = 0; i < ItemRoot->childCount(); ++i) {
        engine::GameObject* child = ItemRoot->GetChild(i)->gameObject();
        child->SetActive(true);
        if (auto* row = child->GetComponent<IMObjectItemUI>()) objList.emplace_back(row);
    }
    if (ItemRoot->childCount() > 0) {
        engine::GameObject* first = ItemRoot->GetChild(0)->gameObject();
        while (ItemRoot->childCount() < kMinItemRows) {
            engine::GameObject* copy = engine::Instantiate(first, ItemRoot.get(), false);
            copy->SetActive(true);
            if (auto* row = copy->GetComponent<IMObjectItemUI>()) objList.emplace_back(row);
        }
    }
    // Numbers start at 1 and follow the list, not the children: a child without IMObjectItemUI
    // gets no number and leaves no gap.
    for (size_t i = 0; i < objList.size(); ++i) objList[i]->Init(static_cast<int>(i) + 1);
}

// The order counts: the manager starts before anything reads from it, and the rows are collected
// before the refreshes that fill them.
void UI_IMMainPanel::Init() {
    IMActivityManager* im = IMActivityManager::Instance();
    im->Start(false);
    CloseAllPanel();
    BuildItemRows();
    missionItemList.clear();
    if (missionItemRoot)
        for (int i = 0; i < missionItemRoot->childCount(); ++i)
            if (auto* row = missionItemRoot->GetChild(i)->GetComponent<IMMissionItemUI>())
                missionItemList.emplace_back(row);
    // Until this is set, RefreshMissionItem returns at once, because the rows have not been
    // collected yet.
    missionItemsBuilt = true;
    RefreshRedPoint();
    RefreshMissionItem();
    RefreshNumberInUI();
    RefreshOnPowerChanged();
    // Must come before the timers: OutputTick stamps the record's lastTime with the current time,
    // which would wipe out the absence measured here.
    CheckOffline();
    StartCoroutine(OutputTimer());
    StartCoroutine(ExpOutputTimer());
    ShowUpgradeModeBtnTex();
    GameManager* root = GameManager::Instance();
    if (root && root->GuideData && !root->GuideData->skipIMGuide) {
        // The flag is set and saved before the guide opens, so the guide is not offered again even
        // if the game ends while it is on screen.
        root->GuideData->skipIMGuide = true;
        GameManager::Save(true);
        im->SaveData();
        UIMgr::TryAsyncOpen<UI_Guide_IM>(UI_Guide_IM::kPrefabKey);
    }
}

// Adds one second's power and moves the record's lastTime along, so that a later absence is
// counted from the last tick. It stands still while an absence is being settled, since a new
// lastTime would then come too early.
void UI_IMMainPanel::OutputTick() {
    if (showOffline) return;
    IMActivityManager* im = IMActivityManager::Instance();
    im->AddPower(im->PowerPerSec, false);
    if (auto record = Record()) record->lastTime = UnbiasedTime::Now();
    im->SaveData();
    RefreshOnPowerChanged();
    RefreshMissionItem();
}

// Adds a whole minute's experience per call, so its pace depends on the 60-second wait in
// ExpOutputTimer.
void UI_IMMainPanel::ExpOutputTick() {
    if (showOffline) return;
    IMActivityManager* im = IMActivityManager::Instance();
    im->AddExpPoint(im->ExpPointPerMin());
    im->SaveData();
    RefreshNumberInUI();
}

engine::Routine UI_IMMainPanel::OutputTimer() {
    for (;;) {
        // The tick comes before the wait, so the numbers move as soon as the routine runs and not
        // a second later.
        OutputTick();
        co_yield engine::WaitForSeconds(1);
    }
}

engine::Routine UI_IMMainPanel::ExpOutputTimer() {
    for (;;) {
        ExpOutputTick();
        co_yield engine::WaitForSeconds(60);
    }
}

void UI_IMMainPanel::Update() {
    const float delta = engine::Time::deltaTime();
    playTime += delta;
    if (offlineTime > 0) {
        // Unscaled real time: no time scale can fake an absence.
        const double now = engine::Time::realtimeSinceStartup();
        // Ordinary frames only move lastTime forward. With offlineTime at 60, a gap of 90 seconds
        // goes to CheckOffline instead and lastTime stays put, so the following frames ask again;
        // showOffline turns those repeats away until the offline screen's callbacks reset
        // lastTime.
        if (now - lastTime < static_cast<double>(offlineTime))
            lastTime = now;
        else
            CheckOffline();
    }
    // Limits the remaining-time text to about one update a second; the time is summed over frames
    // and starts again from the current frame's delta.
    if (cacheTime < 1) {
        cacheTime += delta;
        return;
    }
    cacheTime = delta;
    GameActivityEntity* activity = Activity();
    if (!activity) return;
    SetText(txtRestTime,
            LocalizationHelper::GetWord("活动结束时间提示", TimeUtils::GetTimeStr(activity->expireTime)));
}

// Keeps the entity after the first successful lookup. A failed lookup is not remembered, so the
// next call tries again, and callers must handle null.
GameActivityEntity* UI_IMMainPanel::Activity() {
    if (!_activityEntity)
        if (ActivityManager* activities = ActivityManager::Instance())
            _activityEntity = activities->GetActivityByID(IMActivityManager::kActivityId);
    return _activityEntity.get();
}

// Measures the absence from the record's lastTime, not from the frame clock used in Update, so it
// also covers time when the game was not running.
void UI_IMMainPanel::CheckOffline() {
    if (showOffline) return;
    auto record = Record();
    if (!record) return;
    const double seconds = (UnbiasedTime::Now() - record->lastTime).TotalSeconds();
    // An absence of exactly offlineTime does not count, and neither does a negative one, when
    // lastTime lies ahead of the current time.
    if (!(seconds > offlineTime)) return;
    // Set before the asynchronous open, so that neither Update nor a second call can open another
    // screen while the first is loading, and both timers pause.
    showOffline = true;
    engine::Ref<UI_IMMainPanel> self(this);
    UIMgr::TryAsyncOpen<UI_IMOffline>("", [self, seconds](UI_IMOffline* offline) {
        if (!self) return;
        if (!offline) {
            // Without the screen the clock must not stay stopped.
            self->showOffline = false;
            self->lastTime = engine::Time::realtimeSinceStartup();
            return;
        }
        self->panelList.emplace_back(offline);
        // The record is stamped and saved before self is tested: the absence is then settled even
        // if this screen is gone, and is not counted a second time.
        offline->ShowMessage(seconds, [self] {
            if (auto r = Record()) r->lastTime = UnbiasedTime::Now();
            IMActivityManager::Instance()->SaveData();
            if (!self) return;
            self->showOffline = false;
            self->lastTime = engine::Time::realtimeSinceStartup();
        });
        offline->transform()->SetAsLastSibling();
    });
}

void UI_IMMainPanel::OnEnable() {
    UIBase::OnEnable();
    RefreshNumberInUI();
}

void UI_IMMainPanel::RefreshAll() {
    RefreshMissionItem();
    RefreshNumberInUI();
    RefreshOnPowerChanged();
    RefreshRedPoint();
}

void UI_IMMainPanel::RefreshNumberInUI() {
    IMActivityManager* im = IMActivityManager::Instance();
    if (!im) return;
    SetText(powerNumber, Utils::GetNumberString(im->TotalPower, 1));
    SetText(powerPerSec,
            Utils::GetNumberString(im->PowerPerSec, 1) + "/" + LocalizationHelper::GetWord("秒"));
    auto record = im->ActivityData();
    SetText(expPointTex, std::to_string(record ? record->expPoint : 0));
    GameManager* root = GameManager::Instance();
    SetText(diamondTex, std::to_string(root && root->PlayerData ? root->PlayerData->diamond : 0));
    SetText(expPointPerSec, std::to_string(im->ExpPointPerMin()) + "/" + LocalizationHelper::GetWord("分钟"));
}

// The part of the refresh that runs with every power tick; experience and diamonds are left to
// RefreshNumberInUI.
void UI_IMMainPanel::RefreshOnPowerChanged() {
    IMActivityManager* im = IMActivityManager::Instance();
    SetText(powerNumber, Utils::GetNumberString(im->TotalPower, 1));
    SetText(powerPerSec,
            Utils::GetNumberString(im->PowerPerSec, 1) + "/" + LocalizationHelper::GetWord("秒"));
    RefreshAllItem();
}

void UI_IMMainPanel::RefreshAllItem() {
    for (const engine::Ref<IMObjectItemUI>& row : objList)
        if (row) row->Refresh();
}

void UI_IMMainPanel::RefreshRedPoint() {
    IMActivityManager* im = IMActivityManager::Instance();
    auto record = im->ActivityData();
    Shown(turntableRed, record && record->keyCount > 0);
    Shown(drawRed, record && record->ticketCount > 0);
    Shown(tindelRed, im->CheckHasTindelCanLevelup());
    // One check feeds two marks, since the battle pass is reached through both the store button
    // and the progress button.
    const bool pass = im->CheckBPReward();
    Shown(storeRed, pass);
    Shown(redProgress, pass);
}

void UI_IMMainPanel::RefreshMissionItem() {
    if (!missionItemsBuilt) return;
    const std::vector<IMMissionItem> missions = IMActivityManager::Instance()->GetCurMissions();
    // Rows and missions are paired by index. With five rows and three missions the last two rows
    // are hidden; missions beyond the last row are not shown.
    for (size_t i = 0; i < missionItemList.size(); ++i) {
        IMMissionItemUI* row = missionItemList[i].get();
        if (!row) continue;
        if (i < missions.size()) {
            row->gameObject()->SetActive(true);
            row->RefreshItem(missions[i]);
        } else {
            row->gameObject()->SetActive(false);
        }
    }
}

// Shows progress within the current battle pass level: all finished missions less those used up by
// the levels already unlocked. With level 2 unlocked, tasks of 3, 4 and 5 for levels 1 to 3 and 9
// missions done, 9 - 7 gives "2/5" and a bar at 0.4.
void UI_IMMainPanel::RefreshProgress() {
    IMActivityManager* im = IMActivityManager::Instance();
    auto record = im ? im->ActivityData() : nullptr;
    if (!record || !im->BattlePassConfig) return;
    const IMBattlePassConfig& config = *im->BattlePassConfig;
    const int done = static_cast<int>(record->finishMissionIdList.size());
    int passed = 0;
    for (const IMBattlePassMission& mission : config.BattlePassMissions) {
        // Stopping at the first higher level relies on the missions being listed in rising order
        // of level.
        if (mission.level > record->unlockBPLevel) break;
        passed += mission.UpgradeTask;
    }
    const int level = record->unlockBPLevel;
    if (level < config.maxLevel) {
        SetText(txtLevel, std::to_string(level));
        SetText(txtNextLevel, std::to_string(level + 1));
        const IMBattlePassMission* next = im->BattlePassConfig->GetBattlePassMission(level + 1);
        // A missing entry for the next level counts as no task: the bar shows full and the
        // division by zero is avoided.
        const int task = next ? next->UpgradeTask : 0;
        if (txtProgress) {
            txtProgress->gameObject()->SetActive(true);
            txtProgress->text(std::to_string(done - passed) + "/" + std::to_string(task));
        }
        if (imgProgress)
            imgProgress->fillAmount(task > 0 ? static_cast<float>(done - passed) / static_cast<float>(task)
                                             : 1.0f);
        return;
    }
    // At the top level there is no next one, so the last step is shown as finished: with a maximum
    // of 20 the labels read 19 and 20.
    SetText(txtLevel, std::to_string(level - 1));
    SetText(txtNextLevel, std::to_string(level));
    if (txtProgress) txtProgress->gameObject()->SetActive(false);
    if (imgProgress) imgProgress->fillAmount(1);
}

void UI_IMMainPanel::ShowUpgradeModeBtnTex() {
    auto record = Record();
    if (!record) return;
    switch (record->upgradeMode) {
        case 0:
            SetText(upgradeModeTex, "x1");
            break;
        case 1:
            SetText(upgradeModeTex, "x10");
            break;
        case 2:
            SetText(upgradeModeTex, "x100");
            break;
        case 3:
            SetText(upgradeModeTex, LocalizationHelper::GetWord("最大"));
            break;
        // An unknown mode leaves the label as it was.
        default:
            break;
    }
}

void UI_IMMainPanel::SetPlayerRank(int rank) {
    SetText(txtRank, std::to_string(rank));
}

// Returns true when the caller may go on. An activity that cannot be found counts as running; an
// expired one brings up the notice and returns false. The store and battle pass buttons open
// without asking here.
bool UI_IMMainPanel::CheckActivityExpireTime() {
    GameActivityEntity* activity = Activity();
    if (!activity || activity->expireTime > 0) return true;
    // If a message box is already on screen, no second one is put over it, and the method returns
    // true.
    if (UIMgr* mgr = UIMgr::HeldInstance())
        if (UI_Message* box = mgr->FindUI<UI_Message>(); box && box->gameObject()->activeInHierarchy())
            return true;
    engine::Ref<UI_IMMainPanel> self(this);
    UI_Message::Show(
        LocalizationHelper::GetWord("活动已结束"),
        [self](bool confirmed) {
            if (confirmed && self) self->CloseSelf(true);
        },
        true, "", true);
    return false;
}

void UI_IMMainPanel::ChangeUpgradeMode() {
    if (upgradeModeBtn) CustomExtension::ShowScaleEffect(upgradeModeBtn->transform());
    IMActivityManager::Instance()->ChangeUpGradeMode();
    ShowUpgradeModeBtnTex();
    RefreshAllItem();
}

// Closes the open sub panels, then loads the new one. The callback may run after this screen is
// gone or with no panel, and does nothing then. Otherwise the panel is listed before `then` runs,
// so CloseAllPanel can reach it.
template <class T>
void UI_IMMainPanel::OpenSub(engine::Button* button, const std::string& key, std::function<void(T*)> then) {
    if (button) CustomExtension::ShowScaleEffect(button->transform());
    CloseAllPanel();
    engine::Ref<UI_IMMainPanel> self(this);
    UIMgr::TryAsyncOpen<T>(key, [self, then](T* ui) {
        if (!self || !ui) return;
        self->panelList.emplace_back(ui);
        if (then) then(ui);
    });
}

void UI_IMMainPanel::OpenStorePanel() {
    OpenSub<UI_IMStorePanel>(storeBtn.get(), "");
}

void UI_IMMainPanel::OpenBattlePassPage() {
    OpenSub<UI_IMStorePanel>(storeBtn.get(), "",
                             [](UI_IMStorePanel* store) { store->OpenBattlePassPanel(); });
}

void UI_IMMainPanel::OpenRankPanel() {
    if (!CheckActivityExpireTime()) return;
    OpenSub<UI_IMRankPanel>(rankBtn.get(), "");
}

void UI_IMMainPanel::OpenDrawPanel() {
    if (!CheckActivityExpireTime()) return;
    // Opened by key as a plain UIBase, so this code does not depend on the draw panel's type.
    OpenSub<UIBase>(drawBtn.get(), kDrawPanel);
}

void UI_IMMainPanel::OpenTindelPanel() {
    if (!CheckActivityExpireTime()) return;
    OpenSub<UI_IMTindelPanel>(tindelBtn.get(), "");
}

void UI_IMMainPanel::OpenTurntablePanel() {
    if (!CheckActivityExpireTime()) return;
    OpenSub<UI_IMTurntablePanel>(turntableBtn.get(), "");
}

void UI_IMMainPanel::CloseAllPanel() {
    std::vector<engine::Ref<UIBase>> panels;
    // The list is emptied before the first Dispose, so a panel whose disposal leads back here
    // finds nothing to dispose of twice and cannot disturb the loop.
    panels.swap(panelList);
    for (const engine::Ref<UIBase>& panel : panels)
        if (panel) panel->Dispose();
}

void UI_IMMainPanel::OnView() {
    UIBase::OnView();
    // Update adds up the frames from here, so the time reported in OnDisView covers a single
    // viewing.
    playTime = 0;
}

// Leaving view disposes of the sub panels first, then submits the score and reports the viewing
// time, so both happen at each departure and not only when the screen is destroyed.
void UI_IMMainPanel::OnDisView() {
    UIBase::OnDisView();
    CloseAllPanel();
    IMActivityManager* im = IMActivityManager::Instance();
    IMActivityManager::SubmitIMActivityResult(IMActivityManager::kActivityId, im->IMScoreResult());
    CounterHelper::Track("activityRemake_time", {{"time", playTime}});
    CounterHelper::PlayerDet("返回", "世界", LocalizationHelper::GetWord(kTitleWord), "", "", "");
}
