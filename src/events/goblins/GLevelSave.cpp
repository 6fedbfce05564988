/*
 * Looks up and edits one level's saved statuses by cell index, and keeps the killed-enemy mask in
 * step with its text. The lists are searched linearly, and the first entry with a matching xy
 * wins.
 */
#include "events/goblins/GLevelSave.h"

#include <algorithm>

namespace {

template <class S>
auto FindByXy(std::vector<S>& list, int xy) {
    return std::find_if(list.begin(), list.end(), [xy](const S& s) { return s.xy == xy; });
}

template <class S>
bool HasXy(const std::vector<S>& list, int xy) {
    return std::any_of(list.begin(), list.end(), [xy](const S& s) { return s.xy == xy; });
}

template <class S>
S& GetOrAppend(std::vector<S>& list, int xy) {
    // Growing the vector can move its elements, so a reference returned earlier may dangle after
    // an append.
    if (auto it = FindByXy(list, xy); it != list.end()) return *it;
    S& added = list.emplace_back();
    added.xy = xy;
    return added;
}

}  // namespace

BitMask& GLevelSave::Mask() {
    // The text is parsed once; later reads use the mask and do not look at deadEnemies again.
    if (!mask_) mask_ = BitMask::From(std::string_view(deadEnemies));
    return *mask_;
}

std::vector<int> GLevelSave::getDeadEnemies() {
    return Mask().GetTrueIndexList();
}

bool GLevelSave::isEnemyDead(int xy) {
    return Mask().GetMaskValue(xy);
}

void GLevelSave::SetEnemyDead(int xy) {
    Mask().SetMaskValue(xy, true);
    // Only the text is serialised, so it is rewritten after each kill.
    deadEnemies = Mask().ToString();
}

bool GLevelSave::Has_enemyStatus(int xy) const {
    return HasXy(enemyStatus, xy);
}

bool GLevelSave::Has_buildingStatus(int xy) const {
    return HasXy(buildingStatus, xy);
}

bool GLevelSave::Has_SelfStatus(int xy) const {
    return HasXy(selfStatus, xy);
}

GEnemyStatus& GLevelSave::Get_enemyStatus(int xy) {
    return GetOrAppend(enemyStatus, xy);
}

GbuildingStatus& GLevelSave::Get_buildingStatus(int xy) {
    return GetOrAppend(buildingStatus, xy);
}

GSelfStatus* GLevelSave::Find_selfStatus(int xy) {
    auto it = FindByXy(selfStatus, xy);
    return it == selfStatus.end() ? nullptr : &*it;
}

void GLevelSave::Remove_enemyStatus(int xy) {
    // Erasing shifts the later entries, so references to this status or those behind it no longer
    // hold.
    if (auto it = FindByXy(enemyStatus, xy); it != enemyStatus.end()) enemyStatus.erase(it);
}
