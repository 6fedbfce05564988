// The event server's rank reward table: bands by their upper rank bound, each with its rewards.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "economy/RewardConfig.h"
#include "engine/base/Json.h"
#include "engine/base/Reflect.h"

// A reward's amount as the server sends it: a JSON number or its decimal text, kept as text.
struct IMRewardAmount {
    std::string text;
};

template <>
struct engine::JsonAdapter<IMRewardAmount> {
    static void Write(nlohmann::ordered_json& out, const IMRewardAmount& value) { out = value.text; }
    static bool Read(const nlohmann::ordered_json& in, IMRewardAmount& value);
};

struct IMRankRewardItem {
    std::string type;  ///< a GameRewardType name; empty entries are skipped
    IMRewardAmount amount;
    std::string param;

    ENGINE_FIELDS(type, amount, param)
};

struct IMRankRewardInfo {
    int rank = 0;  ///< the band's upper rank bound
    std::vector<IMRankRewardItem> list;

    // The band's rewards in order; entries without a type, or with a type or amount that does not
    // read, are left out with a log line.
    std::vector<RewardConfig> getRewardConfig() const;

    ENGINE_FIELDS(rank, list)
};

struct IMRankRewardBody {
    std::vector<IMRankRewardInfo> rewards;

    ENGINE_FIELDS(rewards)
};
