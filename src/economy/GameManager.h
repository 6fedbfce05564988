// The game root, as far as the design tables, the player record, the localization and the game
// utilities need it so far: the loaded records, the running economy values that the record's
// snapshot copies, the generated research entries, the save request, the language alignment
// at start-up and the reward fly effect. The game loop completes it.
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
#include "engine/core/Math.h"
#include "engine/core/MonoBehaviour.h"
#include "shop/VideoADName.h"

namespace engine {
class Transform;
}

class GameManager : public engine::MonoBehaviour {
public:
    // The live game root, or null before the start scene creates it.
    static GameManager* Instance();

    std::shared_ptr<::PlayerData> PlayerData;            ///< null until the records have loaded
    std::shared_ptr<::MainMissionData> MainMissionData;  ///< null until the records have loaded

    // Running economy values; a map that is none does not exist yet.
    BigNumber nextRevolutionPower;  ///< the next revolution threshold; zero = recompute
    std::optional<std::map<std::string, BigNumber>> industryCost;            ///< upgrade cost per cost key
    std::optional<std::map<std::string, BigNumber>> industryUnlockAddition;  ///< level-bonus multipliers
    std::optional<std::map<std::string, std::map<std::string, BigNumber>>>
        intensifyAddition;                                                    ///< kind → target
    std::optional<std::map<std::string, BigNumber>> CacheCardEffectAddition;  ///< "project_" + industry id
    BigNumber powerPerMult = BigNumber::One();                                ///< the income multiplier
    // Generated research entries by id; none after teardown.
    std::optional<std::map<int, std::shared_ptr<Intensify>>> CacheIntensifies;

    bool InCliam = false;  ///< a reward fly effect is running
    // The player's very-low-quality choice ("onlinetindel_VeryLowQualityMark" = 1): the device
    // counts as low-end. The game loop reads it from the store when the root is created.
    bool VeryLowQualityMark = false;
    bool LowQualityMark = false;  ///< the device runs in low quality; the game loop decides it at start-up

    void Awake() override;
    void OnDestroy() override;
    // The per-frame step: the screen recorder's length check. The rest of the tick comes with
    // the economy loop.
    void Update() override;

    // With true: the pending count is cleared, the player record takes its snapshot
    // (doBeforeSave) and the held records are marked dirty for the save manager's next write
    // pass. With false: one more pending save, which the game loop flushes on a timer.
    static void Save(bool isRefresh);
    int PendingSaves() const { return pendingSaves_; }

    // The account-switch teardown: the running economy values and the references to the
    // records go, so nothing of the old account is written after the store is wiped.
    void clearGame();
    // Runs the start again in place (design tables, records, start-up chain) through the hook
    // that the program's start-up sets; without one, nothing.
    static void StartGameFromPullData();
    static inline std::function<void()> startGameHook;
    static void SetTargetFrameRate(int v);

    // Recomputes the income per second of every industry from the current multipliers.
    void ReCalculatePower();
    int ReCalculatePowerCount() const { return reCalculatePowerCount_; }

    bool isStarted = false;  ///< the power task has begun
    // Begins the power task: marks it started and recomputes the income. The income routine
    // and the development screen join it with the economy loop.
    void StartPower();

    // Whether the offline-income screen will open for this source. A feed launch blocks it unless
    // the feed outcome asks ("DirectOutcome"), which always gets it. The offline time and the
    // screen itself come with the economy loop; until then no other source opens it.
    bool ShowOfflinePanel(const std::string& from);

    // Adds the amount to the player's power (coins), then runs doSomeThing. The income loop and
    // its change event come with the economy loop; until then the record's balance takes it.
    void GetPower(const BigNumber& power, const std::function<void()>& doSomeThing = nullptr,
                  const std::string& method = "");
    // True exactly when the player's industry levels sum to 1 (nothing built beyond the start).
    bool getIsNewUser() const;
    // Whether the player may skip the ad adName stands for, with its source: "1" the ad-free uses
    // of the new mode, "2" the no-ad card; (true, "3") when not exempt and the player chose to
    // pay instead of this ad (never for Common).
    void GetAdState(const std::function<void(bool state, const std::string& source)>& cb,
                    Shop::VideoADName adName);

    // The only opener of the comic player: opens it and plays "Comics_1". Nothing calls it.
    static void OpenComics();

    // Aligns the UI-text package with the stored language: "ZH_HK" and "EN" set it (remembered
    // and forced); "ZH_CN", "KO" and "JA" leave it as it is.
    void CheckLanguage();

    // The reward fly effect: `num` copies of the template fly from startPos to targetPos under
    // `parent` (unscaled time), then onComplete runs. Needs the scene objects "UICamera" and
    // "Canvas"; without them only InCliam is set.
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
                         std::function<void()> onComplete, float duration, bool autoState, bool mask);
    const std::vector<AwardEffect>& AwardEffects() const { return awardEffects_; }

    ENGINE_COMPONENT(GameManager, engine::MonoBehaviour)

private:
    int pendingSaves_ = 0;
    int reCalculatePowerCount_ = 0;
    std::vector<AwardEffect> awardEffects_;
};
