/*
 * Runs the sidebar reward as a small state machine whose changes go out through
 * onStateChangeEvent. OnEnterMain picks the reward type from the net extra record and loads the
 * reward lists. While enabled, a resume that came from the sidebar moves the state to CanGetAward;
 * getAward then marks the record, pays and moves it to Over. On "dy" awardType tells whether the
 * reward was taken, elsewhere a count in the player data does.
 */
#include "platform/SidebarCtrl.h"

#include <nlohmann/json.hpp>

#include "core/EventManager.h"
#include "core/LogMgr.h"
#include "data/NetExtraDataMgr.h"
#include "economy/GameManager.h"
#include "economy/RewardH.h"
#include "platform/AnalyticsCtrl.h"
#include "platform/PlatformManager.h"
#include "platform/SdkMgr.h"
#include "ui/RedDot/GameModel.h"
#include "ui/RewardHelper.h"
#include "ui/SoundMgr.h"
#include "ui/TipManager.h"
#include "ui/UIMgr.h"
#include "ui/UI_RewardShow.h"

namespace Fennick {
namespace {

std::shared_ptr<NetExtraData> SidebarExtra() {
    return NetExtraDataMgr::Instance()->GetNetExtraData();
}

}  // namespace

void SidebarCtrl::OnGetInstance() {
    // Nothing else here sets _isNewAward, so the platform id must be known by the time this runs.
    _isNewAward = PlatformManager::currentPlatformId == "dy";
    EventManager::Instance()->RegisterEvent<&SidebarCtrl::OnPause>("Custom_OnApplicationPauseEvent", this);
}

void SidebarCtrl::OnPause(bool paused) {
    if (!paused) checkStateByOnShow();
}

void SidebarCtrl::setStatus(SidebarStatus status) {
    // An unchanged status raises no event. The new state is stored before Invoke, so listeners
    // that read it back see the current one.
    if (state == status) return;
    state = status;
    onStateChangeEvent.Invoke(status);
}

void SidebarCtrl::RefreshAwardType() {
    auto extra = SidebarExtra();
    // A missing record counts as not taken. A taken daily reward leaves the state alone, which
    // keeps Over in place when getAward calls this.
    if (extra && extra->isOneDayGetSidebarGuideAward) {
        awardType = kNoAward;
        return;
    }
    awardType = OpenAbilityCfg::OneDay;
    setStatus(SidebarStatus::Show);
}

void SidebarCtrl::OnEnterMain(const Callback& cb) {
    LogMgr::LogNormal("SidebarCtrl OnEnterMain");
    stateTextDict = {{SidebarStatus::None, "未开启"},
                     {SidebarStatus::Show, "去侧边栏"},
                     {SidebarStatus::CanGetAward, "领取"},
                     {SidebarStatus::Over, "完成"}};
    // The choice needs only the record, so it does not wait for the load; until Cfg is stored,
    // getAwardList gives none.
    RefreshAwardType();
    OpenAbilityCfg::Load(kCfgAddress, [cb](OpenAbilityCfg cfg) {
        Instance()->Cfg = std::move(cfg);
        if (cb) cb(true);
    });
}

void SidebarCtrl::checkCanEnabled(const Callback& cb) {
    enabled = false;
    setStatus(SidebarStatus::None);
    if (cb) cb(enabled);
}

void SidebarCtrl::checkStateByOnShow() {
    if (!enabled) return;
    const bool fromSidebar = SdkMgr::Instance()->getIsFromSidebar();
    LogMgr::LogNormal("checkStateByOnShow this.state: ", static_cast<int>(state));
    // Coming from the sidebar is the condition for the reward; any other resume leaves the state
    // as it is.
    if (!fromSidebar || getIsGetOver()) return;
    setStatus(SidebarStatus::CanGetAward);
    // The red dot lit here is put out by getAward.
    RedDotSystem::GameModel::Singleton().SetSidebarRewardFunc(true);
}

void SidebarCtrl::toSidebar() {
    SdkMgr::Instance()->navigateToScene("0", [](int code, const std::optional<std::string>&) {
        // Only a failed jump is reported here; a successful one is noticed later, when the resume
        // runs checkStateByOnShow.
        if (code == 0) TipManager::ShowNotification("跳转侧边栏失败！", 2.5f);
    });
}

void SidebarCtrl::getAward(const Callback& cb) {
    if (getIsGetOver()) {
        TipManager::ShowNotification("已经获取过奖励了!", 2.5f);
        if (cb) cb(false);
        return;
    }
    // A grant the extra record could not keep would be paid again.
    auto extra = SidebarExtra();
    if (!extra) {
        LogMgr::LogWaring("SidebarCtrl getAward: no extra record to keep the award in");
        if (cb) cb(false);
        return;
    }
    SoundMgr::PlaySound("Coin", 1.0f, false);
    setStatus(SidebarStatus::Over);
    // Taken before RefreshAwardType below, while awardType still names the list to pay.
    const std::vector<RewardConfig> list = getAwardList().value_or(std::vector<RewardConfig>{});
    // The taken flag first, so that the grant's commit (its journal entry, or the save below
    // when it has no server-kept kind) carries it: a kill never leaves one without the other.
    if (awardType == OpenAbilityCfg::Once) extra->isGetSidebarGuideAward = true;
    if (awardType == OpenAbilityCfg::OneDay) extra->isOneDayGetSidebarGuideAward = true;
    extra->SetDirty();
    RewardH::GainMulti(list, GetRewardType::Sidebar, false);
    UIMgr::TryAsyncOpen<UI_RewardShow>("", [list](UI_RewardShow* show) {
        if (show) show->Set(list, UISystemType::Common, nullptr);
    });
    // With OneDay just paid, the daily flag is set, so awardType becomes kNoAward and the state
    // stays Over. On "dy" getIsGetOver is then true and a second claim stops at the top.
    RefreshAwardType();
    NetExtraDataMgr::Instance()->SaveNetExtraData(nullptr);
    RedDotSystem::GameModel::Singleton().SetSidebarRewardFunc(false);
    if (cb) cb(true);
    AnalyticsCtrl::Instance()->Track("addsidebar", {{"SidebarRewardCount", 1}});
}

std::optional<std::vector<RewardConfig>> SidebarCtrl::getAwardList() const {
    if (!Cfg) return std::nullopt;
    // Once the reward is taken the daily list is used, because on "dy" awardType is then kNoAward
    // and no longer names the list that was paid.
    const std::string key = getIsGetOver() ? OpenAbilityCfg::OneDay : awardType;
    auto it = Cfg->RewardDict.find(key);
    if (it == Cfg->RewardDict.end()) return std::nullopt;
    return it->second;
}

bool SidebarCtrl::getIsGetOver() const {
    if (_isNewAward) return awardType == kNoAward;
    GameManager* root = GameManager::Instance();
    // Without a GameManager or player data the reward counts as not taken.
    return root && root->PlayerData && root->PlayerData->siderbarAwardGetCount > 0;
}

std::string SidebarCtrl::getCurStateText() const {
    // The taken test outranks the state, so a claimed reward reads the same in whichever state it
    // is. A state without a text, as before OnEnterMain fills the table, gives an empty string.
    if (getIsGetOver()) return "已领取";
    auto it = stateTextDict.find(state);
    return it == stateTextDict.end() ? std::string() : it->second;
}

bool SidebarCtrl::curAwardTypeGetOver() const {
    auto extra = SidebarExtra();
    if (awardType == OpenAbilityCfg::Once) return extra && extra->isGetSidebarGuideAward;
    if (awardType == OpenAbilityCfg::OneDay) return extra && extra->isOneDayGetSidebarGuideAward;
    // A type other than Once and OneDay has nothing left to claim and counts as taken; for those
    // two a missing record counts as not taken.
    return true;
}

}  // namespace Fennick
