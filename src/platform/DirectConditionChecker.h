// The rules of the feed-launch outcomes: rule groups of conditions by id ("1-3": condition 1
// with the parameter 3), checked for a request (by its source) or a trigger (by its entry id).
// A check answers 0 when every group passes, -1 at the first failing group.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/DirectOutcomeConfig.h"

// The request sources.
enum class DirectFromType {
    ExitFromPVE = 1,
    SingleDrawFinish = 2,
    MainFoodCooldown = 3,
    OfflinePowerGet = 4,
    NextFoodIndexFromGrowup = 5,
    AdFinishFromAllGrowup = 6,
    FoodReduceGroupTime = 7,
    InitializeFoodState = 8,
    EnterNewEpoch = 9,
};

struct DirectConditionCheckData {
    int FromType = 0;   ///< the request's source; 0 for trigger checks
    int CfgId = 0;      ///< the entry of a trigger check
    std::string Param;  ///< the current rule's parameter text
    // The parameter as an integer; none, with an error line, when it is not one.
    std::optional<long long> ParamValue() const;
};

// One condition: Check answers 0 when it passes, anything else when it fails.
class IDirectCondition {
public:
    virtual ~IDirectCondition() = default;
    virtual int Id() const = 0;
    virtual int Check(const DirectConditionCheckData& data) = 0;
};

// Fails while the player's epoch is at most the parameter.
class DCEpochImpl : public IDirectCondition {
public:
    int Id() const override { return 1; }
    int Check(const DirectConditionCheckData& data) override;
};

// Fails while the campaign level is at most the parameter.
class DCWarLevelImpl : public IDirectCondition {
public:
    int Id() const override { return 2; }
    int Check(const DirectConditionCheckData& data) override;
};

// Fails when the request's source differs from the parameter.
class DCDirectFromTypeImpl : public IDirectCondition {
public:
    int Id() const override { return 3; }
    int Check(const DirectConditionCheckData& data) override;
};

// Fails while fewer than parameter seconds have passed since the last won trigger.
class DCTriggerSucAllTimeCheckImpl : public IDirectCondition {
public:
    int Id() const override { return 4; }
    int Check(const DirectConditionCheckData& data) override;
};

// Fails while fewer than parameter seconds have passed since the last feed request's answer.
class DCReqSubAllTimeCheckImpl : public IDirectCondition {
public:
    int Id() const override { return 5; }
    int Check(const DirectConditionCheckData& data) override;
};

class DirectConditionChecker {
public:
    // Registers the five conditions in id order.
    void Init();
    // 0 when every group passes (or none is given), -1 at the first failing group.
    int CheckConditions(DirectConditionCheckData checkData, const std::optional<DirectRuleGroups>& groups);

private:
    int GetConditionResult(const std::string& code, DirectConditionCheckData& data);

    std::map<int, std::unique_ptr<IDirectCondition>> _conditionMap;
    std::map<std::string, int> _conditionResultCache;  ///< rule code -> result, within one check
};
