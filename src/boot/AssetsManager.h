// The battle asset manager: soldiers, weapons and effects as pooled scene objects (a pool per key,
// the copy given back last handed out first), and the caches other features read: soldier
// templates per side and type, sound clips and comics loaded with the main scene, still frames by
// path. It also builds the list of assets the "Main" scene loads with.
#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/SoldierAssetType.h"
#include "battle/SoldierType.h"
#include "core/ObjectPool.h"
#include "core/Singleton.h"
#include "engine/core/Object.h"

namespace engine {
class AudioClip;
class GameObject;
class Texture2D;
struct AnyAsset;
}  // namespace engine
class BaseSoldier;
class BaseWeapon;
struct BattleEnemyConfig;
class UI_Comics;

// Objects handed out, by object key in key order, kept in one vector so that handing out and
// taking back allocate nothing once it has grown.
template <class T>
class HandedOutObjects {
public:
    using Entry = std::pair<int, engine::Ref<T>>;

    bool emplace(int key, T* obj) {
        auto it = LowerBound(key);
        if (it != entries_.end() && it->first == key) return false;
        entries_.emplace(it, key, obj);
        return true;
    }
    size_t erase(int key) {
        auto it = LowerBound(key);
        if (it == entries_.end() || it->first != key) return 0;
        entries_.erase(it);
        return 1;
    }
    size_t count(int key) const {
        auto it = std::lower_bound(entries_.begin(), entries_.end(), key,
                                   [](const Entry& e, int k) { return e.first < k; });
        return it != entries_.end() && it->first == key ? 1 : 0;
    }
    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    void clear() { entries_.clear(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }
    // Moves every entry into `into` and keeps its storage in exchange, so neither grows again.
    void TakeAll(std::vector<Entry>& into) {
        into.clear();
        into.swap(entries_);
    }

private:
    typename std::vector<Entry>::iterator LowerBound(int key) {
        return std::lower_bound(entries_.begin(), entries_.end(), key,
                                [](const Entry& e, int k) { return e.first < k; });
    }
    std::vector<Entry> entries_;
};

class AssetsManager : public Singleton<AssetsManager> {
public:
    static constexpr const char* EnemyConfigRootPath = "Config/BattleEnemy/";
    static constexpr const char* SoldierRootPath = "Prefabs/Soldiers/";
    static constexpr const char* EffectRootPath = "Effect/";
    static constexpr const char* WeaponRootPath = "Prefabs/Weapons/";
    static constexpr const char* InitAssetsPath = "AssetsInit";

    using Pool = ObjectPool<engine::GameObject>;

    std::map<SoldierAssetType, std::map<SoldierType, engine::Ref<BaseSoldier>>> soldiersAssetsCache;
    std::map<std::string, std::shared_ptr<Pool>> assetsObjPool;  ///< by pool key
    HandedOutObjects<engine::GameObject> battleEffects;          ///< by object key, handed out
    HandedOutObjects<BaseWeapon> instancedWeapons;               ///< by object key, handed out
    std::map<std::string, std::shared_ptr<engine::AudioClip>> soundAssetsCache;  ///< by clip name
    std::map<std::string, std::shared_ptr<engine::Texture2D>> StaticFrameMaps;   ///< by path; empty: failed
    std::map<std::string, engine::Ref<UI_Comics>> comicsAssets;                  ///< by template name

    // The object key: an id the engine keeps stable for the object's life.
    static int ObjectKey(const engine::Object* obj) { return obj ? obj->GetInstanceID() : 0; }

    // ---- templates and pools

    // The cached template, else "Prefabs/Soldiers/" + side + "/" + type loaded and cached.
    BaseSoldier* GetSoldierAsset(SoldierAssetType side, SoldierType soldierType);
    // The same for an id given as a type name or number; an id naming no type gives nothing.
    BaseSoldier* GetSoldierAsset(SoldierAssetType side, const std::string& solderId);
    // The first template stored for a side and type stays.
    void AddSoldierCache(SoldierAssetType side, SoldierType soldierType, BaseSoldier* soldier);
    // Refuses an existing key ("不能重复创建对象池 = " + key).
    void CreateObjectPool(const std::string& pool_id, engine::GameObject* obj_template);
    // An object of the pool with that key; nothing without such a pool.
    engine::GameObject* ApplyAsset(const std::string& asset_id);
    // Back to its pool: false (the object destroyed) without a mark or a pool of its id.
    bool RecyleAsset(engine::GameObject* pool_obj);
    // Disposes every pool; objects handed out are left alone.
    void DisposeObjectPool();

    // ---- soldiers, effects, weapons

    // Pool key side + "_" + id; the soldier reset.
    BaseSoldier* ApplyNewSoldier(SoldierAssetType side, const std::string& solderId);
    void RecyleSoldier(BaseSoldier* baseSoldier);
    // An effect from the pool of its name ("Effect/" + name, or the name as a path), returned by
    // its mark after lifeTime seconds of game time.
    engine::GameObject* ApplyEffect(const std::string& EffectName, float lifeTime, bool nameIsPath = false);
    // The effect's pool made (its template loaded) and holding one copy, so that the first
    // ApplyEffect of a battle frame loads and copies nothing; nothing for an empty name.
    void WarmEffect(const std::string& EffectName, bool nameIsPath = false);
    bool RecyleEffect(engine::GameObject* effect);
    void RecyleAllEffect();
    void ClearBattleEffects() { battleEffects.clear(); }
    // A weapon from the pool of its name, reset; nothing when it is no T.
    template <class T>
    T* ApplyWeapon(const std::string& weaponName) {
        return dynamic_cast<T*>(ApplyBaseWeapon(weaponName));
    }
    BaseWeapon* ApplyBaseWeapon(const std::string& weaponName);
    // The template the weapon pool of that name copies, the pool made on first use; null (logged
    // "没有武器对象池 " + name) when there is no such template.
    engine::GameObject* GetWeaponTemplate(const std::string& weaponName);
    bool RecyleWeapon(BaseWeapon* weapon);
    // A copy of the weapon template, reset and inactive, that no pool tracks; null when the
    // template has no weapon. A copy given back by RecyleWeaponCopy is handed out again, set
    // back to what a fresh copy has.
    BaseWeapon* CreateWeaponCopy(const std::string& weaponName);
    // Hides a copy CreateWeaponCopy made and keeps it for the next one of its template; anything
    // else (or a copy of a scene no longer active) is destroyed.
    void RecyleWeaponCopy(BaseWeapon* weapon);
    void RecyleAllWeapon();

    // ---- caches

    // The per-asset callback of the scene loads with assets: by its path's first match of
    // "Soldier", "Sound", "Comics" (case-sensitive), the soldier, clip or comic is cached.
    void OnLoadAsset(const std::string& loadPath, std::shared_ptr<engine::AnyAsset> assetObject);
    void CacheSoundAssets(std::shared_ptr<engine::AudioClip> sound);
    // Stores the comic under its object's name unless one is stored; nothing for none. `asset`,
    // the loaded template that carries it, is held so the cache keeps the template alive.
    void CacheComicAssets(UI_Comics* comic, std::shared_ptr<engine::GameObject> asset = nullptr);
    std::shared_ptr<engine::AudioClip> GetSound(const std::string& sound) const;
    UI_Comics* ApplyComic(const std::string& comicName) const;
    // A cached texture at once; else loaded, stored (an empty entry for a failed load, so it is
    // never loaded again) and handed over.
    void GetStaticFrame(const std::string& file, std::function<void(std::shared_ptr<engine::Texture2D>)> cb);
    std::shared_ptr<BattleEnemyConfig> FindBattleEnemy(const std::string& configName);
    // The lines of "AssetsInit" but soldiers, and comic and story lines except on a new player's
    // first start with comics on.
    std::vector<std::string> GetInitAssetsPaths();
    std::string GetSoundPath(const std::string& v) const { return v; }

    // Per frame from the game root; nothing to do.
    void Tick() {}

private:
    // The effect's pool, made from "Effect/" + name (or the name as a path) when missing; false
    // when there is none.
    bool EffectPool(const std::string& EffectName, bool nameIsPath);
    // Loaded once per path; a failed load is tried again next time.
    std::shared_ptr<engine::GameObject> LoadTemplate(const std::string& path);

    struct WeaponCopies {
        std::shared_ptr<engine::GameObject> templ;
        std::vector<engine::Ref<BaseWeapon>> spare;  ///< given back, the next one handed out last
    };

    std::vector<std::shared_ptr<engine::GameObject>> heldAssets_;  ///< templates the caches and pools copy
    std::map<std::string, std::shared_ptr<engine::GameObject>, std::less<>> templates_;  ///< by path
    std::map<std::string, WeaponCopies, std::less<>> weaponCopies_;                      ///< by template name
    // The copies CreateWeaponCopy handed out, with the template each belongs to.
    std::vector<std::pair<engine::Ref<BaseWeapon>, WeaponCopies*>> copiesOut_;
    std::vector<HandedOutObjects<engine::GameObject>::Entry> effectsScratch_;
    std::vector<HandedOutObjects<BaseWeapon>::Entry> weaponsScratch_;
};
