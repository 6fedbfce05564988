/*
 * Answers diamond-carrot questions from the map settings and the saved record, and decodes time
 * stamps through a small cache.
 */
#include "warmap/WarHelper.h"

#include <algorithm>
#include <array>
#include <utility>

#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "net/UnbiasedTime.h"
#include "warmap/WarData.h"
#include "warmap/WarManager.h"

int WarHelper::GetCarrotGrowupTime_Diamond() {
    return WarManager::Instance()->warConfig().foodGrowupTime_diamondCarrot;
}

double WarHelper::GetCarrotGrowupRestTime_Diamond(const std::string& beginTime) {
    return WarManager::GetFoodGrowupRestTime(static_cast<float>(GetCarrotGrowupTime_Diamond()), beginTime);
}

bool WarHelper::IsAllCarrotGrowUp_Diamond() {
    GameManager* root = GameManager::Instance();
    std::shared_ptr<WarData> record = root ? root->getWarData() : nullptr;
    // No record counts as all ripe, just as an empty slot list does.
    if (!record) return true;
    return std::all_of(record->diamondCarrot_state.begin(), record->diamondCarrot_state.end(),
                       [](const auto& slot) { return slot.second; });
}

engine::DateTime WarHelper::DecodeStamp(const std::string& stamp) {
    if (stamp.empty()) return engine::DateTime();
    // Four entries reused in turn: a fifth distinct stamp overwrites the one decoded first. A hit
    // does not renew an entry's place, so more than four stamps read in rotation would be decoded
    // each time.
    static std::array<std::pair<std::string, engine::DateTime>, 4> kept;
    static size_t next = 0;
    for (const auto& [text, date] : kept)
        if (text == stamp) return date;
    engine::DateTime date = PlayerData::DecodeStamp(stamp);
    kept[next] = {stamp, date};
    next = (next + 1) % kept.size();
    return date;
}
