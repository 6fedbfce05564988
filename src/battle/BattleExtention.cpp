/*
 * Answers yes-or-no questions about unit types from a table of flag bytes built at compile time
 * and indexed by the enum's numeric value. Renumbering SoldierType therefore means updating the
 * ranges here.
 */
#include "battle/BattleExtention.h"

#include <array>
#include <cstdint>
#include <string>

#include "battle/BaseSoldier.h"
#include "battle/SoldierIndex.h"
#include "core/EnumExtension.h"

namespace {

// One bit each, so a type can hold several markers in one byte.
enum BattleMarkerFlag : uint8_t {
    kBattleCountable = 1,
    kBattleBoss = 2,
    kBattleWorldBoss = 4,
    kBattleIgnoreHpBar = 8,
    kBattleHero = 16,
};

// One extra slot, so that MaxCount itself is a valid index.
constexpr size_t kSoldierTypeCount = static_cast<size_t>(SoldierType::MaxCount) + 1;

// The markers of every unit type, by value.
constexpr std::array<uint8_t, kSoldierTypeCount> BuildBattleMarkers() {
    std::array<uint8_t, kSoldierTypeCount> flags{};
    // Both ends are included, and the flag is OR-ed in, so overlapping ranges add up: type 42 gets
    // 1 from 38-49 and 2 from 42-45, ending as 3, countable and boss.
    auto mark = [&flags](int first, int last, uint8_t flag) {
        for (int v = first; v <= last; ++v) flags[static_cast<size_t>(v)] |= flag;
    };
    mark(1, 35, kBattleCountable);   // A1 to D42, Z0 to Z3_2
    mark(38, 49, kBattleCountable);  // E11 to E41, Z1_5 to Z4_1, E12 to E42
    mark(53, 65, kBattleCountable);  // F11 to F42, Z1_6 to Z5_1
    mark(71, 86, kBattleCountable);  // G11 to G82
    mark(90, 92, kBattleCountable);  // Z4_3, Z5_2, Z6_1
    mark(23, 35, kBattleBoss);
    mark(37, 37, kBattleBoss);  // BossBomb
    mark(42, 45, kBattleBoss);
    mark(50, 50, kBattleBoss);  // RobotBomb
    mark(61, 65, kBattleBoss);
    mark(90, 92, kBattleBoss);
    mark(36, 36, kBattleWorldBoss);
    mark(51, 51, kBattleWorldBoss);
    mark(87, 89, kBattleIgnoreHpBar);  // G71_f, G72_f, G82_d
    mark(93, 93, kBattleIgnoreHpBar);  // Z6_b
    mark(94, 94, kBattleHero);         // _VizoreRod
    return flags;
}

constexpr std::array<uint8_t, kSoldierTypeCount> kBattleMarkers = BuildBattleMarkers();

bool HasBattleMarker(SoldierType type, uint8_t flag) {
    // A negative value turns into a huge size_t, so the single upper bound check rejects it too.
    auto v = static_cast<size_t>(type);
    return v < kBattleMarkers.size() && (kBattleMarkers[v] & flag) != 0;
}

}  // namespace

bool BattleExtention::isHero(SoldierType type) {
    std::string name = EnumExtension::GetName(type);
    if (name.ends_with("_Sea")) {
        // Drops the four characters of "_Sea" and looks up the rest; when no such type exists the
        // answer is false. Only the hero check does this: the other markers are read from the sea
        // type's own value.
        auto land = EnumExtension::FromName<SoldierType>(std::string_view(name).substr(0, name.size() - 4));
        if (!land) return false;
        type = *land;
    }
    return HasBattleMarker(type, kBattleHero);
}

bool BattleExtention::isBoss(SoldierType type) {
    return HasBattleMarker(type, kBattleBoss);
}

bool BattleExtention::isWorldBoss(SoldierType type) {
    return HasBattleMarker(type, kBattleWorldBoss);
}

bool BattleExtention::HaveHpBar(SoldierType type) {
    // World bosses need no ignore flag of their own: 36 and 51 are already excluded by the first
    // test.
    return !isWorldBoss(type) && !HasBattleMarker(type, kBattleIgnoreHpBar);
}

bool BattleExtention::isCountable(SoldierType type) {
    return HasBattleMarker(type, kBattleCountable);
}

SoldierIndex* BattleExtention::GetSoldierIndex(BaseSoldier* soldier) {
    if (!engine::IsAlive(soldier)) return nullptr;
    // Reusing the attached component keeps repeated calls from adding a second tag.
    if (auto* index = soldier->GetComponent<SoldierIndex>()) return index;
    return soldier->gameObject()->AddComponent<SoldierIndex>();
}
