// The game-wide settings asset ("Config/Config"): feature switches, unlock thresholds, economy
// and timing constants (times in seconds), the unit suffixes of number display and a few nested
// tables. Read-only but for openCheatButton, openShadow and openHigtFrameRate, which the game
// root and the info screen set at run time.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/ArenaStore.h"
#include "data/Language.h"
#include "data/MedicineInfo.h"
#include "data/StageReward.h"
#include "data/WorldBossRankReward.h"
#include "data/WorldBossReward.h"
#include "engine/base/Reflect.h"
#include "hub/GameActivity.h"
#include "net/SPlatform.h"
#include "social/ArenaRankConfig.h"

enum class ConfigEnv { Release = 0, Test = 1 };

class Config {
public:
    static constexpr const char* AssetPath = "Config/Config";

    // Feature switches.
    ConfigEnv configEnv = ConfigEnv::Release;
    ::Language Language = ::Language::ZH_CN;
    bool openObjectLevelUpAD = false;
    bool openActivity = true;
    bool openSwitchLanguageBtn = false;
    bool OpenDiamondBag = true;
    ::GameActivity GameActivity = ::GameActivity::None;
    SPlatform EditorPlatForm =
        SPlatform::Editor;  ///< what the server client reports while it has no platform
    bool useGuide = false;
    bool useComics = false;
    bool unlockAll = false;  ///< every unlock threshold counts as met where a feature tests this
    bool unlockProp = false;
    bool openCheatButton = false;  ///< set at run time from the publish configuration's devTest
    bool haveEnemy = false;
    bool openShadow = false;         ///< cleared at run time in low quality
    bool openHigtFrameRate = false;  ///< cleared at run time in low quality
    bool openAlogyTest = false;
    bool openConsole = false;
    bool openAccount = false;
    bool openTurntableCount = false;
    bool openLocalizationCheck = false;
    bool useOfficialServer = true;
    bool enableHttpEncrypt = false;
    bool useMaxTotalConfig = false;

    // Unlock thresholds: a campaign level, an epoch or a count of unlocked guides.
    int openWarLevel = 0;
    int openEpochLevel = 0;
    int unlockResearchCondition = 0;
    int unlockWarCondition = 0;
    int unlockMilitaryCondition = 0;
    int unlockHistoryCondition = 0;
    int unlockGiantCondition = 0;
    int unlockDoubleBenefitCondition = 0;
    int unlockDMCondition = 0;
    int unlockMMCondition = 0;
    int unlockArenaCondition = 0;
    int unlockWorldCondition = 0;
    int unlockBossCondition = 0;
    int unlockSurveyCondition = 0;
    int unlockMealCondition = 0;
    int unlockSigninCondition = 0;
    int unlockExpeditionCondition = 0;
    int unlockIMActivityCondition = 0;
    int unlockPropCondition = 0;
    int unlockDiamondADLevel = 0;

    // Economy and timing constants.
    int washCost = 100;
    int maxLevelUp = 2000;
    int techEffectTime = 10800;
    int collectDiamondCoolingTime = 300;
    int BasePower = 1000;
    int TechnologyResetTime = 10800;
    int TechnologyCDLimit = 3;
    int DoubleBenefitTime = 21600;
    int DoubleBenefitResetTime = 300;
    int DoubleBenefitLimitTime = 172800;
    int RevolutionStartUnit = 12;  ///< decimal exponent of the first revolution threshold
    int RevolutionThresholdScale = 4;
    int RevolutionConstant_f = 2;
    int dailySuperRevolutionCount = 0;
    int offlineMinTime = 0;
    int offlineLimitTime = 21600;
    int offlineDoubleTime_again = 0;
    int ADLoadResetTime = 30;
    std::vector<float> cameraHeight;  ///< battle camera height, entry epoch - 1
    int awardDiamond = 0;
    float forcingRevolutionTime = 86400;
    int adTicketLimit = 10;
    int adTicketResetTime = 30;
    float SceneCameraResolutionRatio = 0.9f;

    // Number display: entry k - 1 follows numbers from 10^(3k) to below 10^(3k+3).
    std::vector<std::string> moneyUnit;

    // Nested tables.
    std::vector<MedicineInfo> MedicineInfos;
    std::vector<StageReward> StageRewards;
    std::vector<ArenaStore> Stores;
    std::vector<ArenaRankConfig> RankConfigs;
    std::optional<WorldBossReward> BossReward;
    std::vector<WorldBossRankReward> BossRankRewards;

    ENGINE_FIELDS(configEnv, Language, openObjectLevelUpAD, openActivity, openSwitchLanguageBtn,
                  OpenDiamondBag, GameActivity, EditorPlatForm, useGuide, useComics, unlockAll, unlockProp,
                  openCheatButton, haveEnemy, openShadow, openHigtFrameRate, openAlogyTest, openConsole,
                  openAccount, openTurntableCount, openLocalizationCheck, useOfficialServer,
                  enableHttpEncrypt, useMaxTotalConfig, openWarLevel, openEpochLevel, unlockResearchCondition,
                  unlockWarCondition, unlockMilitaryCondition, unlockHistoryCondition, unlockGiantCondition,
                  unlockDoubleBenefitCondition, unlockDMCondition, unlockMMCondition, unlockArenaCondition,
                  unlockWorldCondition, unlockBossCondition, unlockSurveyCondition, unlockMealCondition,
                  unlockSigninCondition, unlockExpeditionCondition, unlockIMActivityCondition,
                  unlockPropCondition, unlockDiamondADLevel, washCost, maxLevelUp, techEffectTime,
                  collectDiamondCoolingTime, BasePower, TechnologyResetTime, TechnologyCDLimit,
                  DoubleBenefitTime, DoubleBenefitResetTime, DoubleBenefitLimitTime, RevolutionStartUnit,
                  RevolutionThresholdScale, RevolutionConstant_f, dailySuperRevolutionCount, offlineMinTime,
                  offlineLimitTime, offlineDoubleTime_again, ADLoadResetTime, cameraHeight, awardDiamond,
                  forcingRevolutionTime, adTicketLimit, adTicketResetTime, SceneCameraResolutionRatio,
                  moneyUnit, MedicineInfos, StageRewards, Stores, RankConfigs, BossReward, BossRankRewards)
};
