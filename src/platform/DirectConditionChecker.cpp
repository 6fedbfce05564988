/*
 * Decides whether a feed request or a launch trigger may go ahead by running configured rule codes
 * against player state and stored timestamps. CheckConditions walks the groups, GetConditionResult
 * splits a code into id and parameter and picks the condition registered by Init, and that
 * condition's Check answers. A 0 means pass; 1 (condition not met) and -1 (unreadable or unknown
 * rule) both count as failure. Init has to run before the first check, or no rule id is found.
 * Results are remembered per rule code for the length of a single check.
 */
#include "platform/DirectConditionChecker.h"

#include <algorithm>
#include <cstdint>

#include "core/LogMgr.h"
#include "core/SaveDataMgr.h"
#include "economy/GameManager.h"
#include "engine/base/NetFormat.h"
#include "net/NetTime.h"
#include "platform/DirectOutcomeManager.h"
#include "warmap/WarData.h"

namespace {

// 0 while `seconds` have passed since the stamp under the key (or none is stored), else 1.
int DirectElapsedCheck(const char* key, const DirectConditionCheckData& data) {
    // An unreadable parameter gives -1, which the group logic treats like 1, so a mistyped rule
    // blocks and does not let the player through.
    std::optional<long long> limit = data.ParamValue();
    if (!limit) return -1;
    const std::string stored = DirectOutcomeManager::GetDirectOutcomeData(key);
    // With no stamp there is nothing to wait for, so a player who has never had this event passes
    // at once.
    if (stored.empty()) return 0;
    int64_t stamp = 0;
    if (!engine::NetFormat::TryParseInt(stored, stamp)) {
        Fennick::LogMgr::LogWaring("DirectCondition: the stored " + std::string(key) +
                                   " is no number: " + stored);
        return 0;
    }
    // With a limit of 3600 and a stamp of 1000, a now of 2000 leaves 2600, so the result is 1; at
    // 5000 the raw value is -400, clamped to 0, and the rule passes. A stamp later than now is
    // held at the full limit and still fails.
    const int64_t left = std::clamp<int64_t>(*limit - (NetTime::GetNowTimeS() - stamp), 0, *limit);
    return left > 0 ? 1 : 0;
}

}  // namespace

std::optional<long long> DirectConditionCheckData::ParamValue() const {
    int64_t value = 0;
    if (engine::NetFormat::TryParseInt(Param, value)) return value;
    Fennick::LogMgr::LogError("DirectCondition: the rule parameter is no integer: " + Param);
    return std::nullopt;
}

// For code "1-3" an epoch of 3 gives 1 and an epoch of 4 gives 0. Without a game manager or player
// record the epoch counts as 0, so any parameter from 0 up fails.
int DCEpochImpl::Check(const DirectConditionCheckData& data) {
    std::optional<long long> param = data.ParamValue();
    if (!param) return -1;
    GameManager* root = GameManager::Instance();
    const int epoch = root && root->PlayerData ? root->PlayerData->epoch : 0;
    return epoch <= *param ? 1 : 0;
}

int DCWarLevelImpl::Check(const DirectConditionCheckData& data) {
    std::optional<long long> param = data.ParamValue();
    if (!param) return -1;
    const int level = SaveDataMgr::Instance()->LoadPlayerData<WarData>()->curWarLevel;
    return level <= *param ? 1 : 0;
}

// Trigger checks leave FromType at 0, so a rule naming one of the request sources, 1 to 9, fails
// there.
int DCDirectFromTypeImpl::Check(const DirectConditionCheckData& data) {
    std::optional<long long> param = data.ParamValue();
    if (!param) return -1;
    return data.FromType != *param ? 1 : 0;
}

int DCTriggerSucAllTimeCheckImpl::Check(const DirectConditionCheckData& data) {
    return DirectElapsedCheck(DirectOutcomeManager::kLastTriggerSucTimeS, data);
}

int DCReqSubAllTimeCheckImpl::Check(const DirectConditionCheckData& data) {
    return DirectElapsedCheck(DirectOutcomeManager::kLastRequestSubscribeTimeS, data);
}

void DirectConditionChecker::Init() {
    _conditionMap.clear();
    std::unique_ptr<IDirectCondition> conditions[] = {
        std::make_unique<DCEpochImpl>(), std::make_unique<DCWarLevelImpl>(),
        std::make_unique<DCDirectFromTypeImpl>(), std::make_unique<DCTriggerSucAllTimeCheckImpl>(),
        std::make_unique<DCReqSubAllTimeCheckImpl>()};
    // The id is read before the move, because the array slot is null once the map owns the
    // condition.
    for (auto& condition : conditions) {
        const int id = condition->Id();
        _conditionMap[id] = std::move(condition);
    }
}

// Writes the parameter into the shared data before calling the condition, so the caller's copy
// changes with each rule that is not cached. Failures are cached too, which keeps a bad code that
// several groups repeat to one error line.
int DirectConditionChecker::GetConditionResult(const std::string& code, DirectConditionCheckData& data) {
    if (auto cached = _conditionResultCache.find(code); cached != _conditionResultCache.end())
        return cached->second;
    // Only the first dash separates: "2-10" gives id 2 and parameter "10", and "2--5" gives
    // parameter "-5". A code with no dash gets an empty parameter.
    const size_t dash = code.find('-');
    const std::string idText = code.substr(0, dash);
    data.Param = dash == std::string::npos ? std::string() : code.substr(dash + 1);
    int64_t id = 0;
    int result = -1;
    auto condition = _conditionMap.end();
    if (!engine::NetFormat::TryParseInt(idText, id))
        Fennick::LogMgr::LogError("GetConditionResult: the rule id is no integer in code: " + code);
    else if ((condition = _conditionMap.find(static_cast<int>(id))) == _conditionMap.end())
        Fennick::LogMgr::LogError("GetConditionResult not found for code: " + code);
    else
        result = condition->second->Check(data);
    _conditionResultCache[code] = result;
    return result;
}

int DirectConditionChecker::CheckConditions(DirectConditionCheckData checkData,
                                            const std::optional<DirectRuleGroups>& groups) {
    // Results depend on the request source, the clock and the player's progress, so none may carry
    // over from an earlier check.
    _conditionResultCache.clear();
    if (!groups) return 0;
    for (const std::vector<std::string>& group : *groups) {
        // A group without any rule is skipped and so does not block the outcome, unlike an unknown
        // function below, which leaves passes false and fails the whole check.
        if (group.size() < 2) {
            Fennick::LogMgr::LogWaring("Invalid condition list: at least 2 elements required.");
            continue;
        }
        bool passes = false;
        // {"1", "1-3", "2-10"} needs an epoch above 3 and a campaign level above 10; with "2" in
        // front, either is enough. Both loops stop as soon as the group's answer is settled, so
        // later rules may not run.
        if (group[0] == "1") {
            passes = true;
            for (size_t i = 1; i < group.size() && passes; ++i)
                passes = GetConditionResult(group[i], checkData) == 0;
        } else if (group[0] == "2") {
            for (size_t i = 1; i < group.size() && !passes; ++i)
                passes = GetConditionResult(group[i], checkData) == 0;
        } else {
            Fennick::LogMgr::LogWaring(engine::NetFormat::Format("Unknown functype: {0}", group[0]));
        }
        if (passes) continue;
        std::string joined;
        for (size_t i = 0; i < group.size(); ++i) joined += (i ? "," : "") + group[i];
        DirectOutcomeManager::Instance()->ShowTestTips("CheckConditions fail conditionList:" + joined);
        return -1;
    }
    return 0;
}
