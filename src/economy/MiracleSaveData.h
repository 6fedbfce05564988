// The miracles' saved state: each activated miracle's level, lines and pity counters, the
// experience not yet spent on levels, and the archaeology record.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "cards/CardSkill.h"
#include "cards/EffectType.h"
#include "core/SaveJsonData.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Reflect.h"

// One line of a miracle: a card effect with its rolled coefficients.
struct MiracleSKill {
    int type = 0;  ///< an EffectType value
    std::vector<int> fixCoe;
    std::vector<double> coe;
    int skillRarity = 0;  ///< 1 to 6 on the screen
    int lockd = 0;        ///< 1 = kept by a reforge
    int isN = 0;          ///< 1 = new, not yet seen

    EffectType GetEffectType() const { return static_cast<EffectType>(type); }
    // The fixed coefficients in decimal joined by ","; empty when there are none.
    std::string GetFixCoeStr() const;
    CardSkill GetCardSkill() const;

    ENGINE_FIELDS(type, fixCoe, coe, skillRarity, lockd, isN)
};

struct MiracleEntity {
    int id = 0;
    int level = 1;
    engine::OrderedMap<std::string, int> washAttr;  ///< target rarity (decimal) → reforges left
    std::vector<MiracleSKill> SKills;               ///< 0 is the base line; line i comes at level i + 1

    // The pity counters, refilled from the table when empty.
    engine::OrderedMap<std::string, int>& GetWashAttr();
    // The due rarities (counter below 1), highest first.
    std::vector<int> GetWashList();
    // Reforged rarities restart at their table count, the others count down, and a counter
    // already at 0 that was not reforged is dropped.
    void RefreshWash(const std::vector<int>& reforged);

    ENGINE_FIELDS(id, level, washAttr, SKills)
};

struct MiracleExp {
    int id = 0;
    int exp = 0;
    ENGINE_FIELDS(id, exp)
};

// One archaeology mission as saved.
struct AlogyMissionSave {
    static constexpr int64_t kNotSent = std::numeric_limits<int64_t>::max();

    int id = 0;
    int state = 0;                  ///< a MissionState
    int64_t start_time = kNotSent;  ///< the binary date-time of sending
    std::vector<std::string> agent_list;
    ENGINE_FIELDS(id, state, start_time, agent_list)
};

struct AlogySaveData {
    bool daily_refreshed = false;  ///< today's draw is made
    int daily_add_count = 0;       ///< missions added by video today
    std::vector<AlogyMissionSave> alogy_mission_info;
    ENGINE_FIELDS(daily_refreshed, daily_add_count, alogy_mission_info)
};

class MiracleSaveData : public SaveJsonData {
public:
    std::vector<MiracleEntity> MiracleEntities;
    AlogySaveData alogySaveData;
    std::vector<MiracleExp> MiracleExps;

    // The entity of the miracle; null when it has none. The pointer lives until the list changes.
    MiracleEntity* GetMiracleEntity(int id);
    int GetMiracleExp(int id) const;
    void GainMiracleExp(int id, int exp, const std::string& reason);
    // False, changing nothing, when the miracle has no experience entry or too little.
    bool CostMiracleExp(int id, int exp);
    // The archaeology's daily counters start over.
    void ResetDaily();

    std::string GetFileName() const override { return "MiracleSaveData.json"; }
    std::shared_ptr<SaveJsonData> GetDefault() const override { return std::make_shared<MiracleSaveData>(); }

    SAVE_JSON_DATA_DECL
    ENGINE_FIELDS_BASE(SaveJsonData, MiracleEntities, alogySaveData, MiracleExps)
};
