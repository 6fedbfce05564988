/*
 * Animates the map marker and moves it one step at a time. MoveToSelectArea turns off scrolling
 * and tile selection on the manager and starts a tween; OnOneStepArrived turns both back on and
 * acts on what the tile holds. The manager keeps the current tile and the last animation path, so
 * this class updates them there.
 */
#include "warmap/UI_Player.h"

#include "core/BigNumber.h"
#include "core/Utils.h"
#include "data/LocalizationHelper.h"
#include "economy/GameManager.h"
#include "engine/tween/ShortcutExtensions.h"
#include "military/MilitaryManager.h"
#include "ui/SoundMgr.h"
#include "ui/UIMgr.h"
#include "warmap/UI_Food.h"
#include "warmap/UI_War.h"
#include "warmap/WarManager.h"

void UI_Player::Awake() {
    player = GetComponent<NewGIFPlay>();
    if (!player) return;
    player->keepNativeRatio = false;
    player->applyOffset = false;
    const std::string idle = WarManager::Instance()->GetPlayerGIFPath(true);
    GameManager* root = GameManager::Instance();
    if (root && root->LowQualityMark) {
        // A still picture of the idle sequence instead of the frames.
        player->UnloadAsset();
        player->GIFPath(idle);
        player->AdaptLowQualityMark();
        // PlayGIF isn't called on this path, so the last path is recorded here.
        WarManager::Instance()->lastGifPath = idle;
        return;
    }
    PlayGIF(idle, true);
    player->enabled(true);
}

// The power is read anew on each activation; a change while the marker stays active doesn't reach
// the label through this method.
void UI_Player::OnEnable() {
    if (!curLv_txt) return;
    const BigNumber power(MilitaryManager::Instance()->GetMilitaryPower());
    curLv_txt->text(LocalizationHelper::GetWord("战力:{0}", Utils::GetNumberString(power, 1)));
}

// With unloadLast false the earlier sequence isn't unloaded, which is how the switches between
// idle and walk call it.
void UI_Player::PlayGIF(const std::string& gifpath, bool unloadLast) {
    if (!player) return;
    if (unloadLast) player->UnloadAsset();
    player->loop = true;
    player->GIFPath(gifpath);
    player->Play(true);
    WarManager::Instance()->lastGifPath = gifpath;
}

void UI_Player::SetPath(const std::string& path) {
    // Asking for the path already set changes nothing, so repeated steps don't start the walk
    // again.
    if (!player || player->GIFPath() == path) return;
    GameManager* root = GameManager::Instance();
    if (root && root->LowQualityMark) return;  // the still stays
    PlayGIF(path, false);
}

void UI_Player::SetPlayerGIF(MoveDir dir) {
    if (dir == MoveDir::Invalid) return;
    // Only Left mirrors; the other valid directions use the plain scale.
    const engine::Vector3 scale = dir == MoveDir::Left ? engine::Vector3{-1, 1, 1} : engine::Vector3{1, 1, 1};
    transform()->localScale(scale);
    // The frame is a child of the marker, so its own -1 cancels the parent's: -1 * -1 = 1, and it
    // keeps its orientation.
    if (engine::Transform* frame = transform()->Find("Frame")) frame->localScale(scale);
    // The power label turns back with the marker, so it always reads the right way round.
    if (curLv_txt) curLv_txt->transform()->localScale(scale);
    SetPath(WarManager::Instance()->GetPlayerGIFPath(false));
}

void UI_Player::SetPlayerGIFToIdle() {
    SetPath(WarManager::Instance()->GetPlayerGIFPath(true));
}

void UI_Player::MoveToSelectArea(int row, int column) {
    WarManager* map = WarManager::Instance();
    engine::GameObject* tile = map->GetArea(row, column);
    // Returning before the locks are set leaves scrolling and selection as they were when there is
    // no such tile.
    if (!tile) return;
    if (UI_War* screen = UIMgr::Instance()->FindUI<UI_War>()) screen->EnableScroll(false);
    map->CanSelect = false;
    // The manager still names the tile being left, because the current tile changes only on
    // arrival; the direction is worked out from that.
    SetPlayerGIF(map->GetMoveDir_UnCommon(map->GetPlayerCurArea(), tile->name()));
    engine::Ref<UI_Player> self(this);
    engine::DOMove(transform(), tile->transform()->position(), map->warConfig().move_time)
        ->SetEase(engine::Ease::Linear)
        ->OnComplete([self, row, column] {
            if (self) self->OnOneStepArrived(row, column);
        });
}

void UI_Player::OnOneStepArrived(int row, int column) {
    WarManager* map = WarManager::Instance();
    if (UI_War* screen = UIMgr::Instance()->FindUI<UI_War>()) screen->EnableScroll(true);
    SoundMgr::PlaySound("walk", 1, false);
    SetPlayerGIFToIdle();
    switch (map->GetObjectType(row, column)) {
        case ObjectType::Food: {
            // The food is collected first and its object looked up afterwards. The tile is
            // occupied here unless that object has a UI_Food with IsGrowup set; in that case the
            // marker stands on the tile without occupying it.
            map->GetFood(row, column);
            map->SetPlayerCurArea(row, column);
            engine::GameObject* obj = map->GetCurAreaFood(row, column);
            UI_Food* food = obj ? obj->GetComponent<UI_Food>() : nullptr;
            if (!food || !food->IsGrowup) map->OccupyArea(row, column);
            break;
        }
        // The pick-ups and mines keep one order: handle the object, make the tile current, then
        // occupy it.
        case ObjectType::FoodTime:
            map->GetFoodTime(row, column);
            map->SetPlayerCurArea(row, column);
            map->OccupyArea(row, column);
            break;
        case ObjectType::FoodDouble:
            map->GetFoodDouble(row, column);
            map->SetPlayerCurArea(row, column);
            map->OccupyArea(row, column);
            break;
        case ObjectType::Miracle:
            map->GetMiracle(row, column);
            map->SetPlayerCurArea(row, column);
            map->OccupyArea(row, column);
            break;
        // A mine opens its pop-up and takes the tile like the other objects, so the map unlocks.
        case ObjectType::DiamondMine:
            map->GetDiamondMine(row, column);
            map->SetPlayerCurArea(row, column);
            map->OccupyArea(row, column);
            break;
        case ObjectType::IronMine:
            map->GetIronMine(row, column);
            map->SetPlayerCurArea(row, column);
            map->OccupyArea(row, column);
            break;
        // An enemy tile is neither made current nor occupied here; the battle is started with the
        // tile's "row-column" name, such as "3-5".
        case ObjectType::Enemy:
            map->BeginBattle(std::to_string(row) + "-" + std::to_string(column));
            break;
        case ObjectType::Null:
            map->SetPlayerCurArea(row, column);
            map->OccupyArea(row, column);
            break;
    }
    // Reached from each case, so selection is allowed again whatever the tile held.
    map->CanSelect = true;
}
