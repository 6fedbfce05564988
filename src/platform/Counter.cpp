/*
 * Turns game happenings into named analytics events with JSON properties. Callers use the static
 * operations, which build a property object and pass it to CounterHelper::Track, where it is
 * dropped unless the official server is in use; onEvent and sendPageShow go to AnalyticsCtrl
 * directly and skip that gate. Currency reports share Send and read the balance from the live
 * records at the moment of the call. The component instance itself matters only for its start
 * time, the one-time start event and the custom header.
 */
#include "platform/Counter.h"

#include <nlohmann/json.hpp>

#include "cards/CardData.h"
#include "core/SaveDataMgr.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "engine/base/Debug.h"
#include "engine/base/Json.h"
#include "net/NetTime.h"
#include "platform/ADHelper.h"
#include "platform/AnalyticsCtrl.h"
#include "platform/CounterHelper.h"
#include "social/ArenaData.h"
#include "warmap/WarData.h"

namespace {

using Json = nlohmann::ordered_json;

// The player record's value of a currency at this moment; 0 before the records load.
int CounterPlayerValue(int PlayerData::*field) {
    // Both the game root and its record are checked, since a report may come before either exists.
    // The raw pointer is taken because ->* does not work on the smart pointer itself.
    GameManager* root = GameManager::Instance();
    return root && root->PlayerData ? root->PlayerData.get()->*field : 0;
}

// Fetches a record through the save manager, so these values do not depend on the game root being
// present.
template <class T>
std::shared_ptr<T> CounterRecord() {
    return SaveDataMgr::Instance()->LoadPlayerData<T>();
}

}  // namespace

// The argument's value is ignored and only its type selects the overload. The span points into a
// function-static table, so it stays valid after the return. A new LevelUp member needs a row
// here.
std::span<const EnumMember<LevelUp>> EnumMembers(LevelUp) {
    static const std::vector<EnumMember<LevelUp>> table = {
        {LevelUp::project, "project", {}}, {LevelUp::soldier, "soldier", {}}, {LevelUp::map, "map", {}},
        {LevelUp::age, "age", {}},         {LevelUp::giant, "giant", {}},
    };
    return table;
}

// A later instance replaces the earlier one in Instance; the static reports are unaffected because
// they never read it.
void Counter::Awake() {
    Instance = this;
    startTime = NetTime::Now().ToUnixSeconds();
}

// The flag makes disabling and enabling the component again silent. It belongs to the instance, so
// another Counter would report its own start.
void Counter::OnEnable() {
    if (enabledOnce_) return;
    enabledOnce_ = true;
    onEvent("game_start", Json::object());
}

// One click yields two events. Their position keys differ in case, "ad_position" and
// "ad_Position", and JSON keys are case-sensitive, so neither can stand in for the other.
void Counter::AdButtonClick(const std::string& position, int positionType) {
    Json click;
    click["ad_type"] = "奖励视频";
    click["ad_position"] = position;
    click["ad_position_type"] = positionType;
    click["rit_id"] = ADHelper::Instance()->rewardCodeId;
    CounterHelper::Track("quillo_game_button_click", click);
    CounterHelper::Track("button_click", Json{{"ad_Position", position}});
}

// The change is sent as given and is not derived from the two levels, so the caller must keep the
// three numbers consistent.
void Counter::OnLevelUp(LevelUp levelUp, int id, int afLevel, int belevel, int changeLevel) {
    Json data;
    data["aflevel"] = afLevel;
    data["beLevel"] = belevel;
    data["changeLevel"] = changeLevel;
    data["id"] = id;
    data["type1"] = EnumExtension::GetName(levelUp);
    CounterHelper::Track("quillo_game_levelup", data);
}

// The enemy count is accepted but not reported. The nested pairs become a JSON object because each
// is a two-element list starting with a string.
void Counter::StartBattle(int playType, int play_lev, int) {
    CounterHelper::Track("gt_start_play",
                         Json{{"play_type", playType}, {"play_lev", play_lev}, {"is_continue", 1}});
}

void Counter::EndBattle(int playType, int play_lev, int, bool isWin) {
    Json data;
    data["play_type"] = playType;
    data["play_lev"] = play_lev;
    data["is_continue"] = 1;
    data["result"] = isWin;
    data["passed"] = "no";
    CounterHelper::Track("gt_end_play", data);
}

void Counter::OnSystemUnlock(const std::string& unlockType, const std::string& unlockname) {
    CounterHelper::Track(
        "quillo_game_unlock",
        Json{{"unlocktype", unlockType}, {"unlockname", unlockname.empty() ? unlockType : unlockname}});
}

// The battle is counted before the event reaches the gate, so the saved count advances even when
// the event is dropped. A stored 4 becomes 5, and 5 is reported; without a player record acuStage
// stays 0.
void Counter::onMapResult(bool win, float duration, const std::string& enemy_name, int enemy_level) {
    int acuStage = 0;
    if (GameManager* root = GameManager::Instance(); root && root->PlayerData) {
        acuStage = ++root->PlayerData->acuMapStage;
        root->PlayerData->SetDirty();
    }
    Json data;
    data["type_1"] = "结束战斗";
    data["duration"] = duration;
    data["enemy_id"] = enemy_name;
    data["enemy_level"] = enemy_level;
    // The war level is read now, so a caller that advances it before reporting would send the new
    // level.
    data["map"] = CounterRecord<WarData>()->curWarLevel;
    data["result"] = win;
    data["acuStage"] = acuStage;
    CounterHelper::Track("stage", data);
}

// Only the bucket kind, the direction and the reason are sent; the amount and the diamond cost are
// ignored.
void Counter::OnBucketChange(int, bool isAdd, int, const std::string& reason, bool isGold) {
    CounterHelper::Track("props", Json{{"props_type", isGold ? "黄金水桶" : "普通水桶"},
                                       {"actType", isAdd ? "获取" : "使用"},
                                       {"reason", reason}});
}

// The amount goes out as passed, with the direction in addorreduce. Spending 50 diamonds with 120
// in the record sends mchange 50, addorreduce 0 and moneyleft 120. The balance is the one after
// the change only if the caller has already applied it.
void Counter::Send(const char* eventName, int moneytype, int value, bool add, int left,
                   const std::string& method) {
    Json data;
    data["moneytype"] = moneytype;
    data["addorreduce"] = add ? 1 : 0;
    data["mchange"] = value;
    data["moneyleft"] = left;
    data["reason"] = method;
    CounterHelper::Track(eventName, data);
}

void Counter::OnDiamondChange(int value, bool add, const std::string& method) {
    Send("moneyflow", 1, value, add, CounterPlayerValue(&PlayerData::diamond), method);
}
// Arena points live in their own record, not in PlayerData, hence the different lookup; hero
// points below come from CardData in the same way.
void Counter::OnPointChange(int value, bool add, const std::string& method) {
    Send("moneyFlow", 2, value, add, CounterRecord<ArenaData>()->CompetitivePoints, method);
}
void Counter::OnHeroPointChange(int value, bool add, const std::string& method) {
    Send("moneyFlow", 3, value, add, CounterRecord<CardData>()->giantPoint, method);
}
void Counter::OnBudgetChange(int value, bool add, const std::string& method) {
    Send("moneyFlow", 4, value, add, CounterPlayerValue(&PlayerData::budget), method);
}
void Counter::OnADTicketChange(int value, bool add, const std::string& method) {
    Send("moneyflow", 11, value, add, CounterPlayerValue(&PlayerData::adTicketCount), method);
}
void Counter::OnLowPropChoiceTicketChange(int value, bool add, const std::string& method) {
    Send("moneyflow", 12, value, add, CounterPlayerValue(&PlayerData::lowPropChoiceTicket), method);
}
void Counter::OnHighPropChoiceTicketChange(int value, bool add, const std::string& method) {
    Send("moneyflow", 13, value, add, CounterPlayerValue(&PlayerData::highPropChoiceTicket), method);
}
void Counter::OnPropTicketChange(int value, bool add, const std::string& method) {
    Send("moneyflow", 14, value, add, CounterPlayerValue(&PlayerData::propTicket), method);
}
void Counter::OnSkyDrawTicketChange(int value, bool add, const std::string& method) {
    Send("moneyflow", 15, value, add, CounterPlayerValue(&PlayerData::skyDrawTicket), method);
}
void Counter::OnGroundDrawTicketChange(int value, bool add, const std::string& method) {
    Send("moneyflow", 16, value, add, CounterPlayerValue(&PlayerData::groundDrawTicket), method);
}
void Counter::OnAlogyRelicChange(int value, bool add, const std::string& method) {
    Send("moneyflow", 17, value, add, CounterPlayerValue(&PlayerData::alogyRelic), method);
}
// Does not use Send because the shape differs: the currency is under "type" and the direction is a
// JSON boolean, not 1 or 0.
void Counter::OnExpeditionCoinChange(int value, bool add, const std::string& method) {
    CounterHelper::Track("moneyFlow",
                         Json{{"type", 5}, {"mchange", value}, {"add", add}, {"reason", method}});
}

void Counter::onEvent(const std::string& eventId, const Properties& data) {
    engine::Debug::Log("上报:  " + eventId);
    AnalyticsCtrl::Instance()->Track(eventId, data);
}

// The name must match an entry of pages exactly, including case; anything else is dropped
// silently.
void Counter::sendPageShow(const std::string& identity) {
    if (std::find(pages.begin(), pages.end(), identity) == pages.end()) return;
    AnalyticsCtrl::Instance()->Track("page_show", Json{{"page_type", identity}});
}

// The object is created on first use. Setting a label again overwrites its value.
void Counter::setCustomHeader(const std::string& label, const Properties& value) {
    if (!customHeader) customHeader = std::make_shared<Properties>(Properties::object());
    (*customHeader)[label] = value;
}

void Counter::onEventV3(const std::string&, const Properties&) {}
void Counter::AdButtonShow(const std::string&, int) {}
void Counter::ShowGuide(int, const std::string&) {}
void Counter::OnButtonEvent(const std::string&, const std::string&, float) {}
void Counter::OnRankChange(int, int, int) {}

// A null dictionary gives empty text, whereas an empty one is still dumped as JSON.
std::string Counter::toJson(const Properties* dict) {
    return dict ? engine::DumpJson(*dict) : std::string();
}

// Returns an empty object, not a default-constructed value, which would be JSON null. It is
// independent of customHeader.
Counter::Properties Counter::getHeaderInfo() {
    return Properties::object();
}
