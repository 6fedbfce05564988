/*
 * Keeps two ledgers while soldiers are placed: the population in use, shared by ordinary battles
 * and expeditions, and what remains per class or per group type. The Add methods apply a placement
 * without testing it, so the placement checks belong before them. Add and Reduce change both
 * ledgers and refresh the screen if it is open. Caps are computed on demand from the epoch table
 * and card effects, while the pools are filled beforehand by the Init methods.
 */
#include "battle/FormationManager.h"

#include <algorithm>
#include <cmath>

#include "battle/UI_BattleFormation_New.h"
#include "battle/UI_BattleFormation_SoldierItem_New.h"
#include "cards/CardEffectHelper.h"
#include "cards/CardManager.h"
#include "core/LogMgr.h"
#include "data/ConfigManager.h"
#include "economy/GameManager.h"
#include "military/CrusadeManager.h"
#include "military/MilitaryManager.h"
#include "military/UI_ExpeditionFormation.h"
#include "ui/UIMgr.h"

namespace {

int FormationEpochPopulation(int epoch) {
    ConfigManager* configs = ConfigManager::Instance();
    if (!configs) return 0;
    configs->ReadEpochConfig();
    // Epochs count from 1, so epoch 1 reads row 0; an epoch of 0 or one past the table gives no
    // population.
    const int index = epoch - 1;
    if (index < 0 || index >= static_cast<int>(configs->epochConfig.size())) return 0;
    return configs->epochConfig[static_cast<size_t>(index)].population;
}

// The formation screen while it is open; its texts follow the population.
UI_BattleFormation_New* FormationScreen() {
    UIMgr* ui = UIMgr::HeldInstance();
    UI_BattleFormation_New* screen = ui ? ui->FindUI<UI_BattleFormation_New>() : nullptr;
    return screen && screen->gameObject()->activeInHierarchy() ? screen : nullptr;
}

void FormationRefreshRow(const std::string& id) {
    if (UI_BattleFormation_New* screen = FormationScreen())
        if (UI_BattleFormation_SoldierItem_New* item = screen->GetUISoldierItem(id))
            item->RefreshRemainPopulation();
}

void FormationRefreshPopulation() {
    if (UI_BattleFormation_New* screen = FormationScreen()) screen->RefreshPopulation();
}

// The expedition's placement screen follows its population and every group's remaining soldiers.
void FormationRefreshExpedition() {
    UIMgr* ui = UIMgr::HeldInstance();
    UI_ExpeditionFormation* screen = ui ? ui->FindUI<UI_ExpeditionFormation>() : nullptr;
    if (!screen || !screen->gameObject()->activeInHierarchy()) return;
    screen->RefreshPopulation();
    for (const engine::Ref<ExpeditionSoldierItem>& item : screen->tempList)
        if (item) item->RefreshRemainPopulation();
}

// Drops the fraction on either side of zero: 2.9 becomes 2 and -1.5 becomes -1.
int FormationWhole(double v) {
    return static_cast<int>(v);  // as the cards' coefficients convert: toward zero
}

}  // namespace

const EachSoldierConfig_CSV* FormationManager::Row(const std::string& id) {
    return MilitaryManager::Instance()->GetSoldierCsvConfigById(id);
}

void FormationManager::CurSelectSoldier(const std::string& id) {
    if (id == _curSelectSoldier) return;
    const std::string old = _curSelectSoldier;
    // Stored before the callbacks run, so a subscriber that asks for the current selection gets
    // the new id; the old one survives only in the copy above.
    _curSelectSoldier = id;
    // The copied handles also keep each callback alive for this round, so one removed meanwhile is
    // still called this time.
    std::vector<SelectedHandle> subscribers = onSoldierSelected;  // one may unsubscribe meanwhile
    for (const SelectedHandle& cb : subscribers)
        if (cb && *cb) (*cb)(old, id);
}

void FormationManager::AddSoldierSelectedCB(SelectedHandle cb) {
    if (cb) onSoldierSelected.push_back(std::move(cb));
}

void FormationManager::RemoveSoldierSelectedCB(const SelectedHandle& cb) {
    // Handles compare by pointer, so the caller must pass the handle it registered, not a new one
    // around an equal function. One registered twice loses one entry per call.
    auto it = std::find(onSoldierSelected.begin(), onSoldierSelected.end(), cb);
    if (it != onSoldierSelected.end()) onSoldierSelected.erase(it);
}

void FormationManager::ResetPopulation() {
    CurPopulation = 0;
    _curSelectSoldier = NotPlaced;
}

void FormationManager::Reset() {
    ResetPopulation();
    soldierRemainPopulationDict.clear();
}

void FormationManager::InitSoldierRemainPopulationDict(int type, const std::vector<std::string>& idList,
                                                       bool isNavy) {
    // Only the first id is looked up, so the ids of a class are expected to share one limit. With
    // a limit of 20 and a card extra of 5 the pool starts at 25; an empty list or unknown id
    // leaves just the extra. A repeated call overwrites the pool.
    const EachSoldierConfig_CSV* row = idList.empty() ? nullptr : Row(idList.front());
    const int limit = row ? row->populationLimit : 0;
    soldierRemainPopulationDict[std::to_string(type)] = limit + GetSingleSoldierExtraPop(type, isNavy);
}

int FormationManager::GetPopulationCap(int epoch, bool isNavy) {
    int cap = FormationEpochPopulation(epoch) + GetAdditionPop();
    if (isNavy) cap += CardEffectHelper::GetExtraNavyPop();
    return cap;
}

bool FormationManager::canPlaceSoldier(const std::string& id, bool isNavy) {
    if (id.empty() || id == NotPlaced) return false;
    const EachSoldierConfig_CSV* row = Row(id);
    if (!row) return false;
    GameManager* root = GameManager::Instance();
    const int epoch = root && root->PlayerData ? root->PlayerData->epoch : 1;
    // Tests the cap alone, not the class's pool. With a cap of 30 and 28 in use, a soldier costing
    // 2 fits and one costing 3 does not.
    return GetPopulationCap(epoch, isNavy) - CurPopulation >= row->repPopulation;
}

int32_t* FormationManager::Pool(const std::string& id, bool asError) {
    const EachSoldierConfig_CSV* row = Row(id);
    // An id without a row is looked up under type 0. The returned pointer leads into the map and
    // holds until that entry is erased, so it must not be kept across Reset.
    const std::string key = std::to_string(row ? row->type : 0);
    auto it = soldierRemainPopulationDict.find(key);
    if (it != soldierRemainPopulationDict.end()) return &it->second;
    if (asError)
        Fennick::LogMgr::LogError("不存在当前类型士兵：" + key);
    else
        Fennick::LogMgr::LogWaring("不存在当前类型士兵：" + key);
    return nullptr;
}

void FormationManager::AddPopulation_New(const std::string& id, int count) {
    const EachSoldierConfig_CSV* row = Row(id);
    if (!row) return;
    // The used population rises even when the class has no pool; in that case
    // ReduceRemainPopulation only logs and returns.
    CurPopulation += count * row->repPopulation;
    ReduceRemainPopulation(id, count);
    FormationRefreshPopulation();
}

void FormationManager::ReduceRemainPopulation(const std::string& id, int count) {
    const EachSoldierConfig_CSV* row = Row(id);
    int32_t* pool = Pool(id, false);
    if (!pool || !row) return;
    *pool = std::max(0, *pool - count * row->repPopulation);
    FormationRefreshRow(id);
}

void FormationManager::ReducePopulation_New(const std::string& id, int count) {
    const EachSoldierConfig_CSV* row = Row(id);
    if (!row) return;
    // Stops at zero, so taking back more than was placed cannot leave a negative use that would
    // enlarge the free room.
    CurPopulation = std::max(0, CurPopulation - count * row->repPopulation);
    AddRemainPopulation(id, count);
    FormationRefreshPopulation();
}

void FormationManager::AddRemainPopulation(const std::string& id, int count) {
    const EachSoldierConfig_CSV* row = Row(id);
    int32_t* pool = Pool(id, false);
    if (!pool || !row) return;
    *pool += count * row->repPopulation;
    FormationRefreshRow(id);
}

int32_t FormationManager::GetRemainPopulation(const std::string& id) {
    // A missing pool is logged as an error here, whereas the add and reduce paths log a warning.
    int32_t* pool = Pool(id, true);
    return pool ? *pool : 0;
}

int FormationManager::GetAdditionPop() {
    int sum = 0;
    for (const AdditionData& effect : CardManager::Instance()->GetAdditionList(5))
        sum += FormationWhole(effect.coe1());
    return sum;
}

int FormationManager::GetSingleSoldierExtraPop(int type, bool isNavy) {
    int sum = 0;
    for (const AdditionData& effect : CardManager::Instance()->GetAdditionList(isNavy ? 48 : 30))
        for (int target : effect.fixedCoe)
            if (target == type) sum += FormationWhole(effect.coe1());
    return sum;
}

void FormationManager::InitCurEachPopulationArray(int formationCount) {
    // A negative count is raised to 0 before the cast, which would otherwise turn it into a huge
    // size.
    CurEachPopulation.assign(static_cast<size_t>(std::max(0, formationCount)), 0);
}

int FormationManager::CrusadeCap(bool isNavy) {
    const auto& save = CrusadeManager::Instance()->crusadeSave;
    // Without a saved run the cap is that of epoch 1.
    return GetPopulationCap(save ? save->ecoph : 1, isNavy);
}

void FormationManager::InitExpeditionRemainPopulation() {
    const auto& save = CrusadeManager::Instance()->crusadeSave;
    if (!save) return;
    for (const CrusadeUseSoldiers& group : save->useSoldiers) {
        // An existing pool is kept, so calling this again does not refund soldiers already placed.
        // ResetExpeditionFormationData must clear the map before a new run's groups can be loaded.
        if (remainPopulation_expedition.count(group.groupType)) continue;  // a group type appears once
        const EachSoldierConfig_CSV* row = group.soldierIDs.empty() ? nullptr : Row(group.soldierIDs.front());
        // The pool counts population, not heads: 6 soldiers costing 2 each give 12.
        remainPopulation_expedition[group.groupType] = group.soldierCount * (row ? row->repPopulation : 0);
    }
}

void FormationManager::AddPopulation_Expedition(const std::string& id, int count) {
    const EachSoldierConfig_CSV* row = Row(id);
    if (!row) return;
    const int cost = count * row->repPopulation;
    CurPopulation += cost;
    // Indexing creates a pool of 0 for a type that had none, and the clamp below then leaves it at
    // 0.
    int32_t& pool = remainPopulation_expedition[row->type];
    pool = std::max(0, pool - cost);
    FormationRefreshExpedition();
}

void FormationManager::ReducePopulation_Expedition(const std::string& id, int count) {
    const EachSoldierConfig_CSV* row = Row(id);
    if (!row) return;
    const int cost = count * row->repPopulation;
    CurPopulation = std::max(0, CurPopulation - cost);
    remainPopulation_expedition[row->type] += cost;
    FormationRefreshExpedition();
}

bool FormationManager::CheckSoldierRemainPopulation() {
    const EachSoldierConfig_CSV* row = Row(_curSelectSoldier);
    if (!row) return false;
    auto it = remainPopulation_expedition.find(row->type);
    // One whole soldier must still fit: a remainder of 1 is not enough for a cost of 2.
    return it != remainPopulation_expedition.end() && it->second >= row->repPopulation;
}

bool FormationManager::CheckTotalRemainPopulation(bool isNavy) {
    return CurPopulation >= CrusadeCap(isNavy);
}

bool FormationManager::CanPlaceSoldier(bool isNavy) {
    const EachSoldierConfig_CSV* row = Row(_curSelectSoldier);
    return row && CrusadeCap(isNavy) - CurPopulation >= row->repPopulation;
}

void FormationManager::ResetExpeditionFormationData() {
    CurSoldierItem = nullptr;
    CurPopulation = 0;
    // Goes through the setter, so subscribers hear of the change, unlike in ResetPopulation. They
    // run with the population already at 0 but the pools not yet cleared.
    CurSelectSoldier(NotPlaced);
    remainPopulation_expedition.clear();
}
