// The miracles' rules over their five tables: which miracles are unlocked and activated, the
// unlock with its toast, the entity of an activated miracle, weighted line draws, experience
// levels and the reforge with its locks and pity counters.
#pragma once

#include <functional>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "cards/EffectType.h"
#include "core/Singleton.h"
#include "economy/MiracleInfo.h"

class MiracleConfig;
class MiracleUpgradeConfig;
class MiracleMinimumSkillConfig;

// What unlocks miracles may have been reached by.
enum class UnLockType { LevelUp, Intensify, Revolution, War, AD };

// A reforge rolled before it is paid: the new line for each replaced line index and the
// rarities whose pity counters restart.
struct MiracleBaptism {
    int miracleId = 0;
    std::vector<std::pair<size_t, MiracleSKill>> lines;
    std::vector<int> reforged;
};

class EquipmentManager : public Singleton<EquipmentManager> {
public:
    static constexpr const char* kIconFolder = "Sprites/Miracle/";
    static constexpr const char* kNoCandidate = "未找到该稀有度的技能";

    std::shared_ptr<MiracleConfig> GetMiracleConfig();
    std::shared_ptr<MiracleUpgradeConfig> GetMiracleUpgradeConfig();
    // The line pool in table order; rows that do not read are left out with an error line.
    const std::vector<MiracleSkillInfo>& GetMiracleSkillConfig();
    std::shared_ptr<MiracleMinimumSkillConfig> GetMiracleMinimumSkillConfig();
    // The first range row of that type with exactly that fixed text; null when none.
    const MiracleParamConfig* GetMiracleParamConfig(EffectType type, const std::string& fixCoes);

    // The miracle's row with its base line; null when the table has no usable row for it.
    const MiracleInfo* GetMiracle(int id);

    // In the player record's unlocked (not yet activated) miracles.
    bool hasGainEquip(int id) const;
    // In its activated miracles.
    bool hasActivateEquip(int id) const;
    // Reveals a miracle of the table: through the game root, with the discovery toast and, for a
    // miracle of the epoch's targets, the epoch-competition point. An unknown id or one held
    // already changes nothing.
    void UnlockEquipment(int id);
    void ShowEquipmentAdd(int id);
    // The entity of a miracle just activated (made once), its pending level, and the card rebuild.
    void GenerateMiracleBase(int id);
    // A line drawn by weight among the pool's lines of at least that rarity: any random line for
    // Max, else those of that type and fixed text. None, with an error line, when none fits.
    std::optional<MiracleSKill> GenerateMiracleSkill(int rarity, EffectType type, const std::string& fixCoes);
    // Adds experience and takes at most one level, whose line is drawn before anything is spent.
    void GainMiracleExp(int id, int amount, const std::string& reason);
    // The miracle unlock hook the features call; it has no effect.
    void CheckUnlockByType(UnLockType /*type*/) {}

    // The new lines of a reforge of the unlocked lines, with the due rarities served first; none,
    // changing nothing, when the miracle has no entity or a line has no candidate at all.
    std::optional<MiracleBaptism> RollBaptism(int id);
    // Writes a rolled reforge once it is paid: the lines, the pity counters, the card rebuild and
    // the "miracle" event. False when the entity is gone.
    bool ApplyBaptism(const MiracleBaptism& baptism);
    // Pays a rolled reforge on the server's ledger (relics and diamonds, under `reason`) through
    // the change journal, the roll kept in its entry: the server's success applies that roll,
    // whether or not a screen still shows the miracle, and a kill after the payment applies the
    // same roll at the next start. `done` hears whether it was applied. False, sending nothing,
    // while a reforge of the same miracle waits for its answer.
    bool PayBaptism(const MiracleBaptism& baptism, int relics, int diamonds, const std::string& reason,
                    std::function<void(bool)> done);

    // The data check's findings: a base line or a pity rarity without any candidate line.
    std::vector<std::string> TableProblems();

    // Replaces the line pool (tests build pools that show one rule each).
    void SetSkillPoolForTests(std::vector<MiracleSkillInfo> pool) { pool_ = std::move(pool); }

    std::map<int, MiracleInfo> MiracleDic;

private:
    // The pool's lines of at least that rarity for a draw of that type and fixed text.
    std::vector<const MiracleSkillInfo*> Candidates(int rarity, EffectType type, const std::string& fixCoes);
    // The line for line index i of a reforge at that rarity: the base line keeps its type and
    // fixed text.
    std::optional<MiracleSKill> ReforgeLine(const MiracleSKill& line, size_t i, int rarity);

    std::optional<std::vector<MiracleSkillInfo>> pool_;
    std::optional<std::vector<MiracleParamConfig>> params_;
};
