// The fixed registry behind the red dots: units with their calculations and last results, names
// with their units, the unit -> names map and a trie of the names. Built once by Init; afterwards
// only unit results change. Misuse answers null, false, 0 or NONE with an error line.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ui/RedDot/RedDotInfo.h"
#include "ui/RedDot/RedDotUnitInfo.h"
#include "ui/RedDot/SingletonTemplate.h"
#include "ui/RedDot/Trie.h"

namespace RedDotSystem {

class RedDotModel : public SingletonTemplate<RedDotModel> {
public:
    // Insertion-ordered: registration order is the order of recomputation and callbacks.
    using UnitInfoMap = std::vector<std::pair<RedDotUnit, std::shared_ptr<RedDotUnitInfo>>>;
    using InfoMap = std::vector<std::pair<std::string, std::shared_ptr<RedDotInfo>>>;
    using CalculateFunc = std::function<int32_t()>;

    void Init();

    std::shared_ptr<RedDotUnitInfo> AddRedDotUnitInfo(RedDotUnit unit, CalculateFunc calculation,
                                                      RedDotType type);
    std::shared_ptr<RedDotUnitInfo> AddRedDotUnitInfo(RedDotUnit unit, const std::string& description,
                                                      CalculateFunc calculation, RedDotType type);
    std::shared_ptr<RedDotInfo> AddRedDotInfo(const std::string& name, const std::string& description);

    const InfoMap& GetRedDotInfoMap() const { return mRedDotInfoMap; }
    const UnitInfoMap& GetRedDotUnitInfoMap() const { return mRedDotUnitInfoMap; }
    std::shared_ptr<RedDotInfo> GetRedDotInfoByName(const std::string& name) const;
    std::shared_ptr<RedDotUnitInfo> GetRedDotUnitInfo(RedDotUnit unit) const;
    CalculateFunc GetRedDotUnitFunc(RedDotUnit unit) const;
    RedDotType GetRedDotUnitRedType(RedDotUnit unit) const;
    // The name's unit list; null for an unknown name.
    const std::vector<RedDotUnit>* GetRedDotUnitsByName(const std::string& name) const;
    // Null when the unit shows on no name.
    const std::vector<std::string>* GetRedDotNamesByUnit(RedDotUnit unit) const;
    int32_t GetRedDotUnitResult(RedDotUnit unit) const;
    bool SetRedDotUnitResult(RedDotUnit unit, int32_t result);

    Trie* RedDotTrie() const { return mRedDotTrie.get(); }
    void RedDotTrie(std::unique_ptr<Trie> trie) { mRedDotTrie = std::move(trie); }
    bool IsInitCompelte() const { return mIsInitCompelte; }
    void IsInitCompelte(bool value) { mIsInitCompelte = value; }

private:
    void InitRedDotUnitInfo();
    void InitRedDotInfo();
    void InitMainUIRedDotInfo();
    void InitWelfareCenterUIRedDotInfo();
    void InitFirstchargeUIRedDotInfo();
    void AddName(const char* name, const char* description, std::initializer_list<RedDotUnit> units);
    void InitRedDotTree();
    void UpdateRedDotUnitNameMap();

    UnitInfoMap mRedDotUnitInfoMap;
    std::vector<std::pair<RedDotUnit, int32_t>> mRedDotUnitResultMap;
    InfoMap mRedDotInfoMap;
    std::vector<std::pair<RedDotUnit, std::vector<std::string>>> mRedDotUnitNameMap;
    std::unique_ptr<Trie> mRedDotTrie;
    bool mIsInitCompelte = false;
};

}  // namespace RedDotSystem
