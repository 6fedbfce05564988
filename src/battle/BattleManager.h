// The scene singleton that runs every battle, kept across scene loads: the current mode and the
// data the caller handed over, both camps' soldier groups and registered soldiers, the counters
// that decide the battle, the card-driven timed effects and the pending skill. Every battle
// follows one road: a mode's entry loads a battle scene, the common scene step prepares it and
// calls the mode's handler, the placement screen starts the battle, deaths end it, and
// ExitBattleScene tears it down and hands over to the mode's exit, which returns to "Main".
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "battle/BattleCamp.h"
#include "battle/BattleMode.h"
#include "battle/CountableDeadEnemy.h"
#include "battle/GroupSerializeData.h"
#include "battle/LastFormationSave.h"
#include "battle/SoldierGroupType.h"
#include "battle/SoldierRegistry.h"
#include "battle/SoldierType.h"
#include "core/BigNumber.h"
#include "core/MonoSingleton.h"
#include "core/TickData.h"
#include "engine/core/Object.h"

namespace engine {
class Camera;
}
class BaseSoldier;
class BattleGameScene;
class SoldierGroup;
class UI_Battle;

// The result of a skill button press.
enum class UseSkillResult { Succeed = 0, NoSoldier = 1, DriectUse = 2 };

class BattleManager : public MonoSingleton<BattleManager> {
public:
    static constexpr const char* kTypeName = "BattleManager";
    static constexpr const char* kMainScene = "Main";

    // A world-boss battle's outcome.
    struct WolrdBossResult {
        BigNumber totalDamage;
        int mainStep = 0;
        int subStep = 0;
        int totalSteps = 0;
    };

    std::vector<float> TimeScaleList{1, 2};  ///< the battle speeds the HUD offers
    float BattleTimeScale() const { return battleTimeScale_; }
    // Stores the speed and sets the engine's time scale to it.
    void BattleTimeScale(float value);
    std::vector<engine::Ref<SoldierGroup>> pcSoldierGroups;  ///< collected at battle start
    SoldierRegistry pcTotalSoldiers;                         ///< living player soldiers
    std::vector<engine::Ref<SoldierGroup>> aiSoldGroups;
    SoldierRegistry aiTotalSoldiers;
    std::vector<SoldierType> pcBattleSoldierTypes;  ///< distinct non-hero player unit types
    std::map<SoldierType, int> pcBattleSoldierCounts;
    float pcSpecialSoldierCount = 0;  ///< living battle-deciding player units
    float aiSpecialSoldierCount = 0;
    std::map<SoldierGroupType, SoldierType> aiBattleSoldierTypes;  ///< one enemy unit type per group type
    engine::Ref<UI_Battle> battleUI;  ///< the running battle's HUD; null once the screen is gone
    // "GameScene"'s root component, looked up on first use in each scene.
    BattleGameScene* GameSceneRoot();
    // The camera of "RenderCameras/NormalLayerCamera", looked up on first use in each scene.
    engine::Camera* BattleMainCamera();
    std::string CurEnemyGroup;  ///< the campaign enemy army's name
    int CurEnemyGroupLevel = 0;
    BigNumber CurEnemyLevelRate = BigNumber::One();  ///< multiplier of enemy attack and health
    BattleMode CurBattleMode = BattleMode::NOT_IN_BATTLE;
    // From the battle's begin to its end; units, weapons and AIs act only while it holds.
    bool InBattle() const { return inBattle_; }
    void InBattle(bool value) { inBattle_ = value; }
    bool inSea = false;      ///< the battle is fought at sea
    int CurPCAvgLv = 1;      ///< level of the player's heroes
    std::string ActivityId;  ///< the world-boss activity being fought
    CountableDeadEnemy countableDeadEnemy;
    std::map<BattleCamp, SoldierRegistry> livingWeaponSoldier;  ///< living weapons per camp
    int64_t battleStart = 0;  ///< server time of the campaign entry, whole seconds since 1970 local time
    LastFromationData lastFromationData;  ///< the saved last formation, taken at each scene step
    std::function<void(SoldierType, int)> onSoldierDieCountdown;  ///< the last soldier of a type died
    bool underExiting = false;                                    ///< an exit runs; further exits are ignored
    // The camera of "RenderCameras/HighLayerCamrea", looked up on first use in each scene.
    engine::Camera* HighLayerCamera();
    SoldierType curSkillSoldierType = SoldierType::Invalid;
    int curHeroSkillID = -1;  ///< below 1: a unit type's skill
    BigNumber AITotalHealth;  ///< the enemy's full health at battle start, plus later summons
    BigNumber PCTotalHealth;
    float atkTickRate = 0;    ///< the attack boost's multiplier; 0 when none runs
    TickData atkUpTick;       ///< the attack boost's timer, on game time
    float hpRecTickRate = 0;  ///< the health share the recovery restores
    TickData recHpTick;
    bool shouldShowGift = false;               ///< the campaign exit shows the new-player pack
    GroupSerializeData lastPlayerBattleGroup;  ///< the player's army at the last battle start
    GroupSerializeData CurPVPEnemyData;        ///< the opposing stored army of an arena battle
    engine::Ref<BaseSoldier> curWorldBoss;     ///< the boss (a world boss) of a world-boss battle

    // The dump keys "battleMode" (the mode's number) and "inBattle".
    static void RegisterStateDump();

    // Engine time scale 0; the chosen speed stays.
    void PauseBattle();
    // Engine time scale = the chosen speed.
    void ResumeBattle();
    // NOT_IN_BATTLE also ends the battle.
    void SetBattleMode(BattleMode mode);
    // The HUD's quit: the battle ends before its exit.
    void ExitBattle() { inBattle_ = false; }
    // 30 frames a second on entering a battle, 60 on leaving, unless high frame rates are on.
    static void SetFrameRate(bool isEnter);
    // Closes, without destroying, the main screens a battle replaces.
    static void CloseOtherUI();
    // Unless the game runs in low quality, restarts the industry rows' animations.
    static void RefreshGIFAnima();
    // The extra assets every exit loads "Main" with: none.
    static std::vector<std::string> ReloadGifAssets() { return {}; }

    // The common scene step of every entry: speed 1, the last formation taken, a new group under
    // each side's root (the enemy's in camp AI, not turned), the kill counter reset, then the
    // handler of the current mode. `ps` carries the entry's data.
    void onLoadBattleScene(const std::vector<std::any>& ps);
    // The mode handlers; the mode entries bring what each prepares.
    void onLoadScene_PVE() {}
    void OnLoadScene_PVP() {}
    void onLoadScene_WorldBoss(const std::vector<std::any>& /*ps*/) {}
    void onLoadScene_Crusade(const std::vector<std::any>& /*ps*/) {}
    void onLoadScene_Linkage(const std::vector<std::any>& /*ps*/) {}
    void OnLoadScene_FriendBattle(const std::vector<std::any>& /*ps*/) {}
    void OnLoadScene_PlaceSoldier() {}

    // Living weapons that died go back to their pools; outside battles too.
    void TickRecyleDeadWeapon();
    // Every living weapon back to its pool; the map of camps emptied.
    void RecyleAllLivingWeapon();
    // Every listed soldier of every group under both side roots back to its pool.
    void CollectSoldierAsset();

    // The per-frame hook: dead living weapons recycled, then in battle the timed effects
    // advanced on the frame's scaled delta.
    void Update() override;
    // At sea in battle, after the frame's updates: every reveal mark reset, then rebuilt.
    void LateUpdate() override;

    // Tears the battle down once (further calls while it runs do nothing) and hands over to the
    // mode's exit; the mode is NOT_IN_BATTLE from here on. `finishBattle` is not used.
    void ExitBattleScene(bool isWin, bool finishBattle);
    // The mode exits: each returns to "Main"; the mode entries bring what each reopens.
    void ExitFromPVE(bool isWin, bool finishBattle);
    void ExitFromPVP(bool isWin, bool finishBattle);
    void ExitFromWorldBoss(const WolrdBossResult& result, bool finishBattle);
    void ExitFromCrusade(bool isWin);
    void ExitFromFriendBattle(bool isWin);
    void ExitFromLinkage(bool isWin);
    void ExitFromPlaceSoldier();
    // The world-boss battle's outcome; the outcome work computes and logs it.
    WolrdBossResult GetWolrdBossResult() { return {}; }

private:
    // Loads "Main" with the exits' extra assets; when it has loaded, unused assets go,
    // underExiting clears, then `then` runs.
    void LoadMainFromBattle(std::function<void()> then);
    // Each frame in battle: the two timed effects on the frame's scaled delta.
    void TickEffect();
    // Each frame at sea in battle.
    void RevealInvisables();

    float battleTimeScale_ = 1;
    bool inBattle_ = false;
    engine::Ref<BattleGameScene> gameSceneRoot_;
    engine::Ref<engine::Camera> battleMainCamera_;
    engine::Ref<engine::Camera> highLayerCamera_;
};
