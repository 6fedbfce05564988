/*
 * Fills one run's numbers from the config tables and the player's saved data, then keeps them
 * current while troops fight. An Init call sets the mode, resets the counters, derives food and
 * base strength, packs the waves and raises the Start stage last. During the run the camp lists
 * serve target search and removal, and removing an enemy can end a boss or daily run through the
 * controller. Base hits and deaths play their drop effects through the controller as well.
 * EndGameRemove and EndGame return the mode to Normal and the stage to Preparation.
 */
#include "minigames/cogmarch/CogmarchGameData.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "core/EnumExtension.h"
#include "core/EventManager.h"
#include "core/LogMgr.h"
#include "engine/base/NetFormat.h"
#include "engine/base/Random.h"
#include "engine/core/Routine.h"
#include "engine/core/Timer.h"
#include "minigames/cogmarch/AudioMgr.h"
#include "minigames/cogmarch/CogmarchDataManager.h"
#include "minigames/cogmarch/CogmarchGameCtrl.h"
#include "minigames/cogmarch/CogmarchGameEffectCtrl.h"
#include "minigames/cogmarch/battle/ItemBase.h"
#include "minigames/cogmarch/battle/ItemTroop.h"
#include "minigames/cogmarch/board/CogmarchLevelDataManager.h"
#include "minigames/cogmarch/player/PlayerMgr.h"

namespace MiniGame::Cogmarch {

namespace {

constexpr int kReliveParam = 12;
constexpr float kRemoveDelay = 0.01f;
constexpr float kBossWinDelay = 1.0f;

const char* StageName(CogmarchGameStage s) {
    switch (s) {
        case CogmarchGameStage::Preparation:
            return "Preparation";
        case CogmarchGameStage::Start:
            return "Start";
        case CogmarchGameStage::Suspend:
            return "Suspend";
        case CogmarchGameStage::End:
            return "End";
    }
    // Reached by a value outside the four enumerators, so the log line still gets a printable
    // name.
    return "?";
}

// Removes the first troop with that id; whether one was found.
bool RemoveByUuid(std::vector<engine::Ref<ItemTroop>>& list, const std::string& uuid) {
    // Empty references are skipped, so a troop that is already gone does not stop the search. The
    // erase invalidates the iterator, which is why the function returns straight after it.
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (*it && (*it)->Uuid() == uuid) {
            list.erase(it);
            return true;
        }
    }
    return false;
}

// Clamps a stored level to the age's highest one, writing it back.
void ClampLevel(int& level, int highest) {
    if (level > highest) level = highest;
}

// Empties all three lists in one pass and yields once at the end. The callback sits behind a
// shared pointer taken by value, so the coroutine keeps it alive without help from the caller.
engine::Routine RemoveTroops(CogmarchGameData* data, std::shared_ptr<std::function<void()>> done) {
    for (auto* list : {&data->ourSideList, &data->enemyList, &data->transmitList}) {
        while (!list->empty()) {
            if (ItemTroop* troop = list->front().get()) troop->FreeNode();
            list->erase(list->begin());
        }
        *list = {};
    }
    if (data->ourSideList.empty() && data->enemyList.empty() && data->transmitList.empty() && *done) {
        // The function is moved out and the shared slot cleared before the call, so nothing that
        // reaches the slot during the callback can run it a second time.
        auto callback = std::move(*done);
        *done = nullptr;
        callback();
    }
    Fennick::LogMgr::LogNormal("清理战斗列表");
    // The one suspension point; a function needs a co_ keyword to be a coroutine at all.
    co_yield nullptr;
}

}  // namespace

CogmarchGameData::CogmarchGameData(ItemBase* ourSide, ItemBase* enemy)
    : ourSideBase(ourSide), enemyBase(enemy) {}

// Built on the first call with both bases empty, which is one reason the Init methods test a base
// before setting its hit points.
CogmarchGameData* CogmarchGameData::Instance() {
    static CogmarchGameData instance;
    return &instance;
}

void CogmarchGameData::GameStage(CogmarchGameStage stage) {
    Fennick::LogMgr::LogNormal(
        engine::NetFormat::Format("CogmarchGameData 发送GameStateChange事件 Stage= {0}------>{1}",
                                  StageName(_gameStage), StageName(stage)));
    // Stored after the log line, which still needs the old stage, and before the event, so a
    // handler that reads GameStage() sees the value it was sent. Setting the same stage again
    // raises the event again.
    _gameStage = stage;
    Fennick::EventManager::Instance()->DispatchEvent(CogmarchEvent::GameStateChange, stage);
}

void CogmarchGameData::InitData() {
    gameModle = CogmarchGameModel::Normal;
    killNum = 0;
    // Must run before InitBaseData, which reads buffType04 from the buff list that CleanData
    // rebuilds. In the other order our base would get its hit points from the previous run's
    // buffs.
    CleanData();
    InitBaseData();
    std::shared_ptr<CopyLevelConfig> row =
        DataMgr::Instance()->GetLevelCfgById(PlayerMgr::Instance()->UserData().level);
    if (row && enemyBase) enemyBase->SetHp(static_cast<float>(row->basehp));
    // The shared pointer stays in scope, so the raw pointer is good for the whole call. Without a
    // row it is null, and the run starts with no waves.
    InitTroopList(row.get());
    GameStage(CogmarchGameStage::Start);
}

void CogmarchGameData::InitCounterpartData(int id) {
    gameModle = CogmarchGameModel::Counterpart;
    counterpartId = id;
    killNum = 0;
    CleanData();
    InitBaseData();
    std::optional<CopyLevelConfig> row = DataMgr::Instance()->GetCopyLevelCfgId(id);
    if (row) {
        CogmarchLevelDataManager::Instance()->SetData(*row);
        if (enemyBase) enemyBase->SetHp(static_cast<float>(row->basehp));
    }
    // With no row for the id, the level data and the enemy base's hit points stay as they were,
    // the wave list is emptied and the stage still moves to Start.
    InitTroopList(row ? &*row : nullptr);
    GameStage(CogmarchGameStage::Start);
}

void CogmarchGameData::InitBossData(DailyDungeonsID dungeon, int id) {
    dungeonID = dungeon;
    counterpartId = id;
    gameModle = CogmarchGameModel::Boss;
    BossLevelConfig row = DataMgr::Instance()->GetBossLevelCfgById(id);
    killNum = 0;
    CleanData();
    InitBaseData();
    // The base gets zero hit points in this mode; the win comes from DelTroop when the enemy list
    // runs empty.
    if (enemyBase) enemyBase->SetHp(0);
    InitTroopList(&row);
    GameStage(CogmarchGameStage::Start);
}

void CogmarchGameData::CleanData() {
    goldNum = 0;
    diamondNum = 0;
    time = 0;
    reliveNum = static_cast<int>(CogmarchDataManager::Instance()->GetParamConfigValue(kReliveParam, 1));
    PlayerMgr* player = PlayerMgr::Instance();
    using T = AttributeDrugType;
    // A snapshot taken at the start of the run: later changes to the player's buffs do not reach
    // it until CleanData runs again. Types 05 and 06 add the critical bonuses on top of the buff
    // value.
    buffList = {
        {T::buffType01, player->GetMedicineBuffValue(1)},
        {T::buffType02, player->GetMedicineBuffValue(2)},
        {T::buffType03, player->GetMedicineBuffValue(3)},
        {T::buffType04, player->GetBuffValue(T::buffType04)},
        {T::buffType05, player->GetBuffValue(T::buffType05) + player->GetCtiRates()},
        {T::buffType06, player->GetBuffValue(T::buffType06) + player->GetCtiDamages()},
    };
    gameSkill.clear();
}

void CogmarchGameData::InitBaseData() {
    PlayerMgr* player = PlayerMgr::Instance();
    GameUserData::UserData& user = player->UserData();
    DataMgr* tables = DataMgr::Instance();
    enemyBaseDropGold = 0;
    foodNum = tables->GetAgeLockSpendCfgId(user.GetRealAgeNum()).InitialFool;
    // The level is passed by reference into the user data, so a level above the age's maximum is
    // lowered there too, and the table lookup that follows uses the lowered one.
    ClampLevel(user.levelFood, tables->GetFoodByAgeMax(user.ageNum));
    speed = tables->GetFoodByAge(user.ageNum, user.levelFood).speed * (1 + player->GetAddSpeedFood());
    Fennick::LogMgr::LogNormal("Food 测试数据 待修改");
    addFoodNum = 25;
    addFoodMax = 100;
    addFoodTime = 0;
    addFoodTimeMax = 100;
    ClampLevel(user.levelBase, tables->GetBaseByAgeMax(user.ageNum));
    std::shared_ptr<const BaseConfig> base = tables->GetBaseByAge(user.ageNum, user.levelBase);
    const float baseHp = base ? base->hp : 0;
    // The flat buff is added before the percentage, so it is scaled as well: 100 from the table, a
    // buff of 20 and a bonus of 0.5 give 1.5 * 120 = 180. A missing table row counts as 0.
    if (ourSideBase)
        ourSideBase->SetHp((1 + player->GetAddBaseHp()) *
                           (baseHp + GetBuffValue(AttributeDrugType::buffType04)));
    ClampLevel(user.levelDiamond, tables->GetDiamondByAgeMax(user.ageNum));
    diamondPro = tables->GetDiamondByAge(user.ageNum, user.levelDiamond).diamondLost;
}

// Reads the columns time1 up to WaveMax and packs the usable ones without gaps. If time1 has
// entries of 3 and 2 soldiers, time2 is zero and time3 has one entry of 4, the list holds two
// waves and troopMax is 9.
void CogmarchGameData::InitTroopList(const LevelCfg* config) {
    troopList.clear();
    troopMax = 0;
    if (!config) {
        Fennick::LogMgr::LogError("InitTroopList config 配置错误");
        return;
    }
    int waves = 0;
    for (int n = 1; n <= CogmarchParameter::WaveMax; ++n) {
        WaveData wave = config->ContainsKey("time" + std::to_string(n));
        if (wave.time <= 0) continue;
        // Counted before the wave is moved into the list, since its soldiers cannot be relied on
        // after the move.
        for (const SoldierData& entry : wave.soldiers) troopMax += entry.count;
        if (wave.soldiers.empty()) continue;
        troopList.push_back(std::move(wave));
        ++waves;
    }
    CogmarchLevelDataManager::Instance()->SetMaxWaveNum(waves);
}

// The camp decides the list, and a troop of neither camp is ignored. Duplicates are not checked,
// and DelTroop takes out one entry per call, so add each troop once.
void CogmarchGameData::AddTroop(ItemTroop* troop) {
    if (!troop) return;
    if (troop->CampType() == CogmarchCampType::Enemy)
        enemyList.emplace_back(troop);
    else if (troop->CampType() == CogmarchCampType::OurSide)
        ourSideList.emplace_back(troop);
}

void CogmarchGameData::AddTroopToTransmit(ItemTroop* troop) {
    if (troop) transmitList.emplace_back(troop);
}

void CogmarchGameData::DelTroop(ItemTroop* troop) {
    if (!troop) return;
    if (troop->CampType() == CogmarchCampType::OurSide) {
        RemoveByUuid(ourSideList, troop->Uuid());
        return;
    }
    if (troop->CampType() != CogmarchCampType::Enemy) return;
    // A troop no longer in the list ends the call here, so a repeated removal neither raises the
    // kill count nor triggers the ending twice.
    if (!RemoveByUuid(enemyList, troop->Uuid())) return;
    ++killNum;
    CogmarchGameCtrl* ctrl = CogmarchGameCtrl::Instance();
    if (gameModle == CogmarchGameModel::Boss) {
        // A boss run is won once no enemy stands on the field, without a look at the waves left.
        if (enemyList.empty()) EndWon();
    } else if (gameModle == CogmarchGameModel::DailyCounterpart) {
        if (ctrl) ctrl->UpTop();
        // A daily run must also have no waves left and nothing queued in the controller's outList;
        // otherwise a short gap between two enemies would count as a win.
        if (enemyList.empty() && troopList.empty() && (!ctrl || ctrl->outList.empty())) EndWon();
    }
}

void CogmarchGameData::EndWon() {
    CogmarchGameCtrl* ctrl = CogmarchGameCtrl::Instance();
    if (!ctrl) return;
    ctrl->OnEndGame();
    // The timer holds a reference that is tested when it fires, so a controller destroyed during
    // the one-second wait is not called.
    engine::Ref<CogmarchGameCtrl> owner(ctrl);
    engine::Timer::Register(
        kBossWinDelay,
        [owner] {
            if (owner) owner->OnEndGame1(true);
        },
        false, false, ctrl);
}

ItemBase* CogmarchGameData::GetBase(const ItemTroop* troop) const {
    if (!troop) return nullptr;
    if (troop->CampType() == CogmarchCampType::Enemy) return ourSideBase.get();
    if (troop->CampType() == CogmarchCampType::OurSide) return enemyBase.get();
    return nullptr;
}

// Picks the nearest living troop of the other camp, measured along x alone, so height does not
// matter. From x = 2, troops at 5 and -1 are both 3 away, and the earlier one in the list wins
// because the comparison is strict. Returns null when nobody is left.
ItemTroop* CogmarchGameData::GetNextTroop(const ItemTroop* troop) const {
    if (!troop) return nullptr;
    const std::vector<engine::Ref<ItemTroop>>* others = nullptr;
    if (troop->CampType() == CogmarchCampType::OurSide)
        others = &enemyList;
    else if (troop->CampType() == CogmarchCampType::Enemy)
        others = &ourSideList;
    if (!others) return nullptr;
    const float x = troop->GetAttackWorldPosition().x;
    ItemTroop* best = nullptr;
    float bestDistance = 0;
    for (const engine::Ref<ItemTroop>& ref : *others) {
        ItemTroop* other = ref.get();
        if (!other || other->IsDie()) continue;
        const float d = std::fabs(other->GetAttackWorldPosition().x - x);
        if (!best || d < bestDistance) {
            best = other;
            bestDistance = d;
        }
    }
    return best;
}

bool CogmarchGameData::HasBuff(GameSkillType type) const {
    // A skill counts as active while it has either time or charges above zero; one of the two is
    // enough.
    for (const GameSkillData& s : gameSkill)
        if (s.id == type && ((s.time && *s.time > 0) || (s.num && *s.num > 0))) return true;
    return false;
}

// Returns true just when this call used up the last charge and removed the skill. With 3 charges,
// taking 1 leaves 2 and gives false; taking 2 more gives true. A skill that has no charge counter,
// or is not held, also gives false.
bool CogmarchGameData::SubBuff(GameSkillType type, int count) {
    for (auto it = gameSkill.begin(); it != gameSkill.end(); ++it) {
        if (it->id != type || !it->num) continue;
        *it->num -= count;
        if (*it->num > 0) return false;
        gameSkill.erase(it);
        return true;
    }
    return false;
}

float CogmarchGameData::GetBuffValue(AttributeDrugType type) const {
    for (const BuffData& b : buffList)
        if (b.id == type) return b.num;
    // A type that is not in the list adds nothing, so callers can use the result in a sum without
    // a check.
    return 0;
}

void CogmarchGameData::AttBase(ItemBase* base, float damageMultiplier) {
    if (!base) return;
    if (base == ourSideBase.get()) {
        Fennick::LogMgr::LogNormal("攻击玩家基地时触发震动效果");
        return;
    }
    std::optional<LevelCfg> row;
    switch (gameModle) {
        case CogmarchGameModel::Normal:
            if (auto level = DataMgr::Instance()->GetLevelCfgById(PlayerMgr::Instance()->UserData().level))
                row = *level;
            break;
        case CogmarchGameModel::Counterpart:
            if (auto level = DataMgr::Instance()->GetCopyLevelCfgId(counterpartId)) row = *level;
            break;
        case CogmarchGameModel::DailyCounterpart:
            return;
        case CogmarchGameModel::Boss:
            engine::Random::value();
            return;
    }
    // Drawn before the row check, so a hit uses up one random number even when the level has no
    // row.
    const float r = engine::Random::value();
    if (!row) return;
    enemyBaseDropGold += row->baseCoin * damageMultiplier;
    // Keeps the part below one for the next hit: 0.75 carried plus 1.5 makes 2.25, and 0.25 stays.
    if (enemyBaseDropGold > 0) enemyBaseDropGold -= std::floor(enemyBaseDropGold);
    CogmarchGameCtrl* ctrl = CogmarchGameCtrl::Instance();
    CogmarchGameEffectCtrl* effects = ctrl ? ctrl->EffectCtrl.get() : nullptr;
    if (!effects) return;
    if (r <= 0.5f)
        effects->PlayGoldEffect(base->GetGoldWorldPos1(), 2, 2);
    else
        effects->PlayGoldEffect(base->GetGoldWorldPos2(), 3, 3);
}

// Drops belong to enemies killed in Normal mode; other modes leave at once. The sound does not
// depend on the effect controller.
void CogmarchGameData::DieTroopDrop(ItemTroop* troop) {
    if (!troop || troop->CampType() != CogmarchCampType::Enemy || gameModle != CogmarchGameModel::Normal)
        return;
    CogmarchGameCtrl* ctrl = CogmarchGameCtrl::Instance();
    CogmarchGameEffectCtrl* effects = ctrl ? ctrl->EffectCtrl.get() : nullptr;
    const engine::Vector3 at = troop->GetIconWorldPos();
    if (effects) effects->AniMuscle(at, troop->GetDieMuscle(1), 0);
    if (auto* audio = AudioMgr::Instance()) audio->PlaySound("Get");
    if (effects) effects->AniGold(at, troop->GetDieGold(3), 0);
}

void CogmarchGameData::EndGameRemove(std::function<void()> callback) {
    _endGameCallback = std::move(callback);
    if (CogmarchGameCtrl* ctrl = CogmarchGameCtrl::Instance()) {
        engine::Ref<CogmarchGameCtrl> owner(ctrl);
        engine::Timer::Register(
            kRemoveDelay,
            [this, owner] {
                // Tested before anything else, so once the controller is gone the timer does not
                // touch the run data.
                if (!owner) return;
                auto done = std::make_shared<std::function<void()>>(std::move(_endGameCallback));
                _endGameCallback = nullptr;
                owner->StartCoroutine(RemoveTroops(this, done));
            },
            false, false, ctrl);
    }
    // Runs before the timer fires, so the stage is already Preparation while the troops are still
    // listed. With the mode at Normal, a later DelTroop cannot start a boss or daily ending.
    gameModle = CogmarchGameModel::Normal;
    GameStage(CogmarchGameStage::Preparation);
}

void CogmarchGameData::EndGame() {
    for (auto* list : {&ourSideList, &enemyList}) {
        for (engine::Ref<ItemTroop>& t : *list)
            if (t) t->FreeNode();
        list->clear();
    }
    gameModle = CogmarchGameModel::Normal;
    GameStage(CogmarchGameStage::Preparation);
}

void CogmarchGameData::DelayedAction(float delay, std::function<void()> action) {
    CogmarchGameCtrl* ctrl = CogmarchGameCtrl::Instance();
    engine::Timer::Register(
        delay,
        [action = std::move(action)] {
            if (action) action();
        },
        false, false, ctrl);
}

void CogmarchGameData::PreloadSoldier(int soldierId, float delay) {
    // The row is looked up and the result dropped; the lookup itself is the point of the call.
    DelayedAction(delay, [soldierId] { DataMgr::Instance()->GetSoldierCfgById(soldierId); });
}

void CogmarchGameData::CoroutineUtil::StartDelayed(engine::Object* host, float delay,
                                                   std::function<void()> routine) {
    // With no delay the routine runs inside this call, before it returns, whereas WaitThen hands
    // even a zero delay to the timer.
    if (delay <= 0) {
        if (routine) routine();
        return;
    }
    engine::Timer::Register(delay, std::move(routine), false, false, host);
}

void CogmarchGameData::CoroutineUtil::WaitThen(engine::Object* host, float delay,
                                               std::function<void()> routine) {
    engine::Timer::Register(delay, std::move(routine), false, false, host);
}

// The method name is ignored, so one step cannot be stopped on its own: the cancel applies to the
// host as a whole.
void CogmarchGameData::CoroutineUtil::Stop(engine::Object* host, const std::string& /*methodName*/) {
    engine::Timer::CancelAllOf(host);
}

}  // namespace MiniGame::Cogmarch
