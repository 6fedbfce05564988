/*
 * Runs the player's side of a run: a speed-up driven by a start stamp, timed buffs, one auto timer
 * and the unlock and card lookups that read the config tables. The speed-up's start is kept in the
 * user record, and the seconds left are worked out from it, then counted down by UpdateSpeedTime.
 * Buffs and the auto timer tick together in UpTime. Both clocks move only by the deltas passed in.
 * Preload replaces the records before it works out the speed-up, since that reads the user record.
 */
#include "minigames/cogmarch/player/PlayerMgr.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "core/EventManager.h"
#include "core/LogMgr.h"
#include "engine/base/NetFormat.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "minigames/cogmarch/DataMgr.h"

namespace MiniGame::Cogmarch {

namespace {

// Empty pieces are kept, so "a,,b" gives three parts and an empty text gives one empty part. The
// result therefore has at least one element, which PlayerMgrFirstNumber relies on when it calls
// front().
std::vector<std::string> PlayerMgrSplit(const std::string& text, char by) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        size_t at = text.find(by, start);
        parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) return parts;
        start = at + 1;
    }
}

// The first number of a comma-separated parameter text, or none.
std::optional<double> PlayerMgrFirstNumber(const std::string& text) {
    double v = 0;
    if (!engine::NetFormat::TryParseDouble(PlayerMgrSplit(text, ',').front(), v)) return std::nullopt;
    return v;
}

}  // namespace

// The callback, when set, has already run by the time this returns.
void TrackData::GetSdkAbName(const std::function<void(const std::string&)>& callback) const {
    Fennick::LogMgr::LogNormal("GetSdkAbName");
    if (callback) callback("");
}

// The new component is stored in _instance at once, so its own Start later finds itself there and
// does not take itself for a duplicate.
PlayerMgr* PlayerMgr::Instance() {
    if (PlayerMgr* held = _instance.get()) return held;
    engine::GameObject* go = engine::GameObject::Create("PlayerMgr");
    PlayerMgr* mgr = go->AddComponent<PlayerMgr>();
    _instance = mgr;
    engine::Object::DontDestroyOnLoad(go);
    return mgr;
}

void PlayerMgr::Start() {
    if (_instance && _instance.get() != this) {
        engine::Object::Destroy(gameObject());
        return;
    }
    _instance = this;
    engine::Object::DontDestroyOnLoad(gameObject());
}

// The factor is stored before the event goes out, so a listener that reads AddSpeed() gets the new
// value.
void PlayerMgr::AddSpeed(float value) {
    _addSpeed = value;
    Fennick::EventManager::Instance()->DispatchEvent(CogmarchEventName::ChangeSpeed);
}

// Each age takes three consecutive ids: kind 1 in age 1 is 1, and kind 2 in age 3 is 2 + 9 - 3 =
// 8.
int PlayerMgr::GetRealRoleId(int roleId, int age) const {
    if (age == 0) age = _userData.ageNum;
    return roleId + 3 * age - 3;
}

std::string PlayerMgr::GetTileFileName() const {
    return "TimeLine" + std::to_string(_userData.GetTimeLineNum(true));
}

std::string PlayerMgr::GetIconFileName() const {
    return "gears/roles/time_" + std::to_string(_userData.GetTimeLineNum(true)) + "/";
}

std::string PlayerMgr::GetHeadIconFileName() const {
    return "heads/time_" + std::to_string(_userData.GetTimeLineNum(true)) + "/";
}

float PlayerMgr::GetCtiRates() const {
    Fennick::LogMgr::LogNormal("卡牌加成");
    return 0;
}

float PlayerMgr::GetCardGoldResultAddition() const {
    Fennick::LogMgr::LogNormal("GetCardGoldResultAddition 计算奖励加成");
    return 0;
}

// ---- speed-up ----

void PlayerMgr::SetSpeedTime(double time) {
    _userData.SaveAddSpeedStartTime(time);
    CalculateAddSpeedTime();
}

// On the frame the time runs out, the factor goes back to 1 and the stamp is set to 0. Without
// that reset, the stored stamp would stay behind as the start of a finished speed-up.
void PlayerMgr::UpdateSpeedTime(float deltaTime) {
    if (_addTime <= 0) return;
    _addTime -= deltaTime;
    if (_addTime > 0) return;
    _addTime = 0;
    AddSpeed(1);
    SetSpeedTime(0);
}

// Works from the stored stamp, not from the running countdown, so it can be called again at any
// point. With a duration of 300 and a stamp of 100, at engine time 250 there are 150 seconds left
// at factor 1.5; at 450 the result is -50, clamped to 0, and the factor is 1.
void PlayerMgr::CalculateAddSpeedTime() {
    // The lookup answers 0 for a missing pay point.
    int duration = DataMgr::Instance()->GetPayPointCfg(3);
    if (duration <= 0) duration = static_cast<int>(kDefaultSpeedUpSeconds);
    const int64_t start = _userData.addSpeedStartTime;
    if (start < 1) {
        _addTime = 0;
        AddSpeed(1);
        return;
    }
    const double left = duration - (engine::Time::time() - static_cast<double>(start));
    _addTime = static_cast<float>(std::max(left, 0.0));
    AddSpeed(_addTime > 0 ? kSpeedUpFactor : 1.0f);
}

// ---- timed buffs ----

void PlayerMgr::AddBuff(DrugType type, float duration) {
    auto it =
        std::find_if(_buffList.begin(), _buffList.end(), [&](const BuffData& b) { return b.type == type; });
    if (it != _buffList.end())
        it->time += duration;
    else
        _buffList.push_back(BuffData{type, duration});
}

int PlayerMgr::GetBuff(DrugType type) const {
    auto it =
        std::find_if(_buffList.begin(), _buffList.end(), [&](const BuffData& b) { return b.type == type; });
    // Rounds down: 2.7 seconds reads 2, and 0.4 reads 0 although GetBuffValue still counts that
    // buff as running.
    return it == _buffList.end() ? 0 : static_cast<int>(std::floor(it->time));
}

void PlayerMgr::UpTime(float deltaTime) {
    for (BuffData& b : _buffList)
        if (b.time > 0) b.time = std::max(b.time - deltaTime, 0.0f);
    // Passing force as true lets the countdown kinds fire here; a type 1 timer never fires from
    // this call.
    OnAutoAddTroop(deltaTime, true);
}

// Only BuffType01 yields a value, and only while it runs. The other three types add a second
// amount when all of them run too: with parameters "5" and "3", the first buff alone gives 5 and
// all four give 8.
float PlayerMgr::GetBuffValue(DrugType type) const {
    DataMgr* tables = DataMgr::Instance();
    auto addValue = tables->GetParamsCfgById(CogmarchParamsType::AddValue);
    auto after = tables->GetParamsCfgById(CogmarchParamsType::AddValueAfter4Drug);
    if (!addValue || !after) return 0;
    auto running = [&](DrugType t) {
        return std::any_of(_buffList.begin(), _buffList.end(),
                           [&](const BuffData& b) { return b.type == t && b.time > 0; });
    };
    if (type != DrugType::BuffType01 || !running(DrugType::BuffType01)) return 0;
    double value = PlayerMgrFirstNumber(*addValue).value_or(0);
    if (running(DrugType::BuffType02) && running(DrugType::BuffType03) && running(DrugType::BuffType04))
        value += PlayerMgrFirstNumber(*after).value_or(0);
    return static_cast<float>(value);
}

// ---- auto timer ----

bool PlayerMgr::OnAutoAddTroop(float deltaTime, bool force) {
    if (!autoInfo.isOpen) return false;
    if (autoInfo.type == 0 || autoInfo.type == 2) {
        autoInfo.time -= deltaTime;
        if (force && autoInfo.time <= 0) {
            // The timer is disarmed before the callback runs, so a callback that sets a new type
            // and time keeps them.
            autoInfo.type = -1;
            autoInfo.time = 0;
            if (autoInfo.fun) autoInfo.fun();
        }
        return false;
    }
    if (autoInfo.type == 1 && !force) {
        // Equality within a millionth of the larger value: around 100, a difference up to about
        // 0.0001 counts as equal.
        const float diff = std::fabs(deltaTime - autoInfo.time);
        const float scale = std::max(std::fabs(deltaTime), std::fabs(autoInfo.time));
        const bool equal = diff <= scale * 1e-6f || diff < 8 * std::numeric_limits<float>::denorm_min();
        if (equal) {
            autoInfo.type = -1;
            if (autoInfo.fun) autoInfo.fun();
            return true;
        }
    }
    return false;
}

// ---- skills, rewards, unlocks ----

void PlayerMgr::AddEquipSkill(int skillId) {
    std::vector<int> lines;
    if (auto text = DataMgr::Instance()->GetParamsCfgById(CogmarchParamsType::UnlockTimelineCondition)) {
        for (const std::string& part : PlayerMgrSplit(*text, ',')) {
            int64_t v = 0;
            if (engine::NetFormat::TryParseInt(part, v)) lines.push_back(static_cast<int>(v));
        }
    }
    const bool everyOpen = engine::Application::platform() == engine::RuntimePlatform::WebGLPlayer;
    const int timeLine = _userData.timeLineNum;
    auto open = [&](int slot) {
        if (slot == 0 || everyOpen) return true;
        const size_t index = static_cast<size_t>(slot - 1);
        return index < lines.size() && timeLine >= lines[index];
    };
    for (int slot = 0; slot < CogmarchParameter::SkillMaxNum; ++slot) {
        if (!open(slot) || _cardData->GetEquipSkill(slot) != 0) continue;
        _cardData->SetEquipSkill(skillId, slot);
        return;
    }
    // With no open slot free, the skill replaces the one in slot 0.
    _cardData->SetEquipSkill(skillId, 0);
}

void PlayerMgr::AddRewards(const std::string& rewardStr, int /*count*/) const {
    // The entries are read, but no Cogmarch reward kind is granted yet.
    for (const std::string& entry : PlayerMgrSplit(rewardStr, GameConfig::SplitCount)) {
        std::vector<std::string> parts = PlayerMgrSplit(entry, GameConfig::SplitNum);
        if (parts.size() < 2) continue;
    }
}

// Only kind 1, gold, is deducted and answers true; other kinds change no count, yet the record is
// still saved.
bool PlayerMgr::SubGoodsNum(int goodsType, int amount) {
    if (goodsType == 1) _userData.goldNum -= amount;
    _userData.SaveData();
    return goodsType == 1;
}

// Rows with value 0 are open without a condition. Flags are only ever raised here, so running it
// again closes nothing.
void PlayerMgr::InitUnlocks() {
    for (const SystemOpenCfg& row : DataMgr::Instance()->GetData()->SystemOpenCfg) {
        if (row.value != 0) continue;
        switch (row.id) {
            case 1:
                _userData.dungeonLock = true;
                break;
            case 2:
                _userData.cardLock = true;
                break;
            case 3:
                _userData.soldierLock = true;
                break;
            case 4:
                _userData.luckyLock = true;
                break;
            case 5:
                _userData.medicineLock = true;
                break;
            case 6:
                _userData.signLock = true;
                break;
            default:
                break;
        }
    }
}

// The cards are cleaned first, so listeners to the event see them already cleaned.
void PlayerMgr::CleanData() {
    _cardData->CleanData();
    Fennick::EventManager::Instance()->DispatchEvent(CogmarchEventName::CleanData);
}

void PlayerMgr::Preload() {
    if (_isLoaded) return;
    // Set before the loading starts, so a further call returns at once, even one made from a
    // callback below.
    _isLoaded = true;
    _userData = GameUserData::UserData{};
    _userData.GetData();
    _guideData = GuideData{};
    _trackData = MiniGame::Cogmarch::TrackData{};
    // A new card record takes the old one's place; references obtained earlier from CardData() do
    // not follow.
    _cardData = std::make_shared<GameCardData>();
    _cardData->GetData();
    _shareData = MiniGame::Cogmarch::ShareData{};
    _medicineData = MiniGame::Cogmarch::MedicineData{};
    _gearGuideData = MiniGame::Cogmarch::GearGuideData{};
    _exchangeData = ExchangeCodeData{};
    _exchangeData.Load();
    _gmData = MiniGame::Cogmarch::GMData{};
    _trackData.GetSdkAbName([](const std::string& name) {
        Fennick::LogMgr::LogNormal("用户类型:" + name);
        // The reload's result is ignored, so the loading step is reported whether it succeeded or
        // not.
        DataMgr::Instance()->ReloadConfig(name, [](bool) {
            Fennick::EventManager::Instance()->DispatchEvent("Loading",
                                                             std::string(LoadingProcess::PlayerCfg));
        });
    });
    CalculateAddSpeedTime();
}

}  // namespace MiniGame::Cogmarch
