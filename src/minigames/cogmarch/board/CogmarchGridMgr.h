// The Cogmarch board's link rules: which cells a flood fill reaches, which hang on pointer
// gears, the boost linked boosters give, and the tooth offset a placed gear must take so that
// its teeth mesh with its neighbours. Every walk over neighbours goes Left, Down, Right, Up.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "core/Singleton.h"
#include "minigames/cogmarch/board/CogmarchMapGrids.h"

namespace MiniGame::Cogmarch {

class CogmarchGearCtrl;

class CogmarchGridMgr : public Singleton<CogmarchGridMgr> {
public:
    std::vector<int> pointerGearIndexs;  ///< in the order the pointer gears were placed
    std::vector<int> videoGearIndexs;    ///< gears born by video; they block links
    std::shared_ptr<CogmarchMapGrids> gridMap;

    // A new empty 4 × 6 board and empty index lists.
    void Init();
    std::pair<int, int> GetGridMapSize() const;

    // Depth first from index over occupied cells; appends to result in visiting order.
    void FindLinks(int index, std::vector<int>& result, const std::vector<int>& exclude) const;
    // Every pointer gear (listed even when already present) and the cells it reaches.
    std::vector<int> FindPointerLinks(const std::vector<int>& exclude) const;
    bool IsLinkToPointer(int index) const;
    float FindStrongLinksValue(int index) const;
    // The occupied groups that hang on no pointer gear, in the order of their lowest cell.
    std::vector<std::vector<int>> FindUnlinkPointers(const std::vector<int>& pointerLinks,
                                                     const std::vector<int>& exclude) const;
    void CalculateNewGridAngle(int index);
    void PropagateSkewState(int index, std::vector<int>& processed);
    std::vector<int> FindEmptyGrids() const;

    void AddVideoGearIndex(int index);
    void RemoveVideoGearIndex(int index);
    const std::vector<int>& GetVideoGears() const { return videoGearIndexs; }
    static RotationDir GetReverseRotationDir(RotationDir dir) {
        return dir == RotationDir::Clockwise ? RotationDir::AntiClockwise : RotationDir::Clockwise;
    }

    // The gear standing on a cell, or null.
    CogmarchGearCtrl* GearAt(int index) const;
};

}  // namespace MiniGame::Cogmarch
