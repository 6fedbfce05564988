/*
 * Runs a building through two phases. Until it is occupied, Update feeds real time into
 * Occupation, which wears CurHp down by occupySpeed; reaching 0 sets occupied and saves. From then
 * on frame time drives the income tick into totalBenifits and the timer that GianBenifit checks.
 * SetBuildingLv is the hub for level changes: it recomputes the income figures, restarts the
 * pending batch held in lvup_val and cost, and rebinds the mark's callbacks. The mark is optional
 * throughout.
 */
#include "events/goblins/GoblinsBuilding.h"

#include <algorithm>

#include "core/LogMgr.h"
#include "core/Utils.h"
#include "data/BuildingDetail.h"
#include "data/BuildingTotal.h"
#include "data/LocalizationHelper.h"
#include "engine/core/Time.h"
#include "events/goblins/GoblinsArmy.h"
#include "events/goblins/GoblinsExtManager.h"
#include "events/goblins/GoblinsManager.h"
#include "events/goblins/GoblinsSaveData.h"
#include "net/NetTime.h"

namespace {

// Can be null when the manager holds no totals table, so callers test the result before use.
BuildingTotal* Totals() {
    GoblinsManager* manager = GoblinsManager::Instance();
    return manager->bd_total.get();
}

}  // namespace

BuildingDetail* GoblinsBuilding::Detail() const {
    return GoblinsManager::Instance()->GetBuildingDetail(buildingId);
}

void GoblinsBuilding::Awake() {
    _lastUpdate = NetTime::realtimeSinceStartup();
}

// The last threshold itself is out of reach: thresholds 1, 10, 25 give a top level of 24. Without
// a table the top is 0, and SetBuildingLv then ignores every positive level.
int GoblinsBuilding::maxLv() {
    const BuildingDetail* detail = Detail();
    return detail && !detail->lv.empty() ? detail->lv.back() - 1 : 0;
}

int GoblinsBuilding::step_max_lv() {
    if (const BuildingDetail* detail = Detail())
        for (int threshold : detail->lv)
            if (threshold > lv) return threshold;
    return 0;
}

// Multiplies the C1 factors of the thresholds reached so far. With thresholds 1, 10, 25 and
// factors 1, 2, 3, level 12 gives 1 * 2 = 2. Stopping at the first unreached threshold relies on
// ascending order.
double GoblinsBuilding::step_rate(int level) {
    double rate = 1;
    const BuildingDetail* detail = Detail();
    if (!detail) return rate;
    for (size_t i = 0; i < detail->lv.size() && i < detail->C1.size(); ++i) {
        if (level < detail->lv[i]) break;
        rate *= detail->C1[i];
    }
    return rate;
}

// A level below 1 prices as level 1: the curve's power is never negative.
BigNumber GoblinsBuilding::Cal_proPerSecond() {
    BuildingTotal* totals = Totals();
    if (!totals) return BigNumber::Zero();
    // With a = 5, b = 2, level 3 and a step rate of 2 this is 5 * 2^2 * 2 = 40.
    return BigNumber(totals->Get_pro_a(buildingId)) *
           BigNumber::Pow(BigNumber(totals->Get_pro_b(buildingId)), std::max(0, lv - 1)) *
           BigNumber(step_rate(lv));
}

BigNumber GoblinsBuilding::bftRealPerSecond() const {
    const GoblinsSaveData* record = GoblinsManager::saveData();
    return bftPerSecond * bftAddition * BigNumber(static_cast<double>(record ? record->buildingAddition : 1));
}

int GoblinsBuilding::cardId() const {
    BuildingTotal* totals = Totals();
    return totals ? totals->Get_card_id(buildingId) : 0;
}

// Seconds of digging left at the present speed: 120 work at speed 8 gives 15. With no speed it
// returns -1 instead of dividing by zero.
double GoblinsBuilding::occupyCounter() const {
    if (occupied) return 0;
    if (occupySpeed == 0) return -1;
    return CurHp / occupySpeed;
}

bool GoblinsBuilding::CanLvUp() const {
    // The lvup_val test matters because a cleared batch costs zero, which any balance would cover.
    return GoblinsManager::Instance()->totalBenifits >= cost && lvup_val > 0;
}

void GoblinsBuilding::SetBuildingLv(int level) {
    const int top = maxLv();
    if (level > top) return;
    lv = level;
    // The old batch was priced from the previous level. It must go before CheckLvUpVal, which
    // extends whatever batch it finds.
    ClearLvUpCache();
    CheckLvUpVal();

    const BuildingDetail* detail = Detail();
    int stepIndex = 0;
    int stepStart = 1;
    if (level >= 2 && detail) {
        for (size_t i = 0; i < detail->lv.size(); ++i) {
            if (detail->lv[i] < level) continue;
            stepIndex = static_cast<int>(i) - 1;
            // The band runs from the threshold below the level to the first one at or above it.
            // With thresholds 1, 10, 25, level 12 gets start 10 and end 25, so progress is 2 / 15.
            stepStart = i > 0 ? detail->lv[i - 1] : detail->lv[i];
            break;
        }
    }
    // bftRealPerSecond multiplies these two fields, so both must be fresh before bftGainHeap is
    // computed.
    bftPerSecond = Cal_proPerSecond();
    bftAddition = GoblinsExtManager::Instance()->GetTindelAdditionValue(cardId(), 0);
    Fennick::LogMgr::Log("Set lv = " + std::to_string(lv) + " 每秒产出: " + bftRealPerSecond().ToString());
    bftGainHeap = bftRealPerSecond() * BigNumber(static_cast<double>(gainHeap));

    if (!mark) return;
    mark->SetBuildingLv(LocalizationHelper::GetWord("等级") + ": " + std::to_string(lv));
    mark->SetCardID(cardId());
    mark->SetCost(Utils::GetNumberString(cost, 1));
    mark->SetLvUpCount(lvup_val, lv >= top);
    // The mark keeps these callbacks beyond this call, so they hold a Ref and test it before
    // touching the building.
    engine::Ref<GoblinsBuilding> self(this);
    mark->SetLvUp([self] {
        if (self) GoblinsManager::Instance()->BuildingLvUp(self.get(), self->lvup_val);
    });
    mark->SetGain([self] {
        if (!self) return;
        GoblinsManager::Instance()->GainBuildingBenifits(self.get());
        self->CheckLvUpVal();
    });
    mark->SetAutoGain(this, [self](bool on) {
        if (self) self->autoGainBenifit(on);
    });
    float progress = 1;
    const size_t next = static_cast<size_t>(stepIndex + 1);
    // The bar stays full at the top level, and also where the band has no width, which would
    // divide by zero.
    if (lv < top && detail && next < detail->lv.size() && detail->lv[next] != stepStart)
        progress = static_cast<float>(lv - stepStart) / static_cast<float>(detail->lv[next] - stepStart);
    mark->SetLvProgress(progress);
}

void GoblinsBuilding::CheckLvUpVal() {
    const int level = lv;
    const int top = maxLv();
    if (level >= top) {
        ClearLvUpCache();
        return;
    }
    // Levels that can still join the batch without passing the next threshold or the top. At level
    // 1 with thresholds 1, 10, 25 and nothing pending, that is 9.
    const int n = std::min(step_max_lv(), top) - level - lvup_val;
    if (n < 1) return;
    BuildingTotal* totals = Totals();
    if (!totals) return;
    const BigNumber b1(totals->Get_cost_b1(buildingId));
    const BigNumber b2(totals->Get_cost_b2(buildingId));
    const BigNumber money = GoblinsManager::Instance()->totalBenifits;
    // Starts from the price already accumulated, so repeated calls add levels to the batch rather
    // than price it again.
    BigNumber acc = cost;
    for (int i = 0;; ++i) {
        acc += b1 * BigNumber::Pow(b2, level + lvup_val + i);
        if (acc > money) {
            // cost still holds the last affordable sum here. At level 1 with b1 = 10, b2 = 2 and
            // 70 money, the sums run 20, 60, 140, leaving 2 levels for 60.
            if (lvup_val + i > 0) {
                lvup_val += i;
            } else {
                cost = acc;  // not one level affordable: show the price of one
                lvup_val = 1;
            }
            return;
        }
        cost = acc;
        if (i + 1 == n) {
            lvup_val += n;
            return;
        }
    }
}

BigNumber GoblinsBuilding::GianBenifit() {
    if (gain_timer < gainHeap) return BigNumber::Zero();
    const BigNumber gained = totalBenifits;
    totalBenifits = BigNumber::Zero();
    gain_timer = 0;
    return gained;
}

void GoblinsBuilding::RefreshGainHeap() {
    bftAddition = GoblinsExtManager::Instance()->GetTindelAdditionValue(cardId(), 0);
    bftGainHeap = bftRealPerSecond() * BigNumber(static_cast<double>(gainHeap));
}

void GoblinsBuilding::AddAttacker(GoblinsArmy* atker) {
    if (!atker) return;
    // A second entry for the same army would count its atk twice.
    for (const auto& known : attackers)
        if (known.get() == atker) return;
    attackers.emplace_back(atker);
    occupySpeed += atker->atk();
}

void GoblinsBuilding::RemoveAttacker(GoblinsArmy* atker) {
    auto it =
        std::find_if(attackers.begin(), attackers.end(), [&](const auto& a) { return a.get() == atker; });
    if (it == attackers.end()) return;
    attackers.erase(it);
    // Subtracts the army's present atk, which may differ from what was added; the clamp keeps the
    // speed from going negative, and RefreshAttacker rebuilds the exact sum.
    occupySpeed = std::max(0.0, occupySpeed - atker->atk());
}

void GoblinsBuilding::RefreshAttacker() {
    occupySpeed = 0;
    for (const auto& attacker : attackers)
        if (attacker) occupySpeed += attacker->atk();
}

void GoblinsBuilding::autoGainBenifit(bool on) {
    _autoGainBenifit = on;
    if (mark) mark->ChangeAutoGainBtn(on);
}

void GoblinsBuilding::onOccupiedChanged(bool isOccupied) {
    if (!mark) return;
    if (isOccupied) {
        mark->ShowOCMark();
        mark->HideUnocMark();
    } else {
        mark->HideOCMark();
        mark->ShowUnocMark();
    }
}

void GoblinsBuilding::SetOccupied(bool isOccupied, bool force) {
    // force redraws the mark even when the state is unchanged. Unlike the end of digging in
    // Occupation, this path neither notifies the manager nor saves.
    if (!force && occupied == isOccupied) return;
    occupied = isOccupied;
    onOccupiedChanged(occupied);
}

void GoblinsBuilding::SetHp(double maxHp, double curHp) {
    MaxHp = maxHp;
    CurHp = curHp < 0 ? maxHp : curHp;
}

void GoblinsBuilding::DestorySelf() {
    GoblinsCell* cell = parent.get();
    GoblinsObj::DestorySelf();
    // The cell is cleared only if it still refers to this building, so a replacement already
    // placed there survives.
    if (cell && cell->gBuilding.get() == this) cell->gBuilding.reset();
    if (mark) engine::Object::Destroy(mark->gameObject());
}

void GoblinsBuilding::Update() {
    const double now = NetTime::realtimeSinceStartup();
    // Awake seeds _lastUpdate; otherwise the first frame would dig for all the time since startup.
    const double dt = now - _lastUpdate;
    _lastUpdate = now;
    Tick(dt, engine::Time::deltaTime());
}

void GoblinsBuilding::Tick(double dt, float frameTime) {
    UpdateMark();
    Occupation(dt, frameTime);
}

// Runs also while the field is paused or an offline check is pending.
void GoblinsBuilding::Occupation(double dt, float frameTime) {
    if (!occupied) {
        occupySpeed = std::max(0.0, occupySpeed);
        CurHp = std::max(0.0, CurHp - occupySpeed * dt);  // the record never holds negative work
        if (CurHp > 0) return;
        // The state is switched before the manager is told and the save is made, so both see the
        // building as occupied.
        occupied = true;
        onOccupiedChanged(true);
        GoblinsManager* manager = GoblinsManager::Instance();
        manager->onBuildingOccupied(this);
        manager->SaveData(Op_SaveMode::SyncLevel, true);
        return;
    }
    tickTimer += frameTime;
    if (tickTimer >= 1) {
        // Subtracting one second instead of resetting keeps the fraction. A frame pays at most one
        // tick, and a longer backlog is paid over the following frames.
        tickTimer -= 1;
        bftAddition = GoblinsExtManager::Instance()->GetTindelAdditionValue(cardId(), 0);
        totalBenifits += bftRealPerSecond();
    }
    gain_timer += frameTime;
    if (_autoGainBenifit && gain_timer >= gainHeap) {
        GoblinsManager::Instance()->GainBuildingBenifits(this);
        CheckLvUpVal();
    }
}

void GoblinsBuilding::UpdateMark() {
    if (!mark) return;
    GoblinsManager* manager = GoblinsManager::Instance();
    mark->Follow(manager->main_camera(), position());
    if (occupied) {
        mark->SetGainProgress(gainHeap > 0 ? gain_timer / gainHeap : 1);
        mark->SetGainEnable(gain_timer >= gainHeap);
        mark->SetBenifit(Utils::GetNumberString(bftGainHeap, 1));
        mark->SetLvUpEnable(CanLvUp());
        mark->SetCost(Utils::GetNumberString(cost, 1));
        mark->SetLvUpCount(lvup_val, lv >= maxLv());
        BuildingTotal* totals = Totals();
        const int need = totals ? totals->Get_unlock_auto_clv(buildingId) : 0;
        // Automatic collection is derived again every frame from the Tindel card's level against
        // the building's required level.
        autoGainBenifit(GoblinsExtManager::Instance()->GetTindelLevel(mark->GetCardID()) >= need);
    } else {
        mark->SetOccupyProgress(MaxHp > 0 ? static_cast<float>(CurHp / MaxHp) : 0);
        mark->SetOccupyCounter(static_cast<float>(occupyCounter()));
    }
}
