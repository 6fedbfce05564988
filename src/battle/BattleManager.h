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
#include <memory>
#include <optional>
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
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "net/ChangeJournal.h"

namespace engine {
class Camera;
class ParticleSystem;
}  // namespace engine
class BaseSoldier;
class BattleGameScene;
struct BattleEnemyConfig;
struct CrusadeLevelData;
struct WorldBossConfig;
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
    // The saved last formation: the record's, taken at each scene step.
    LastFromationData& lastFromationData();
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
    void CloseOtherUI();
    // Unless the game runs in low quality, restarts the industry rows' animations.
    static void RefreshGIFAnima();
    // The extra assets every exit loads "Main" with: none.
    static std::vector<std::string> ReloadGifAssets() { return {}; }

    // The common scene step of every entry: speed 1, the last formation taken, a new group under
    // each side's root (the enemy's in camp AI, not turned), the kill counter reset, then the
    // handler of the current mode. `ps` carries the entry's data.
    void onLoadBattleScene(const std::vector<std::any>& ps);
    // ---- mode entries: each closes the main screens, enters the battle frame rate, sets the mode
    // and loads its scene behind the loading screen, whose loaded step is onLoadBattleScene(ps).

    // A campaign tile's battle. Without the enemy army nothing loads and the player is put back.
    void EnterPVE(const std::string& enemyGroup, int enemyGroupLevel, const BigNumber& enemyLevelRate,
                  int pcAvgLevel, const std::string& battleScene);
    // An arena battle against a stored army, at sea on "Scene_ocean_plain", else "Scene_grass_plain".
    void EnterPVP(const GroupSerializeData& army, int pcAvgLevel);
    // A world-boss battle on the boss's scene and terrain.
    void EnterWorldBoss(const WorldBossConfig& bossConfig, const std::string& activityId);
    // An expedition level on sceneID's environment and the army's terrain, the enemy at the level
    // and rate. Without the level's army nothing loads and the player is put back.
    void EnterCrusade(const std::string& sceneID, const CrusadeLevelData& crusadeLevel, int level,
                      const BigNumber& propRate);
    // A crossover challenge on sceneID's environment and the army's terrain, the enemy raised by
    // enemyExLevel, the guest hero with the skills. Without the army, or without the crossover
    // settings of its epoch, nothing loads and the player is put back.
    void EnterLinkage(const std::string& sceneID, const std::shared_ptr<BattleEnemyConfig>& battleEnemy,
                      int enemyExLevel, const std::vector<int>& skills);
    // Sparring against a friend's stored army on "Scene_grass_plain".
    void EnterFriendBattle(const GroupSerializeData& army);
    // Placing the camp friends fight, on "Scene_grass_plain".
    void EnterPlaceSoldier();
    // A recorded battle's scene with the recorder's own loaded step. Only a battle scene's name
    // loads; any other is logged and refused (false).
    bool EnterReplay(const std::string& sceneID, std::function<void()> enterCallback);

    // The mode handlers, run by the common scene step.
    void onLoadScene_PVE();
    void OnLoadScene_PVP();
    void onLoadScene_WorldBoss(const std::vector<std::any>& ps);
    // The level's survivors only, when it has saved ones; a level with none left is won at once.
    void onLoadScene_Crusade(const std::vector<std::any>& ps);
    void onLoadScene_Linkage(const std::vector<std::any>& ps);
    void OnLoadScene_FriendBattle(const std::vector<std::any>& ps);
    void OnLoadScene_PlaceSoldier();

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
    // ---- deaths, victory, defeat and results

    // The world-boss battle's outcome: the levels the boss's damage passed, the running sum of
    // its health levels compared strictly; logged. (1, 0, 0) and a log line without a boss.
    WolrdBossResult GetWolrdBossResult();
    // Speed 1, out of battle, and every soldier of both sides told the battle ended.
    void EndBattle();
    // The HUD's result, the last formation stored, the mode's win work, the kill log.
    void onBattleWin();
    // The HUD's result, the mode's loss work, the commander packs on sale from epoch 2, the log.
    void onBattleLose();
    // The expedition's results, each only in its mode.
    void onCrusadeWin();
    void onCrusadeLose();
    // The crossover's results: a win earns the challenge points from the server and, only when
    // that succeeds, counts the challenge; a loss counts it in the total only.
    void onLinkageWin();
    void onLinkageLose();

    // ---- battle start and the soldier registry

    // Collects both sides' groups and opens the HUD; once it is open, registers every soldier,
    // hands the HUD its skills, notes the fighting unit types and begins the battle.
    void InitBattle(bool collect_pc_types);
    // The bulk registration at battle start, from empty registries.
    void RegisterSoldider(bool collect_pc_types);
    // A soldier that appears during the battle; one already registered is ignored.
    void RegisterSoldider(BattleCamp camp, BaseSoldier* soldier);
    // In battle from here on: the battle-deciding counts and health totals of both sides, every
    // soldier's onBattleBegin, the player's army JSON, the enemy commander and the timed effects.
    void BeginBattle();
    // A launched plane that decides the battle counts for its camp.
    void AddSpecialSoldierCount(BaseSoldier* soldier);
    // Whether the soldier decides the battle: endBattleSpecial, and not in the air on land nor
    // hidden at sea.
    bool IsBattleDeciding(const BaseSoldier& soldier) const;
    void RegisterLivingWeapon(BaseSoldier* weapon);
    // The hostile camp's living weapons; none when that camp never registered one.
    SoldierRegistry* GetHLivingWeapon(BattleCamp camp);
    // The registered soldiers of the other camp, walked in place.
    SoldierRegistry& GetHostilitySoldiers(BattleCamp camp) {
        return camp == BattleCamp::PC ? aiTotalSoldiers : pcTotalSoldiers;
    }
    bool ContainHostilitySoldierGroup(BattleCamp camp, SoldierGroupType group, bool isDead);
    // The first registered hero of the camp itself.
    BaseSoldier* GetHeroSoldier(BattleCamp camp);
    // The first hero standing in the camp's group object, registered or not.
    BaseSoldier* GetHeroSoldierInScene(BattleCamp camp);
    // The soldier on the index-th child of the camp's group object.
    BaseSoldier* FindSoldierByGroupIndex(BattleCamp camp, int index);
    // Living health over the battle's total; 0 while there is no total.
    float GetPCHpRatio();
    float GetAIHpRatio();
    void SetPCSoldierLayer(const std::string& layer);
    void SetAISoldierLayer(const std::string& layer);
    // A skill button pressed: NoSoldier when no soldier of the type lives; Succeed when the
    // skill is aimed first (the mask and the target marker shown); DriectUse when it fired at once.
    UseSkillResult ShowSkillHint(SoldierType soldierType, int heroSkillId);
    // Fires the pending skill at the target marker, 0.1 above it, from every living soldier of
    // its type, the battle speed restored first.
    void RealUseSkill();
    void AIUseSkill(SoldierType soldierType, engine::Vector3 point);
    // A battle effect gets the low-end adapter, thinning its particles on weak devices.
    static void OnHandleEffect(engine::ParticleSystem* effect);
    // What OnHandleEffect and the first play need, taken when the unit is set up rather than in
    // a battle frame: the adapter (not yet told anything) and the particles' room.
    static void PrepareEffect(engine::ParticleSystem* effect);
    // A death report: in battle, the dead leaves its registry and its side's counts; then the
    // victory test (before the defeat test) may end the battle.
    void OnSoldierDead(bool switchDead, BaseSoldier* soldier);
    // Sends the player's arena defence army ("arena/user/battleUpload"); the answer is ignored.
    void UploadBattle(const GroupSerializeData& army);
    // Submits a world-boss score and step ("activity/submitActivity_v2") through the change
    // journal, with the device's part `action` of `part` applied on its success; done, when given,
    // hears the answer. Answers the change's id.
    std::string ConfirmActivity(float score, int step, ChangeJournal::Done done,
                                const std::string& action = {}, nlohmann::ordered_json part = nullptr);

    // ---- spawning, population and the last formation

    BaseSoldier* GenerateSoldier_AI_ByBattleEnemy(const std::string& id, engine::Vector3 position,
                                                  engine::Vector3 forward, int level,
                                                  const BigNumber& levelRate);
    void GenerateSoldierAll_AI_ByBattlenemy(const BattleEnemyConfig& config, int level,
                                            const BigNumber& levelRate);
    // The campaign's enemy army at its level and rate; false when it has no configuration.
    bool GenerateSoldierAll_AI_PVE();
    bool GeneratePVP_AI();
    // True when every soldier of the army could be spawned. The enemy side stands at the
    // layout's arena position facing -z with the army's stats; the player's side takes the
    // player's own stats and population.
    bool GenerateSoldiersByGroupData(BattleCamp camp, const GroupSerializeData& army);
    // A placed player soldier at (x, 0, z); none without a template.
    BaseSoldier* GenerateSoldier_PC(const std::string& id, engine::Vector3 position, int level,
                                    bool setProperty);
    // A player soldier's level, stats and, for a hero, its card skills. Level -1: the player's.
    void Set_PS_Property(BaseSoldier* soldier, int level);
    void AddPCPopulation(const std::string& id);
    void ReducePCPopulation(const std::string& id, int count);
    std::vector<BaseSoldier*> ReplaceSoldiers(const std::vector<BaseSoldier*>& soldiers,
                                              const std::string& raw_id, const std::string& replace_id,
                                              int level);
    // Every placed player soldier back to its pool, its population refunded.
    void CollectPCSoldierAsset();
    // CollectPCSoldierAsset, then the formation screen's population display.
    void CleanLastFormationData();
    // After a campaign or arena win: the player's army at battle start becomes the last formation.
    void UpdateLastFromationData();
    bool CanUseLastFormation();
    // Places the last formation again, its ids brought to the present, each class of the
    // formation screen switched to the variant the army holds; without one, a toast.
    void LoadLastFormationData();
    // Brings every saved id to the present in place; the ids to offer, heroes and repeats left out.
    std::vector<std::string> SyncLastGroupData(int save_ecoph, GroupSerializeData& army);
    GroupSerializeData GetPC_GSData_InGame();
    std::optional<GroupSerializeData> GetCurPC_GSData();
    std::optional<GroupSerializeData> GetCurAI_GSData();

private:
    // The entries' shared steps: the battle scene behind the loading screen with ps for its
    // handler; the formation screen, refreshed for the sea once open; an entry refused before
    // any load, with the screens it closed back, the menu frame rate, no mode and a toast.
    void LoadBattleScene(const std::string& sceneName, std::vector<std::any> ps);
    void OpenBattleFormation();
    void RefuseEntry(const std::string& log);
    std::vector<std::string> closedByEntry_;  ///< the screens CloseOtherUI hid, to put them back
    // Loads "Main" with the exits' extra assets; when it has loaded, unused assets go,
    // underExiting clears, then `then` runs.
    void LoadMainFromBattle(std::function<void()> then);
    // Each frame in battle: the two timed effects on the frame's scaled delta.
    void TickEffect();
    // Each frame at sea in battle.
    void RevealInvisables();
    // The two card effects of a battle's start: the attack boost (58) and the recovery (59).
    void CheckBattleTickEffect();
    void onAtkUpTick(TickData& tick);
    void onAtkUpOver(TickData& tick);
    void onRecoverHp(TickData& tick);
    // Every soldier of the group begins; the side's deciding count and full health are summed.
    void BeginGroup(SoldierGroup& group, float& special, BigNumber& total);
    // Registers one camp's soldiers of its groups.
    void RegisterGroups(const std::vector<engine::Ref<SoldierGroup>>& groups, bool pc, bool collect_pc_types);
    // The first SoldierGroup under a side's root.
    SoldierGroup* SideGroup(bool pc);
    // The living registered soldiers of the camp and type (into `out`, cleared first).
    std::vector<BaseSoldier*> LivingOfType(BattleCamp camp, SoldierType type);
    void LivingOfType(BattleCamp camp, SoldierType type, std::vector<BaseSoldier*>& out);
    std::vector<BaseSoldier*> aiCasters_;  ///< kept between the enemy's skill uses
    float HpRatio(SoldierRegistry& registry, const BigNumber& total);

    std::shared_ptr<LastFormationSave> lastFormation_;  ///< the record lastFromationData reads
    std::vector<engine::Ref<BaseSoldier>> atkBoosted_;  ///< the soldiers the running boost raised
    float battleTimeScale_ = 1;
    bool inBattle_ = false;
    engine::Ref<BattleGameScene> gameSceneRoot_;
    engine::Ref<engine::Camera> battleMainCamera_;
    engine::Ref<engine::Camera> highLayerCamera_;
};
