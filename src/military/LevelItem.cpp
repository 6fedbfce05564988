/*
 * Draws a point of the expedition map and handles its treasure from preview to payment. Refresh
 * sets the position and the pictures, then RefreshTreasure seeds and reads the state kept in the
 * run: -1 for no treasure, 0 for one to take, 1 for one taken. A press either previews the reward
 * or opens a server claim. The claim's registered handler writes the run, while the item's own
 * callback only updates the screen, so the record does not depend on the item still existing.
 */
#include "military/LevelItem.h"

#include <nlohmann/json.hpp>
#include <string>

#include "cards/CardEffectHelper.h"
#include "core/TimerManager_New.h"
#include "economy/RewardH.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "military/CrusadeManager.h"
#include "military/ExpeditionHelper.h"
#include "military/Pop_ExpeditionReward.h"
#include "military/UI_Expedition.h"
#include "net/ModifyUserInfoBody.h"
#include "platform/Counter.h"
#include "ui/ButtonClick.h"
#include "ui/RewardObject.h"
#include "ui/UIMgr.h"
#include "ui/UI_RewardPanel.h"
#include "ui/UI_Rotate.h"
#include "ui/UI_Shake.h"

namespace {

constexpr int kLevelItemLastTreasureDiamonds = 100;
constexpr float kLevelItemPopupSeconds = 5;

engine::GameObject* LevelItemChild(engine::Component* parent, const char* path) {
    engine::Transform* child = parent ? parent->transform()->Find(path) : nullptr;
    return child ? child->gameObject() : nullptr;
}

// Without a run or an entry the answer is -1, the same as for a level that has no treasure, so the
// callers need no separate test.
int LevelItemTreasureState(int level) {
    const CrusadeSaveData* run = CrusadeManager::Instance()->GetCrusadeSaveData();
    if (!run) return -1;
    auto it = run->treasureState.find(std::to_string(level));
    return it == run->treasureState.end() ? -1 : it->second;
}

constexpr const char* kTreasureClaim = "expeditionTreasure";
constexpr const char* kTreasureLabel = "获取远征点_宝箱领取";

// A claim entry that is no object, lacks the key or holds something other than an integer reads as
// 0.
int TreasureInt(const nlohmann::ordered_json& of, const char* key) {
    const auto it = of.is_object() ? of.find(key) : of.end();
    return it != of.end() && it->is_number_integer() ? it->get<int>() : 0;
}

// Matches on the level alone, so an open claim blocks a second one for that level even if the
// points would now come out differently.
bool TreasureOpen(int level) {
    return RewardH::ClaimOpenWhere(kTreasureClaim, [level](const nlohmann::ordered_json& of) {
        return TreasureInt(of, "level") == level;
    });
}

// A level's treasure, paid by the server: marked taken in the run with its points, in the commit
// that removes the entry. A refusal took nothing, and the treasure stays to be taken.
[[maybe_unused]] const bool kTreasureClaimRegistered =
    RewardH::RegisterClaim(kTreasureClaim, [](const nlohmann::ordered_json& of, bool paid) {
        // Nothing was paid, so there is nothing to write and the state stays 0.
        if (!paid) return true;
        CrusadeSaveData* run = CrusadeManager::Instance()->GetCrusadeSaveData();
        // Leaves before any change, so the taken mark and the points are written together or not
        // at all.
        if (!run) return false;
        // The amounts come from the claim itself and not from a new calculation, so the run gets
        // what was asked for at the press even if the card bonus has changed since.
        const int points = TreasureInt(of, "points");
        const int diamonds = TreasureInt(of, "diamonds");
        run->treasureState[std::to_string(TreasureInt(of, "level"))] = 1;
        run->expeditionCoin += points;
        CrusadeManager::Save();
        Counter::OnExpeditionCoinChange(points, true, kTreasureLabel);
        if (diamonds > 0) Counter::OnDiamondChange(diamonds, true, kTreasureLabel);
        return true;
    });

}  // namespace

void LevelItem::Awake() {
    if (engine::GameObject* box = LevelItemChild(this, "Treasure")) {
        treasure = engine::Ref<engine::Button>(box->GetComponent<engine::Button>());
        // Its place and size are the layout's: the right column's chests stay on screen.
        if (auto* image = box->GetComponent<engine::Image>())
            image->sprite(engine::Sprite::LoadOrPlaceholder("Sprites/Expedition/expedition_treasure"));
    }
    if (engine::GameObject* point = LevelItemChild(this, "LevelPoint_img"))
        levelItem_img = engine::Ref<engine::Image>(point->GetComponent<engine::Image>());
    if (tvEnemyLevel) tvEnemyLevel->text("");
}

void LevelItem::Start() {
    ui = engine::Ref<UI_Expedition>(UIMgr::Instance()->FindUI<UI_Expedition>());
}

// Looks the screen up again when Start found none or has not run yet; the result can still be
// null, and the callers test it.
UI_Expedition* LevelItem::Map() {
    if (!ui) ui = engine::Ref<UI_Expedition>(UIMgr::Instance()->FindUI<UI_Expedition>());
    return ui.get();
}

void LevelItem::Refresh(int position) {
    CurItemIndex = position;
    // CrusadeLevelIndex counts levels from 1 and positions count from 0: with level 8 next,
    // position 7 is current, 0 to 6 are passed and 8 onwards lie ahead.
    const int current = CrusadeManager::Instance()->CrusadeLevelIndex() - 1;
    engine::GameObject* ring = levelItem_img ? LevelItemChild(levelItem_img.get(), "Outside_img") : nullptr;
    // Clears the angle left by earlier turning, since the ring may now stand still or start
    // afresh.
    if (ring) ring->transform()->localEulerAngles({0, 0, 0});
    const char* picture = position < current   ? "Sprites/Expedition/expedition_map_passLevel"
                          : position > current ? "Sprites/Expedition/expedition_map_unPassLevel"
                                               : "Sprites/Expedition/expedition_map_curLevel_inside";
    if (levelItem_img) levelItem_img->sprite(engine::Sprite::LoadOrPlaceholder(picture));
    if (ring) {
        ring->SetActive(position == current);
        if (auto* rotate = ring->GetComponent<UI_Rotate>()) rotate->enabled(position == current);
    }
    if (position < current && tvEnemyLevel) tvEnemyLevel->gameObject()->SetActive(false);
    RefreshTreasure();
}

void LevelItem::RefreshTreasure() {
    const int level = CurItemIndex + 1;
    const int next = CrusadeManager::Instance()->CrusadeLevelIndex();
    // Levels 5, 10, 15 and 20 are seeded with 0 and the others with -1. This comes before the
    // state is read below, so a new run already has its entry.
    if (CrusadeSaveData* run = CrusadeManager::Instance()->GetCrusadeSaveData())
        run->InitTreasureState(level, level % 5 == 0 ? 0 : -1);
    if (!treasure) return;
    const int state = LevelItemTreasureState(level);
    treasure->gameObject()->SetActive(state == 0);
    // The chest shows as soon as it is untaken, but the dot needs the level to be passed too: with
    // level 8 next, level 5's chest has the dot and level 10's does not.
    if (engine::GameObject* dot = LevelItemChild(treasure.get(), "RedPoint_img"))
        dot->SetActive(state == 0 && level < next);
    // Position 19 is the last level, the one whose chest can pay diamonds; the picture follows the
    // same difficulty test as ClaimTreasure.
    if (CurItemIndex == 19)
        if (engine::GameObject* diamond = LevelItemChild(treasure.get(), "Diamond"))
            diamond->SetActive(CrusadeManager::Instance()->CurDifficulty() ==
                               ExpeditionDifficulty::Difficult);
    if (auto* shake = treasure->GetComponent<UI_Shake>()) shake->enabled(level < next);
    engine::Ref<LevelItem> self(this);
    ReplaceClick(treasure.get(), [self] {
        if (self) self->OnTreasureClick();
    });
}

void LevelItem::OnTreasureClick() {
    const int level = CurItemIndex + 1;
    // Read again at the press, because the state may have changed since the chest was drawn.
    if (LevelItemTreasureState(level) != 0) return;
    if (level < CrusadeManager::Instance()->CrusadeLevelIndex())
        ClaimTreasure();
    else
        PreviewTreasure();
}

// Sends the claim and leaves the run untouched until the server answers. The button is there,
// since this is reached through its own click.
void LevelItem::ClaimTreasure() {
    const int level = CurItemIndex + 1;
    const bool difficult = CrusadeManager::Instance()->CurDifficulty() == ExpeditionDifficulty::Difficult;
    const int points =
        ExpeditionHelper::GetExpeditionPointCount(level) + CardEffectHelper::GetExtraExpeditionPoint();
    const int diamonds = difficult && CurItemIndex == 19 ? kLevelItemLastTreasureDiamonds : 0;
    // Open already: its first press is paid when the server answers.
    if (TreasureOpen(level)) return;
    // Locked until the answer and released on success and refusal alike, so that a refused
    // treasure can be pressed again.
    treasure->interactable(false);
    engine::Ref<LevelItem> self(this);
    RewardH::ChangeClaim({{UserInfoType::ExpeditionPoint, points, UpdateMode::Gain},
                          {UserInfoType::Diamond, diamonds, UpdateMode::Gain}},
                         kTreasureLabel, kTreasureClaim,
                         {{"level", level}, {"points", points}, {"diamonds", diamonds}}, [self](bool made) {
                             if (!self) return;
                             if (self->treasure) self->treasure->interactable(true);
                             if (!made) return;
                             UI_Expedition* map = self->Map();
                             if (map) map->RefreshPassLevelPanel();
                             // The claim handler has set the state to 1 when the claim was made,
                             // so this redraw hides the chest.
                             self->RefreshTreasure();
                             if (map && map->shop_btn)
                                 UI_RewardPanel::ShowRewardEffects(
                                     RewardObject::ExpeditionPoint, self->transform(),
                                     map->shop_btn->transform(), 10, nullptr, 1, false);
                         });
}

// Borrows the map's one popup: it is moved under this point, filled for its position and hidden
// again after five seconds.
void LevelItem::PreviewTreasure() {
    UI_Expedition* map = Map();
    Pop_ExpeditionReward* popup = map ? map->rewardPopups.get() : nullptr;
    if (!popup) return;
    TimerManager_New* timers = TimerManager_New::Instance();
    // The points share one timer name. Without this, a chest pressed three seconds after another
    // would lose its popup after two seconds, when the first timer ran out.
    timers->ClearTimer(kPopupTimer);
    popup->transform()->SetParent(transform(), false);
    popup->transform()->localPosition({75, -70, 0});
    popup->Refresh(CurItemIndex);
    popup->gameObject()->SetActive(true);
    engine::Ref<Pop_ExpeditionReward> shown(popup);
    timers->BeginTimer(
        kLevelItemPopupSeconds,
        [shown] {
            if (shown) shown->gameObject()->SetActive(false);
        },
        kPopupTimer, false);
}
