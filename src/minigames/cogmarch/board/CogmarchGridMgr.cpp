/*
 * Answers link questions about the board with flood fills over occupied cells, and picks the tooth
 * offset of a placed gear. FindLinks is the shared walk; the pointer, booster and group queries
 * differ in what they exclude and how they read its result. CalculateNewGridAngle builds on them
 * to choose the neighbour the new gear must mesh with. Until Init makes gridMap, no gear is found.
 * pointerGearIndexs is only read and cleared here, so it must be kept in step with the board from
 * outside.
 */
#include "minigames/cogmarch/board/CogmarchGridMgr.h"

#include <algorithm>

#include "minigames/cogmarch/gears/CogmarchGearCtrl.h"

namespace MiniGame::Cogmarch {

namespace {

bool GridMgrHas(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

GearSkewState GridMgrOpposite(GearSkewState s) {
    return s == GearSkewState::Skew ? GearSkewState::None : GearSkewState::Skew;
}

}  // namespace

void CogmarchGridMgr::Init() {
    pointerGearIndexs.clear();
    videoGearIndexs.clear();
    gridMap = std::make_shared<CogmarchMapGrids>(4, 6, 50, 50, 1, 1);
}

std::pair<int, int> CogmarchGridMgr::GetGridMapSize() const {
    if (!gridMap) return {0, 0};
    return {gridMap->mapWidth, gridMap->mapHeight};
}

CogmarchGearCtrl* CogmarchGridMgr::GearAt(int index) const {
    if (!gridMap || index < 0) return nullptr;
    auto cell = gridMap->GetGridDataByIndex(index);
    if (!cell || !cell->ndGear) return nullptr;
    return cell->ndGear->GetComponent<CogmarchGearCtrl>();
}

// The result list doubles as the visited set, which ends the recursion. The start cell is not
// added up front, so a neighbour can walk back and append it: with gears on 7 and 8 only, a start
// at 7 gives 8, 7. Callers that don't want this put the start into result or exclude first.
void CogmarchGridMgr::FindLinks(int index, std::vector<int>& result, const std::vector<int>& exclude) const {
    if (!gridMap) return;
    for (int n : gridMap->GetFourIndex(index)) {
        if (n < 0 || GridMgrHas(result, n) || GridMgrHas(exclude, n)) continue;
        auto cell = gridMap->GetGridDataByIndex(n);
        if (!cell || !cell->ndGear) continue;
        result.push_back(n);
        FindLinks(n, result, exclude);
    }
}

// Exclude filters neighbours only, so a pointer gear named in it is still listed and still
// spreads. Repeated entries are possible; use the result for membership, not for counting.
std::vector<int> CogmarchGridMgr::FindPointerLinks(const std::vector<int>& exclude) const {
    std::vector<int> result;
    for (int p : pointerGearIndexs) {
        result.push_back(p);
        FindLinks(p, result, exclude);
    }
    return result;
}

// Excluding index itself keeps the walk from returning to it, so a pointer gear on index doesn't
// count as its own link.
bool CogmarchGridMgr::IsLinkToPointer(int index) const {
    std::vector<int> exclude = videoGearIndexs;
    exclude.push_back(index);
    std::vector<int> result;
    FindLinks(index, result, exclude);
    return std::any_of(pointerGearIndexs.begin(), pointerGearIndexs.end(),
                       [&](int p) { return GridMgrHas(result, p); });
}

// Pointer gears block this walk as video gears do, so a booster behind one counts only if another
// path reaches it. Boosts add up: linked boosters of 0.2 and 0.3 give 0.5.
float CogmarchGridMgr::FindStrongLinksValue(int index) const {
    std::vector<int> exclude = videoGearIndexs;
    exclude.insert(exclude.end(), pointerGearIndexs.begin(), pointerGearIndexs.end());
    std::vector<int> result;
    FindLinks(index, result, exclude);
    float sum = 0;
    for (int i : result)
        if (CogmarchGearCtrl* gear = GearAt(i); gear && gear->ctrlData->cfg.Type == 1)
            sum += gear->ctrlData->cfg.EffectValue;
    return sum;
}

std::vector<std::vector<int>> CogmarchGridMgr::FindUnlinkPointers(const std::vector<int>& pointerLinks,
                                                                  const std::vector<int>& exclude) const {
    std::vector<std::vector<int>> groups;
    if (!gridMap) return groups;
    const int cells = gridMap->rowNum * gridMap->colNum;
    for (int i = 0; i < cells; ++i) {
        if (GridMgrHas(pointerLinks, i) || GridMgrHas(exclude, i) || !GearAt(i)) continue;
        if (std::any_of(groups.begin(), groups.end(),
                        [&](const std::vector<int>& g) { return GridMgrHas(g, i); }))
            continue;
        // Seeding the group with i stops the walk from appending it twice. As i rises, it is also
        // the lowest cell of its group.
        std::vector<int> group{i};
        FindLinks(i, group, exclude);
        groups.push_back(std::move(group));
    }
    return groups;
}

void CogmarchGridMgr::CalculateNewGridAngle(int index) {
    CogmarchGearCtrl* gear = GearAt(index);
    // A gear found here also proves that gridMap exists, which the lines below rely on.
    if (!gear) return;
    // Leaving the new gear out shows which neighbours hung on a pointer gear without its help.
    const std::vector<int> linked = FindPointerLinks({index});
    const std::vector<int> four = gridMap->GetFourIndex(index);
    for (int n : four) {
        CogmarchGearCtrl* neighbour = GearAt(n);
        if (!neighbour || !GridMgrHas(linked, n)) continue;
        gear->SetGearSkewState(neighbour->ctrlData->gearType == 0
                                   ? GearSkewState::Skew
                                   : GridMgrOpposite(neighbour->ctrlData->skewState));
        std::vector<int> processed;
        PropagateSkewState(index, processed);
        return;
    }

    // No pointer reaches a neighbour: the largest adjacent group keeps its offsets.
    std::vector<std::vector<int>> groups = FindUnlinkPointers(linked, {index});
    int best = -1;
    int meeting = -1;
    for (size_t g = 0; g < groups.size(); ++g) {
        for (int n : four) {
            if (n < 0 || !GridMgrHas(groups[g], n)) continue;
            // The strict comparison lets the earlier group win a tie, so of two groups of 2 the
            // one with the lower first cell is kept.
            if (best < 0 || groups[g].size() > groups[static_cast<size_t>(best)].size()) {
                best = static_cast<int>(g);
                meeting = n;
            }
            break;
        }
    }
    if (best < 0) {
        gear->SetGearSkewState(GearSkewState::None);
        return;
    }
    gear->SetGearSkewState(GridMgrOpposite(GearAt(meeting)->ctrlData->skewState));
    // Marking the whole kept group as processed freezes its offsets. From meeting the walk can
    // then only step to the new gear and on into the smaller groups, which turn to fit it.
    std::vector<int> processed = groups[static_cast<size_t>(best)];
    processed.push_back(meeting);
    PropagateSkewState(meeting, processed);
}

// Gives each gear it reaches the opposite offset of the one before it. Loops on a square grid have
// even length, so the route taken doesn't change the result. Gears linked to a pointer and those
// in processed keep their offset and stop the walk.
void CogmarchGridMgr::PropagateSkewState(int index, std::vector<int>& processed) {
    CogmarchGearCtrl* gear = GearAt(index);
    if (!gear) return;
    const std::vector<int> linked = FindPointerLinks({});
    for (int n : gridMap->GetFourIndex(index)) {
        if (n < 0 || GridMgrHas(processed, n) || GridMgrHas(linked, n)) continue;
        CogmarchGearCtrl* neighbour = GearAt(n);
        if (!neighbour) continue;
        processed.push_back(n);
        neighbour->SetGearSkewState(GridMgrOpposite(gear->ctrlData->skewState));
        PropagateSkewState(n, processed);
    }
}

std::vector<int> CogmarchGridMgr::FindEmptyGrids() const {
    std::vector<int> out;
    if (!gridMap) return out;
    const auto& cells = gridMap->GetAllDatas();
    for (size_t i = 0; i < cells.size(); ++i)
        if (cells[i] && !cells[i]->ndGear) out.push_back(static_cast<int>(i));
    return out;
}

// Refusing duplicates matters because RemoveVideoGearIndex erases a single entry.
void CogmarchGridMgr::AddVideoGearIndex(int index) {
    if (!GridMgrHas(videoGearIndexs, index)) videoGearIndexs.push_back(index);
}

void CogmarchGridMgr::RemoveVideoGearIndex(int index) {
    auto it = std::find(videoGearIndexs.begin(), videoGearIndexs.end(), index);
    if (it != videoGearIndexs.end()) videoGearIndexs.erase(it);
}

}  // namespace MiniGame::Cogmarch
