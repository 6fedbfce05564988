// Records what the units of a battle do while it listens (see BattleTrace), each entry stamped
// with the game time: state switches by key, damage (victim, amount, type), projectiles and
// effects handed out, sounds (name, track), animator triggers and camera shakes. Snapshot() reads the flight
// of the projectiles handed out since the last call; call it once a frame (UnitBattleTest does).
#pragma once

#include <string>
#include <vector>

#include "battle/BaseSoldier.h"
#include "battle/BaseWeapon.h"
#include "battle/BattleTrace.h"
#include "battle/DamageType.h"
#include "battle/GunShootWeapon.h"
#include "battle/ParabolaWeapon.h"
#include "battle/StateKeyRegistry.h"
#include "battle/StraightExWeapon.h"
#include "battle/StraightWeapon.h"
#include "battle/ThroughWeapon.h"
#include "boot/AssetsManager.h"
#include "core/BigNumber.h"
#include "engine/core/Time.h"

namespace testsupport {

class BattleRecorder : public BattleTrace::Listener {
public:
    struct Switch {
        double time;
        engine::Ref<BaseSoldier> soldier;
        std::string state;  ///< "ArcherAI+MarchState"
    };
    struct Damage {
        double time;
        engine::Ref<BaseSoldier> victim;
        double amount;
        DamageType type;
    };
    struct Weapon {
        double time = 0;
        std::string name;
        engine::Ref<BaseWeapon> weapon;
        bool snapped = false;
        float flyTime = 0;                ///< the flight the projectile was fired with
        engine::Vector3 reach;            ///< ballistic: aim point less start, on the ground plane
        engine::Vector3 dir;              ///< by direction: the direction
        engine::Vector3 from, to;         ///< straight: start and aim point (homing: the first aim)
        float speed = 0;                  ///< by direction or homing: the speed
        engine::Ref<BaseSoldier> homing;  ///< homing: the target
    };
    struct Named {
        double time;
        std::string name;
    };
    struct Sound {
        double time;
        std::string name;
        SoldierGroupType track;  ///< None for the single track
    };
    struct Trigger {
        double time;
        engine::Ref<BaseSoldier> soldier;
        std::string name;
        float speed;
    };

    BattleRecorder() { BattleTrace::Listen(this); }
    ~BattleRecorder() override {
        if (BattleTrace::listener() == this) BattleTrace::Listen(nullptr);
    }

    void OnSwitch(BaseSoldier* soldier, const std::type_info& state) override {
        const std::string ai = soldier->soliderAI ? StateKeyRegistry::Key(typeid(*soldier->soliderAI), state)
                                                  : StateKeyRegistry::ShortName(state);
        switches.push_back({engine::Time::time(), soldier, ai});
    }
    void OnDamage(BaseSoldier* victim, const BigNumber& amount, DamageType type) override {
        damage.push_back({engine::Time::time(), victim, amount.ToDouble(), type});
    }
    void OnWeapon(const std::string& name, BaseWeapon* weapon) override {
        Weapon w;
        w.time = engine::Time::time();
        w.name = name;
        w.weapon = weapon;
        weapons.push_back(w);
    }
    void OnEffect(const std::string& name, engine::GameObject*) override {
        effects.push_back({engine::Time::time(), name});
    }
    void OnSound(const std::string& name, SoldierGroupType track) override {
        sounds.push_back({engine::Time::time(), name, track});
    }
    void OnTrigger(BaseSoldier* soldier, const std::string& name, float speed) override {
        triggers.push_back({engine::Time::time(), soldier, name, speed});
    }

    void OnShake() override { shakes.push_back(engine::Time::time()); }

    void Snapshot() {
        for (Weapon& w : weapons) {
            if (w.snapped || !w.weapon) continue;
            // A round loaded ahead of its shot is read once it flies, or dropped once it is back.
            if (!Flying(w.weapon.get())) {
                if (!AssetsManager::Instance()->instancedWeapons.count(
                        AssetsManager::ObjectKey(w.weapon->gameObject())))
                    w.snapped = true;
                continue;
            }
            w.snapped = true;
            if (auto* shell = dynamic_cast<StraightExWeapon*>(w.weapon.get())) {
                w.flyTime = shell->flight.flyTime;
                w.from = shell->flight.startPos;
                w.to = shell->flight.targetPos;
            } else if (auto* missile = dynamic_cast<StraightWeapon*>(w.weapon.get())) {
                w.flyTime = missile->flight.flyTime;
                w.from = missile->flight.startPos;
                w.to = missile->flight.targetPos;
                if (missile->isFellow) {
                    w.homing = missile->target;
                    w.speed = missile->followSpeed;
                }
            } else if (auto* arc = dynamic_cast<ParabolaWeapon*>(w.weapon.get())) {
                w.flyTime = arc->flight.flyTime;
                w.reach = {arc->flight.speed.x * w.flyTime, 0, arc->flight.speed.z * w.flyTime};
            } else if (auto* rocket = dynamic_cast<StraightWeapon*>(w.weapon.get())) {
                w.flyTime = rocket->flight.flyTime;
                w.from = rocket->flight.startPos;
                w.to = rocket->flight.targetPos;
            } else if (auto* bullet = dynamic_cast<GunShootWeapon*>(w.weapon.get())) {
                w.flyTime = bullet->flight.flyTime;
                w.from = bullet->flight.startPos;
                w.to = bullet->flight.targetPos;
            } else if (auto* bolt = dynamic_cast<ThroughWeapon*>(w.weapon.get())) {
                w.flyTime = bolt->flyTime;
                w.dir = bolt->flyDir;
                w.speed = bolt->flySpeed;
            }
        }
    }

    // Whether a round of the kinds that can be loaded before they fly is in flight; true for
    // every other weapon.
    static bool Flying(BaseWeapon* weapon) {
        if (auto* shell = dynamic_cast<StraightExWeapon*>(weapon)) return shell->flight.isFly;
        if (auto* missile = dynamic_cast<StraightWeapon*>(weapon)) return missile->flight.isFly;
        if (auto* arc = dynamic_cast<ParabolaWeapon*>(weapon)) return arc->flight.isFly;
        if (auto* bolt = dynamic_cast<ThroughWeapon*>(weapon)) return bolt->isFly;
        return true;
    }

    // The switches of one soldier, in order.
    std::vector<Switch> SwitchesOf(const BaseSoldier* soldier) const {
        std::vector<Switch> out;
        for (const Switch& s : switches)
            if (s.soldier.get() == soldier) out.push_back(s);
        return out;
    }
    // The game time of the first switch of the soldier into a key ending with `suffix` at or
    // after `from`; -1 when there is none.
    double FirstSwitch(const BaseSoldier* soldier, const std::string& suffix, double from = 0) const {
        for (const Switch& s : switches)
            if (s.soldier.get() == soldier && s.time >= from && s.state.ends_with(suffix)) return s.time;
        return -1;
    }

    std::vector<Switch> switches;
    std::vector<Damage> damage;
    std::vector<Weapon> weapons;
    std::vector<Named> effects;
    std::vector<Sound> sounds;
    std::vector<Trigger> triggers;
    std::vector<double> shakes;
};

}  // namespace testsupport
