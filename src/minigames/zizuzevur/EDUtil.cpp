/*
 * Turns a level into a size factor, a picture path or an enemy level by searching the tables of
 * EDConst. The three scale lookups share one row search and growth formula, and the frame and Di
 * pictures share one threshold count. Nothing is stored between calls; only the enemy level is
 * random.
 */
#include "minigames/zizuzevur/EDUtil.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/Utils.h"
#include "minigames/zizuzevur/EDConst.h"

namespace {

// A row holds its first level, base scale, step length and factor per step. The last row in list
// order that starts at or below the level wins, with the first row as fallback. A row {10, 2, 5,
// 0.5} at level 21 gives floor(11 / 5) = 2 steps, so 2 * 0.25 = 0.5.
float ScaleOf(const std::vector<std::array<float, 4>>& rows, int level) {
    if (rows.empty()) return 1;
    const std::array<float, 4>* row = &rows.front();
    for (const auto& r : rows)
        if (r[0] <= static_cast<float>(level)) row = &r;
    const float steps = std::floor((static_cast<float>(level) - (*row)[0]) / (*row)[2]);
    return (*row)[1] * std::pow((*row)[3], steps);
}

}  // namespace

float EDUtil::GetEntityScaleByLevel(int level) const {
    return ScaleOf(EDConst::Instance()->SCALE_ENTITY_LIST, level);
}

float EDUtil::GetMapScaleByLevel(int level) const {
    return ScaleOf(EDConst::Instance()->SCALE_MAP_LIST, level);
}

float EDUtil::GetCameraScaleByLevel(int level) const {
    return ScaleOf(EDConst::Instance()->SCALE_CAMERA_LIST, level);
}

int EDUtil::GetEnemyLevelByLevel(int playerLevel) const {
    const auto& list = EDConst::Instance()->ENEMY_INFO_LIST;
    if (list.empty()) return playerLevel;
    const EDEnemyInfo* info = &list.front();
    for (const EDEnemyInfo& e : list)
        if (e.level <= playerLevel) info = &e;
    // infoList[1] holds the weights and infoList[0] the level offsets at the same indexes: offset
    // 2 drawn for a head of level 5 gives 7.
    const int index = Utils::RandomByWeight(info->infoList[1]);
    if (index < 0 || index >= static_cast<int>(info->infoList[0].size())) return playerLevel;
    return playerLevel + info->infoList[0][static_cast<size_t>(index)];
}

// It counts, so the thresholds need no order: {5, 10} at level 7 gives 1.
int EDUtil::PictureIndex(const std::vector<int>& thresholds, int level) {
    return static_cast<int>(
        std::count_if(thresholds.begin(), thresholds.end(), [level](int t) { return t <= level; }));
}

int EDUtil::FrameIndex(int level) {
    return PictureIndex(EDConst::Instance()->FRAME_LEVEL_INFO, level);
}

int EDUtil::DiIndex(int level) {
    return PictureIndex(EDConst::Instance()->DI_LEVEL_INFO, level);
}

std::string EDUtil::EntityPath(int level) {
    return "Entity/" + std::to_string(std::min(level, EDConst::MAX_LEVEL)) + ".png";
}

std::string EDUtil::FramePath(int level) {
    return "Frame/" + std::to_string(FrameIndex(level)) + ".png";
}

std::string EDUtil::DiPath(int level) {
    return "Di/" + std::to_string(DiIndex(level)) + ".png";
}
