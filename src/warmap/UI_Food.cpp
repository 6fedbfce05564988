/*
 * Draws a coin carrot every frame from its own flags and the war record, and ripens the growing
 * one when its time runs out. The widget keeps no clock: the rest is worked out each frame from
 * the total growth time and the record's begin time. When that reaches zero, Growup marks the
 * widget ripe and GrowRecord changes and saves the record, picks the next carrot and redraws the
 * map.
 */
#include "warmap/UI_Food.h"

#include "core/TimeUtils.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "engine/core/Resources.h"
#include "engine/ui/Sprite.h"
#include "net/UnbiasedTime.h"
#include "platform/DirectConditionChecker.h"
#include "platform/DirectOutcomeManager.h"
#include "warmap/WarData.h"
#include "warmap/WarManager.h"
#include "warmap/WarUtils.h"

namespace {

std::shared_ptr<WarData> FoodWidgetRecord() {
    GameManager* root = GameManager::Instance();
    return root ? root->getWarData() : nullptr;
}

}  // namespace

void UI_Food::ShowIcon(bool ripe) {
    const std::string path = WarUtils::GetFoodIcon(mapType, inFarm, ripe);
    // Without an image the path is not remembered, so the icon still loads once an image is there.
    if (path == shownIcon || !sprite) return;
    shownIcon = path;
    sprite->sprite(engine::Resources::Load<engine::Sprite>(path));
}

void UI_Food::InitSprite() {
    IsGrowup = false;
    ShowIcon(false);
}

void UI_Food::HideFrame() {
    if (!cutdown_txt) return;
    cutdown_txt->text("");
    if (engine::Transform* frame = cutdown_txt->transform()->parent()) frame->gameObject()->SetActive(false);
}

void UI_Food::Update() {
    std::shared_ptr<WarData> record = FoodWidgetRecord();
    if (!record) return;
    if (!redPoint)
        if (engine::Transform* red = transform()->Find("RedPoint_img")) redPoint = red->gameObject();
    if (redPoint) {
        const bool shown = IsGrowup && inFarm && record->GetHavestCarrotCoolTime(0) <= 0;
        if (redPoint->activeSelf() != shown) redPoint->SetActive(shown);
    }
    // Ripe is tested before growing, so a ripe widget whose BeginCutdown is still set cannot ripen
    // a second time.
    if (IsGrowup) {
        HideFrame();
        ShowIcon(true);
        return;
    }
    if (BeginCutdown) {
        const double rest = WarManager::GetFoodGrowupRestTime(
            static_cast<float>(WarManager::GetTotalGrowupTime()), record->foodGrowupBeginTime);
        if (rest <= 0) {
            Growup();
            return;
        }
        IsGrowup = false;
        ShowIcon(false);
        if (cutdown_txt) {
            if (engine::Transform* frame = cutdown_txt->transform()->parent())
                frame->gameObject()->SetActive(true);
            cutdown_txt->text(TimeUtils::GetTimeStr(rest));
        }
        return;
    }
    ShowIcon(false);
    HideFrame();
}

void UI_Food::Growup() {
    IsGrowup = true;
    ShowIcon(true);
    GrowRecord(CurIndex);
}

// A record is only found through a live GameManager, so root needs no null check after the
// record's.
void UI_Food::GrowRecord(int number) {
    GameManager* root = GameManager::Instance();
    std::shared_ptr<WarData> record = FoodWidgetRecord();
    if (!record) return;
    const std::string key = std::to_string(number);
    if (record->havestStateInEpoch2.contains(key) && root->PlayerData && root->PlayerData->epoch > 1) {
        record->havestStateInEpoch2[key] = true;
        GameManager::Save(true);
    }
    const int k = record->foodIndex;
    if (k >= 0 && k < static_cast<int>(record->foodTransList.size()))
        record->changeFoodState(record->foodTransList[k], true, "UI_Food|Growup");
    // The begin time restarts before the next carrot is chosen, so that one counts its full growth
    // from now.
    record->foodGrowupBeginTime = PlayerData::Stamp(UnbiasedTime::Now());
    GameManager::Save(true);
    WarManager* map = WarManager::Instance();
    // With every carrot ripe nothing is left to grow; the harvest pop-up then restarts the growth.
    if (!WarManager::FoodAllGrowup()) {
        map->GetNextFoodIndex();
        DirectOutcomeManager::Instance()->RequestByType(DirectOutcomeType::WarFood,
                                                        DirectFromType::NextFoodIndexFromGrowup,
                                                        std::to_string(WarManager::GetNextGrowupTimeS()));
    }
    map->SetFoodShow();
}
