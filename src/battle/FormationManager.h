// The rules of placing soldiers before a battle: the selected soldier, the population the placed
// soldiers use against the cap (the epoch's population plus card bonuses), and the remaining
// population of each soldier class, or, in an expedition, of each group type the run was bound
// with. A placement costs the soldier's repPopulation once against the cap and once against its
// class's pool; taking it back refunds both, the pool without an upper bound.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/MonoSingleton.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

struct EachSoldierConfig_CSV;

class FormationManager : public MonoSingleton<FormationManager> {
public:
    static constexpr const char* kTypeName = "FormationManager";
    static constexpr const char* NotPlaced = "NotPlaced";
    using SelectedCallback = std::function<void(const std::string& oldId, const std::string& newId)>;
    using SelectedHandle = std::shared_ptr<const SelectedCallback>;  ///< removed by identity

    engine::Ref<engine::GameObject> CurSoldierItem;  ///< the pressed soldier row of the screen
    std::vector<SelectedHandle> onSoldierSelected;
    int32_t CurPopulation = 0;
    std::map<std::string, int32_t> soldierRemainPopulationDict;  ///< by the class's type number as text
    std::map<int32_t, int32_t> remainPopulation_expedition;      ///< by group-type number
    int32_t CurSelectFormation = 0;
    std::vector<int32_t> CurEachPopulation;

    const std::string& CurSelectSoldier() const { return _curSelectSoldier; }
    // A new id is stored, then every subscriber hears (old, new); the same id changes nothing.
    void CurSelectSoldier(const std::string& id);
    void AddSoldierSelectedCB(SelectedHandle cb);
    void RemoveSoldierSelectedCB(const SelectedHandle& cb);

    // No population used; the selection "NotPlaced", without telling the subscribers.
    void ResetPopulation();
    // ResetPopulation, and no class pools.
    void Reset();
    // The pool of the class: the populationLimit of the first id's row plus the card extra.
    void InitSoldierRemainPopulationDict(int type, const std::vector<std::string>& idList, bool isNavy);
    // The cap less the used population still holds the id's repPopulation.
    bool canPlaceSoldier(const std::string& id, bool isNavy);
    void AddPopulation_New(const std::string& id, int count);
    void ReduceRemainPopulation(const std::string& id, int count);
    void ReducePopulation_New(const std::string& id, int count);
    void AddRemainPopulation(const std::string& id, int count);
    int32_t GetRemainPopulation(const std::string& id);
    // The whole-number first coefficients of the card effects that raise the cap (type 5).
    static int GetAdditionPop();
    // Of the navy (48) or army (30) class-pool effects, each first coefficient as a whole number,
    // once for every entry of its targets that is the type.
    static int GetSingleSoldierExtraPop(int type, bool isNavy);
    void InitCurEachPopulationArray(int formationCount);
    // The epoch's population, the card bonus and, at sea, the navy extra.
    static int GetPopulationCap(int epoch, bool isNavy);

    // ---- the expedition

    void InitExpeditionRemainPopulation();
    void AddPopulation_Expedition(const std::string& id, int count);
    void ReducePopulation_Expedition(const std::string& id, int count);
    bool CheckSoldierRemainPopulation();
    // The army is full: the used population has reached the expedition's cap.
    bool CheckTotalRemainPopulation(bool isNavy);
    bool CanPlaceSoldier(bool isNavy);
    void ResetExpeditionFormationData();
    const std::map<int32_t, int32_t>& RemainPopulation_expedition() const {
        return remainPopulation_expedition;
    }

private:
    static const EachSoldierConfig_CSV* Row(const std::string& id);
    // The pool of the id's class, or null (with the warning) when it has none.
    int32_t* Pool(const std::string& id, bool asError);
    static int CrusadeCap(bool isNavy);

    std::string _curSelectSoldier = NotPlaced;
};
