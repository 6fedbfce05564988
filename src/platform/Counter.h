// The analytics vocabulary of currency flows, battles, unlocks, level-ups and ad buttons. A
// component on the start scene: when first enabled it reports "game_start". Its operations are
// static and need no instance; most go through CounterHelper's official-server gate.
#pragma once

#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <span>
#include <string>
#include <vector>

#include "core/EnumExtension.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

enum class LevelUp { project, soldier, map, age, giant };
std::span<const EnumMember<LevelUp>> EnumMembers(LevelUp);

class Counter : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "Counter";
    using Properties = nlohmann::ordered_json;

    static inline engine::Ref<Counter> Instance;
    int64_t startTime = 0;                         ///< Unix seconds of the server clock at creation
    std::shared_ptr<Properties> customHeader;      ///< label -> value; nothing reads it
    static inline std::vector<std::string> pages;  ///< the page names sendPageShow reports

    void Awake() override;
    void OnEnable() override;

    // "quillo_game_button_click" {"ad_type": "奖励视频", "ad_position", "ad_position_type",
    // "rit_id"}, then "button_click" {"ad_Position"}.
    static void AdButtonClick(const std::string& position, int positionType);
    static void OnLevelUp(LevelUp levelUp, int id, int afLevel, int belevel, int changeLevel);
    static void StartBattle(int playType, int play_lev, int enemyCount);
    static void EndBattle(int playType, int play_lev, int enemyCount, bool isWin);
    // An empty name reports the type as the name.
    static void OnSystemUnlock(const std::string& unlockType, const std::string& unlockname);
    // Counts the campaign battle in the player record ("acuStage" carries the new count).
    static void onMapResult(bool win, float duration, const std::string& enemy_name, int enemy_level);
    static void OnBucketChange(int amount, bool isAdd, int costDiamond, const std::string& reason,
                               bool isGold);
    // "moneyFlow" for iron blocks: moneytype 4, addorreduce, mchange, moneyleft (the player
    // record's budget at this moment) and reason.
    static void OnBudgetChange(int value, bool add, const std::string& method);
    // The same report for the other currencies, each with its moneytype and the local balance
    // (diamonds, ad tickets, prop tickets, draw tickets and relics use the event "moneyflow").
    static void OnDiamondChange(int value, bool add, const std::string& method);
    static void OnPointChange(int value, bool add, const std::string& method);
    static void OnHeroPointChange(int value, bool add, const std::string& method);
    static void OnADTicketChange(int value, bool add, const std::string& method);
    static void OnLowPropChoiceTicketChange(int value, bool add, const std::string& method);
    static void OnHighPropChoiceTicketChange(int value, bool add, const std::string& method);
    static void OnPropTicketChange(int value, bool add, const std::string& method);
    static void OnSkyDrawTicketChange(int value, bool add, const std::string& method);
    static void OnGroundDrawTicketChange(int value, bool add, const std::string& method);
    static void OnAlogyRelicChange(int value, bool add, const std::string& method);
    // "moneyFlow" with type 5, mchange, add and reason (no balance).
    static void OnExpeditionCoinChange(int value, bool add, const std::string& method);
    // A debug line "上报:  " + id, then the event straight to the analytics controller.
    static void onEvent(const std::string& eventId, const Properties& data);
    // "page_show" {"page_type"} for the names in pages only (none).
    static void sendPageShow(const std::string& identity);
    void setCustomHeader(const std::string& label, const Properties& value);

    // Built and dropped: nothing is sent.
    static void onEventV3(const std::string& label, const Properties& data);
    static void AdButtonShow(const std::string& position, int positionType);
    static void ShowGuide(int step, const std::string& stepContent);
    static void OnButtonEvent(const std::string& btnName, const std::string& btnResult, float probability);
    static void OnRankChange(int type, int rank, int point);
    static void NotifyCustomHeader() {}
    static void ttInit() {}
    static std::string toJson(const Properties* dict);
    static Properties getHeaderInfo();

    static void ResetForTests() { Instance.reset(); }

private:
    static void Send(const char* eventName, int moneytype, int value, bool add, int left,
                     const std::string& method);
    bool enabledOnce_ = false;
};
