/*
 * Loads the feed-outcome configuration, routes reminder requests to the matching outcome and, once
 * per launch, sends a player who came from a feed card to the right place. OnEnterMain downloads
 * the configuration, ResetConfig builds the outcomes from it and then runs CheckTrigger.
 * _isTriggerOver closes trigger handling after the first full attempt, won or lost. Rule checks go
 * through the condition checker, and two stored timestamps feed its elapsed-time rules.
 * DirectReady tells the host the scene is ready, at a moment that depends on IsStrict.
 */
#include "platform/DirectOutcomeManager.h"

#include <nlohmann/json.hpp>

#include "core/LogMgr.h"
#include "core/PlayerPrefsExtend.h"
#include "core/TweenMgr.h"
#include "engine/base/Json.h"
#include "engine/base/JsonReflect.h"
#include "engine/base/NetFormat.h"
#include "engine/core/Object.h"
#include "net/HttpMgr.h"
#include "net/NetTime.h"
#include "platform/AnalyticsCtrl.h"
#include "platform/AppCfg.h"
#include "platform/FeedSubscribeCtrl.h"
#include "platform/SdkMgr.h"
#include "ui/TipManager.h"

namespace {

const char* DirectBool(bool value) {
    return value ? "True" : "False";
}

}  // namespace

DirectOutcomeManager::DirectOutcomeManager() = default;
DirectOutcomeManager::~DirectOutcomeManager() = default;

// Both flags stay false when the remote configuration has no game section. IsTest makes cards due
// at once, shows tips on screen and reports readiness even after a failed trigger; IsStrict delays
// the readiness report until a trigger attempt.
void DirectOutcomeManager::OnGetNewInstance() {
    const auto& game = Fennick::SdkMgr::Instance()->RemoteCfg().gameCfg;
    IsTest = game && game->HasDevCode(3);
    IsStrict = game && game->HasDevCode(5);
    _directConditionChecker.Init();
    // This object has no content of its own; it is the handle by which the shake animation is
    // started and stopped.
    shakeTarget_ = std::make_unique<engine::Object>();
    shakeTarget_->name("DirectOutcomeManager");
}

// With the feed service disabled nothing happens, and cb is not called. The same holds for cb when
// the download yields no text, so a caller must not wait for it; when it does run, it gets true.
void DirectOutcomeManager::OnEnterMain(std::function<void(bool)> cb) {
    if (!FeedSubscribeCtrl::Instance()->enabled()) return;
    // Comes before the download so that, outside strict mode, readiness does not wait for the
    // network.
    DirectReady(true, false);
    Fennick::HttpMgr::Instance()->GetJsonNotCache(Fennick::AppCfg::ConfigUrl() + kConfigPath,
                                                  [cb](const std::optional<std::string>& text) {
                                                      if (!text) return;
                                                      Instance()->ResetConfig(*text);
                                                      if (cb) cb(true);
                                                  });
}

void DirectOutcomeManager::ResetConfig(const std::string& text) {
    std::vector<DirectOutcomeConfig> list;
    if (engine::JsonResult r = engine::FromJson(text, list, "DirectOutcomeCfg"); !r) {
        Fennick::LogMgr::LogError("DirectOutcomeManager ResetConfig: the configuration does not read: " +
                                  r.error);
        // A failed read may have filled part of the list, so it is emptied and no outcome is built
        // from half a configuration.
        list.clear();
    }
    // The list has to be in place before add runs, because GetCfgById searches it. Each outcome
    // then takes its own copy of its entry. The order of the add calls is also the order in which
    // CheckTrigger considers the outcomes.
    _directOutcomeConfigList = std::move(list);
    _directOutcomes.clear();
    auto add = [this](DirectOutcomeType type, auto make) {
        if (const DirectOutcomeConfig* cfg = GetCfgById(static_cast<int>(type)))
            _directOutcomes.push_back(make(*cfg));
        else
            Fennick::LogMgr::LogWaring("DirectOutcomeManager: no entry for " + EnumExtension::GetName(type));
    };
    add(DirectOutcomeType::OfflineReward,
        [](const auto& c) { return std::make_unique<OfflineRewardOutcome>(c); });
    add(DirectOutcomeType::MainFood, [](const auto& c) { return std::make_unique<MainFoodOutcome>(c); });
    add(DirectOutcomeType::WarFood, [](const auto& c) { return std::make_unique<WarFoodOutcome>(c); });
    add(DirectOutcomeType::CardDraw, [](const auto& c) { return std::make_unique<CardDrawOutcome>(c); });
    CheckTrigger("ResetConfig");
}

// True says the outcome was asked, not that a card was granted: the answer comes later, and a war
// food or card draw call with "0" also returns true.
bool DirectOutcomeManager::RequestByType(DirectOutcomeType type, DirectFromType fromType,
                                         const std::string& customJsonData) {
    if (!FeedSubscribeCtrl::Instance()->enabled()) return false;
    DirectOutcomeBase* outcome = GetDirectOutcomeByType(type);
    if (!outcome || !outcome->CanRequestSubscribe(fromType)) return false;
    outcome->RequestSubscribe(customJsonData);
    return true;
}

// Finds the first outcome that matches the launch, then tries the entries in its TriggerIdList
// until one runs. With a list of {2, 1}, a carrot gift still cooling down returns false and the
// offline panel is tried next.
void DirectOutcomeManager::CheckTrigger(const std::string& from) {
    const FeedSubscribeLaunchData& launch = FeedSubscribeCtrl::Instance()->LaunchData;
    Fennick::LogMgr::LogTrack(engine::NetFormat::Format(
        "CheckTrigger: 111111 _isTriggerOver:{0} hasData:{1} count:{2} from:{3} _resumeCount:{4}",
        DirectBool(_isTriggerOver), DirectBool(launch.HasData()),
        static_cast<int64_t>(_directOutcomeConfigList.size()), from, static_cast<int64_t>(_resumeCount)));
    if (from == "Resume") {
        // The counter rises with each Resume, so the stamp is written on the first one at most,
        // and only if trigger handling had already ended. Condition 4 measures its waiting time
        // from this stamp.
        if (_resumeCount++ == 0 && _isTriggerOver) {
            Fennick::LogMgr::LogNormal("CheckTrigger: 111111 SetDirectOutcomeData");
            SetDirectOutcomeData(kLastTriggerSucTimeS, std::to_string(NetTime::GetNowTimeS()));
        }
    }
    // Returning here leaves _isTriggerOver unchanged, so a later call can still act once the
    // configuration or the launch data has arrived.
    if (_directOutcomeConfigList.empty() || !launch.HasData() || _isTriggerOver) return;

    for (const auto& candidate : _directOutcomes) {
        if (!candidate->CanTrigger()) continue;
        // Tracked on the match, before it is known whether any outcome will run.
        AnalyticsCtrl::Instance()->Track("straightout", {{"ResumeGame", GetResumeGameType(candidate->Type)}});
        // A missing list counts as empty and leads straight to the failure path. The listed
        // outcomes are triggered without their own CanTrigger; the candidate's check covers them
        // all.
        for (int id : candidate->Cfg().TriggerIdList.value_or(std::vector<int>{})) {
            DirectOutcomeBase* outcome = GetDirectOutcomeByCfgId(id);
            if (!outcome) {
                Fennick::LogMgr::LogWaring("CheckTrigger: no outcome for the entry id " + std::to_string(id));
                continue;
            }
            Fennick::LogMgr::LogNormal("CheckTrigger 222222", outcome->Type);
            if (!outcome->Trigger()) continue;
            ShowTestTips("CheckTrigger: " + EnumExtension::GetName(outcome->Type));
            Fennick::TweenMgr* tweens = Fennick::TweenMgr::Instance();
            // Ends a shake still playing on this target before the new one starts.
            tweens->kill(shakeTarget_.get());
            tweens->PlatformShakeAni(shakeTarget_.get());
            _isTriggerOver = true;
            DirectReady(true, true);
            return;
        }
        // Only the first matching candidate gets a chance; later ones are not tried even if none
        // of its entries ran.
        break;
    }

    // Reached when no candidate matched or none of the listed entries ran. Setting the flag here
    // keeps later calls from repeating the attempt.
    _isTriggerOver = true;
    if (IsTest) {
        DirectReady(true, true);
        return;
    }
    int64_t firstId = 0;
    DirectOutcomeBase* first = nullptr;
    // The reminder for another try belongs to the first entry the launch named, which need not be
    // the candidate above.
    if (!launch.CfgIdList.empty() && engine::NetFormat::TryParseInt(launch.CfgIdList.front(), firstId))
        first = GetDirectOutcomeByCfgId(static_cast<int>(firstId));
    // With TriggerFailAddS at 600 and a now of 1000000, the new card is asked for at 1000600,
    // though the offline kind works out its own time. The call goes directly to the outcome, so
    // the RequestSub2List rules are not consulted.
    if (first && first->Cfg().TriggerFailAddS > 0)
        first->RequestSubscribe(std::to_string(NetTime::GetNowTimeS() + first->Cfg().TriggerFailAddS));
    // Not ready means that nothing is sent to the host; this call just leaves a log line.
    DirectReady(false, true);
}

void DirectOutcomeManager::DirectReady(bool isReady, bool isFromTrigger) {
    // Picks one of the two reporting moments: strict mode accepts the call after a trigger
    // attempt, normal mode the one made on entering the main screen. The other call is logged and
    // ignored.
    const bool canReport = IsStrict ? isFromTrigger : !isFromTrigger;
    Fennick::LogMgr::LogTrack(
        engine::NetFormat::Format("DirectReady: isReady:{0} isFromTrigger:{1} canReport:{2}",
                                  DirectBool(isReady), DirectBool(isFromTrigger), DirectBool(canReport)));
    if (!isReady || !canReport) return;
    nlohmann::ordered_json scene;
    scene["sceneId"] = kReadySceneId;
    // The cast drops the fraction, so 12.8 seconds are sent as 12.
    scene["costTime"] = static_cast<int64_t>(NetTime::realtimeSinceStartup());
    Fennick::SdkMgr::Instance()->reportScene(engine::DumpJson(scene), nullptr);
}

// The pointer leads into the configuration list and is invalid after the next ResetConfig. If an
// id occurs twice, the first entry wins.
const DirectOutcomeConfig* DirectOutcomeManager::GetCfgById(int id) const {
    for (const DirectOutcomeConfig& cfg : _directOutcomeConfigList)
        if (cfg.Id == id) return &cfg;
    return nullptr;
}

// The outcome stays owned by the manager and is destroyed by the next ResetConfig, so callers look
// it up when needed and don't keep it.
DirectOutcomeBase* DirectOutcomeManager::GetDirectOutcomeByType(DirectOutcomeType type) const {
    for (const auto& outcome : _directOutcomes)
        if (outcome->Type == type) return outcome.get();
    return nullptr;
}

// Outcomes are built just for the ids equal to a type's number, so a configuration entry with
// another id gives null here even though GetCfgById finds it.
DirectOutcomeBase* DirectOutcomeManager::GetDirectOutcomeByCfgId(int id) const {
    for (const auto& outcome : _directOutcomes)
        if (outcome->Cfg().Id == id) return outcome.get();
    return nullptr;
}

// The reported numbers differ from the enum's own: card draw is 4 there and 1 here, offline reward
// 1 there and 2 here. Casting the type would therefore mix up the kinds in the analytics data.
int DirectOutcomeManager::GetResumeGameType(DirectOutcomeType type) {
    switch (type) {
        case DirectOutcomeType::OfflineReward:
            return 2;
        case DirectOutcomeType::MainFood:
            return 3;
        case DirectOutcomeType::WarFood:
            return 4;
        case DirectOutcomeType::CardDraw:
            return 1;
    }
    return 0;
}

void DirectOutcomeManager::SetDirectOutcomeData(const std::string& key, const std::string& data) {
    PlayerPrefsExtend::SetString(kKeyPrefix + key, data);
}

std::string DirectOutcomeManager::GetDirectOutcomeData(const std::string& key) {
    return PlayerPrefsExtend::GetString(kKeyPrefix + key, "");
}

// The text goes to the log in every mode; the on-screen notification, 2.5 seconds long, is for
// test mode.
void DirectOutcomeManager::ShowTestTips(const std::string& str) {
    Fennick::LogMgr::LogWaring("ShowTestTips str", str);
    if (IsTest) TipManager::ShowNotification(str, 2.5f);
}

int DirectOutcomeManager::CommonCanRequestSubscribe(DirectFromType fromType,
                                                    const std::optional<DirectRuleGroups>& groups) {
    DirectConditionCheckData data;
    data.FromType = static_cast<int>(fromType);
    return _directConditionChecker.CheckConditions(data, groups) == 0 ? 0 : -1;
}

// FromType stays 0 because a trigger has no request source. CfgId is filled in, though none of the
// five registered conditions reads it.
int DirectOutcomeManager::CommonCanTrigger(int cfgId, const std::optional<DirectRuleGroups>& groups) {
    DirectConditionCheckData data;
    data.CfgId = cfgId;
    return _directConditionChecker.CheckConditions(data, groups) == 0 ? 0 : -1;
}

void DirectOutcomeManager::CommonRequestSubscribe(const DirectOutcomeConfig& cfg, const std::string& data,
                                                  Fennick::CodeTextCallback cb) {
    int64_t due = 0;
    // Without a readable due time the request ends here, and cb is not called.
    if (!engine::NetFormat::TryParseInt(data, due)) {
        Fennick::LogMgr::LogError("CommonRequestSubscribe cfg:" + std::to_string(cfg.Id) +
                                  " the due time is no number: " + data);
        return;
    }
    int64_t scene = 0;
    if (!engine::NetFormat::TryParseInt(cfg.Scene, scene))
        Fennick::LogMgr::LogError("CommonRequestSubscribe cfg:" + std::to_string(cfg.Id) +
                                  " the scene is no number: " + cfg.Scene);
    FeedSubscribeParam param;
    param.FeedSubscribeList = {cfg.TempId};
    param.Scene = static_cast<int>(scene);
    // The id travels as text inside a JSON array, ["2"] for entry 2, matching the text ids
    // CanTrigger looks for in the launch data.
    param.Extra = engine::DumpJson(nlohmann::ordered_json::array({std::to_string(cfg.Id)}));
    param.TimeStampS = IsTest ? NetTime::GetNowTimeS() : due;
    // Copied because cfg belongs to an outcome that may be gone when the answer arrives.
    const int id = cfg.Id;
    param.Cb = [id, cb](int code, const std::optional<std::string>& message) {
        Instance()->ShowTestTips(engine::NetFormat::Format("id:{0} i:{1} s:{2}", static_cast<int64_t>(id),
                                                           static_cast<int64_t>(code), message.value_or("")));
        if (cb) cb(code, message);
        // Written whatever the code says, so a refused request also starts the waiting time of
        // condition 5.
        SetDirectOutcomeData(kLastRequestSubscribeTimeS, std::to_string(NetTime::GetNowTimeS()));
    };
    Fennick::LogMgr::LogNormal("CommonRequestSubscribe cfg:" + std::to_string(cfg.Id) + " data: " + data +
                               " TimeStampS: " + std::to_string(param.TimeStampS));
    FeedSubscribeCtrl::Instance()->RefreshFeedSubscribe(std::move(param));
}
