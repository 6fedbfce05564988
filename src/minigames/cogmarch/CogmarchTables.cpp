/*
 * Answers lookups on the design rows that need more than reading a field. Wave slots are picked by
 * key name and their battle text is parsed on each call; names and costs are worked out from a
 * level. Bad wave input yields a wave without soldiers instead of an error.
 */
#include "minigames/cogmarch/CogmarchTables.h"

#include <charconv>
#include <string>
#include <system_error>

#include "core/LogMgr.h"

namespace MiniGame::Cogmarch {

namespace {

// Accepts one whole integer with spaces around it: " 12 " gives 12, while "12a" and blank text
// fail. On failure out may already be changed.
bool CogmarchWavePart(std::string_view text, int& out) {
    size_t b = text.find_first_not_of(' ');
    size_t e = text.find_last_not_of(' ');
    if (b == std::string_view::npos) return false;
    text = text.substr(b, e - b + 1);
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

WaveData LevelCfg::ContainsKey(std::string_view timeKey) const {
    WaveData wave;
    const float times[] = {time1, time2,  time3,  time4,  time5,  time6,  time7, time8,
                           time9, time10, time11, time12, time13, time14, time15};
    const std::string* battles[] = {&battle1,  &battle2,  &battle3,  &battle4,  &battle5,
                                    &battle6,  &battle7,  &battle8,  &battle9,  &battle10,
                                    &battle11, &battle12, &battle13, &battle14, &battle15};
    if (!timeKey.starts_with("time")) return wave;
    int slot = 0;
    std::string_view digits = timeKey.substr(4);
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), slot);
    // "time3" picks index 2; "time03", "time16" and "time" are refused.
    if (ec != std::errc() || end != digits.data() + digits.size() || digits.starts_with('0') || slot < 1 ||
        slot > 15)
        return wave;
    // Set before the text is parsed, so a broken battle text still returns the slot's time.
    wave.time = times[slot - 1];
    const std::string& text = *battles[slot - 1];
    auto broken = [&] {
        Fennick::LogMgr::LogWaring("LevelCfg " + std::to_string(id) + " battle" + std::to_string(slot) +
                                   " has no enemy id and count: \"" + text + "\"");
    };
    size_t comma = text.find(',');
    SoldierData entry;
    if (comma == std::string::npos) {
        broken();
        return wave;
    }
    size_t next = text.find(',', comma + 1);
    // Stops at a second comma: "101,5,9" gives id 101 and count 5.
    std::string_view count = std::string_view(text).substr(
        comma + 1, next == std::string::npos ? std::string::npos : next - comma - 1);
    if (!CogmarchWavePart(std::string_view(text).substr(0, comma), entry.id) ||
        !CogmarchWavePart(count, entry.count)) {
        broken();
        return wave;
    }
    wave.soldiers.push_back(entry);
    return wave;
}

// Levels outside 2 to 4 get name1. The reference lives as long as the row.
const std::string& EnemyCfg::GetNameByLevel(int level) const {
    switch (level) {
        case 2:
            return name2;
        case 3:
            return name3;
        case 4:
            return name4;
        default:
            return name1;
    }
}

// Linear in the level: gold {100, 20} at level 3 costs 100 + 20 * 2 = 140. Absent entries count as
// 0.
int EnemyCfg::GetGoldCost(int currentLevel) const {
    int base = gold.size() > 0 ? gold[0] : 0;
    int step = gold.size() > 1 ? gold[1] : 0;
    return base + step * (currentLevel - 1);
}

}  // namespace MiniGame::Cogmarch
