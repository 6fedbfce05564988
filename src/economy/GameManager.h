// The game root: the one object of the start scene, kept across scene loads. It loads every save
// record and holds them for the whole game, runs the start-up chain into the main scene, ticks the
// game each frame, pays the power income every second of game time and for the time the game was
// closed, and keeps the power economy's running values with their multiplier stores.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/BigNumber.h"
#include "data/PlayerData.h"
#include "economy/Intensify.h"
#include "economy/MainMissionData.h"
#include "engine/base/DateTime.h"
#include "engine/core/Math.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Routine.h"
#include "engine/ui/Event.h"
#include "shop/VideoADName.h"
#include "ui/RedDot/RedDotManagerInitData.h"

namespace engine {
class Transform;
}
struct AllLevelUp;
class ArenaData;
class BattlePassData;
class GroupSerializeData;
struct RobotData;
struct SaveMigrationStep;
class CardData;
class ChristmasData;
class ClueData;
class DailyMissionData;
class FestivalData;
class GiantPropData;
class GoblinsSaveData;
class GuideData;
class IMActivityData;
class LastFormationSave;
class MealData;
class MilitaryData;
class MiracleSaveData;
class MissionData;
class PlotData;
class PurchaseData;
class SigninData;
class WarData;

class GameManager : public engine::MonoBehaviour {
public:
    static constexpr const char* kLowQualityMarkKey = "onlinetindel_LowQualityMark";
    static constexpr const char* kVeryLowQualityMarkKey = "onlinetindel_VeryLowQualityMark";
    static constexpr const char* kChainName = "GameManager_LoadMainScne";
    static constexpr const char* kMainScene = "Main";

    // The live game root, or null before the start scene creates it.
    static GameManager* Instance();

    static inline int saveCount = 0;   ///< deferred save requests not yet flushed
    static inline int cheatCount = 0;  ///< taps on the info screen's hidden cheat switch

    // The held records: loaded by LoadAllData, shared with every feature, dropped by clearGame.
    std::shared_ptr<::PlayerData> PlayerData;
    std::shared_ptr<::WarData> WarData;
    std::shared_ptr<::MilitaryData> MilitaryData;
    std::shared_ptr<::MainMissionData> MainMissionData;
    std::shared_ptr<::DailyMissionData> DailyMissionData;
    std::shared_ptr<::GuideData> GuideData;
    std::shared_ptr<::PlotData> PlotData;
    std::shared_ptr<::CardData> CardData;
    std::shared_ptr<::ClueData> ClueData;
    std::shared_ptr<::ArenaData> ArenaData;
    std::shared_ptr<::MealData> MealData;
    std::shared_ptr<::SigninData> SigninData;
    std::shared_ptr<LastFormationSave> LastFormationData;
    std::shared_ptr<::PurchaseData> PurchaseData;
    std::shared_ptr<::MissionData> MissionData;
    std::shared_ptr<::BattlePassData> BattlePassData;
    std::shared_ptr<::IMActivityData> IMActivityData;
    std::shared_ptr<::GiantPropData> GiantPropData;
    std::shared_ptr<::GoblinsSaveData> GoblinsSaveData;
    std::shared_ptr<ChristmasData> _christmasData;
    std::shared_ptr<FestivalData> _festivalData;
    std::shared_ptr<::MiracleSaveData> MiracleSaveData;

    std::shared_ptr<::PlayerData> getPlayerData() const { return PlayerData; }
    std::shared_ptr<::WarData> getWarData() const { return WarData; }
    std::shared_ptr<::MilitaryData> getMilitaryData() const { return MilitaryData; }
    std::shared_ptr<::MainMissionData> getMainMissionData() const { return MainMissionData; }
    std::shared_ptr<::DailyMissionData> getDailyMissionData() const { return DailyMissionData; }
    std::shared_ptr<::GuideData> GetGuideData() const { return GuideData; }
    std::shared_ptr<::PlotData> GetPlotData() const { return PlotData; }
    std::shared_ptr<::CardData> GetCardData() const { return CardData; }
    std::shared_ptr<::ClueData> GetClueData() const { return ClueData; }
    std::shared_ptr<::ArenaData> GetArenaData() const { return ArenaData; }
    std::shared_ptr<::MealData> GetMealData() const { return MealData; }
    std::shared_ptr<::SigninData> GetSigninData() const { return SigninData; }
    std::shared_ptr<LastFormationSave> GetLastFormationData() const { return LastFormationData; }
    std::shared_ptr<::PurchaseData> getPurchaseData() const { return PurchaseData; }
    std::shared_ptr<::MissionData> GetMissionData() const { return MissionData; }
    std::shared_ptr<::BattlePassData> GetBattlePassData() const { return BattlePassData; }
    std::shared_ptr<::IMActivityData> GetIMActivityData() const { return IMActivityData; }
    std::shared_ptr<::GiantPropData> GetGiantPropData() const { return GiantPropData; }
    std::shared_ptr<::GoblinsSaveData> GetGoblinsSaveData() const { return GoblinsSaveData; }
    std::shared_ptr<ChristmasData> GetHalloweenData() const { return _christmasData; }
    std::shared_ptr<FestivalData> GetFestivalData() const { return _festivalData; }
    std::shared_ptr<::MiracleSaveData> GetMiracleSaveData() const { return MiracleSaveData; }
    bool isPlayerData() const { return PlayerData != nullptr; }

    // Flags and shared values.
    bool isloadedData = false;  ///< the data-prepared step has run
    bool isStarted = false;     ///< the power task runs
    bool LowQualityMark = false;
    // The player's very-low-quality choice ("onlinetindel_VeryLowQualityMark" = 1): the device
    // counts as low-end. Read from the store when the root is created.
    bool VeryLowQualityMark = false;
    bool bossActivityOpen = false;
    double cacheBossScore = 0;
    int arenaPointTotal = 0;
    bool showGiftRedPoint = false;
    bool revolutionEnable = true;
    bool InCliam = false;  ///< a reward fly effect is running
    // The start scene's root starts the game on its first frame; a root made on its own (a tool,
    // a test) waits until StartGame is called.
    bool startOnFirstFrame = false;
    std::unique_ptr<RedDotSystem::RedDotManagerInitData> _redDotInitData;

    // The power economy's running values.
    BigNumber curPower;                         ///< spendable balance
    BigNumber totalPower;                       ///< everything ever earned
    BigNumber powerPerSec;                      ///< income per second, the sum over the industries
    std::map<int, BigNumber> powerObjectSec;    ///< income per second by industry id
    double doubleBenefitEffect = 1;             ///< 1, or 2 + the card bonus while double income runs
    BigNumber powerPerMult = BigNumber::One();  ///< the food-double multiplier
    BigNumber _RevolutionBonus;                 ///< below 1: not read from the record yet
    BigNumber revolutionPower;                  ///< the next revolution threshold; zero = recompute
    int epochLimit = 0;                         ///< the epochs' level cap; 0 = recompute
    // Multiplier stores by "project_{id}" key; a store that is none has not been built yet.
    std::optional<std::map<std::string, BigNumber>> industryCost;            ///< next-level cost base
    std::optional<std::map<std::string, BigNumber>> industryUnlockAddition;  ///< milestones
    std::optional<std::map<std::string, std::map<std::string, BigNumber>>>
        intensifyAddition;  ///< research kind name → industry key
    std::optional<std::map<std::string, BigNumber>> CacheCardEffectAddition;
    std::optional<std::map<std::string, BigNumber>> _revIndustryAddition;       ///< by "O{id}"
    std::optional<std::map<int, std::shared_ptr<Intensify>>> CacheIntensifies;  ///< generated research
    engine::Event<const std::string&> OnPowerChangeCb;  ///< told the balance's text after each change

    // The frame tick and the income task.
    int realtimeSinceStartupS = 0;  ///< the last whole real second the per-second block ran
    bool unloadDirty = false;
    bool canChangeOffline = false;  ///< each income tick stamps the offline time
    // What the offline screen offered this run: the counted seconds and the amount.
    struct OfflineOffer {
        double seconds = 0;
        BigNumber power;
    };
    std::optional<OfflineOffer> offlineOffered;

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    // ---- start-up chain and lifecycle ----

    // The state-dump keys of the running game: the player's ids, the server clock's first
    // synchronisation, the economy's values and the offline offer of this run.
    static void RegisterDumpKeys();

    // Loads the design tables, then the records, then runs the chain into the main scene.
    void StartGame();
    // The account layer's restart in place (after clearGame): the same start, from its first step.
    static void StartGameFromPullData();
    // Loads every record in order, each in its own guard.
    void LoadAllData();
    void LoadData();
    // Drops the running game's state before a restart.
    void clearGame();
    static void SetTargetFrameRate(int v);
    void OnApplicationPauseEvent(bool pauseStatus);
    // The daily-mission counter of an industry (id + 1) for ids 1..10; else 0.
    static int GetDailyMissionTypeById(int id);
    void ReloadIMActivityData();
    void ReloadGoblinsSaveData();
    void CheckCachePlayer();
    void onQualityConfig();
    // Aligns the localisation with the stored language: "ZH_CN", "ZH_HK" and "EN" switch it.
    void CheckLanguage();
    // The main scene has loaded: start the server clock and wait for its first answer.
    void InitGame();
    // The server clock answered: the economy's values, the user name, the main-scene hook, the
    // offline screen, the first push.
    void OnGetRquestServer();
    // Migrations, the economy's rebuild, the power task, the managers.
    void OnFinishLoad();

    // ---- frame tick, save requests, the power task ----

    // With false: one more deferred request. With true: the immediate save over the held records.
    static void Save(bool isRefresh);
    void SetUnloadDirty() { unloadDirty = true; }
    void StartPower();
    // One second of the income task: the play time, the second's income and the offline stamp.
    void IncomeTick();

    // ---- the power economy ----

    void GetPower(const BigNumber& power, const std::function<void()>& doSomeThing = nullptr,
                  const std::string& method = "");
    bool CostPower(const BigNumber& power, const std::function<void()>& doSomeThing = nullptr,
                   const std::string& method = "");
    void AddSecondPower(double second, const std::string& method = "");
    // Copies the balance into the player record once the start has read it from there.
    static void SyncPowerToPlayer();
    // The server-ready step's reading of the balance from the record (and the cost cache's
    // reset); the balance is written back from then on.
    void ReadPowerFromRecord();
    void ReCalculatePower();

    static std::string parseKey(int id);
    BigNumber getPowerObjectAdd(int id) const;
    void powerObjectAddMultiply(int id, const BigNumber& num);
    BigNumber getIntensifyAdd(const std::string& type, int id) const;
    void intensifyAddMultiply(const std::string& type, int id, const BigNumber& num);
    BigNumber getCardMoreAdditionEffect(int id) const;
    void addCardMoreAdditionEffect(int id, const BigNumber& addition);
    BigNumber GetRevIndustryAddition(int industryId);
    void AddRevIndustryAddition(int industryId, const BigNumber& addition);
    BigNumber GetRevolutionBonus();
    void AddRevolutionBonus(const BigNumber& number);
    static double getEquipmentAdd(int /*id*/) { return 1; }

    float GetDoubleBenefitRestTime() const;
    void SyncDoubleBenefitTime();
    void SyncTechnologyTime();
    void getIntensify(int id, bool forceRecalculate);
    void getIntensify(const std::vector<int>& ids);
    // A research taken: its stores, the tech event, the progress bar and the daily mission.
    void ApplyResearch(int id);
    // Pays a single research and asks the server, through the change journal, to count it. The
    // price and the journal's entry go in one commit; the answer settles it whoever asked:
    // researched, or on a final refusal the price refunded. `paid` runs inside the spend;
    // `settled` hears the answer (true: researched; false also while it stays open). False,
    // paying nothing, when the coins do not reach the price or that research is pending already.
    bool PayResearch(int id, const BigNumber& price, const std::function<void()>& paid,
                     std::function<void(bool)> settled);
    // The one-click run: the researches in list order, paid at their summed price and counted in
    // one change, settled as a single research is. False, paying nothing, when the coins do not
    // reach the price or one of them is pending already.
    bool PayResearches(const std::vector<int>& ids, const BigNumber& price,
                       std::function<void(bool)> settled);
    // Whether a research is paid and waits in the journal for the server's count.
    static bool IsResearchPending(int id);
    // Hands the research an earlier build left pending to the journal, under its own request id,
    // and resends every open change of the account.
    void SettlePendingResearch();
    int GetEpochLevelLimit();
    // Rebuilds the multiplier stores from the player record (the data-prepared step).
    void RebuildEconomy();

    // ---- save-data migrations ----

    // Runs, in version order, every migration of a version above oldVersion, then saves; the
    // records are those just loaded, before the economy's rebuild. A step that throws ends the
    // list there (the steps after it build on it). Answers the version the records reached:
    // newVersion, or that of the last step before the one that failed (oldVersion when none
    // ran), so that the failed step runs again at the next start.
    std::string onSaveVersionChnage(const std::string& oldVersion, const std::string& newVersion);
    // The same over the given steps.
    std::string RunSaveMigrations(const std::string& oldVersion, const std::string& newVersion,
                                  const std::vector<SaveMigrationStep>& steps);

    // ---- industry levels and milestones ----

    // Adds levelUp levels (paid already) with their side rewards and the milestones they reach;
    // 0 takes the pending advance or breakthrough. True when a milestone was taken (the income
    // is then recalculated).
    bool UpgradeObjectLevel(int id, int levelUp);
    // The levels into the record; the cached next-level cost moves by the old level's rate.
    void industryUpgrade(int id, int level);
    // Takes the automatic milestones above curLevel up to nextLevel, stopping at the first
    // advance or breakthrough.
    bool CheckIndustryUnlock(int id, int curLevel, int nextLevel);
    void UnlockIndustryLevelUp(int id, int index);
    // The all-industries milestone at that level, once; none when taken already or absent.
    std::shared_ptr<AllLevelUp> UnlockAllLevelUp(int level);

    // ---- offline income ----

    // Decides whether the offline screen opens (after 1 s of real time) and freezes the stamp.
    bool ShowOfflinePanel(const std::string& from);
    // The counted time away split into double-income seconds (returned) and normal ones; the
    // absence ends now, or at `until`.
    float GetDoubleBenefitOfflineTime(float& normalTime) const;
    float GetDoubleBenefitOfflineTime(float& normalTime, engine::DateTime until) const;
    // Raw seconds since the offline stamp; 0 for a stamp that reads as never.
    double getOfflineTime() const;
    double GetDoubleOfflineRewardRestTime() const;

    // ---- side services ----

    // True exactly when the player's industry levels sum to 1 (nothing built beyond the start).
    bool getIsNewUser() const;
    // Whether the player may skip the ad adName stands for, with its source: "1" the ad-free uses
    // of the new mode, "2" the no-ad card; (true, "3") when not exempt and the player chose to
    // pay instead of this ad (never for Common).
    void GetAdState(const std::function<void(bool state, const std::string& source)>& cb,
                    Shop::VideoADName adName);

    // The only opener of the comic player: opens it and plays "Comics_1". Nothing calls it.
    static void OpenComics();

    // The reward flight: `num` icons of the template scatter around startPos, then fly to
    // targetPos under `parent`, on real time; at the end the callback runs (and InCliam clears
    // when autoSetState). Without the scene's "UICamera" camera or "Canvas" canvas nothing flies:
    // the callback runs at once and InCliam clears.
    struct AwardEffect {
        engine::Vector3 startPos, targetPos;
        std::string templatePath;
        int siblingIndex = -1;
        int num = 0;
        float duration = 0;
        bool autoState = false, mask = false;
    };
    void ShowAwardEffect(engine::Vector3 startPos, engine::Vector3 targetPos, engine::Transform* parent,
                         const std::string& templatePath, int siblingIndex, int num,
                         std::function<void()> callback, float duration, bool autoSetState, bool useMask);
    // The same with a hop: up from the start, straight to the target, a last hop above it.
    void ShowAwardEffect_TargetPos(engine::Vector3 startPos, engine::Vector3 targetPos,
                                   engine::Transform* parent, const std::string& templatePath,
                                   int siblingIndex, int num, std::function<void()> callback, float duration,
                                   bool autoSetState);
    const std::vector<AwardEffect>& AwardEffects() const { return awardEffects_; }

    static constexpr const char* kFallbackName = "无名氏";
    // Renames the player. Another account's name: overCB(false). A failed call retries with the
    // fallback name twice, then keeps the name locally; overCB hears the outcome once. The
    // current name (or none) changes nothing and calls nobody.
    void RenameEX(const std::string& newName, int failCount, std::function<void(bool)> overCB);
    // One rename call, without toast, loading mark or retry: (success, response code).
    void Rename(const std::string& newName, std::function<void(bool ok, int code)> result);
    // Tells the friends the player's epoch; only for a bound account, the reply is ignored.
    void UploadEpoch();

    // Miracle lists: unlocked (counted for the main missions once), taken, and both together.
    void getEquipment(int id);
    void gainEquipment(int id);
    int GetUnlockMiracleCount() const;

    // Main food: the income of one award, its bonus percent now and after one more, and an
    // award's total (a zero total is one award, additional -1 the current bonus).
    BigNumber GetMainFoodTimesNumber() const;
    int GetMainFoodAdditional() const;
    int GetMainFoodInfo() const { return GetMainFoodAdditional(); }
    int GetMainFoodNextAdditional() const;
    BigNumber GetMainFoodTotalNumber(BigNumber totalNumber, int additional) const;

    // Arena robots on the game server. UploadRobot hears "" on success, else the message.
    void UploadRobot(const std::string& name, const std::string& score,
                     const GroupSerializeData& groupSerializeData,
                     std::function<void(const std::string&)> cbk);
    void GetAllRobot(std::function<void(const std::vector<RobotData>&)> cbk);
    void RemoveRobot(const std::string& robotId, std::function<void(bool)> cbk);

    // The developer cheats behind the info screen's cheat button.
    enum class CheatType { OneHourPower = 0, SixHourPower = 1, OneYear = 2, TestPower = 3 };
    void DoCheat(CheatType cheatType);

    ENGINE_COMPONENT(GameManager, engine::MonoBehaviour)

private:
    // The rebuild's step for all-industries milestones a record reached but never took.
    void CatchUpAllLevelUps();
    void OnConfigLoaded();
    void RunLoadMainChain();
    // Asks for the main scene at the end of the frame; a refused request is asked again once
    // the running load is over.
    engine::Routine LoadMainScene(unsigned run);
    void ApplyLowQualityMark();
    void CheckUserName();
    void SeedDiamondCarrots();
    void PerSecond(int second);
    // The main screen's world bar follows the campaign level; its lock explains itself on a press.
    void RefreshWorldBar();
    engine::Routine IncomeTask();
    void LogUserIds() const;
    void PruneCacheIntensifies();
    std::map<std::string, BigNumber>& RevIndustryAdditions();

    std::vector<AwardEffect> awardEffects_;
    engine::Coroutine calculateThread;  ///< the running income task
    unsigned chainRun_ = 0;             ///< answers of an earlier run of the chain are dropped
    bool online_ = false;               ///< this run logged in: pulls, pushes and retries of the login
    int firstSyncHandle_ = 0;           ///< the server clock's first-sync listener
    bool powerRead_ = false;            ///< the server-ready step has read the balance from the record
};
