/*
 * Turns a tier's award text into reward configs and counts the tiers already claimed. The text is
 * parsed, read into key and count entries, and each entry is looked up in a fixed table that gives
 * its reward type and says how its count is to be read. GetConfig keeps no result, so each call
 * parses the text again.
 */
#include "shop/RechargeInfo.h"

#include <string_view>

#include "core/LogMgr.h"
#include "engine/base/JsonReflect.h"

namespace {

struct RechargeKey {
    std::string_view key;
    GameRewardType type;
    bool idInCount;  ///< one card whose id is the count
};

// Keys match exactly, case included: "Iron" is found, "iron" would be skipped.
constexpr RechargeKey kRechargeKeys[] = {
    {"coins", GameRewardType::Coin, false},
    {"diamonds", GameRewardType::Diamond, false},
    {"Iron", GameRewardType::Iron, false},
    {"giant", GameRewardType::Giant, true},
    {"giantPoints", GameRewardType::GiantPoint, false},
    {"expeditionPoint", GameRewardType::ExpeditionPoint, false},
    {"arenaTicket", GameRewardType::ArenaPoint, false},
    {"goldBucket", GameRewardType::GoldBucket, false},
    {"adTicket", GameRewardType::AdTicket, false},
    {"superCard", GameRewardType::God, true},
    {"godChoice", GameRewardType::GodChoice, false},
    {"ssrChoice", GameRewardType::SSRChoice, false},
};

}  // namespace

std::vector<RewardConfig> RechargeItemInfo::GetConfig() const {
    std::vector<RewardConfig> list;
    std::vector<RewardRecharge> entries;
    // With false as the last argument a malformed or empty text gives a discarded value instead of
    // throwing.
    nlohmann::ordered_json doc = nlohmann::ordered_json::parse(award, nullptr, false);
    if (doc.is_discarded()) {
        Fennick::LogMgr::LogWaring("RechargeItemInfo: the award of tier " + std::to_string(id) +
                                   " does not read");
        return list;
    }
    if (engine::JsonResult r = engine::json::Read(doc, entries, "award"); !r) {
        Fennick::LogMgr::LogWaring("RechargeItemInfo: " + r.error);
        return list;
    }
    for (const RewardRecharge& e : entries)
        for (const RechargeKey& k : kRechargeKeys)
            if (e.key == k.key) {
                // Example: giant with count 12 becomes one Giant reward with id "12", while coins
                // with count 12 becomes a Coin reward of 12.
                if (k.idInCount)
                    list.emplace_back(k.type, 1, std::to_string(e.count));
                else
                    list.emplace_back(k.type, e.count);
                break;
            }
    return list;
}

int RechargeInfo::SuccessCount() const {
    int n = 0;
    for (const RechargeItemInfo& tier : accumulatConfigs) n += tier.received ? 1 : 0;
    return n;
}
