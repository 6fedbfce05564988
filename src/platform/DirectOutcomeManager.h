// Feed-launch outcomes of the mini-game hosts: when a feature reaches a moment worth a reminder
// it asks for a feed card for its outcome (through the feed service), and when the game is
// launched from such a card the matching outcome takes the player there (the offline income, the
// carrot gift, the campaign harvest, the card draw). Rules from the remote configuration file
// gate both. Nothing runs while feed subscription is off, which it is on every host but "dy".
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "platform/DirectConditionChecker.h"
#include "platform/DirectOutcomeBase.h"
#include "platform/DirectOutcomeConfig.h"
#include "platform/PlatformTypes.h"

namespace engine {
class Object;
}

class DirectOutcomeManager : public Singleton<DirectOutcomeManager> {
public:
    static constexpr const char* kConfigPath = "/Configs/DirectOutcome/DirectOutcomeCfg.json";
    // Stored values: "DirectOutcome_" + name, Unix seconds as decimal text on the server clock.
    static constexpr const char* kKeyPrefix = "DirectOutcome_";
    static constexpr const char* kLastRequestSubscribeTimeS = "LastRequestSubscribeTimeS";
    static constexpr const char* kLastTriggerSucTimeS = "LastTriggerSucTimeS";
    static constexpr int kReadySceneId = 7001;  ///< the scene reported to the host when ready

    bool IsTest = false;    ///< the remote devCodeList holds 3; read when created
    bool IsStrict = false;  ///< it holds 5: the scene is reported only after a won trigger

    DirectOutcomeManager();
    ~DirectOutcomeManager() override;

    // Main-scene entry: reports readiness, fetches the configuration file without cache, then
    // ResetConfig and cb(true). Nothing while feed subscription is off.
    void OnEnterMain(std::function<void(bool)> cb = nullptr);
    // Parses the entries, rebuilds the outcomes (an outcome without its entry is absent) and
    // decides the launch trigger.
    void ResetConfig(const std::string& text);
    // Asks the outcome of that type for a feed card from this source; whether it asked.
    bool RequestByType(DirectOutcomeType type, DirectFromType fromType,
                       const std::string& customJsonData = "");
    // Decides the launch outcome once per run; from "Resume" also counts a return to the game.
    void CheckTrigger(const std::string& from);
    void DirectReady(bool isReady, bool isFromTrigger);

    const DirectOutcomeConfig* GetCfgById(int id) const;
    DirectOutcomeBase* GetDirectOutcomeByType(DirectOutcomeType type) const;
    DirectOutcomeBase* GetDirectOutcomeByCfgId(int id) const;
    // Offline reward 2, main food 3, war food 4, card draw 1, anything else 0.
    static int GetResumeGameType(DirectOutcomeType type);
    static void SetDirectOutcomeData(const std::string& key, const std::string& data);
    // The stored text; empty when none.
    static std::string GetDirectOutcomeData(const std::string& key);
    // A warning line; in test mode also a toast of 2.5 s.
    void ShowTestTips(const std::string& str);
    // 0 allowed, -1 refused.
    int CommonCanRequestSubscribe(DirectFromType fromType, const std::optional<DirectRuleGroups>& groups);
    int CommonCanTrigger(int cfgId, const std::optional<DirectRuleGroups>& groups);
    // The feed request for cfg, due at data (Unix seconds as text; now in test mode); cb gets the
    // service's answer after the test tip, and then the answer's time is stored.
    void CommonRequestSubscribe(const DirectOutcomeConfig& cfg, const std::string& data,
                                Fennick::CodeTextCallback cb);
    // The game root's once-a-second call; nothing to do.
    void OnSecond() {}

    bool isTriggerOver() const { return _isTriggerOver; }
    int resumeCount() const { return _resumeCount; }
    const std::vector<DirectOutcomeConfig>& configs() const { return _directOutcomeConfigList; }

protected:
    void OnGetNewInstance() override;

private:
    std::vector<std::unique_ptr<DirectOutcomeBase>> _directOutcomes;
    std::vector<DirectOutcomeConfig> _directOutcomeConfigList;
    DirectConditionChecker _directConditionChecker;
    bool _isTriggerOver = false;
    int _resumeCount = 0;
    std::unique_ptr<engine::Object> shakeTarget_;  ///< what the vibration sequence is bound to
};
