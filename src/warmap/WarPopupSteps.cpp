/*
 * Carries a reward from its map tile to a bar of the main screen and then lets the player go on.
 * TakeObject locks the map and returns the place the object stood, which a pop-up can hand to
 * FlyIcons or FlyCarrotIcons as the start of the flight. The map stays locked until CloseStep, or
 * a plain LockMap(false), so the flights call landed even when no icons can fly. The functions
 * keep no state of their own: they work on the manager's object lists, its CanSelect flag and the
 * war record.
 */
#include "warmap/WarPopupSteps.h"

#include <algorithm>

#include "core/EffectExtension.h"
#include "economy/GameManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "hub/UI_Main.h"
#include "ui/SoundMgr.h"
#include "ui/UIBase.h"
#include "ui/UIMgr.h"
#include "warmap/UI_War.h"
#include "warmap/WarData.h"

namespace {

// Null when no UI manager is held or the main screen is not found; each caller handles that case.
UI_Main* PopupMain() {
    UIMgr* screens = UIMgr::HeldInstance();
    return screens ? screens->FindUI<UI_Main>() : nullptr;
}

}  // namespace

void WarPopupSteps::ShowMainMask(bool shown) {
    UI_Main* main = PopupMain();
    // A main screen without a child of this name is left alone, so renaming that child would turn
    // the dimming off without an error.
    if (engine::Transform* mask = main ? main->transform()->Find("Mask_img") : nullptr)
        mask->gameObject()->SetActive(shown);
}

void WarPopupSteps::OnShown(UIBase* popup) {
    // The zoom is applied to the first child and not to the pop-up's root. A pop-up without
    // children skips it and still dims the screen.
    if (popup && popup->transform()->childCount() > 0)
        EffectExtension::ZoomEffect_Bounce(popup->transform()->GetChild(0), 0.1f);
    ShowMainMask(true);
}

void WarPopupSteps::LockMap(bool locked) {
    UIMgr* screens = UIMgr::HeldInstance();
    // EnableScroll takes the opposite sense of locked. Without a war screen only CanSelect
    // changes.
    if (UI_War* war = screens ? screens->FindUI<UI_War>() : nullptr) war->EnableScroll(!locked);
    WarManager::Instance()->CanSelect = !locked;
}

namespace {

// The tile's object of the kind on the live map and the manager's list of that kind; null when
// no map is held or the tile holds none.
engine::GameObject* MapObject(WarManager* map, ObjectType kind, int row, int column,
                              std::vector<engine::Ref<engine::GameObject>>** list) {
    // The list pointer is not written here or for an unlisted kind, so callers set it to null
    // first. For a listed kind it is written even if the tile turns out to be empty.
    if (!map) return nullptr;
    switch (kind) {
        case ObjectType::DiamondMine:
            *list = &map->diamondMineList;
            return map->GetCurAreaDiamondMine(row, column);
        case ObjectType::IronMine:
            *list = &map->ironMineList;
            return map->GetCurAreaIronMine(row, column);
        case ObjectType::FoodTime:
            *list = &map->foodTimeList;
            return map->GetCurAreaFoodTime(row, column);
        case ObjectType::FoodDouble:
            *list = &map->foodDoubleList;
            return map->GetCurAreaFoodDouble(row, column);
        case ObjectType::Miracle:
            *list = &map->miracleList;
            return map->GetCurAreaMiracle(row, column);
        default:
            return nullptr;
    }
}

}  // namespace

engine::Vector3 WarPopupSteps::ObjectPosition(ObjectType kind, int row, int column) {
    WarManager* map = WarManager::HeldInstance();
    std::vector<engine::Ref<engine::GameObject>>* list = nullptr;
    if (engine::GameObject* obj = MapObject(map, kind, row, column, &list))
        return obj->transform()->position();
    // With no object left the tile's own position is used, so a flight still starts at the right
    // place on the map.
    engine::GameObject* tile = map ? map->GetArea(row, column) : nullptr;
    return tile ? tile->transform()->position() : engine::Vector3{};
}

void WarPopupSteps::DropObject(ObjectType kind, int row, int column) {
    std::vector<engine::Ref<engine::GameObject>>* list = nullptr;
    if (engine::GameObject* obj = MapObject(WarManager::HeldInstance(), kind, row, column, &list)) {
        // The reference leaves the manager's list before the object is destroyed, so code that
        // walks the list does not meet a destroyed object.
        if (list)
            std::erase_if(*list, [obj](const engine::Ref<engine::GameObject>& o) { return o.get() == obj; });
        engine::Object::Destroy(obj);
    }
    // The record is updated even if no map is held or the object was already gone.
    GameManager* root = GameManager::Instance();
    std::shared_ptr<WarData> war = root ? root->getWarData() : nullptr;
    if (!war) return;
    const std::string key = std::to_string(row) + "-" + std::to_string(column);
    switch (kind) {
        case ObjectType::DiamondMine:
            war->diamondMineTransDict.erase(key);
            break;
        case ObjectType::IronMine:
            war->ironMineTransDict.erase(key);
            break;
        case ObjectType::FoodTime:
            war->foodTimeDict.erase(key);
            break;
        case ObjectType::FoodDouble:
            // This kind is kept as a plain list of keys instead of a table, so each entry equal to
            // the key is removed.
            std::erase(war->foodDoubleTransList, key);
            break;
        case ObjectType::Miracle:
            war->miracleTransDict.erase(key);
            break;
        default:
            // A kind without a table here returns early and leaves the record unmarked.
            return;
    }
    war->SetDirty();
}

engine::Vector3 WarPopupSteps::TakeObject(ObjectType kind, int row, int column) {
    LockMap(true);
    SoundMgr::PlaySound("Coin", 1, false);
    // Read before DropObject: once the object is gone, ObjectPosition could answer only with the
    // tile's position.
    const engine::Vector3 at = ObjectPosition(kind, row, column);
    DropObject(kind, row, column);
    return at;
}

// The icons are parented under the bar they fly to, and hop chooses between the two flights of the
// game manager. The landed callback is moved into the flight and may be empty.
void WarPopupSteps::FlyIcons(engine::Vector3 start, Bar bar, const std::string& templatePath, int num,
                             std::function<void()> landed, bool hop) {
    UI_Main* main = PopupMain();
    engine::Button* target =
        main ? (bar == Bar::Military ? main->Bar_Military : main->Bar_Develop).get() : nullptr;
    GameManager* root = GameManager::Instance();
    // Without a bar to land on the reward is still granted and the map unlocks.
    if (!target || !root) {
        if (landed) landed();
        return;
    }
    engine::Transform* parent = target->transform();
    if (hop)
        root->ShowAwardEffect_TargetPos(start, parent->position(), parent, templatePath, 1, num,
                                        std::move(landed), 0.5f, true);
    else
        root->ShowAwardEffect(start, parent->position(), parent, templatePath, 1, num, std::move(landed),
                              0.5f, true, false);
}

void WarPopupSteps::FlyCarrotIcons(engine::Vector3 start, engine::Transform* parent,
                                   const std::string& templatePath, int num, std::function<void()> landed) {
    UI_Main* main = PopupMain();
    engine::Button* target = main ? main->Bar_Develop.get() : nullptr;
    GameManager* root = GameManager::Instance();
    // The parent comes from the caller here, so a missing one also skips the flight and runs
    // landed at once.
    if (!target || !root || !parent) {
        if (landed) landed();
        return;
    }
    root->ShowAwardEffect(start, target->transform()->position(), parent, templatePath, -1, num,
                          std::move(landed), 0.7f, true, true);
}

// Meant for the end of a flight, since it gives scrolling and selecting back before the level
// check runs.
void WarPopupSteps::CloseStep() {
    LockMap(false);
    ShowMainMask(false);
    ArrowsAndPassCheck();
}

void WarPopupSteps::ArrowsAndPassCheck() {
    WarManager* map = WarManager::Instance();
    // The arrows are requested only while showArrow is still false and no enemy is left.
    if (!WarManager::showArrow && !map->HaveEnemy()) map->ShowResArrow();
    // Runs on each call, whether or not the arrows were requested, and its result is not used
    // here.
    map->IsPassLevel();
}
