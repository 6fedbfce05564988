// A building on the Goblins field: dug out by the adjoining player armies on real time, then
// earning money into its own store on the frame time (one tick a second) until collected;
// levelled with the level's money in batches up to the next threshold of its detail table.
#pragma once

#include <vector>

#include "core/BigNumber.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "events/goblins/GoblinsObj.h"
#include "events/goblins/UI_GoblinsMark.h"

class BuildingDetail;
class GoblinsArmy;

class GoblinsBuilding : public GoblinsObj {
public:
    static constexpr const char* kTypeName = "GoblinsBuilding";

    engine::Ref<engine::GameObject> model;  ///< its local Euler angles come from the level file
    int buildingId = 0;
    int building_hpId = 0;  ///< written to exported level files only
    bool _autoGainBenifit = false;
    engine::Ref<UI_gBuildng_Mark> mark;
    bool occupied = false;  ///< dug out and producing
    double MaxHp = 0;
    double CurHp = 0;  ///< digging work left
    std::vector<engine::Ref<GoblinsArmy>> attackers;
    double occupySpeed = 0;  ///< work per second: the sum of the attackers' atk
    BigNumber bftPerSecond;
    BigNumber bftAddition = BigNumber::One();  ///< the bound Tindel card's factor
    BigNumber bftGainHeap;                     ///< income of one collection period
    BigNumber totalBenifits;                   ///< stored, not yet collected
    BigNumber cost;                            ///< price of the pending level-up batch
    float gain_timer = 0;                      ///< frame-time seconds since the last collection
    float gainHeap = 10;                       ///< collection period, seconds
    float tickTimer = 0;
    double _lastUpdate = 0;  ///< unscaled real time of the previous frame
    int lvup_val = 0;        ///< levels in the pending batch

    int maxLv();
    // The first threshold above the current level; 0 when there is none.
    int step_max_lv();
    double step_rate(int level);
    BigNumber Cal_proPerSecond();
    BigNumber bftRealPerSecond() const;
    int cardId() const;
    double occupyCounter() const;
    bool canGainBenifit() const { return gain_timer >= gainHeap; }
    bool CanLvUp() const;

    // Nothing above maxLv.
    void SetBuildingLv(int level);
    void CheckLvUpVal();
    void ClearLvUpCache() {
        lvup_val = 0;
        cost = BigNumber::Zero();
    }
    // The store after a full period (emptied), else 0.
    BigNumber GianBenifit();
    void RefreshGainHeap();
    void AddAttacker(GoblinsArmy* atker);
    void RemoveAttacker(GoblinsArmy* atker);
    void RefreshAttacker();
    bool autoGainBenifit() const { return _autoGainBenifit; }
    void autoGainBenifit(bool on);
    void onOccupiedChanged(bool isOccupied);
    void SetOccupied(bool isOccupied, bool force);
    // A negative curHp means full.
    void SetHp(double maxHp, double curHp);
    void DestorySelf() override;
    // The building's share of the frame: dt of real time digs, the frame time earns.
    void Tick(double dt, float frameTime);

    void Awake() override;
    void Update() override;

    ENGINE_COMPONENT_FIELDS(GoblinsBuilding, GoblinsObj, model, buildingId, building_hpId, occupied)

private:
    BuildingDetail* Detail() const;
    void UpdateMark();
    void Occupation(double dt, float frameTime);
};

// Marks the income objects of a building; no fields or behaviour.
class GoblinsBenifits : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "GoblinsBenifits";
    ENGINE_COMPONENT_FIELDS(GoblinsBenifits, engine::MonoBehaviour)
};
