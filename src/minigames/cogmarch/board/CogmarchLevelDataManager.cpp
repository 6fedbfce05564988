/*
 * Keeps the counters of a run and turns table rows into prices, needs, offers and wave hardness.
 * Init resets the run and loads experience row 1, while LoadData or SetData supplies the level
 * that the shop, gear and hardness methods read. Changes to meat and experience are announced
 * through EventManager. Time moves only when UpdateDeltaTime and UpdateAutoExpTime are called, and
 * nothing here levels up by itself: UpgradeExp has to be called.
 */
#include "minigames/cogmarch/board/CogmarchLevelDataManager.h"

#include <algorithm>

#include "core/EventManager.h"
#include "engine/base/Random.h"
#include "minigames/cogmarch/CogmarchDataManager.h"
#include "minigames/cogmarch/CogmarchEvents.h"
#include "minigames/cogmarch/battle/CogmarchSoldierManager.h"

namespace MiniGame::Cogmarch {

void CogmarchLevelDataManager::Init() {
    _state = GearState::Playing;
    gearExp = 0;
    waveNum = 0;
    maxWaveNum = 0;
    waveHardStep = 0;
    videoMuscleNum = 0;
    shopIndex = 0;
    angleSpeedMul = 1;
    angleSpeedMulTime = 0;
    SetExpRow(1);
    autoAddExpValue = gearExpCfg ? gearExpCfg->AutoEXP.value_or(0) : 0;
    // Adds to the meat rather than setting it, so the order with SetData counts. With a default of
    // 10 and a FirstMeat of 30, Init then SetData gives 30, but SetData then Init gives 40.
    muscle += static_cast<int>(CogmarchDataManager::Instance()->GetParamConfigValue(
        static_cast<int>(GameParamType::DefaultMeatNum), 0));
}

void CogmarchLevelDataManager::SetExpRow(int level) {
    auto row = CogmarchDataManager::Instance()->GetExpLevelConfig(level);
    // The row is copied because UpgradeExp may write REXP into it, which must not reach the shared
    // table.
    gearExpCfg = row ? std::make_shared<ExpLevelConfig>(*row) : nullptr;
}

void CogmarchLevelDataManager::LoadData(int levelId) {
    shopIndex = 0;
    data = CogmarchDataManager::Instance()->GetLevelConfig(levelId);
}

void CogmarchLevelDataManager::SetData(const CopyLevelConfig& config) {
    data = std::make_shared<const CopyLevelConfig>(config);
    if (config.FirstMeat > 0) muscle = config.FirstMeat;
}

void CogmarchLevelDataManager::SetMaxWaveNum(int maxWave) {
    maxWaveNum = maxWave;
    // Needs at least two waves, since the step divides by maxWave - 1. A markup of 1 to 3 over 5
    // waves gives a step of 0.5, so wave 3 has hardness 2 and wave 5 has 3. Otherwise hardness is
    // 1 throughout.
    if (data && !data->AttributeMarkup.empty() && data->AttributeMarkup.front().size() >= 2 && maxWave > 1) {
        const std::vector<float>& markup = data->AttributeMarkup.front();
        waveHardStart = markup[0];
        waveHardStep = (markup[1] - markup[0]) / static_cast<float>(maxWave - 1);
        return;
    }
    waveHardStep = 0;
    waveHardStart = 1;
}

float CogmarchLevelDataManager::GetHardness(int wave) const {
    // Waves count from 1; wave 0, or a step that isn't positive, gives the starting hardness.
    if (wave > 0 && waveHardStep > 0) return waveHardStart + waveHardStep * static_cast<float>(wave - 1);
    return waveHardStart;
}

void CogmarchLevelDataManager::AddGearMuscle(int amount, bool triggerEvent) {
    muscle += amount;
    if (triggerEvent)
        Fennick::EventManager::Instance()->DispatchEvent(CogmarchEvent::UpdateGearMuscle, muscle);
}

int CogmarchLevelDataManager::SubGearMuscle(int amount) {
    // A refusal sends no event. Spending the last meat returns 0, which is a success, so callers
    // must test for a negative result.
    if (muscle < amount) return -1;
    muscle -= amount;
    Fennick::EventManager::Instance()->DispatchEvent(CogmarchEvent::UpdateGearMuscle, muscle);
    return muscle;
}

int CogmarchLevelDataManager::GetBuyMuscleValue() const {
    return gearExpCfg ? gearExpCfg->PayMeat : 5;
}

void CogmarchLevelDataManager::AddGearExp(float amount) {
    gearExp += amount;
    Fennick::EventManager::Instance()->DispatchEvent(CogmarchEvent::UpdateExp);
}

float CogmarchLevelDataManager::GetExpRate() const {
    float need = 1;
    if (gearExpCfg && gearExpCfg->REXP) need = static_cast<float>(*gearExpCfg->REXP);
    // A level that needs nothing is full at once, rather than a rate of NaN.
    if (need <= 0) return 1;
    return std::clamp(gearExp / need, 0.0f, 1.0f);
}

void CogmarchLevelDataManager::UpgradeExp() {
    SetExpRow(gearExpCfg ? gearExpCfg->Level + 1 : 1);
    if (gearExpCfg) {
        // A row without a need would count as needing 1 in GetExpRate and fill at once; the huge
        // need keeps it from filling.
        if (!gearExpCfg->REXP) gearExpCfg->REXP = kUnfillableExp;
        // Experience beyond the need is dropped: 45 gathered against a need of 40 still starts the
        // new level at 0.
        gearExp = 0;
        autoAddExpValue = gearExpCfg->AutoEXP.value_or(0);
    }
    Fennick::EventManager::Instance()->DispatchEvent(CogmarchEvent::UpdateExp, 0);
}

int CogmarchLevelDataManager::UpdateAutoExpTime(float deltaTime) {
    autoExpTime += deltaTime;
    if (autoExpTime < 1) return 0;
    // The timer restarts from 0, not from the remainder, so one call pays at most once however
    // long the frame was. The amount is only returned; gearExp is unchanged until the caller adds
    // it.
    autoExpTime = 0;
    return autoAddExpValue;
}

// A new multiplier replaces the running one instead of stacking. It stays stored after the time
// runs out, but GetAngleSpeedMul then returns 1.
void CogmarchLevelDataManager::SetAngleSpeedMul(float duration, float multiplier) {
    angleSpeedMul = multiplier;
    angleSpeedMulTime = duration;
}

void CogmarchLevelDataManager::UpdateDeltaTime(float deltaTime) {
    if (angleSpeedMulTime > 0) angleSpeedMulTime -= deltaTime;
}

std::vector<int> CogmarchLevelDataManager::GetShopRandomGears() {
    if (data && shopIndex >= 0 && static_cast<size_t>(shopIndex) < data->ShopGears.size()) {
        // Works on a copy, so the -1 entries filled in below leave the level's data as it was.
        // Every call uses up one round, so this can't serve as a preview.
        std::vector<int> offer = data->ShopGears[static_cast<size_t>(shopIndex)];
        ++shopIndex;
        for (int& id : offer)
            if (id == -1) id = CogmarchSoldierManager::Instance()->RandomUsefulSoldier() + 5;
        return offer;
    }
    // A nonzero index means the level's own rounds have run out, and random offers follow. At 0
    // the level had none to begin with, so the default offer is used each time.
    if (shopIndex != 0) return GetTestConfigId();
    return CogmarchDataManager::Instance()->GetParamConfigArrValue(
        static_cast<int>(GameParamType::DefaultShopGear));
}

// The three draws are independent, so an offer can hold the same gear more than once.
std::vector<int> CogmarchLevelDataManager::GetTestConfigId() const {
    std::vector<int> ids;
    for (int i = 0; i < 3; ++i) {
        const int r = engine::Random::Range(1, 101);
        if (r > 75)
            ids.push_back(1);
        else if (r > 50)
            ids.push_back(6);
        else if (r > 25)
            ids.push_back(7);
        else
            ids.push_back(8);
    }
    return ids;
}

std::vector<std::vector<int>> CogmarchLevelDataManager::GetPayGears() const {
    std::vector<std::vector<int>> out;
    if (!data) return out;
    const int level = GetExpLevel();
    // The third number of an entry is the experience level it belongs to; entries for other levels
    // and shorter ones are skipped.
    for (const std::vector<int>& entry : data->PayGearPos)
        if (entry.size() >= 3 && entry[2] == level) out.push_back(entry);
    return out;
}

std::vector<GearPosition> CogmarchLevelDataManager::GetGears() const {
    std::vector<GearPosition> out;
    if (!data) return out;
    for (const std::vector<int>& entry : data->GearPos)
        if (entry.size() >= 2) out.push_back(GearPosition{entry[0], entry[1], 0});
    return out;
}

std::string CogmarchLevelDataManager::GetLevelName() const {
    return data && !data->name.empty() ? data->name : "战役";
}

}  // namespace MiniGame::Cogmarch
