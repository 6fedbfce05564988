#include "units/ground/UnitTemplateCheck.h"

#include <cmath>
#include <functional>
#include <map>
#include <memory>

#include "battle/BaseSoldier.h"
#include "battle/BattleHelper.h"
#include "battle/BombWeapon.h"
#include "battle/DepartWeapon.h"
#include "battle/ExplosionWeapon.h"
#include "battle/FallDownWeapon.h"
#include "battle/FiredWeapon.h"
#include "battle/HeroConfig.h"
#include "battle/HostWeapon.h"
#include "battle/ISoldierBodySize.h"
#include "battle/NearSoldier.h"
#include "battle/ParabolaWeapon.h"
#include "battle/RemoteSoldier.h"
#include "battle/SkillConfig.h"
#include "battle/StraightWeapon.h"
#include "boot/AssetsManager.h"
#include "core/EnumExtension.h"
#include "data/WorldBossConfig.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Debug.h"
#include "engine/base/NetFormat.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeName.h"
#include "engine/physics/Collider.h"
#include "engine/ui/PrefabLoader.h"
#include "ui/SoundMgr.h"
#include "units/ground/ADM.h"
#include "units/ground/Archer.h"
#include "units/ground/ArcherCavalry.h"
#include "units/ground/Ballista.h"
#include "units/ground/Crossbowman.h"
#include "units/ground/Gorilla.h"
#include "units/ground/Grenadier.h"
#include "units/ground/Gunner.h"
#include "units/ground/HeavyArcher.h"
#include "units/ground/MachineGunner.h"
#include "units/ground/MissileCrop.h"
#include "units/ground/Octopus.h"
#include "units/ground/Robot.h"
#include "units/ground/Rocket.h"
#include "units/ground/Tank.h"
#include "units/ground/Trebuchet.h"
#include "units/special/Aircraft.h"
#include "units/special/AircraftCarrier.h"
#include "units/special/AircraftMove.h"
#include "units/special/Airship.h"
#include "units/special/Battleship.h"
#include "units/special/ElectricShip.h"
#include "units/special/Frigate.h"
#include "units/special/H_VizoreRod.h"
#include "units/special/RocketShip.h"
#include "units/special/ShipHele.h"
#include "units/special/Submarine.h"
#include "units/special/Tigger.h"
#include "units/special/TrackingMissile.h"
#include "units/special/Turtle.h"

namespace {

using Problems = std::vector<std::string>;
using UnitRule = std::function<void(const BaseSoldier&, Problems&)>;

void UnitCheckDivisor(const char* field, float value, Problems& problems) {
    if (!(value > 0))
        problems.push_back(std::string(field) + " " + std::to_string(value) + " is not above 0");
}

// The first skill row of the unit's type; none without one.
const SoldierSkillConfig* UnitSkillRow(const BaseSoldier& unit) {
    static std::shared_ptr<SkillConfig> skills;  // keeps the row alive after the call
    skills = engine::Resources::Load<SkillConfig>(SkillConfig::AssetPath);
    if (skills)
        for (const SoldierSkillConfig& r : skills->soldierSkillConfigs)
            if (r.soldierType == unit.soldierType) return &r;
    return nullptr;
}

// The skill row of the type needs `count` numbers as custom parameters; returns those read.
std::vector<double> UnitCheckSkillParams(const BaseSoldier& unit, size_t count, Problems& problems) {
    const SoldierSkillConfig* row = UnitSkillRow(unit);
    const std::string type = EnumExtension::GetName(unit.soldierType);
    std::vector<double> values;
    if (!row) {
        problems.push_back("no skill row for " + type);
        return values;
    }
    for (size_t i = 0; i < count; ++i) {
        double value = 0;
        if (i >= row->skillCustomParams.size() ||
            !engine::NetFormat::TryParseDouble(row->skillCustomParams[i].param, value))
            problems.push_back("the skill row of " + type + " has no number at parameter " +
                               std::to_string(i));
        else
            values.push_back(value);
    }
    return values;
}

// The weapon template of that name carries a Weapon.
template <class Weapon>
void UnitCheckWeapon(const std::string& name, const char* what, Problems& problems) {
    auto shot = engine::PrefabLoader::Load(std::string("Prefabs/Weapons/") + name);
    if (!shot || !shot->GetComponent<Weapon>())
        problems.push_back("weapon '" + name + "' is no " + what + " template");
}

// A clip for every shot sound.
void UnitCheckSounds(const RemoteSoldier& unit, Problems& problems) {
    for (std::string sound : unit.ShootSound) {
        SoundMgr::CheckAAddRootPath(sound);
        if (!engine::Resources::Load<engine::AudioClip>(sound)) problems.push_back("no clip " + sound);
    }
}

// The projectile template, a fired weapon (or the class's Weapon), and a clip for every shot sound.
template <class Weapon = FiredWeapon>
void UnitCheckShots(const RemoteSoldier& unit, Problems& problems, const char* what = "projectile") {
    UnitCheckWeapon<Weapon>(unit.weapon, what, problems);
    UnitCheckSounds(unit, problems);
}

// The rage's factor, the first of the row's parameters, above 0: its end divides the rate by it.
void UnitCheckRageFactor(const std::vector<double>& read, size_t params, Problems& problems) {
    if (read.size() == params && !read.empty() && !(read[0] > 0))
        problems.push_back("the rage factor " + std::to_string(read[0]) + " is not above 0");
}

// The bow line: its record's divisors above 0, the volley's radius (or with `rage` the rage's
// parameters), its projectile (a Weapon, named `what`) and sounds, and the melee weapon where the
// class has one.
template <class Property, class Weapon = FiredWeapon>
UnitRule BowLineRule(bool melee, size_t params = 1, bool rage = false, const char* what = "projectile") {
    return [melee, params, rage, what](const BaseSoldier& unit, Problems& problems) {
        const auto* stats = unit.GetComponent<Property>();
        if (!stats) {
            problems.push_back("no " + engine::TypeName<Property>());
            return;
        }
        UnitCheckDivisor("shootSpeed", stats->shootSpeed, problems);
        UnitCheckDivisor("RawAttackSpeedRate", stats->RawAttackSpeedRate, problems);
        if constexpr (requires { stats->arrowFlyTime; })
            UnitCheckDivisor("arrowFlyTime", stats->arrowFlyTime, problems);
        const std::vector<double> read = UnitCheckSkillParams(unit, params, problems);
        if (rage) UnitCheckRageFactor(read, params, problems);
        UnitCheckShots<Weapon>(static_cast<const RemoteSoldier&>(unit), problems, what);
        if (melee && !static_cast<const BowSoldier&>(unit).near_weapon) problems.push_back("no near_weapon");
    };
}

// A melee weapon reaches as far as its unit strikes from: the unit starts a swing once a body is
// within `distance` of its own, so the weapon's volume must hold the point that far beyond the
// unit's body straight ahead, at the weapon's height (nearer bodies overlap it sooner). A shorter
// weapon swings at air for ever at a target that stands still at the edge of the range.
void UnitCheckReach(const BaseSoldier& unit, const HostWeapon* weapon, const char* field, float distance,
                    Problems& problems) {
    const engine::Collider* volume = weapon ? weapon->GetComponent<engine::Collider>() : nullptr;
    if (!volume) {
        problems.push_back(std::string(field) + " has no collider");
        return;
    }
    const engine::Transform* at = unit.transform();
    const auto* body = unit.GetComponent<ISoldierBodySize>();
    const float reach = distance + (body ? body->GetBodyDistance(at->position() + at->forward() * 100) : 0);
    engine::Vector3 edge = at->position() + at->forward() * reach;
    edge.y = volume->bounds().center.y;
    if ((volume->ClosestPoint(edge) - edge).magnitude() > 1e-3f)
        problems.push_back(std::string(field) + " does not reach " + std::to_string(reach) + " ahead");
}

// The melee line: a weapon that reaches its AttackDistance (unless `swung` is false: a beam
// stretched in battle), a rate above 0 (the swing divides by it) and the skill row's parameters;
// the rage's factor above 0 (its end divides the rate by it).
UnitRule MeleeRule(size_t params, bool rage, bool swung = true) {
    return [params, rage, swung](const BaseSoldier& unit, Problems& problems) {
        const HostWeapon* weapon = static_cast<const NearSoldier&>(unit).weapon.get();
        if (!weapon) problems.push_back("no weapon");
        if (const SoldierProperty* stats = unit.GetComponent<SoldierProperty>()) {
            UnitCheckDivisor("RawAttackSpeedRate", stats->RawAttackSpeedRate, problems);
            if (weapon && swung) UnitCheckReach(unit, weapon, "weapon", stats->AttackDistance, problems);
        }
        const std::vector<double> read = UnitCheckSkillParams(unit, params, problems);
        if (rage) UnitCheckRageFactor(read, params, problems);
    };
}

// A charging unit: its Speed above 0 (the run's clip speed divides by it), then its line's rule.
UnitRule ChargeRule(UnitRule line) {
    return [line](const BaseSoldier& unit, Problems& problems) {
        if (const SoldierProperty* stats = unit.GetComponent<SoldierProperty>())
            UnitCheckDivisor("Speed", stats->Speed, problems);
        line(unit, problems);
    };
}

// The beam ship: the melee line's checks (the volley's radius) and the beam effect.
UnitRule ElectricShipRule() {
    return [](const BaseSoldier& unit, Problems& problems) {
        MeleeRule(1, false, false)(unit, problems);
        if (!static_cast<const ElectricShip&>(unit).attackEffect) problems.push_back("no attackEffect");
    };
}

// The beam airship: a weapon, the fliers' mover, in the air, Speed and AttackDistance above 0.
UnitRule AirshipRule() {
    return [](const BaseSoldier& unit, Problems& problems) {
        if (!static_cast<const NearSoldier&>(unit).weapon) problems.push_back("no weapon");
        if (const SoldierProperty* stats = unit.GetComponent<SoldierProperty>()) {
            UnitCheckDivisor("Speed", stats->Speed, problems);
            UnitCheckDivisor("AttackDistance", stats->AttackDistance, problems);
        }
        if (!unit.GetComponent<AircraftMove>()) problems.push_back("no AircraftMove");
        if (!unit.inAir) problems.push_back("not inAir");
    };
}

// A flier: Speed and its ranges above 0 (a circle of radius 0 turns infinitely fast, a Speed of
// 0 stalls it), its weapons, sounds and, for a plane with the run (`run`), its volume and duration.
UnitRule FlierRule(bool plane, bool run = true) {
    return [plane, run](const BaseSoldier& unit, Problems& problems) {
        if (const SoldierProperty* stats = unit.GetComponent<SoldierProperty>()) {
            UnitCheckDivisor("Speed", stats->Speed, problems);
            UnitCheckDivisor("AttackDistance", stats->AttackDistance, problems);
        }
        if (!unit.GetComponent<AircraftMove>()) problems.push_back("no AircraftMove");
        if (!unit.inAir) problems.push_back("not inAir");
        if (!plane) {
            UnitCheckShots<FallDownWeapon>(static_cast<const RemoteSoldier&>(unit), problems, "falling bomb");
            return;
        }
        const auto& aircraft = static_cast<const Aircraft&>(unit);
        if (const auto* stats = unit.GetComponent<AircraftProperty>())
            UnitCheckDivisor("airAttackDistance", stats->airAttackDistance, problems);
        else
            problems.push_back("no AircraftProperty");
        UnitCheckShots<DepartWeapon>(aircraft, problems, "placed weapon");
        UnitCheckWeapon<DepartWeapon>(aircraft.antiAirWeapon, "placed weapon", problems);
        if (!run) return;
        if (!aircraft.skillWeapon) problems.push_back("no skillWeapon");
        const SoldierSkillConfig* row = UnitSkillRow(unit);
        if (!row || !(row->skillDuration > 0))
            problems.push_back("no skill row with a skillDuration above 0");
    };
}

// A siege engine: its line's rule and the fire point its rounds are loaded at.
template <class Unit>
UnitRule SiegeRule(UnitRule line) {
    return [line](const BaseSoldier& unit, Problems& problems) {
        line(unit, problems);
        if (!static_cast<const Unit&>(unit).FirePostion) problems.push_back("no FirePostion");
    };
}

// A sea unit: hidden when `hidden`, its skill row's parameters, then the class's own rule (with
// the parameters read).
using SeaCheck = void (*)(const BaseSoldier&, const std::vector<double>&, Problems&);
UnitRule SeaRule(bool hidden, size_t params, SeaCheck own) {
    return [hidden, params, own](const BaseSoldier& unit, Problems& problems) {
        if (hidden && !unit.isInvisable) problems.push_back("not isInvisable");
        own(unit, UnitCheckSkillParams(unit, params, problems), problems);
    };
}

// A world boss: its melee weapon, the shared skill cool-down, and its world-boss record.
UnitRule WorldBossRule(WorldBossRecordNeeds needs, UnitRule own) {
    return [needs = std::move(needs), own = std::move(own)](const BaseSoldier& unit, Problems& problems) {
        const auto* boss = dynamic_cast<const WorldBossFrame*>(&unit);
        if (!boss || !boss->weapon) problems.push_back("no melee weapon");
        const auto* stats = unit.GetComponent<WorldBossFrameProperty>();
        if (!stats)
            problems.push_back("no world-boss property record");
        else if (stats->SkillCD < 0)
            problems.push_back("SkillCD " + std::to_string(stats->SkillCD) + " is below 0");
        const std::string record = WorldBossConfig::Folder + EnumExtension::GetName(unit.soldierType);
        auto config = engine::Resources::Load<WorldBossConfig>(record);
        if (!config)
            problems.push_back("no world-boss record " + record);
        else
            WorldBossFrame::CheckRecord(*config, needs, problems);
        own(unit, problems);
    };
}

// The submarine's shot: its speed above 0, a launch point and a projectile.
void UnitCheckSubmarine(const BaseSoldier& unit, const std::vector<double>&, Problems& problems) {
    const auto& sub = static_cast<const Submarine&>(unit);
    if (const auto* stats = unit.GetComponent<SubmarineProperty>())
        UnitCheckDivisor("shootSpeed", stats->shootSpeed, problems);
    else
        problems.push_back("no SubmarineProperty");
    if (!sub.firePosition) problems.push_back("no firePosition");
    UnitCheckShots(sub, problems);
}

// A boss: a melee weapon and a rate above 0 (its attacks divide by it); it has no skill row. The
// gorilla also needs its beam and the beam's hit effect, the summoners the enemy template they
// summon (the robot's a bomb) and the octopus its summon points.
UnitRule BossRule() {
    return [](const BaseSoldier& unit, Problems& problems) {
        auto summons = [&](const char* id) {
            auto tpl = engine::PrefabLoader::Load(std::string("Prefabs/Soldiers/Enemy/") + id);
            if (!tpl || !tpl->GetComponent<BaseSoldier>())
                problems.push_back(std::string("no enemy template ") + id);
            return tpl;
        };
        if (const auto* octopus = dynamic_cast<const Octopus*>(&unit)) {
            summons(Octopus::kSummoned);
            if (octopus->sumPositions.empty()) problems.push_back("no sumPositions");
        }
        if (dynamic_cast<const Robot*>(&unit)) {
            auto bomb = summons(Robot::kBomb);
            if (bomb && !bomb->GetComponent<BombWeapon>()) problems.push_back("RobotBomb is no BombWeapon");
        }
        if (!static_cast<const NearSoldier&>(unit).weapon) problems.push_back("no weapon");
        if (const SoldierProperty* stats = unit.GetComponent<SoldierProperty>())
            UnitCheckDivisor("RawAttackSpeedRate", stats->RawAttackSpeedRate, problems);
        if (const auto* gorilla = dynamic_cast<const Gorilla*>(&unit)) {
            if (!gorilla->laserWeapon) problems.push_back("no laserWeapon");
            if (!gorilla->LaserEffect.empty() &&
                !engine::PrefabLoader::Load(std::string(AssetsManager::EffectRootPath) +
                                            gorilla->LaserEffect))
                problems.push_back("no effect " + gorilla->LaserEffect);
        }
    };
}

// A missile: a pitch that climbs (a level one never ends its climb), Speed above 0 and a blast.
void MissileRule(const BaseSoldier& unit, Problems& problems) {
    const auto& missile = static_cast<const TrackingMissile&>(unit);
    if (std::fabs(std::sin(missile.InitXAngle * engine::kDeg2Rad)) <= 1e-6f)
        problems.push_back("InitXAngle " + std::to_string(missile.InitXAngle) + " is a multiple of 180");
    if (const auto* stats = unit.GetComponent<TrackingMissileProperty>())
        UnitCheckDivisor("Speed", stats->Speed, problems);
    else
        problems.push_back("no TrackingMissileProperty");
    UnitCheckWeapon<ExplosionWeapon>(missile.explosionWeapon, "blast", problems);
}

// The unit template of the type on the same side holds a Unit.
template <class Unit>
void UnitCheckUnitOf(const BaseSoldier& unit, SoldierType type, const char* field, Problems& problems) {
    const std::string name = EnumExtension::GetName(type);
    const std::string side = EnumExtension::GetName(unit.soldierAssetType);
    auto tpl = engine::PrefabLoader::Load("Prefabs/Soldiers/" + side + "/" + name);
    if (!tpl || !tpl->GetComponent<Unit>())
        problems.push_back(std::string(field) + " " + name + " has no " + engine::TypeName<Unit>() +
                           " template");
}

// The rocket ship: launch points, a missile type with its template, the volley's radius, sounds.
void RocketShipRule(const BaseSoldier& unit, Problems& problems) {
    const auto& ship = static_cast<const RocketShip&>(unit);
    if (ship.FirePostion.empty()) problems.push_back("no FirePostion");
    for (const auto& point : ship.FirePostion)
        if (!point) problems.push_back("a FirePostion that is no transform");
    UnitCheckUnitOf<TrackingMissile>(unit, ship.WeaponType, "WeaponType", problems);
    UnitCheckSkillParams(unit, 1, problems);
    UnitCheckSounds(ship, problems);
}

// The carrier: a deck, a plane type with its template, a move order's skill row.
void CarrierRule(const BaseSoldier& unit, Problems& problems) {
    const auto& carrier = static_cast<const AircraftCarrier&>(unit);
    if (!carrier.TakeOffPos) problems.push_back("no TakeOffPos");
    UnitCheckUnitOf<BaseSoldier>(unit, carrier.shipAir, "shipAir", problems);
    if (!unit.GetComponent<AircraftCarrierProperty>()) problems.push_back("no AircraftCarrierProperty");
    if (!UnitSkillRow(unit)) problems.push_back("no skill row");
}

// A launcher: its line's rule, and between one and `most` launch points (0: no limit), each set.
UnitRule LauncherRule(UnitRule line,
                      std::vector<engine::Ref<engine::Transform>> (*points)(const BaseSoldier&),
                      size_t most) {
    return [line, points, most](const BaseSoldier& unit, Problems& problems) {
        line(unit, problems);
        const auto at = points(unit);
        if (at.empty()) problems.push_back("no launch point");
        if (most > 0 && at.size() > most)
            problems.push_back(std::to_string(at.size()) + " launch points, more than " +
                               std::to_string(most));
        for (const auto& p : at)
            if (!p) problems.push_back("a launch point is not set");
    };
}

// The rocket launcher: at most two fire points (the salvo has two aim offsets) and every merged
// group set.
UnitRule RocketRule() {
    UnitRule launcher = LauncherRule(
        BowLineRule<RocketProperty, ParabolaWeapon>(false, 1, false, "ballistic rocket"),
        [](const BaseSoldier& unit) { return static_cast<const Rocket&>(unit).FirePostion; }, Rocket::kSalvo);
    return [launcher](const BaseSoldier& unit, Problems& problems) {
        launcher(unit, problems);
        for (const auto& group : static_cast<const Rocket&>(unit).Combines)
            if (!group) problems.push_back("a Combines group is not set");
    };
}

// The bomb submarine's bomb, and the skill move's rate above 0 (a rate of 0 stalls it).
void UnitCheckSubommer(const BaseSoldier& unit, const std::vector<double>& read, Problems& problems) {
    if (!static_cast<const NearSoldier&>(unit).weapon) problems.push_back("no weapon");
    if (read.size() == 2) UnitCheckDivisor("the skill move's rate", static_cast<float>(read[1]), problems);
}

// The frigate: its speeds above 0, a launch point, its shell and anti-air blast, and barrels.
void UnitCheckFrigate(const BaseSoldier& unit, const std::vector<double>& read, Problems& problems) {
    const auto& frigate = static_cast<const Frigate&>(unit);
    if (const auto* stats = unit.GetComponent<FrigateProperty>()) {
        UnitCheckDivisor("shootSpeed", stats->shootSpeed, problems);
        UnitCheckDivisor("shootAirSpeed", stats->shootAirSpeed, problems);
    } else {
        problems.push_back("no FrigateProperty");
    }
    if (!frigate.firePosition) problems.push_back("no firePosition");
    if (frigate.GunShootTrans.empty()) problems.push_back("no GunShootTrans");
    UnitCheckShots(frigate, problems);
    UnitCheckWeapon<DepartWeapon>(frigate.antiAirWeapon, "placed weapon", problems);
    UnitCheckRageFactor(read, 2, problems);
}

// The crossover hero: its weapons with their usages, its melee weapon reaching its AttackDistance
// and, in its hero configuration, every skill row with the numbers its skill reads (a skill
// without them does nothing in battle).
void UnitCheckHero(const BaseSoldier& unit, Problems& problems) {
    const auto& hero = static_cast<const H_VizoreRod&>(unit);
    const std::pair<const engine::Ref<HostWeapon>*, const char*> weapons[] = {
        {&hero.weapon, "Default"}, {&hero.S1_Weapon, "Skill1"}, {&hero.S2_Weapon, "Skill2"}};
    for (const auto& [w, usage] : weapons)
        if (!*w || (*w)->weaponUsage != usage) problems.push_back(std::string("no weapon of usage ") + usage);
    if (!hero.laserWeapon) problems.push_back("no laserWeapon");
    if (const SoldierProperty* stats = unit.GetComponent<SoldierProperty>(); stats && hero.weapon)
        UnitCheckReach(unit, hero.weapon.get(), "weapon", stats->AttackDistance, problems);
    const std::string type = EnumExtension::GetName(unit.soldierType);
    auto config = engine::Resources::Load<HeroConfig>("Config/Skills/" + type);
    if (!config) {
        problems.push_back("no hero configuration Config/Skills/" + type);
        return;
    }
    static constexpr std::pair<int, size_t> kParams[] = {{1, 2}, {2, 1}, {3, 1}, {4, 3}};
    for (const auto& [id, count] : kParams) {
        const HeroSkillData* row = config->GetSkill(id);
        if (!row) continue;
        for (size_t i = 0; i < count; ++i) {
            double value = 0;
            if (i >= row->skillDetail.skillCustomParams.size() ||
                !engine::NetFormat::TryParseDouble(row->skillDetail.skillCustomParams[i].param, value))
                problems.push_back("hero skill " + std::to_string(id) + " of " + type +
                                   " has no number at parameter " + std::to_string(i));
        }
    }
}

// The helicopter: its mover, Speed, range and bomb speed above 0 (the fall divides by it), a
// falling bomb.
void ShipHeleRule(const BaseSoldier& unit, Problems& problems) {
    if (!unit.GetComponent<AircraftMove>()) problems.push_back("no AircraftMove");
    if (const auto* stats = unit.GetComponent<ShipHeleProperty>()) {
        UnitCheckDivisor("Speed", stats->Speed, problems);
        UnitCheckDivisor("AttackDistance", stats->AttackDistance, problems);
        UnitCheckDivisor("shootSpeed", stats->shootSpeed, problems);
    } else {
        problems.push_back("no ShipHeleProperty");
    }
    UnitCheckShots<FallDownWeapon>(static_cast<const RemoteSoldier&>(unit), problems, "falling bomb");
}

const std::map<std::string, UnitRule>& UnitRules() {
    static const std::map<std::string, UnitRule> rules = {
        {"Archer", BowLineRule<ArcherProperty>(true)},
        {"HeavyArcher", BowLineRule<HeavyArcherPerproty>(true)},
        {"Crossbowman", BowLineRule<CrossbowmanProperty>(true)},
        {"Grenadier", BowLineRule<GrenadierProperty>(false)},
        {"Swordman", MeleeRule(2, true)},
        {"Hammerman", MeleeRule(2, true)},
        {"Spearman", MeleeRule(2, false)},
        {"ShieldSpearman", MeleeRule(2, false)},
        {"Cavalry", ChargeRule(MeleeRule(1, false))},
        {"ShieldCavalry", ChargeRule(MeleeRule(1, false))},
        {"Bommer", ChargeRule(MeleeRule(1, false))},
        {"ArcherCavalry", ChargeRule(BowLineRule<ArcherCavalryProperty>(true))},
        {"Gunner", BowLineRule<GunnerProperty>(false, 2)},
        {"Infantry", BowLineRule<GunnerProperty>(false, 1)},
        {"Antiaircraft", BowLineRule<GunnerProperty>(false, 2)},
        {"Aircraft", FlierRule(true)},
        {"Bomber", FlierRule(false)},
        {"Ballista", SiegeRule<Ballista>(BowLineRule<BallistaProperty>(false))},
        {"Trebuchet", SiegeRule<Trebuchet>(BowLineRule<TrebuchetProperty>(false))},
        {"Tank", SiegeRule<Tank>(BowLineRule<TankProperty>(false))},
        {"Tank_F21", SiegeRule<Tank>(BowLineRule<TankProperty>(false, 2, true))},
        {"MachineGunner", BowLineRule<MachineGunnerProperty>(false, 0)},
        {"MissileCrop", BowLineRule<MissileCropProperty>(false, 1)},
        {"Submarine", SeaRule(true, 1, UnitCheckSubmarine)},
        {"Gorilla", BossRule()},
        {"Mammoth", BossRule()},
        {"TrackingMissile", MissileRule},
        {"RocketShip", RocketShipRule},
        {"AircraftCarrier", CarrierRule},
        {"ShipAircraft", FlierRule(true, false)},
        {"H_VizoreRod", UnitCheckHero},
        {"H_VizoreRod_Sea", UnitCheckHero},
        {"Octopus", BossRule()},
        {"Robot", BossRule()},
        {"Rocket", RocketRule()},
        {"ADM", LauncherRule(
                    BowLineRule<ADMProperty, StraightWeapon>(false, 1, false, "straight missile"),
                    [](const BaseSoldier& unit) { return static_cast<const ADM&>(unit).FirePostions; }, 0)},
        {"Subommer", SeaRule(true, 2, UnitCheckSubommer)},
        {"Frigate", SeaRule(false, 2, UnitCheckFrigate)},
        {"Tigger", WorldBossRule(Tigger::RecordNeeds(),
                                 [](const BaseSoldier& unit, Problems& problems) {
                                     const auto& tigger = static_cast<const Tigger&>(unit);
                                     if (const auto* stats = unit.GetComponent<TiggerProperty>()) {
                                         UnitCheckDivisor("dashSpeed", stats->dashSpeed, problems);
                                         UnitCheckDivisor("dashTime", stats->dashTime, problems);
                                     } else {
                                         problems.push_back("no TiggerProperty");
                                     }
                                     if (!tigger.dashCollider) problems.push_back("no dashCollider");
                                 })},
        {"Turtle", WorldBossRule(Turtle::RecordNeeds(),
                                 [](const BaseSoldier& unit, Problems& problems) {
                                     const auto& turtle = static_cast<const Turtle&>(unit);
                                     if (!turtle.laserWeapon) problems.push_back("no laserWeapon");
                                     if (!turtle.ShieldEffect) problems.push_back("no ShieldEffect");
                                     if (!engine::PrefabLoader::Load("Prefabs/Weapons/FireFall"))
                                         problems.push_back("no weapon FireFall");
                                 })},
        {"ShipHele", ShipHeleRule},
        {"Battleship", SiegeRule<Battleship>(BowLineRule<BattleshipProperty>(false, 2))},
        {"ElectricShip", ElectricShipRule()},
        {"Airship", AirshipRule()},
    };
    return rules;
}

const bool kUnitTemplatesChecked = (DataCheck::AddCheck(&UnitTemplateCheck::Run), true);

}  // namespace

void UnitTemplateCheck::Run(std::vector<DataCheck::Table>& tables) {
    (void)kUnitTemplatesChecked;
    BaseSoldier::RegisterComponents();
    for (const char* folder : Folders)
        for (const std::string& path : DataCheck::Family(folder)) {
            engine::Debug::ClearCapture();
            auto tpl = engine::PrefabLoader::Load(path);
            tables.push_back(Check(path, tpl.get(), DataCheck::TakeProblems()));
        }
}

DataCheck::Table UnitTemplateCheck::Check(const std::string& path, const engine::GameObject* tpl,
                                          std::vector<std::string> loadProblems) {
    DataCheck::Table t{path, 0, std::move(loadProblems), {}};
    const auto* unit = tpl ? tpl->GetComponent<BaseSoldier>() : nullptr;
    if (!unit) {
        t.problems.push_back(tpl ? "no unit class" : "does not load");
        return t;
    }
    t.rows = 1;
    t.summary = engine::TypeNameOf(typeid(*unit));
    const std::string name = path.substr(path.rfind('/') + 1);
    const std::optional<SoldierType> type = EnumExtension::FromName<SoldierType>(name);
    if (!type)
        t.problems.push_back("the file name is no soldier type");
    else if (unit->soldierType != *type)
        t.problems.push_back("soldierType is " + EnumExtension::GetName(unit->soldierType) + ", not " + name);
    const SoldierGroupType group = BattleHelper::SoldierType2GroupType(name);
    if (group != SoldierGroupType::None && unit->soldierGroupType != group)
        t.problems.push_back("soldierGroupType is " + EnumExtension::GetName(unit->soldierGroupType) +
                             ", not " + EnumExtension::GetName(group) + " of its name");
    if (auto rule = UnitRules().find(t.summary); rule != UnitRules().end()) rule->second(*unit, t.problems);
    return t;
}
