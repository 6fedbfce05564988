/*
 * Shows the farm: copies of the map's coin carrots and one widget for each shown diamond carrot
 * slot, set on the positions of a field. Opening the view first ripens the diamond slots that came
 * due while the player was away, then rebuilds both groups from the war record. The record also
 * keeps which position a carrot holds, in farmData for coin carrots and diamondCarrot_trans for
 * diamond ones, and both share the same field. Clicks lead to the harvest or pour windows, which
 * are opened asynchronously.
 */
#include "warmap/UI_Farm.h"

#include <algorithm>

#include "core/LogMgr.h"
#include "data/LocalizationHelper.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/ui/PrefabLoader.h"
#include "net/UnbiasedTime.h"
#include "ui/UIMgr.h"
#include "warmap/Popups_DiamondCarrot.h"
#include "warmap/UI_DiamondCarrot.h"
#include "warmap/UI_Food.h"
#include "warmap/UI_FoodPopups.h"
#include "warmap/UI_FoodPourPopups.h"
#include "warmap/WarData.h"
#include "warmap/WarHelper.h"
#include "warmap/WarManager.h"

namespace {

std::shared_ptr<WarData> FarmRecord() {
    GameManager* root = GameManager::Instance();
    return root ? root->getWarData() : nullptr;
}

// "DiamondCarrot_12" gives 12, and a key without an underscore gives 0.
int SlotNumber(const std::string& key) {
    const size_t at = key.rfind('_');
    return at == std::string::npos ? 0 : std::atoi(key.c_str() + at + 1);
}

// Out of the hierarchy at once, so a new object of the same name is the only one found.
void DropAll(std::vector<engine::Ref<engine::GameObject>>& list) {
    for (engine::Ref<engine::GameObject>& obj : list)
        if (obj) {
            obj->SetActive(false);
            obj->transform()->SetParent(nullptr, false);
            engine::Object::Destroy(obj.get());
        }
    list.clear();
}

}  // namespace

void UI_Farm::Awake() {
    // The index in this list is the position number saved in the record, so reordering the
    // children of Panel/Field moves carrots that are already placed.
    if (engine::Transform* field = transform()->Find("Panel/Field"))
        for (int i = 0; i < field->childCount(); ++i) growTrans.emplace_back(field->GetChild(i));
    engine::Ref<UI_Farm> self(this);
    for (engine::Button* b : {close_btn.get(), mask_btn.get()})
        if (b)
            b->onClick().AddListener([self] {
                if (self) self->OnCloseButtonDown();
            });
}

void UI_Farm::OnEnable() {
    transform()->SetAsLastSibling();
}

void UI_Farm::OnView() {
    UIBase::OnView();
    if (tips_txt) tips_txt->text(LocalizationHelper::GetWord("收获胡萝卜可获得大量奖励"));
    std::shared_ptr<WarData> record = FarmRecord();
    // Must run before the two refreshes, so that slots which ripened meanwhile are drawn ripe and
    // get their click handler. With no slots there is nothing to catch up on.
    if (record && !record->diamondCarrot_state.empty()) CalcLastHavestDiamondCarrotTime();
    RefreshCarrot(-1);
    RefreshDiamondCarrot(-1);
}

void UI_Farm::Update() {
    // The copies take their start time and ripeness from the foods on the map on every frame; the
    // lists are walked by index, up to the end of the shorter one.
    for (size_t i = 0; i < refFoodList.size() && i < tempCoinCarrotList.size(); ++i) {
        UI_Food* from = refFoodList[i] ? refFoodList[i]->GetComponent<UI_Food>() : nullptr;
        UI_Food* copy = tempCoinCarrotList[i] ? tempCoinCarrotList[i]->GetComponent<UI_Food>() : nullptr;
        if (!from || !copy) continue;
        copy->BeginCutdown = from->BeginCutdown;
        copy->IsGrowup = from->IsGrowup;
    }
}

void UI_Farm::Place(engine::GameObject* obj, int position) {
    // A position of -1 means no place was found; the object then stays where it is under the farm.
    if (position < 0 || position >= static_cast<int>(growTrans.size()) || !growTrans[position]) return;
    obj->transform()->SetParent(growTrans[position].get(), false);
    obj->transform()->localPosition({0, 0, 0});
}

void UI_Farm::RefreshCarrot(int curIndex) {
    DropAll(tempCoinCarrotList);
    refFoodList.clear();
    std::shared_ptr<WarData> record = FarmRecord();
    if (!record) return;
    WarManager* map = WarManager::Instance();
    int shown = 0;
    // A copy of the keys: a save during the loop must not move the table under it.
    std::vector<std::string> keys;
    // The limit counts record entries, so a key whose food is not found on the map still uses up
    // one of the shown places.
    for (const auto& [key, ripe] : record->foodStateDict)
        if (shown++ < kShownCoinCarrots) keys.push_back(key);
    for (const std::string& key : keys) {
        auto rc = WarManager::GetFoodTransPos(key);
        engine::GameObject* obj = rc ? map->GetCurAreaFood(rc->first, rc->second) : nullptr;
        UI_Food* food = obj ? obj->GetComponent<UI_Food>() : nullptr;
        if (!food) continue;
        refFoodList.emplace_back(obj);
        UI_Food* copy = SpawnFood(food, key);
        if (!copy) continue;
        // farmData is keyed by the object's tag, whereas foodStateDict is keyed by the string that
        // holds row and column.
        const std::string tag = obj->tag();
        int position = -1;
        if (auto it = record->farmData.find(tag); it != record->farmData.end()) {
            Place(copy->gameObject(), it->second);
        } else {
            position = GetRanTransIndex(curIndex);
            if (position >= 0) {
                record->farmData[tag] = position;
                // A newly drawn position is saved at once, so the carrot returns to the same spot
                // the next time the farm opens.
                GameManager::Save(true);
                Place(copy->gameObject(), position);
            }
        }
        engine::Ref<UI_Farm> self(this);
        // The click works on the food on the map, not on the copy, which the next refresh
        // destroys. The reference turns the click into nothing once that food is gone.
        engine::Ref<UI_Food> mapFood(food);
        auto* button = copy->gameObject()->GetComponent<engine::Button>();
        if (!button) button = copy->gameObject()->AddComponent<engine::Button>();
        button->onClick().RemoveAllListeners();
        button->onClick().AddListener([self, mapFood, key, position] {
            if (self && mapFood) self->OnBtnFoodClick(mapFood.get(), key, position);
        });
    }
}

UI_Food* UI_Farm::SpawnFood(UI_Food* food, const std::string& transStr) {
    engine::GameObject* obj = engine::Instantiate(food->gameObject(), transform());
    if (!obj) return nullptr;
    obj->SetActive(true);
    // The tag is what OpenGrowupFood later looks up in farmData, so the copy has to carry the
    // original's.
    obj->tag(food->gameObject()->tag());
    UI_Food* copy = obj->GetComponent<UI_Food>();
    copy->inFarm = true;
    copy->BeginCutdown = food->BeginCutdown;
    copy->IsGrowup = food->IsGrowup;
    copy->TransStr = transStr;
    if (copy->sprite) copy->sprite->raycastTarget(true);
    tempCoinCarrotList.emplace_back(obj);
    return copy;
}

// Picks a random position that neither kind of carrot holds, or -1 when the field is full. With
// six positions, farmData holding 0 and 2 and a diamond carrot on 5, the choice is among 1, 3 and
// 4.
int UI_Farm::GetRanTransIndex(int curIndex) {
    std::shared_ptr<WarData> record = FarmRecord();
    const bool allRipe = WarManager::FoodAllGrowup() && WarHelper::IsAllCarrotGrowUp_Diamond();
    std::vector<int> free;
    for (int p = 0; p < static_cast<int>(growTrans.size()); ++p) {
        // The caller's position is ruled out only when every carrot of both kinds is ripe;
        // otherwise it counts as free unless the record says it is taken.
        bool used = allRipe && p == curIndex;
        if (record) {
            for (const auto& [tag, at] : record->farmData) used = used || at == p;
            for (const auto& [key, at] : record->diamondCarrot_trans) used = used || at == p;
        }
        if (!used) free.push_back(p);
    }
    if (free.empty()) {
        Fennick::LogMgr::LogWaring("UI_Farm: no free field position, the carrot stays unplaced");
        return -1;
    }
    // The random number is an index into the free list, not a position itself.
    return free[engine::Random::Range(0, static_cast<int>(free.size()))];
}

void UI_Farm::RefreshDiamondCarrot(int curTransIndex) {
    DropAll(tempDiamondCarrotList);
    std::shared_ptr<WarData> record = FarmRecord();
    if (!record) return;
    std::vector<std::pair<std::string, bool>> slots;
    for (const auto& [key, ripe] : record->diamondCarrot_state)
        if (static_cast<int>(slots.size()) < kShownDiamondCarrots) slots.emplace_back(key, ripe);
    for (const auto& [key, ripe] : slots) {
        engine::GameObject* obj =
            engine::PrefabLoader::Instantiate("Prefabs/UI/UI_DiamondCarrot", transform());
        if (!obj) continue;
        tempDiamondCarrotList.emplace_back(obj);
        auto* widget = obj->GetComponent<UI_DiamondCarrot>();
        if (widget) widget->Refresh(key);
        obj->name(key);
        // A slot keeps the position it was first given; only a slot without one draws a new place.
        if (auto it = record->diamondCarrot_trans.find(key); it != record->diamondCarrot_trans.end()) {
            Place(obj, it->second);
        } else if (const int p = GetRanTransIndex(curTransIndex); p >= 0) {
            Place(obj, p);
            record->diamondCarrot_trans[key] = p;
        }
        // Only a ripe slot gets a click handler; growing and waiting ones are finished here.
        if (!ripe || !widget || !widget->carrot_btn) continue;
        const int number = SlotNumber(key);
        engine::Ref<UI_Farm> self(this);
        widget->carrot_btn->onClick().AddListener([self, key, number] {
            if (!self) return;
            UIMgr::Instance()->TryAsyncOpenUI<Popups_DiamondCarrot>(
                "", true, [key, number](Popups_DiamondCarrot* pop) {
                    std::shared_ptr<WarData> r = FarmRecord();
                    if (pop && r)
                        pop->Refresh(number,
                                     r->diamondCarrot_trans.contains(key) ? r->diamondCarrot_trans[key] : -1);
                });
        });
    }
}

// Moves the growing number on to the next unripe slot. With slots 1, 2 and 3, slot 2 just ripened
// and slot 3 ripe, it steps from 2 to 3, skips it, wraps to 1 and stops there. When all are ripe
// the number is left as it is.
void UI_Farm::CalcNextCarrotIndex_Diamond() {
    std::shared_ptr<WarData> record = FarmRecord();
    if (!record || WarHelper::IsAllCarrotGrowUp_Diamond()) return;
    std::vector<int> numbers;
    for (const auto& [key, ripe] : record->diamondCarrot_state) numbers.push_back(SlotNumber(key));
    std::sort(numbers.begin(), numbers.end());
    auto ripe = [&record](int n) {
        auto it = record->diamondCarrot_state.find("DiamondCarrot_" + std::to_string(n));
        return it != record->diamondCarrot_state.end() && it->second;
    };
    // The slot numbers in ascending order, wrapping: the seeded slots start at 1, not 0.
    int current = record->growingDiamondCarrotIndex;
    // One step per slot at most, so the search ends even if it finds no unripe one.
    for (size_t step = 0; step < numbers.size(); ++step) {
        auto next = std::upper_bound(numbers.begin(), numbers.end(), current);
        current = next == numbers.end() ? numbers.front() : *next;
        if (!ripe(current)) break;
    }
    record->growingDiamondCarrotIndex = current;
    GameManager::Save(true);
}

// Ripens one slot for each full growth time that has passed since the stamp. With a growth time of
// 100 s and 250 s away, the first pass leaves 150 s and the second 50 s, which is too little for a
// third, so two slots ripen. The count cannot exceed the number of slots.
void UI_Farm::CalcLastHavestDiamondCarrotTime() {
    std::shared_ptr<WarData> record = FarmRecord();
    if (!record) return;
    const size_t k = record->diamondCarrot_state.size();
    double away =
        (UnbiasedTime::Now() - WarHelper::DecodeStamp(record->lastHavestDiamondCarrotTime)).TotalSeconds();
    const double growth = WarHelper::GetCarrotGrowupTime_Diamond();
    if (k > 0 && away - growth >= 0) {
        for (size_t i = 0; i < k; ++i) {
            const std::string key = "DiamondCarrot_" + std::to_string(record->growingDiamondCarrotIndex);
            // Only an existing slot ripens: never a slot the growing number does not name.
            if (record->diamondCarrot_state.contains(key)) record->diamondCarrot_state[key] = true;
            // The slot is marked ripe first, since the search for the next one skips ripe slots
            // and would otherwise be able to come back to it.
            CalcNextCarrotIndex_Diamond();
            away -= growth;
            if (away - growth < 0) break;
        }
    }
    GameManager::Save(true);
}

void UI_Farm::OnBtnFoodClick(UI_Food* foodUI, const std::string& itemKey, int ranIndex) {
    if (!foodUI) return;
    // The pour window opens later and needs the food itself, so it holds a reference and skips its
    // refresh if the food has been destroyed. The harvest window gets the index read now and does
    // not depend on the food any more.
    engine::Ref<UI_Food> food(foodUI);
    const int type = mapType;
    if (foodUI->IsGrowup) {
        const int index = foodUI->CurIndex;
        UIMgr::Instance()->TryAsyncOpenUI<UI_FoodPopups>(
            "", true, [index, type, itemKey, ranIndex](UI_FoodPopups* pop) {
                if (pop) pop->Refresh(index, type, itemKey, true, ranIndex);
            });
        return;
    }
    UIMgr::Instance()->TryAsyncOpenUI<UI_FoodPourPopups>(
        "", true, [food, type, itemKey](UI_FoodPourPopups* pop) {
            if (pop && food) pop->Refresh(food->BeginCutdown, food.get(), type, itemKey, true);
        });
}

// Opens the harvest window for the first ripe coin carrot that has a saved position, as if it had
// been clicked; with none it does nothing.
void UI_Farm::OpenGrowupFood() {
    std::shared_ptr<WarData> record = FarmRecord();
    if (!record) return;
    for (engine::Ref<engine::GameObject>& obj : tempCoinCarrotList) {
        UI_Food* copy = obj ? obj->GetComponent<UI_Food>() : nullptr;
        if (copy && record->farmData.contains(obj->tag()) && copy->IsGrowup) {
            // No field position was drawn for this call, so -1 is passed on.
            OnBtnFoodClick(copy, copy->TransStr, -1);
            return;
        }
    }
}

void UI_Farm::OnCloseButtonDown() {
    UIMgr::Instance()->CloseUI("UI_Farm", false);
}
