/*
 * Loads templates by path and hands out working objects made from them, mostly through pools keyed
 * by a string id. An apply call makes sure the pool exists, creating it from the loaded template
 * on first use, and then takes an object from it; on return, the mark on the object tells
 * RecyleAsset which pool it belongs to. Effects and weapons that are out are also recorded, so
 * that all of them can be called back at once. CreateWeaponCopy is a second route for weapons,
 * with its own lists of spare copies and no pool. The remaining methods fill and read caches of
 * sounds, comics and frames, and list the assets to load at the start.
 */
#include "boot/AssetsManager.h"

#include <sstream>

#include "battle/BaseSoldier.h"
#include "battle/BaseWeapon.h"
#include "battle/BattleTrace.h"
#include "boot/AssetsLoaderMgr.h"
#include "boot/LowEndDeviceAdapter.h"
#include "core/BitMaskOptions.h"
#include "core/EnumExtension.h"
#include "core/PoolObjectMark.h"
#include "data/BattleEnemyConfig.h"
#include "data/ConfigManager.h"
#include "economy/GameManager.h"
#include "engine/assets/AnyAsset.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TextAsset.h"
#include "engine/core/Transform.h"
#include "engine/ui/Texture2D.h"
#include "ui/UI_Comics.h"

namespace {

// The copy's tree set back to the template's: at the top level, and the flags, tag, layer and
// local placement of every object as the template has them; false when the trees differ in shape.
bool RestoreTree(const engine::GameObject& templ, engine::GameObject& copy, bool root) {
    const engine::Transform* from = templ.transform();
    engine::Transform* to = copy.transform();
    // Equal child counts here are what make the indexed walk below valid in both trees. A mismatch
    // deeper down is found only after the upper levels have been written, so on false the copy may
    // be half restored and the caller has to discard it.
    if (from->childCount() != to->childCount() || templ.components().size() != copy.components().size())
        return false;
    // Detached before the placement is written, because the local values count relative to
    // whatever parent the object has.
    if (root && to->parent()) to->SetParent(nullptr);
    // The root's own switch is left to the caller, which turns it on only after the weapon has
    // been reset.
    if (!root) copy.SetActive(templ.activeSelf());
    if (copy.tag() != templ.tag()) copy.tag(templ.tag());
    copy.layer(templ.layer());
    to->localPosition(from->localPosition());
    to->localRotation(from->localRotation());
    to->localScale(from->localScale());
    for (int i = 0; i < from->childCount(); ++i)
        if (!RestoreTree(*from->GetChild(i)->gameObject(), *to->GetChild(i)->gameObject(), false))
            return false;
    return true;
}

}  // namespace

// Only a successful load is kept, so a path that failed is tried again at the next call. The
// stored shared pointer also keeps the template alive for the raw pointers that other methods pass
// on.
std::shared_ptr<engine::GameObject> AssetsManager::LoadTemplate(const std::string& path) {
    if (auto it = templates_.find(path); it != templates_.end()) return it->second;
    auto tpl = AssetsLoaderMgr::Instance()->LoadAssetFromResources<engine::GameObject>(path);
    if (tpl) templates_.emplace(path, tpl);
    return tpl;
}

// ---------------------------------------------------------------- templates and pools

BaseSoldier* AssetsManager::GetSoldierAsset(SoldierAssetType side, SoldierType soldierType) {
    auto& bySide = soldiersAssetsCache[side];
    // An entry that has become empty counts as missing and is filled again below.
    if (auto it = bySide.find(soldierType); it != bySide.end() && it->second) return it->second.get();
    std::string path = std::string(SoldierRootPath) + EnumExtension::GetName(side) + "/" +
                       EnumExtension::GetName(soldierType);
    engine::Debug::Log(path);
    auto tpl = LoadTemplate(path);
    BaseSoldier* soldier = tpl ? tpl->GetComponent<BaseSoldier>() : nullptr;
    if (!soldier) return nullptr;
    AddSoldierCache(side, soldierType, soldier);
    return soldier;
}

BaseSoldier* AssetsManager::GetSoldierAsset(SoldierAssetType side, const std::string& solderId) {
    SoldierType type = SoldierType::Invalid;
    // An id that is no SoldierType name ends here, before any path is built or loaded.
    if (!EnumExtension::TryParse(solderId, type)) return nullptr;
    return GetSoldierAsset(side, type);
}

void AssetsManager::AddSoldierCache(SoldierAssetType side, SoldierType soldierType, BaseSoldier* soldier) {
    auto& slot = soldiersAssetsCache[side][soldierType];
    // The first soldier cached for a side and type stays; a later one is taken only when the slot
    // is empty.
    if (!slot) slot = soldier;
}

void AssetsManager::CreateObjectPool(const std::string& pool_id, engine::GameObject* obj_template) {
    // A second pool under the same id would replace the one that objects already handed out belong
    // to, so the call is refused and the first pool stays.
    if (assetsObjPool.count(pool_id)) {
        engine::Debug::LogError("不能重复创建对象池 = " + pool_id);
        return;
    }
    assetsObjPool[pool_id] = Pool::CreateObjectPool(pool_id, obj_template);
    engine::Debug::Log("创建对象池子 = " + pool_id);
}

// An unknown id gives null and creates nothing, so callers create the pool first.
engine::GameObject* AssetsManager::ApplyAsset(const std::string& asset_id) {
    auto it = assetsObjPool.find(asset_id);
    return it == assetsObjPool.end() ? nullptr : it->second->Apply();
}

// True only when the object went back into a pool. An object without a mark, or whose pool is
// gone, is destroyed instead, so the pointer must not be used after the call.
bool AssetsManager::RecyleAsset(engine::GameObject* pool_obj) {
    if (!pool_obj) return false;
    // Whatever comes back is no longer handed out, however it came back.
    battleEffects.erase(ObjectKey(pool_obj));
    auto* mark = pool_obj->GetComponent<PoolObjectMark>();
    if (!mark) {
        engine::Debug::LogError("找不到对象池标记 " + pool_obj->name());
        pool_obj->SetActive(false);
        engine::Object::DestroyImmediate(pool_obj);
        return false;
    }
    // The pool may have been disposed while the object was out, in which case there is nowhere to
    // return it.
    auto it = assetsObjPool.find(mark->host_pool_id);
    if (it == assetsObjPool.end()) {
        pool_obj->SetActive(false);
        engine::Object::DestroyImmediate(pool_obj);
        return false;
    }
    mark->onRecyle();
    it->second->Recyle(pool_obj);
    return true;
}

// The loaded templates stay in templates_, so a pool can be built again without another load.
// Objects still out find no pool when they come back, and RecyleAsset destroys them.
void AssetsManager::DisposeObjectPool() {
    for (auto& [key, pool] : assetsObjPool) pool->Dispose();
    assetsObjPool.clear();
}

// ---------------------------------------------------------------- soldiers, effects, weapons

BaseSoldier* AssetsManager::ApplyNewSoldier(SoldierAssetType side, const std::string& solderId) {
    // The side is part of the key, so the same id on two sides gets two pools, each with its own
    // template.
    std::string key = EnumExtension::GetName(side) + "_" + solderId;
    if (!assetsObjPool.count(key)) {
        BaseSoldier* tpl = GetSoldierAsset(side, solderId);
        if (!tpl) return nullptr;
        CreateObjectPool(key, tpl->gameObject());
    }
    engine::GameObject* obj = ApplyAsset(key);
    BaseSoldier* soldier = obj ? obj->GetComponent<BaseSoldier>() : nullptr;
    if (soldier) soldier->Reset();
    return soldier;
}

void AssetsManager::RecyleSoldier(BaseSoldier* baseSoldier) {
    if (!engine::IsAlive(baseSoldier)) return;
    // Reset comes first because RecyleAsset may destroy the object.
    baseSoldier->Reset();
    RecyleAsset(baseSoldier->gameObject());
}

// The pool is keyed by the name exactly as given, while the load path may get the root in front:
// "Hit" with nameIsPath false loads EffectRootPath + "Hit" but lives in pool "Hit". An existing
// pool answers before nameIsPath is looked at.
bool AssetsManager::EffectPool(const std::string& EffectName, bool nameIsPath) {
    if (assetsObjPool.count(EffectName)) return true;
    if (EffectName.empty()) return false;
    auto tpl = LoadTemplate(nameIsPath ? EffectName : std::string(EffectRootPath) + EffectName);
    if (!tpl) return false;
    CreateObjectPool(EffectName, tpl.get());
    return true;
}

void AssetsManager::WarmEffect(const std::string& EffectName, bool nameIsPath) {
    if (assetsObjPool.count(EffectName) || !EffectPool(EffectName, nameIsPath)) return;
    // One object is taken and returned at once, so that the pool has made its first copy before a
    // battle asks for it. Going through ApplyAsset rather than ApplyEffect keeps the warm-up out
    // of the trace and starts no lifetime.
    if (engine::GameObject* copy = ApplyAsset(EffectName)) RecyleAsset(copy);
}

engine::GameObject* AssetsManager::ApplyEffect(const std::string& EffectName, float lifeTime,
                                               bool nameIsPath) {
    if (!EffectPool(EffectName, nameIsPath)) return nullptr;
    engine::GameObject* effect = ApplyAsset(EffectName);
    if (!effect) return nullptr;
    // RecyleAllEffect finds the effect through this record, which RecyleAsset removes again on
    // return.
    battleEffects.emplace(ObjectKey(effect), effect);
    if (BattleTrace::Listener* trace = BattleTrace::listener()) trace->OnEffect(EffectName, effect);
    if (auto* mark = effect->GetComponent<PoolObjectMark>()) {
        // The timer was zeroed when the object last came back.
        mark->autoRecyleTime = lifeTime;
        mark->autoRecyle = true;
    }
    if (Tolvex::LowEndDeviceAdapter::HasDevCode(1)) {
        // A pooled effect may still carry the adapter from an earlier use, so one is added only
        // when none is found.
        auto* adapter = effect->GetComponent<Tolvex::LowEndDeviceAdapter>();
        if (!adapter) adapter = effect->AddComponent<Tolvex::LowEndDeviceAdapter>();
        adapter->OnAdd(Fennick::BitMaskOptions::Option_1);
    }
    return effect;
}

bool AssetsManager::RecyleEffect(engine::GameObject* effect) {
    battleEffects.erase(ObjectKey(effect));
    return RecyleAsset(effect);
}

void AssetsManager::RecyleAllEffect() {
    // The records are moved out before the walk because RecyleAsset erases from battleEffects,
    // which would otherwise change under the loop.
    battleEffects.TakeAll(effectsScratch_);
    for (auto& [key, effect] : effectsScratch_)
        if (effect) RecyleAsset(effect.get());
    effectsScratch_.clear();
}

engine::GameObject* AssetsManager::GetWeaponTemplate(const std::string& weaponName) {
    // Once the pool exists, its own template is the answer and nothing is loaded.
    if (auto it = assetsObjPool.find(weaponName); it != assetsObjPool.end())
        return it->second ? it->second->Template() : nullptr;
    auto tpl = LoadTemplate(std::string(WeaponRootPath) + weaponName);
    if (!tpl) {
        engine::Debug::LogError("没有武器对象池 " + weaponName);
        return nullptr;
    }
    CreateObjectPool(weaponName, tpl.get());
    return tpl.get();
}

BaseWeapon* AssetsManager::ApplyBaseWeapon(const std::string& weaponName) {
    // Called mainly for its side effect: it creates the pool that ApplyAsset needs on the next
    // line.
    if (!GetWeaponTemplate(weaponName)) return nullptr;
    engine::GameObject* obj = ApplyAsset(weaponName);
    if (!obj) return nullptr;
    auto* weapon = obj->GetComponent<BaseWeapon>();
    if (!weapon) {
        engine::Debug::LogError("对象池中找不到武器 " + obj->name());
        return nullptr;
    }
    weapon->Reset();
    // Recorded under the key of the game object, not of the component; RecyleWeapon must erase
    // with the same key.
    instancedWeapons.emplace(ObjectKey(obj), weapon);
    if (BattleTrace::Listener* trace = BattleTrace::listener()) trace->OnWeapon(weaponName, weapon);
    return weapon;
}

bool AssetsManager::RecyleWeapon(BaseWeapon* weapon) {
    if (!engine::IsAlive(weapon)) return false;
    engine::GameObject* obj = weapon->gameObject();
    // A weapon with no record is reported but still handed back, so the result tells only whether
    // a pool took it.
    if (instancedWeapons.erase(ObjectKey(obj)) == 0)
        engine::Debug::LogError("回收武器失败 " + std::to_string(ObjectKey(obj)) + "," + obj->name());
    return RecyleAsset(obj);
}

BaseWeapon* AssetsManager::CreateWeaponCopy(const std::string& weaponName) {
    auto entry = weaponCopies_.find(weaponName);
    if (entry == weaponCopies_.end()) {
        // An empty name never reaches the loader, as the bare root path names no weapon. A failed
        // load adds no entry, so the next call tries again.
        auto tpl = weaponName.empty() ? nullptr : LoadTemplate(std::string(WeaponRootPath) + weaponName);
        if (!tpl) {
            engine::Debug::LogError("没有武器模板 " + weaponName);
            return nullptr;
        }
        entry = weaponCopies_.emplace(weaponName, WeaponCopies{tpl, {}}).first;
    }
    WeaponCopies& copies = entry->second;
    const engine::GameObject* tpl = copies.templ.get();
    BaseWeapon* weapon = nullptr;
    // Spares are taken from the back. Those destroyed in the meantime are dropped, and the loop
    // ends at the first usable copy or when the list is empty.
    while (!weapon && !copies.spare.empty()) {
        weapon = copies.spare.back().get();
        copies.spare.pop_back();
        if (!weapon) continue;
        // A fresh copy lives in the active scene, and one whose tree no longer matches its
        // template is not the same thing any more.
        engine::GameObject* obj = weapon->gameObject();
        if (obj->scene() != engine::SceneManager::GetActiveSceneHandle() || !RestoreTree(*tpl, *obj, true)) {
            engine::Object::Destroy(obj);
            weapon = nullptr;
            continue;
        }
        // A fresh copy of an active template is switched on as it is made (its OnEnable plays
        // and shakes), so a kept one is too, in the state of a fresh one.
        weapon->Reset();
        if (tpl->activeSelf()) obj->SetActive(true);
    }
    if (!weapon) {
        engine::GameObject* obj = engine::Instantiate(tpl);
        weapon = obj ? obj->GetComponent<BaseWeapon>() : nullptr;
        if (!weapon) {
            // Without a BaseWeapon the new object is useless to the caller and would otherwise
            // stay behind in the scene.
            if (obj) engine::Object::Destroy(obj);
            return nullptr;
        }
    }
    // Kept and new copies meet here, so the caller gets either kind switched off and reset, and
    // switches it on itself.
    weapon->gameObject()->SetActive(false);
    weapon->Reset();
    // The pointer to the entry lets RecyleWeaponCopy find the right spare list without a name.
    // Entries of weaponCopies_ must therefore neither move nor be removed while one of their
    // copies is out.
    copiesOut_.emplace_back(weapon, &copies);
    return weapon;
}

void AssetsManager::RecyleWeaponCopy(BaseWeapon* weapon) {
    if (!engine::IsAlive(weapon)) return;
    engine::GameObject* obj = weapon->gameObject();
    obj->SetActive(false);
    WeaponCopies* home = nullptr;
    // Copies destroyed with their scene leave dead entries; they go on the way.
    std::erase_if(copiesOut_, [&](const std::pair<engine::Ref<BaseWeapon>, WeaponCopies*>& out) {
        if (out.first.get() == weapon) home = out.second;
        return !out.first || out.first.get() == weapon;
    });
    // Only copies recorded as out go back to a spare list; any other weapon is destroyed.
    if (!home) {
        engine::Object::Destroy(obj);
        return;
    }
    home->spare.emplace_back(weapon);
}

void AssetsManager::RecyleAllWeapon() {
    // This covers weapons from ApplyBaseWeapon only; those from CreateWeaponCopy are tracked in
    // copiesOut_ and stay out.
    instancedWeapons.TakeAll(weaponsScratch_);
    for (auto& [key, weapon] : weaponsScratch_)
        if (BaseWeapon* w = weapon.get()) RecyleAsset(w->gameObject());
    weaponsScratch_.clear();
}

// ---------------------------------------------------------------- caches

void AssetsManager::OnLoadAsset(const std::string& loadPath, std::shared_ptr<engine::AnyAsset> assetObject) {
    // The kind is chosen by case-sensitive text in the path, and the first match wins: a path
    // holding both "Soldier" and "Sound" is handled as a soldier only.
    if (loadPath.find("Soldier") != std::string::npos) {
        auto go = assetObject ? assetObject->As<engine::GameObject>() : nullptr;
        if (BaseSoldier* soldier = go ? go->GetComponent<BaseSoldier>() : nullptr) {
            // The asset is held here because the soldier cache gets only a pointer to its
            // component. Side and type come from that component, not from the path.
            heldAssets_.push_back(go);
            AddSoldierCache(soldier->soldierAssetType, soldier->soldierType, soldier);
        }
    } else if (loadPath.find("Sound") != std::string::npos) {
        if (auto clip = assetObject ? assetObject->As<engine::AudioClip>() : nullptr) CacheSoundAssets(clip);
    } else if (loadPath.find("Comics") != std::string::npos) {
        auto go = assetObject ? assetObject->As<engine::GameObject>() : nullptr;
        if (UI_Comics* comic = go ? go->GetComponent<UI_Comics>() : nullptr) CacheComicAssets(comic, go);
    }
}

void AssetsManager::CacheSoundAssets(std::shared_ptr<engine::AudioClip> sound) {
    // Clips are keyed by their own name, not by their path, and the first clip of a name stays.
    if (!sound || soundAssetsCache.count(sound->name())) return;
    soundAssetsCache[sound->name()] = std::move(sound);
}

void AssetsManager::CacheComicAssets(UI_Comics* comic, std::shared_ptr<engine::GameObject> asset) {
    if (!engine::IsAlive(comic)) return;
    const std::string& name = comic->gameObject()->name();
    // A comic that is still there is kept, while an entry whose object is gone is replaced.
    if (comicsAssets.count(name) && comicsAssets[name]) return;
    comicsAssets[name] = comic;
    if (asset) heldAssets_.push_back(std::move(asset));
}

std::shared_ptr<engine::AudioClip> AssetsManager::GetSound(const std::string& sound) const {
    auto it = soundAssetsCache.find(sound);
    return it == soundAssetsCache.end() ? nullptr : it->second;
}

// Gives the cached comic itself, not a copy, and loads nothing when the name is unknown.
UI_Comics* AssetsManager::ApplyComic(const std::string& comicName) const {
    auto it = comicsAssets.find(comicName);
    return it == comicsAssets.end() ? nullptr : it->second.get();
}

void AssetsManager::GetStaticFrame(const std::string& file,
                                   std::function<void(std::shared_ptr<engine::Texture2D>)> cb) {
    // For a frame already in the map the callback runs before this method returns, so callers must
    // be ready for both orders.
    if (auto it = StaticFrameMaps.find(file); it != StaticFrameMaps.end()) {
        if (cb) cb(it->second);
        return;
    }
    AssetsLoaderMgr::Instance()->LoadAssetAsyncFromResources<engine::Texture2D>(
        file, [this, file, cb = std::move(cb)](std::shared_ptr<engine::Texture2D> texture) {
            // Two requests for one file may both be loading. emplace keeps the texture that
            // arrived first, and the later callback gets that one too. The callback uses this, so
            // the manager must outlive the load.
            auto [it, fresh] = StaticFrameMaps.emplace(file, std::move(texture));
            if (cb) cb(it->second);
        });
}

std::shared_ptr<BattleEnemyConfig> AssetsManager::FindBattleEnemy(const std::string& configName) {
    return AssetsLoaderMgr::Instance()->LoadAssetFromResources<BattleEnemyConfig>(EnemyConfigRootPath +
                                                                                  configName);
}

std::vector<std::string> AssetsManager::GetInitAssetsPaths() {
    std::vector<std::string> paths;
    auto text = AssetsLoaderMgr::Instance()->LoadAssetFromResources<engine::TextAsset>(InitAssetsPath);
    if (!text) return paths;
    GameManager* root = GameManager::Instance();
    // The flag counts as set once the first start is over, whatever its name suggests; without a
    // root or player data the start counts as not done.
    bool firstStartDone = root && root->PlayerData && root->PlayerData->isFirstStart;
    auto config = ConfigManager::GetConfig();
    // With no config, comics count as switched off.
    bool comicsOff = !config || !config->useComics;
    std::istringstream lines{std::string(text->text())};
    for (std::string line; std::getline(lines, line);) {
        // getline cuts at the line feed only, so a file with CRLF ends would leave "\r" on each
        // path and the load would miss.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.find("Soldiers") != std::string::npos) continue;
        bool story = line.find("comic") != std::string::npos || line.find("story") != std::string::npos;
        // Story lines stay in the list only while the first start is still ahead and comics are
        // on.
        if (story && (firstStartDone || comicsOff)) continue;
        paths.push_back(line);
    }
    return paths;
}
