/*
 * Carries out the player record's own operations: it builds the first-start record, turns stamps
 * into seconds left, changes balances, unlocks and profile choices, and prepares the record for
 * saving. Lengths and caps come from the configuration, while running big numbers live in the game
 * root and are copied back as text by doBeforeSave, which therefore has to run before the record
 * is written out. Some methods save at once, others only call SetDirty or leave the save to their
 * caller. The root can be absent, for which its readers here have a fallback.
 */
#include "data/PlayerData.h"

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>

#include "cards/CardEffectHelper.h"
#include "cards/CardEffectManager.h"
#include "core/EventManager.h"
#include "core/LogMgr.h"
#include "core/SaveDataMgr.h"
#include "data/ConfigManager.h"
#include "data/LocalizationHelper.h"
#include "data/PlayerDataEx.h"
#include "data/UITextLocalization.h"
#include "economy/GameManager.h"
#include "engine/base/JsonReflect.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "hub/GameActivity.h"
#include "hub/UI_Main.h"
#include "net/NetTime.h"
#include "net/UnbiasedTime.h"
#include "platform/Counter.h"
#include "platform/CounterHelper.h"
#include "platform/DirectOutcomeManager.h"
#include "platform/SdkMgr.h"
#include "shop/PurchaseData.h"
#include "shop/Purchaser.h"
#include "ui/TipsMgr.h"

using engine::DateTime;

engine::JsonResult PlayerData::ToJsonText(std::string& out) const {
    return engine::ToJson(*this, out, engine::JsonWriteOptions{false, true});
}

engine::JsonResult PlayerData::FromJsonText(std::string_view text) {
    // Taken before the parse, so a read that fails after filling some fields also counts as a
    // change of content.
    generation_ = NextGeneration();
    return engine::FromJson(text, *this);
}

// One counter serves the whole process, so two records never share a number, and a cache keyed by
// it can tell a new record from a reread one.
uint64_t PlayerData::NextGeneration() {
    static uint64_t next = 0;
    return ++next;
}

namespace {

GameManager* Root() {
    return GameManager::Instance();
}

// Falls back to a default-built Config, so callers can dereference the result without a null
// check.
std::shared_ptr<Config> Settings() {
    std::shared_ptr<Config> config = ConfigManager::GetConfig();
    return config ? config : std::make_shared<Config>();
}

// The industry caps of the design tables: the holder's once loaded, else the asset's.
std::vector<ObjectCap> IndustryCaps() {
    ConfigManager* holder = ConfigManager::Instance();
    if (holder && holder->ObjectCaps) return *holder->ObjectCaps;
    if (holder && holder->ObjectConfig) return holder->ObjectConfig->ObjectCaps;
    if (auto tables = engine::Resources::Load<ObjectConfig>(ObjectConfig::AssetPath))
        return tables->ObjectCaps;
    // With no source at all the list is empty, and a default record then gets no industry entries.
    return {};
}

// With length 120, a stamp 50 seconds old gives 70. A stamp 30 seconds ahead would give 150 and is
// cut to 120, so a clock set back cannot stretch a cooldown beyond its length.
float Remaining(const std::string& stamp, float length) {
    double elapsed = (UnbiasedTime::Now() - PlayerData::DecodeStamp(stamp)).TotalSeconds();
    double left = length - elapsed;
    // The inner max keeps the upper bound from dropping below 0 for a negative length, since
    // std::clamp is undefined when its bounds are reversed.
    return static_cast<float>(std::clamp(left, 0.0, static_cast<double>(std::max(length, 0.0f))));
}

template <class T>
bool Contains(const std::vector<T>& list, const T& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Log texts show a decoration by its description once the enumeration has a member table.
template <class E>
std::string DescriptionText(E value) {
    // Decided at compile time for each E; the branch not taken is never instantiated, so an
    // enumeration without a member table still compiles.
    if constexpr (requires { EnumMembers(value); })
        return EnumExtension::ToDescription(value);
    else
        return std::to_string(static_cast<int>(value));
}

std::string DecorationText(int id) {
    return DescriptionText(static_cast<GameActivity>(id));
}

std::string TimeText(DateTime t) {
    return t.ToString("yyyy/M/d H:mm:ss");
}

}  // namespace

std::shared_ptr<SaveJsonData> PlayerData::GetDefault() const {
    // The defaults go into a new object; the record this is called on stays as it is.
    auto data = std::make_shared<PlayerData>();
    std::shared_ptr<Config> config = Settings();
    data->_power = std::to_string(config->BasePower);
    data->_totalPower = data->_power;
    data->getFreeDoubleBenefit = false;
    bool first = true;
    // Only the number of caps matters here, not their content: three caps give 1, 0, 0 in both
    // lists, which keeps the two lists equally long.
    for (const ObjectCap& cap : IndustryCaps()) {
        (void)cap;
        data->objectLevel.push_back(first ? 1 : 0);
        data->industryUnlock.push_back(first ? 1 : 0);
        first = false;
    }
    data->diamond = 0;
    data->budget = 0;
    data->epoch = 1;
    data->cacheRevolutionBonus = std::to_string(config->RevolutionConstant_f);
    data->regTime = NetTime::Now().ToString("yyyy-MM-dd");
    data->InitObjectUnlockState();
    data->language = LanguageInfo::NameOfCode(UITextLocalization::CurrentLanguageCode());
    return data;
}

std::string PlayerData::Stamp(DateTime moment) {
    return std::to_string(moment.ToBinary());
}

DateTime PlayerData::DecodeStamp(const std::string& stamp) {
    int64_t binary = 0;
    auto [end, ec] = std::from_chars(stamp.data(), stamp.data() + stamp.size(), binary);
    // The number must span the whole text: "12x" stops early and is rejected, as are an empty text
    // and one too large for 64 bits.
    if (ec != std::errc() || end != stamp.data() + stamp.size()) {
        Fennick::LogMgr::LogWaring("PlayerData: not a stamp, read as never: ", stamp);
        return DateTime();
    }
    return DateTime::FromBinary(binary);
}

// ---- cooldowns ----

float PlayerData::getADTicketResetTime() const {
    return Remaining(lastADTicketTime, static_cast<float>(Settings()->adTicketResetTime));
}

void PlayerData::SyncADTicketResetTime() {
    lastADTicketTime = Stamp(UnbiasedTime::Now());
}

float PlayerData::getCollectDiamondResetTime() const {
    // The shorter of the configured length and the one stored at the last sync applies. With 600
    // stored and 300 configured the wait is 300, and with the two swapped it is 300 again, so a
    // new configuration can shorten a running wait but not lengthen it.
    int length = std::min(Settings()->collectDiamondCoolingTime, cacheCollectDiamondDuration);
    return Remaining(lastCollectDiamondTime, static_cast<float>(length));
}

void PlayerData::SyncCollectDiamondTime() {
    lastCollectDiamondTime = Stamp(UnbiasedTime::Now());
    // Stored together with the stamp, because the getter takes the smaller length; left at its
    // initial 0, the cooldown would read as finished at once.
    cacheCollectDiamondDuration = Settings()->collectDiamondCoolingTime;
}

float PlayerData::getDoubleBenefitClickResetTime() const {
    int length = std::min(Settings()->DoubleBenefitResetTime, cacheDoubleBenefitClickDuration);
    return Remaining(lastDoubleBenefitClickTime, static_cast<float>(length));
}

void PlayerData::SyncDoubleBenefitClickTime() {
    lastDoubleBenefitClickTime = Stamp(UnbiasedTime::Now());
    cacheDoubleBenefitClickDuration = Settings()->DoubleBenefitResetTime;
}

float PlayerData::getTechnologyResetTime() const {
    int length = std::min(Settings()->TechnologyResetTime, cacheTechnologyDuration);
    return Remaining(lastTechnologyTime, static_cast<float>(length));
}

float PlayerData::checkEnableUploadArchive() const {
    // This length is a fixed two minutes, independent of the configuration.
    return Remaining(lastUploadArchiveTime, 120.0f);
}

void PlayerData::SyncUploadArchiveTime() {
    lastUploadArchiveTime = Stamp(UnbiasedTime::Now());
}

float PlayerData::getNoADTime() const {
    // The stored length counts when purchases have extended it; the max guarantees at least one
    // current NoADTime from the stamp.
    return Remaining(lastNoADTime, std::max(static_cast<float>(Purchaser::NoADTime), cacheNoADDuration));
}

void PlayerData::SyncNoADTime() {
    // A purchase during a running period lengthens it and leaves the stamp alone, so no time left
    // is lost. If NoADTime were 600, a second purchase after 200 seconds would make the length
    // 1200 and leave 1000. Once the period has run out, stamp and length start afresh.
    if (getNoADTime() > 0) {
        cacheNoADDuration += static_cast<float>(Purchaser::NoADTime);
        return;
    }
    lastNoADTime = Stamp(UnbiasedTime::Now());
    cacheNoADDuration = static_cast<float>(Purchaser::NoADTime);
}

bool PlayerData::NoAdInEffect() const {
    // Unlike getNoADTime, this compares an end moment, not a start and a length, and it uses the
    // server clock. The end moment itself still counts, and a stamp of "0" lies in the past and
    // gives false.
    return NetTime::Now() <= DecodeStamp(freeAdsEndTime);
}

// ---- account, language, iron ----

double PlayerData::getOfflineTime() const {
    DateTime stamp = DecodeStamp(offlineTime);
    DateTime now = UnbiasedTime::Now();
    // Engine time is read only while a runtime exists; otherwise the log shows 0 and 1 in its
    // place.
    bool engineRunning = engine::Runtime::HasCurrent();
    Fennick::LogMgr::LogNormal("getOfflineTime offlineTime: ", TimeText(stamp), " now: ", TimeText(now),
                               "NetTime.realtimeSinceStartup: ", NetTime::realtimeSinceStartup(),
                               "NetTime.NetTimeStamp: ", NetTime::NetTimeStamp(),
                               "NetTime.intervalSeconds: ", NetTime::intervalSeconds(),
                               "Time.time: ", engineRunning ? engine::Time::time() : 0.0,
                               "timescale: ", engineRunning ? engine::Time::timeScale() : 1.0f);
    // Not clamped, unlike the cooldowns: a stamp of "0" yields a huge span, so callers have to
    // bound the result themselves.
    return (now - stamp).TotalSeconds();
}

void PlayerData::SetUserId(const std::string& userId, bool isRefresh) {
    if (!ttUserId.empty() && !isRefresh) return;
    ttUserId = userId;
    playerId = userId;
    // The callback captures nothing, so it can arrive after this record has been replaced.
    Fennick::SdkMgr::Instance()->bindGameUserId(userId, [](bool ok, const std::string& message) {
        if (!ok) Fennick::SdkMgr::Instance()->showGameTips("绑定游戏id失败!" + message);
    });
}

void PlayerData::SetLanguage(Language value) {
    language = EnumExtension::GetName(value);
    GameManager::Save(true);
}

void PlayerData::GainBudget(int _coin, const std::string& method) {
    budget += _coin;
    if (method == "升级获取") {
        // Asked once and kept, so that the extra iron and the tip agree. Only gains by this method
        // can double: 10 blocks add 20 to the budget, and the tip names the extra 10.
        const bool more = CardEffectManager::Instance()->getMoreIron();
        if (more) budget += _coin;
        if (_coin > 0 && more)
            TipsMgr::ShowLuckyTips(LocalizationHelper::GetWord("额外获取x铁块", _coin),
                                   CardCache{"25", false});
    }
    GameManager::Save(true);
    Counter::OnBudgetChange(_coin, true, method);
}

void PlayerData::ConsumeBudget(int _cost, const std::string& method) {
    // The balance is not checked here; a cost above the budget leaves it negative, so callers
    // compare first.
    budget -= _cost;
    GameManager::Save(true);
    Counter::OnBudgetChange(_cost, false, method);
}

// ---- industries ----

int PlayerData::getIndustryLevel(int id) const {
    // The checked access throws for an id outside the list; id 0 wraps to a huge index and throws
    // too. getIndustryUnlock instead reads such ids as 0.
    return objectLevel.at(static_cast<size_t>(id - 1));
}

int PlayerData::getIndustryUnlock(int id) const {
    if (id < 1 || id > static_cast<int>(industryUnlock.size())) return 0;
    return industryUnlock[static_cast<size_t>(id - 1)];
}

void PlayerData::setIndustryUnlock(int id, int level) {
    // Throws for an id without an entry, so the list must already be filled, as GetDefault does.
    industryUnlock.at(static_cast<size_t>(id - 1)) = level;
}

void PlayerData::InitObjectUnlockState() {
    // A map with entries is kept, so calling this on a loaded record does not close industries
    // already opened.
    if (!objectUnlockState.empty()) return;
    // The first eight names start open; Culture and Research, at indexes 8 and 9, start closed
    // until RecordUnlockState opens them.
    for (int i = 0; i < 10; ++i) objectUnlockState[IndustryNames[i]] = i < 8;
}

bool PlayerData::GetUnlockState(int objectId) const {
    // Ids outside the ten industries count as unlocked, whereas an industry missing from the map
    // counts as locked.
    if (objectId < 1 || objectId > 10) return true;
    auto it = objectUnlockState.find(IndustryNames[objectId - 1]);
    return it != objectUnlockState.end() && it->second;
}

void PlayerData::RecordUnlockState() {
    GameManager* root = Root();
    // Without a root or mission data no level counts as passed. States are only ever set to true
    // here: one passed level opens Culture, two open Research as well.
    int passed = root && root->MainMissionData ? root->MainMissionData->passLevelCount : 0;
    if (passed >= 1) objectUnlockState["Culture"] = true;
    if (passed >= 2) objectUnlockState["Research"] = true;
    GameManager::Save(true);
}

std::string PlayerData::GetUnlockCondition(int id) const {
    // Ids 9 and 10 are Culture and Research, and the texts match the thresholds in
    // RecordUnlockState.
    if (id == 9) return LocalizationHelper::GetWord("通过第一关可解锁");
    if (id == 10) return LocalizationHelper::GetWord("通过第二关可解锁");
    return "";
}

double PlayerData::getProjectEvolve(int id) const {
    auto it = projectEvolve.find("project_" + std::to_string(id));
    return it == projectEvolve.end() ? 1.0 : it->second;
}

// ---- revolution and epoch ----

BigNumber PlayerData::getNextRevolutionPower() const {
    GameManager* root = Root();
    if (!root) return forceGetNextRevolutionPower(0);
    // Zero marks the root's cached value as not yet computed. The cache does not notice a change
    // of unlockTechnology, so it has to be zeroed or recomputed after a revolution, or the
    // previous threshold stays in force.
    if (root->revolutionPower == BigNumber::Zero()) root->revolutionPower = forceGetNextRevolutionPower(0);
    return root->revolutionPower;
}

BigNumber PlayerData::forceGetNextRevolutionPower(int more) const {
    std::shared_ptr<Config> config = Settings();
    // The base is 1 at the configured unit, multiplied by the scale once per revolution done. With
    // a scale of 10, three revolutions done and more at 1, the factor is 10 to the 4th.
    return BigNumber(1, config->RevolutionStartUnit) *
           BigNumber::Pow(BigNumber(static_cast<double>(config->RevolutionThresholdScale)),
                          unlockTechnology + more);
}

void PlayerData::EnterNewEpoch() {
    inRevolution = true;
    epoch += 1;
    // Emptied before the event goes out, so listeners see the new epoch with no industry counted
    // yet.
    RevolutionSucCache.clear();
    SetDirty();
    Fennick::EventManager::Instance()->DispatchEvent("NotifyEpochChange", epoch);
    // A record going from 0 to 1 is entering its first epoch and asks for no offline reward; from
    // 1 to 2 it does.
    if (epoch > 1)
        DirectOutcomeManager::Instance()->RequestByType(DirectOutcomeType::OfflineReward,
                                                        DirectFromType::EnterNewEpoch);
    Counter::onEvent("enter_new_age", nlohmann::ordered_json{{"age_id", epoch}});
}

void PlayerData::RefreshIndustryRevolution(int id) {
    // Each id is listed once, so repeated revolutions of one industry do not advance the count,
    // and nothing is listed outside a revolution phase.
    if (inRevolution && !Contains(RevolutionSucCache, id)) RevolutionSucCache.push_back(id);
    // Ten different ids mean that the ten industries are done. This ends the phase, and the
    // cleared list leaves the next epoch to start from nothing.
    if (RevolutionSucCache.size() > 9) {
        inRevolution = false;
        RevolutionSucCache.clear();
        Purchaser::UnlockGift(ShopProduct::伟Tindel养成礼包);
    }
}

void PlayerData::CheckTechCardEffect() {
    int cap = CardEffectHelper::GetExtraRevCDCount();
    if (cap < 1) return;
    DateTime now = UnbiasedTime::Now();
    // On first use the timer starts where the current technology cooldown ends, so charges do not
    // build up while that cooldown runs.
    if (lastTechCardEffectTime == "0")
        lastTechCardEffectTime = Stamp(now.AddSeconds(getTechnologyResetTime()));
    DateTime t = DecodeStamp(lastTechCardEffectTime);
    if (now <= t) return;
    double elapsed = (now - t).TotalSeconds();
    int period = Settings()->techEffectTime;
    // The check for a period of 0 or less also protects the division below.
    if (period <= 0 || elapsed < period) return;
    auto n = static_cast<int>(elapsed / period);
    // Limits the gain to the room left under the cap. With a period of 100, 250 seconds elapsed, a
    // cap of 3 and a count of 1, two periods have passed and both fit, giving a count of 3.
    n = n < 0 ? 0 : std::min(n, cap - techCardEffectCount);
    techCardEffectCount += n;
    // Advances by the periods credited, not to the present, so the 50 seconds left over in that
    // example count towards the next charge.
    lastTechCardEffectTime = Stamp(t.AddSeconds(static_cast<double>(n) * period));
    SetDirty();
}

// ---- the snapshot before a save, and the 1.1.8 migration ----

void PlayerData::WriteIndustryCost() {
    GameManager* root = Root();
    if (!root || !root->industryCost) return;
    for (const auto& [key, running] : *root->industryCost) {
        auto it = industryCostData.find(key);
        if (it == industryCostData.end()) {
            // Values are parsed before comparing because text order differs from number order: "9"
            // sorts after "10". A smaller running value is ignored, so a stored 500 survives a
            // running 300.
            industryCostData.emplace(key, running.ToString());
        } else if (!(running < BigNumber::Parse(it->second))) {
            it->second = running.ToString();
        }
    }
}

void PlayerData::doBeforeSave() {
    WriteIndustryCost();
    GameManager* root = Root();
    if (!root) return;
    if (root->industryUnlockAddition) {
        // Copied even when the root's map is empty, which empties the stored one. The three maps
        // below are skipped when empty, so values the root has not filled yet do not wipe the
        // stored ones.
        industryUnlockAddition_new.clear();
        for (const auto& [key, value] : *root->industryUnlockAddition)
            industryUnlockAddition_new[key] = value.ToString();
    }
    if (root->intensifyAddition && !root->intensifyAddition->empty()) {
        // Built aside and then moved in whole, so kinds and targets no longer in the root do not
        // linger in the record.
        std::map<std::string, std::map<std::string, std::string>> texts;
        for (const auto& [kind, targets] : *root->intensifyAddition)
            for (const auto& [target, value] : targets) texts[kind][target] = value.ToString();
        intensifyAddition_new = std::move(texts);
    }
    if (root->CacheCardEffectAddition && !root->CacheCardEffectAddition->empty()) {
        CacheCardEffectAddition.clear();
        for (const auto& [key, value] : *root->CacheCardEffectAddition)
            CacheCardEffectAddition[key] = value.ToString();
    }
    if (root->CacheIntensifies && !root->CacheIntensifies->empty()) {
        CacheIntensifiesConfig.clear();
        // Entries are written in the order of the root's map, and the list was cleared first, so
        // repeated saves do not pile up copies.
        for (const auto& [id, entry] : *root->CacheIntensifies)
            CacheIntensifiesConfig.push_back(entry->ToJson());
    }
    powerPerMult_BigNumber = root->powerPerMult.ToString();
}

void PlayerData::ChangeTo118() {
    if (!allLevelUpUnlock.empty()) {
        // Only the last entry of the old list is carried over; clearing the list makes a second
        // run leave the new value alone.
        allLevelUnlock = allLevelUpUnlock.back();
        allLevelUpUnlock.clear();
    }
    if (!intensifyDic.empty()) {
        maxIntensifyID = *std::max_element(intensifyDic.begin(), intensifyDic.end());
        // The old list of ids becomes a highest id plus the gaps below it: 1, 2, 5 gives a maximum
        // of 5 and the gaps 3 and 4. Without the clearing afterwards, a second run would append
        // the gaps again.
        for (int id = 1; id <= maxIntensifyID; ++id)
            if (!Contains(intensifyDic, id)) lockIntensifyCache.push_back(id);
        intensifyDic.clear();
    }
}

// ---- profile ----

void PlayerData::UnlockAvatar(const std::string& id) {
    if (!Contains(unlockedSuperAvatar, id)) unlockedSuperAvatar.push_back(id);
    SetDirty();
}

void PlayerData::GainAvatarFrame(int id) {
    // Leaves before the lists and the counter event, so a frame gained twice is neither marked new
    // again nor reported again.
    if (Contains(UnLockedAvatarFrame, id)) return;
    UnLockedAvatarFrame.push_back(id);
    newAvatarFrames.push_back(id);
    SetDirty();
    CounterHelper::Track("gainAvatar", nlohmann::ordered_json{{"avatarFrame", id}});
}

void PlayerData::GainAvatarFrame(const std::string& path) {
    // Frames given by path have their own pair of lists, apart from the numeric ids; a path
    // already owned is not added to either.
    if (!Contains(OwnedAvatarFrames, path)) {
        OwnedAvatarFrames.push_back(path);
        if (!Contains(UnlockAvatarFrames, path)) UnlockAvatarFrames.push_back(path);
    }
    SetDirty();
}

std::string PlayerData::GetCurAvatarFrame() const {
    if (CurAvatarFrameId < 1) return "";
    ConfigManager* holder = ConfigManager::Instance();
    const AvatarFrame* frame = holder && holder->AvatarFrameConfig
                                   ? holder->AvatarFrameConfig->GetAvatarFrameById(CurAvatarFrameId)
                                   : nullptr;
    // An id the loaded table does not know is treated like no frame, with an error logged, so
    // callers can always use the returned text.
    if (!frame) {
        Fennick::LogMgr::LogError("GetCurAvatarFrame: no avatar frame ", CurAvatarFrameId);
        return "";
    }
    return frame->path;
}

void PlayerData::SetGiantShow(const std::map<std::string, ShowGiantCard>& cards) {
    showGiantType.clear();
    showGiantCardId.clear();
    showGiantStarLevel.clear();
    // The readers rebuild the keys from this count as "0" up to count minus 1, so the caller must
    // number the slots from 0 without gaps: with the keys "0" and "2" the count is 2 and the
    // second card is never read.
    showGiantCount = static_cast<int>(cards.size());
    for (const auto& [key, card] : cards) {
        showGiantType[key] = card.cardType;
        showGiantCardId[key] = card.cardId;
        showGiantStarLevel[key] = card.starLevel;
    }
}

std::map<std::string, ShowGiantCard> PlayerData::GetAllGiantShowCardStringKey() const {
    std::map<std::string, ShowGiantCard> cards;
    for (int i = 0; i < showGiantCount; ++i) {
        std::string key = std::to_string(i);
        auto type = showGiantType.find(key);
        auto id = showGiantCardId.find(key);
        auto star = showGiantStarLevel.find(key);
        // A part missing from one of the three maps takes its default, so each counted slot still
        // yields a card.
        cards[key] = ShowGiantCard(type == showGiantType.end() ? CardType{} : type->second,
                                   id == showGiantCardId.end() ? "" : id->second,
                                   star == showGiantStarLevel.end() ? 0 : star->second);
    }
    return cards;
}

std::map<int, ShowGiantCard> PlayerData::GetAllGiantShowCard() const {
    std::map<int, ShowGiantCard> cards;
    // The keys come from std::to_string, so std::stoi cannot fail on them. Integer keys also put
    // slot 2 before slot 10, which text keys do not.
    for (auto& [key, card] : GetAllGiantShowCardStringKey()) cards[std::stoi(key)] = card;
    return cards;
}

void PlayerData::GainDecorate(int id) {
    if (Contains(decorateList, id)) {
        Fennick::LogMgr::LogError(DecorationText(id) + " 已获取");
        return;
    }
    decorateList.push_back(id);
    newDecorate.push_back(id);
}

void PlayerData::SwitchDecorate(int id) {
    if (!Contains(decorateList, id)) {
        Fennick::LogMgr::LogError("未拥有 " + DecorationText(id));
        return;
    }
    if (id == decorateId) return;
    decorateId = id;
    // The new decoration is already stored, so the hub screen, if there is one, refreshes with it.
    if (UI_Main* main = UI_Main::Find()) main->CheckGameActivity();
}

nlohmann::ordered_json PlayerData::GetUserInfo() const {
    return nlohmann::ordered_json{
        {"name", userName}, {"avatar", portraitPath}, {"avatarFrame", GetCurAvatarFrame()}};
}

// ---- notices and counters ----

void PlayerData::UnlockFunc(const std::string& func) {
    // A function waits in FuncUnlocked until RemoveFunc moves it to UnlockedFunc. Both lists are
    // checked, so one already moved is not queued a second time.
    if (!Contains(FuncUnlocked, func) && !Contains(UnlockedFunc, func)) FuncUnlocked.push_back(func);
    SetDirty();
}

void PlayerData::RemoveFunc(const std::string& func) {
    auto it = std::find(FuncUnlocked.begin(), FuncUnlocked.end(), func);
    // A name that is not waiting is ignored, which keeps UnlockedFunc free of functions that were
    // never queued.
    if (it == FuncUnlocked.end()) return;
    FuncUnlocked.erase(it);
    UnlockedFunc.push_back(func);
    SetDirty();
}

void PlayerData::ShowActivityNotification(ActivityType type) {
    // A missing entry is created at 0 and becomes 1; the getter uses find instead, so reading adds
    // no entries.
    notificationDict[EnumExtension::GetName(type)] += 1;
    SetDirty();
}

int PlayerData::GetActivityNotificationCount(ActivityType type) const {
    auto it = notificationDict.find(EnumExtension::GetName(type));
    return it == notificationDict.end() ? 0 : it->second;
}

BigNumber PlayerData::GetRewardCoinAdd() const {
    BigNumber value = BigNumber::Parse(RewardCoinAdd);
    // One is the floor, so a stored factor of zero or below one cannot shrink a reward.
    return value <= BigNumber::One() ? BigNumber::One() : value;
}

void PlayerData::GainRewardCoinAdd(const BigNumber& number) {
    // Factors multiply rather than add: 2 and then 1.5 give 3. The text is stored before the root
    // recalculates its power.
    RewardCoinAdd = (GetRewardCoinAdd() * number).ToString();
    if (GameManager* root = Root()) root->ReCalculatePower();
}

void PlayerData::DailyReset() {
    revolutionCDCount = 0;
    // Cleared together with revolutionCDCount because getRevolutionCDCount adds the two. The
    // charges in techCardEffectCount are not touched and carry over to the next day.
    techCardEffectUsedCount = 0;
    mainFoodAdditionalCount = 0;
    // Counts one day per call, so the caller must make sure that a new day has begun.
    total_active_days += 1;
    turntableShown = false;
    dailySuperRevCounter = 0;
    mainFoodLastGetS.clear();
    likeTindelRank = false;
    likeBattleRank = false;
    likeDevelopRank = false;
    notificationDict.clear();
    groundDrawTicketUse = 0;
    last_refresh_time = UnbiasedTime::Now().ToBinary();
    PlayerDataEx::ResetRedPointMak(*this);
}

int PlayerData::getCommonCount(const std::string& key) const {
    auto it = commonCountDict.find(key);
    return it == commonCountDict.end() ? 0 : it->second;
}

void PlayerData::changeCommonCount(const std::string& key, int changeCount) {
    // A key not seen before starts from 0, and a negative change subtracts with no lower limit.
    commonCountDict[key] = getCommonCount(key) + changeCount;
}

void PlayerData::NotifyBuy(const std::string& productId) {
    ConfigManager* configs = ConfigManager::Instance();
    const ProductConfig* product =
        configs && configs->ShoppingConfig ? configs->ShoppingConfig->getConfigById(productId) : nullptr;
    // An unknown product, or a catalogue not loaded yet, ends here before any count or total
    // changes.
    if (!product) return;
    GameManager* root = GameManager::Instance();
    // The pack record is optional; without it the purchase total and the event still go ahead.
    if (root && root->PurchaseData) {
        ++root->PurchaseData->buyCount;
        root->PurchaseData->SetDirty();
    }
    purchaseCumulative += product->price;
    // Saved before the event is sent. The event's cumNum already includes this order: a total of
    // 30 and a price of 6 report 36.
    SaveDataMgr::Instance()->SavePlayerData(*this);
    Counter::onEvent(
        "moneyShop_buy",
        {{"item_name", product->name}, {"cost", product->price}, {"cumNum", purchaseCumulative}});
}
