// The map manager's walks: the path search, the steps and the arrival, the openers of the tile
// pop-ups and the battle hand-off.
#include <cmath>

#include "battle/BattleHelper.h"
#include "battle/BattleManager.h"
#include "battle/BattleMode.h"
#include "core/LogMgr.h"
#include "data/Config.h"
#include "data/ConfigManager.h"
#include "economy/GameManager.h"
#include "engine/tween/ShortcutExtensions.h"
#include "engine/ui/ScrollRect.h"
#include "platform/Counter.h"
#include "platform/CounterHelper.h"
#include "tutorial/GuideData.h"
#include "ui/SoundMgr.h"
#include "ui/UIMgr.h"
#include "warmap/UI_DiamondMinePopups.h"
#include "warmap/UI_Food.h"
#include "warmap/UI_FoodDoublePopups.h"
#include "warmap/UI_FoodPopups.h"
#include "warmap/UI_FoodPourPopups.h"
#include "warmap/UI_FoodTimePopups.h"
#include "warmap/UI_IronMinePopups.h"
#include "warmap/UI_MiraclePopups.h"
#include "warmap/UI_Player.h"
#include "warmap/UI_War.h"
#include "warmap/WarData.h"
#include "warmap/WarManager.h"

namespace {

constexpr int kMaxSearchSteps = 300;  ///< the search stops once its counter passes this

// Reads a tile name such as "4-7" as row 4, column 7; a name without a dash or with a half that is
// no number gives nullopt.
std::optional<std::pair<int, int>> WalkKeyParts(const std::string& key) {
    const size_t at = key.find('-');
    if (at == std::string::npos) return std::nullopt;
    try {
        return std::make_pair(std::stoi(key.substr(0, at)), std::stoi(key.substr(at + 1)));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// The inverse of WalkKeyParts. The record's tables use this same form as their key, so both have
// to change together.
std::string WalkKey(int row, int column) {
    return std::to_string(row) + "-" + std::to_string(column);
}

// Null when no UI manager is held or the screen is not found; the walk then goes on without
// locking the map.
UI_War* WalkScreen() {
    UIMgr* screens = UIMgr::HeldInstance();
    return screens ? screens->FindUI<UI_War>() : nullptr;
}

// Compares object identity, not names.
bool Contains(const std::vector<engine::Ref<engine::GameObject>>& list, const engine::GameObject* tile) {
    for (const engine::Ref<engine::GameObject>& t : list)
        if (t.get() == tile) return true;
    return false;
}

void Detail(const char* what) {
    CounterHelper::PlayerDet(what, "战争", "", "", "", "");
}

}  // namespace

// The config's unlockAll opens the farm regardless of progress; otherwise it takes an unlockCount
// of 7 or more.
bool WarManager::getUnlockFoodFarm() {
    std::shared_ptr<Config> config = ConfigManager::GetConfig();
    if (config && config->unlockAll) return true;
    GameManager* root = GameManager::Instance();
    return root && root->GuideData && root->GuideData->unlockCount > 6;
}

// Takes zero-based indices into areaTrans, one less than the row and column in a tile's key: tile
// "1-1" is areaTrans[0][0]. Positions off the map, empty cells, terrain, tiles already on this
// attempt's path and banned tiles are left out.
void WarManager::AddToReachList(int rowIndex, int columnIndex) {
    if (rowIndex < 0 || columnIndex < 0 || rowIndex >= static_cast<int>(areaTrans.size())) return;
    const auto& cells = areaTrans[rowIndex];
    if (columnIndex >= static_cast<int>(cells.size())) return;
    engine::GameObject* tile = cells[columnIndex].get();
    if (!tile || IsTerrain(tile) || Contains(arrivedList, tile) || Contains(tempList, tile)) return;
    reachList.emplace_back(tile);
}

// Greedy search: from each tile it steps to the open neighbour nearest the target in a straight
// line, so the path is not always the shortest. The steps land in pathQueue without the start
// tile.
void WarManager::SetPathQueue(engine::GameObject* target) {
    pathQueue.clear();
    reachList.clear();
    tempList.clear();
    lastSearchExpansions = 0;
    std::optional<std::pair<int, int>> from = WalkKeyParts(GetPlayerCurArea());
    std::optional<std::pair<int, int>> to = target ? WalkKeyParts(target->name()) : std::nullopt;
    engine::GameObject* start = from ? GetArea(from->first, from->second) : nullptr;
    // An unknown start or target leaves the queue empty, and so does a target equal to the start.
    // MoveToSelectArea then goes straight to OnArrival on the current tile.
    if (!start || !to) return;
    const engine::Vector3 goal = target->transform()->localPosition();
    // Holds the start and the tiles of the current attempt, which keeps the path from crossing
    // itself; a dead end resets it to the start alone.
    arrivedList.assign(1, engine::Ref<engine::GameObject>(start));
    engine::GameObject* current = start;
    std::pair<int, int> at = *from;
    engine::Ref<engine::GameObject> lastStep;
    int i = 0;
    // The counter grows on dead ends too, and it is what ends the loop when the target cannot be
    // reached. If it runs out in the middle of an attempt, pathQueue keeps the steps found so far.
    while (i <= kMaxSearchSteps && current != target) {
        reachList.clear();
        for (const auto& [r, c] : GetNeighbours(at.first, at.second)) AddToReachList(r - 1, c - 1);
        ++i;
        if (reachList.empty()) {
            // A dead end bans where it got stuck, and the first step when it leads below the
            // target's row, then searches again from the start with the same counter.
            if (!pathQueue.empty()) {
                auto first = WalkKeyParts(pathQueue.front()->name());
                // With the target on row 4, a first step on row 2 is banned while one on row 5 may
                // be tried again. Bans add up over all attempts of one search and are dropped when
                // the next search begins.
                if (first && first->first < to->first) tempList.push_back(pathQueue.front());
            }
            // Without this ban the next attempt would run into the same dead end, since the choice
            // of steps is otherwise the same.
            if (lastStep) tempList.push_back(lastStep);
            lastStep = nullptr;
            arrivedList.assign(1, engine::Ref<engine::GameObject>(start));
            pathQueue.clear();
            current = start;
            at = *from;
            continue;
        }
        engine::GameObject* best = nullptr;
        float bestDistance = 0;
        for (const engine::Ref<engine::GameObject>& candidate : reachList) {
            const engine::Vector3 p = candidate->transform()->localPosition();
            const float d = std::hypot(p.x - goal.x, p.y - goal.y);
            // The strict comparison lets the first neighbour win a tie, so the order GetNeighbours
            // gives decides between equal distances.
            if (!best || d < bestDistance) best = candidate.get(), bestDistance = d;
        }
        current = best;
        lastStep = best;
        // The next neighbours are looked up from the tile's name, so tiles have to be named
        // "row-column".
        at = *WalkKeyParts(best->name());
        arrivedList.emplace_back(best);
        pathQueue.emplace_back(best);
    }
    lastSearchExpansions = i;
}

// Picks the walking animation from the tiles' x positions on screen instead of their keys. Two
// tiles at the same x, or a missing one, give Invalid.
MoveDir WarManager::GetMoveDir_UnCommon(const std::string& curKey, const std::string& targetKey) const {
    auto a = WalkKeyParts(curKey), b = WalkKeyParts(targetKey);
    engine::GameObject* from = a ? GetArea(a->first, a->second) : nullptr;
    engine::GameObject* to = b ? GetArea(b->first, b->second) : nullptr;
    if (!from || !to) return MoveDir::Invalid;
    const float x0 = from->transform()->localPosition().x, x1 = to->transform()->localPosition().x;
    if (x1 > x0) return MoveDir::Right;
    if (x1 < x0) return MoveDir::Left;
    return MoveDir::Invalid;
}

// Works on the keys alone, and the row decides before the column: from "2-3" to "3-1" is Up
// although the column falls. Equal or unreadable keys give Invalid.
MoveDir WarManager::GetMoveDir_Common(const std::string& curKey, const std::string& targetKey) {
    auto a = WalkKeyParts(curKey), b = WalkKeyParts(targetKey);
    if (!a || !b) return MoveDir::Invalid;
    if (b->first > a->first) return MoveDir::Up;
    if (b->first < a->first) return MoveDir::Down;
    if (b->second > a->second) return MoveDir::Right;
    if (b->second < a->second) return MoveDir::Left;
    return MoveDir::Invalid;
}

// Walks the marker along the path one tile per turn. Scrolling and selecting are switched off
// first, and each way out of the loop passes through FinishMove, directly or by OnArrival, which
// switches them on again.
engine::Routine WarManager::MoveToSelectArea(engine::Ref<engine::GameObject> target) {
    if (Player) Player->transform()->SetAsLastSibling();
    if (UI_War* screen = WalkScreen()) screen->LockMap(true);
    CanSelect = false;
    SetPathQueue(target.get());
    while (true) {
        // Empty after the last step, but also when FinishMove cleared the queue because a step met
        // an enemy or a reward. OnArrival then works on the tile the player is recorded on.
        if (pathQueue.empty()) {
            OnArrival();
            co_return;
        }
        engine::Ref<engine::GameObject> step = pathQueue.front();
        pathQueue.pop_front();
        // A step tile or marker that is gone ends the walk here; the player stays recorded on the
        // last tile reached.
        if (!step || !Player) {
            FinishMove();
            co_return;
        }
        UI_Player* marker = Player->GetComponent<UI_Player>();
        // The direction has to be taken before the move, while GetPlayerCurArea still names the
        // tile being left.
        if (marker) marker->SetPlayerGIF(GetMoveDir_UnCommon(GetPlayerCurArea(), step->name()));
        SoundMgr::PlaySound("walk", 1, false);
        const float seconds = WarConfig->move_time;
        auto rc = WalkKeyParts(step->name());
        // The completion handler may run later than this turn, so it holds its own reference and
        // tests it before use.
        engine::Ref<WarManager> self(this);
        auto move = engine::DOMove(Player->transform(), step->transform()->position(), seconds);
        move->SetEase(engine::Ease::Linear);
        move->OnComplete([self, rc] {
            if (self && rc) self->OnStepArrived(rc->first, rc->second);
        });
        co_yield engine::WaitForSeconds(seconds);
        // The step's handler runs before the next turn even where the clocks part by a frame.
        if (move->IsActive()) move->Complete();
    }
}

// Runs once for each tile the marker reaches. An enemy or a reward ends the walk there, because
// FinishMove empties the queue; on other tiles the player moves in and the walk goes on.
void WarManager::OnStepArrived(int row, int column) {
    switch (GetObjectType(row, column)) {
        case ObjectType::Enemy:
            // The player's area is not moved onto the enemy's tile, so the record still shows the
            // tile in front of it.
            BeginBattle(WalkKey(row, column));
            FinishMove();
            Detail("交战");
            break;
        case ObjectType::FoodDouble:
        case ObjectType::FoodTime:
        case ObjectType::DiamondMine:
        case ObjectType::IronMine: {
            const ObjectType kind = GetObjectType(row, column);
            // The player is recorded on the tile before the pop-up opens. The kind was read ahead
            // of this and is not looked up again.
            SetPlayerCurArea(row, column);
            if (kind == ObjectType::FoodDouble) GetFoodDouble(row, column);
            if (kind == ObjectType::FoodTime) GetFoodTime(row, column);
            if (kind == ObjectType::DiamondMine) GetDiamondMine(row, column);
            if (kind == ObjectType::IronMine) GetIronMine(row, column);
            FinishMove();
            Detail("其他奖励");
            break;
        }
        case ObjectType::Miracle:
            SetPlayerCurArea(row, column);
            GetMiracle(row, column);
            FinishMove();
            Detail("奇迹");
            break;
        // A carrot's tile ends up here as well: walking across it only occupies the tile, and its
        // pop-up opens in OnArrival alone.
        default:
            SetPlayerCurArea(row, column);
            OccupyArea(row, column);
            break;
    }
}

// Handles the tile the player is recorded on once no steps are left. Enemy and Null tiles return
// early; the others may open a pop-up and are then recorded and occupied.
void WarManager::OnArrival() {
    auto rc = WalkKeyParts(GetPlayerCurArea());
    UI_Player* marker = Player ? Player->GetComponent<UI_Player>() : nullptr;
    auto idle = [marker] {
        if (marker) marker->SetPlayerGIFToIdle();
    };
    if (!rc) {
        idle();
        FinishMove();
        return;
    }
    const auto [row, column] = *rc;
    switch (GetObjectType(row, column)) {
        case ObjectType::Enemy:
            BeginBattle(WalkKey(row, column));
            idle();
            FinishMove();
            return;
        case ObjectType::Null:
            idle();
            FinishMove();
            return;
        case ObjectType::Food: {
            GameManager* root = GameManager::Instance();
            // Below the limit the carrot's tile is still occupied, only without a pop-up.
            if (root && root->GuideData && root->GuideData->unlockCount > 6) GetFood(row, column);
            break;
        }
        case ObjectType::FoodTime:
            GetFoodTime(row, column);
            break;
        case ObjectType::FoodDouble:
            GetFoodDouble(row, column);
            break;
        case ObjectType::DiamondMine:
            GetDiamondMine(row, column);
            break;
        case ObjectType::IronMine:
            GetIronMine(row, column);
            break;
        case ObjectType::Miracle:
            GetMiracle(row, column);
            break;
    }
    // Reached by the kinds that broke out of the switch and by kinds it does not list.
    SetPlayerCurArea(row, column);
    OccupyArea(row, column);
    idle();
    FinishMove();
}

// The common end of a walk: it undoes the locks MoveToSelectArea set. Clearing the queue also
// stops a walk that still has steps left.
void WarManager::FinishMove() {
    SetPlayerLayer();
    if (UI_War* screen = WalkScreen()) screen->LockMap(false);
    CanSelect = true;
    pathQueue.clear();
}

// Offers the harvest for a ripe carrot and the pour pop-up for an unripe one, telling the latter
// whether this carrot is the one counting down.
void WarManager::GetFood(int row, int column) {
    engine::GameObject* obj = GetCurAreaFood(row, column);
    engine::Ref<UI_Food> food(obj ? obj->GetComponent<UI_Food>() : nullptr);
    if (!food) {
        Fennick::LogMgr::LogWaring("WarManager GetFood: no carrot on " + WalkKey(row, column));
        return;
    }
    const std::string key = WalkKey(row, column);
    const int type = mapType;
    if (food->IsGrowup) {
        // The pop-up opens asynchronously, so type and key are captured as copies, and the carrot
        // is tested again in case it has gone by then.
        UIMgr::Instance()->TryAsyncOpenUI<UI_FoodPopups>("", true, [food, type, key](UI_FoodPopups* pop) {
            if (pop && food) pop->Refresh(food->CurIndex, type, key, false, -1);
        });
        return;
    }
    UIMgr::Instance()->TryAsyncOpenUI<UI_FoodPourPopups>("", true, [food, type, key](UI_FoodPourPopups* pop) {
        if (pop && food) pop->Refresh(food->BeginCutdown, food.get(), type, key, false);
    });
}

void WarManager::GetFoodTime(int row, int column) {
    std::shared_ptr<WarData> r = Record();
    const std::string key = WalkKey(row, column);
    // The contains test comes first because operator[] on a missing key would add an entry to the
    // saved record. A tile without an entry shows 0.
    const int seconds = r && r->foodTimeDict.contains(key) ? r->foodTimeDict[key] : 0;
    const int type = mapType;
    UIMgr::TryAsyncOpen<UI_FoodTimePopups>("", [row, column, seconds, type](UI_FoodTimePopups* pop) {
        if (pop) pop->Init(row, column, seconds, type);
    });
}

// Unlike the other rewards this kind has no amount in the record, so only the tile and the map
// type go to the pop-up.
void WarManager::GetFoodDouble(int row, int column) {
    const int type = mapType;
    UIMgr::TryAsyncOpen<UI_FoodDoublePopups>("", [row, column, type](UI_FoodDoublePopups* pop) {
        if (pop) pop->Init(row, column, type);
    });
}

// The amount is read before the pop-up is requested, so it shows what the record held when the
// player got there, or 0 without an entry.
void WarManager::GetDiamondMine(int row, int column) {
    std::shared_ptr<WarData> r = Record();
    const std::string key = WalkKey(row, column);
    const int diamonds = r && r->diamondMineTransDict.contains(key) ? r->diamondMineTransDict[key] : 0;
    UIMgr::TryAsyncOpen<UI_DiamondMinePopups>("", [row, column, diamonds](UI_DiamondMinePopups* pop) {
        if (pop) pop->Init(row, column, diamonds);
    });
}

// Works like GetDiamondMine but also passes the map type on.
void WarManager::GetIronMine(int row, int column) {
    std::shared_ptr<WarData> r = Record();
    const std::string key = WalkKey(row, column);
    const int iron = r && r->ironMineTransDict.contains(key) ? r->ironMineTransDict[key] : 0;
    const int type = mapType;
    UIMgr::TryAsyncOpen<UI_IronMinePopups>("", [row, column, iron, type](UI_IronMinePopups* pop) {
        if (pop) pop->Init(row, column, iron, type);
    });
}

void WarManager::GetMiracle(int row, int column) {
    std::shared_ptr<WarData> r = Record();
    const std::string key = WalkKey(row, column);
    // The table holds the miracle's id for the tile; the pop-up gets 0 when the record has none.
    const int id = r && r->miracleTransDict.contains(key) ? r->miracleTransDict[key] : 0;
    UIMgr::TryAsyncOpen<UI_MiraclePopups>("", [row, column, id](UI_MiraclePopups* pop) {
        if (pop) pop->Init(row, column, id);
    });
}

// Looks up and parses the tile's enemy before anything is written. A missing entry or a value that
// does not parse is logged and leaves the record and the scene as they were.
void WarManager::BeginBattle(const std::string& key) {
    std::shared_ptr<WarData> r = Record();
    if (!r) return;
    auto found = r->enemyTransDict.find(key);
    if (found == r->enemyTransDict.end()) {
        Fennick::LogMgr::LogError("WarManager BeginBattle: no enemy on " + key);
        return;
    }
    Fennick::LogMgr::LogNormal("---- " + found->second + " ----");
    std::optional<EnemyValue> enemy = ParseEnemyValue(found->second);
    if (!enemy) {
        Fennick::LogMgr::LogError("WarManager BeginBattle: a bad enemy value " + found->second);
        return;
    }
    // Stored and saved before the battle starts, so the record already names the tile being fought
    // over.
    r->curBattleArea = key;
    GameManager::Save(true);
    // Counted before the battle scene replaces the map.
    const int onMap = GetRemainEnemyCount();
    BattleManager::Instance()->EnterPVE(enemy->group, enemy->level, enemy->rate,
                                        BattleHelper::GetAvgLv(mapType == 5), enemy->scene);
    // Reports how many enemies are already gone from the level: 10 at the start with 7 left on the
    // map gives 3. A record without a starting count reports 0.
    Counter::StartBattle(static_cast<int>(BattleMode::PVE), r->curWarLevel,
                         r->enemyCount > 0 ? r->enemyCount - onMap : 0);
}
