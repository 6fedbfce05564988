// The names the Cogmarch scene's parts talk through on the event bus, the mini-game's shared
// constants and a few small records. A handler runs only for the exact name it registered, so
// the two name classes hand out the same texts where they overlap.
#pragma once

#include <string>

namespace MiniGame::Cogmarch {

// The stage of a run; it gates every per-frame step of the run.
enum class CogmarchGameStage { Preparation = 0, Start = 1, Suspend = 2, End = 3 };

// Scene and run events.
struct CogmarchEventName {
    static constexpr const char* GameStart = "GameStart";
    static constexpr const char* GameEnd = "GameEnd";
    static constexpr const char* DungeonsStart = "DungeonsStart";
    static constexpr const char* DungeonsEnd = "DungeonsEnd";
    static constexpr const char* DailyDungeonsStart = "DailyDungeonsStart";
    static constexpr const char* DailyDungeonsEnd = "DailyDungeonsEnd";
    static constexpr const char* BossStart = "BossStart";
    static constexpr const char* BossEnd = "BossEnd";
    static constexpr const char* UpLevelView = "UpLevelView";
    static constexpr const char* UpOtherView = "UpOtherView";
    static constexpr const char* pausedGame = "pausedGame";  ///< bool: true when paused
    static constexpr const char* Guide = "Guide";
    static constexpr const char* CleanData = "CleanData";
    static constexpr const char* changeSpeed = "changeSpeed";
    static constexpr const char* UpAge = "UpAge";
    static constexpr const char* TaskFinish = "TaskFinish";
    static constexpr const char* SendSoldierOut = "SendSoldierOut";  ///< soldier kind, 2-vector
    static constexpr const char* ChangeSpeed = "ChangeSpeed";
    static constexpr const char* RefreshGold = "RefreshGold";             ///< int, bool gain[, bool effect]
    static constexpr const char* RefreshDiamond = "RefreshDiamond";       ///< int, bool gain[, bool effect]
    static inline const std::string GameStateToggle = "GameStateToggle";  ///< CogmarchGameStage
    static inline const std::string UseSkill = "UseSkill";                ///< int id
    static inline const std::string ShowPause = "ShowPause";              ///< int
};

// Board and shop events.
struct CogmarchEvent {
    static inline const std::string UpdateGearMuscle = "UpdateGearMuscle";  ///< int, the run's meat
    static inline const std::string UpdateExp = "UpdateExp";                ///< none, or int 0
    static inline const std::string CheckGearFull = "CheckGearFull";
    static inline const std::string CogmarchGameStageStart = "CogmarchGameStageStart";
    static inline const std::string ShowSellInfo = "ShowSellInfo";
    static inline const std::string PointerRotationFinished = "PointerRotationFinished";
    static inline const std::string SendSoldierOut = "SendSoldierOut";  ///< soldier kind, 2-vector
    // A skill gear's output: its GearConfig row and a 2-vector; kept off the soldier name, whose
    // handler takes a soldier kind.
    static inline const std::string SendSkillOut = "SendSkillOut";
    static inline const std::string UseSkill = "UseSkill";
    static inline const std::string UpdateStrongValue = "UpdateStrongValue";
    static inline const std::string AddGear = "AddGear";
    static inline const std::string GameStateChange = "GameStateChange";  ///< CogmarchGameStage
    static inline const std::string GameStateToggle = "GameStateToggle";  ///< CogmarchGameStage
    static inline const std::string AddVideoGear = "AddVideoGear";
    static inline const std::string SellGear = "SellGear";  ///< int price
};

struct CogmarchParameter {
    static constexpr int AgeNumMax = 10;
    static constexpr int SoldierType = 3;  ///< soldier kinds per age
    static constexpr int TimeLineCycle = 5;
    static constexpr int SoldierAttributeType = 4;
    static constexpr int SkillMaxNum = 4;
    static constexpr int BulletMax = 50;
    static constexpr bool isTest = false;  ///< true: the controller releases no waves
    static constexpr float EffectVolume = 1.0f;
    static constexpr float MusicVolume = 1.0f;
    static constexpr float BGMusic = 1.0f;
    static constexpr int WaveMax = 10;  ///< wave slots read from a level row
    static constexpr float RoleOutDistance = 0.25f;
    static constexpr float BaseHitDistance = 1.0f;
    static constexpr float SpeedX = 0.5f;
    static constexpr float SpeedY = 0.5f;
    static constexpr float CriticalNum = 1.0f;
    static constexpr float BulletRadius = 0.1f;
    static constexpr float SpeedBullt = 1.0f;
};

enum class CogmarchCampType { None = 0, OurSide = 1, Enemy = 2 };
enum class GameSkillType { Freeze = 0, Trick = 1, ImpactWave = 2, Sentiment = 3, Star = 4, Back = 5 };
enum class CogmarchTroopBuffStateType { Freeze = 0, Back = 1, Trick = 2, Sentiment = 3, Powerful = 4 };

struct CogmarchPrefabName {
    static constexpr const char* TrickEffectName = "trickEffect";
};

// Separators of the list texts in the player data.
struct GameConfig {
    static constexpr char SplitCount = '#';
    static constexpr char SplitNum = ',';
};

// A row of the food table.
struct FoodConfig {
    float speed = 0;
};

// Created and loaded by the player data; holds nothing yet.
class ExchangeCodeData {
public:
    void OnCreate() {}
    void OnUpdate() {}
    void Load() {}
};

}  // namespace MiniGame::Cogmarch
