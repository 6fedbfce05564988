/*
 * Draws one diamond carrot slot from the war record and lets it ripen while the farm is open.
 * Refresh binds the widget to a slot tag, and Update then compares the record with that tag on
 * every frame. When the countdown of the growing slot runs out, Growup writes the record and has
 * the farm choose the next slot and rebuild its carrots.
 */
#include "warmap/UI_DiamondCarrot.h"

#include "core/TimeUtils.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "engine/core/Resources.h"
#include "engine/ui/Sprite.h"
#include "net/UnbiasedTime.h"
#include "ui/UIMgr.h"
#include "warmap/UI_Farm.h"
#include "warmap/WarData.h"
#include "warmap/WarHelper.h"

namespace {

std::shared_ptr<WarData> SlotRecord() {
    GameManager* root = GameManager::Instance();
    return root ? root->getWarData() : nullptr;
}

bool SlotRipe(const WarData& record, const std::string& tag) {
    // Uses find, so asking about an unknown slot does not add it to the record.
    auto it = record.diamondCarrot_state.find(tag);
    return it != record.diamondCarrot_state.end() && it->second;
}

}  // namespace

void UI_DiamondCarrot::ShowImage(bool ripe) {
    const char* path = ripe ? "Sprites/War/diamondCarrot2" : "Sprites/War/diamondCarrot1";
    // Update calls this on every frame; comparing the path keeps the sprite from being loaded
    // again while the picture stays the same.
    if (shownImage == path || !carrot_img) return;
    shownImage = path;
    carrot_img->sprite(engine::Resources::Load<engine::Sprite>(path));
}

void UI_DiamondCarrot::Frame(bool shown, const std::string& text) {
    if (!countdown_txt) return;
    countdown_txt->text(text);
    if (engine::Transform* frame = countdown_txt->transform()->parent())
        if (frame->gameObject()->activeSelf() != shown) frame->gameObject()->SetActive(shown);
}

void UI_DiamondCarrot::Refresh(const std::string& tag) {
    CurTag = tag;
    const size_t at = tag.rfind('_');
    // "DiamondCarrot_3" gives 3; a tag without an underscore gives 0.
    CurIndex = at == std::string::npos ? 0 : std::atoi(tag.c_str() + at + 1);
    std::shared_ptr<WarData> record = SlotRecord();
    ShowImage(record && SlotRipe(*record, tag));
}

void UI_DiamondCarrot::Update() {
    std::shared_ptr<WarData> record = SlotRecord();
    if (!record) return;
    const bool ripe = SlotRipe(*record, CurTag);
    if (!redPoint)
        if (engine::Transform* red = transform()->Find("RedPoint_img")) redPoint = red->gameObject();
    if (redPoint) {
        const bool shown = ripe && record->GetHavestCarrotCoolTime(0) <= 0;
        if (redPoint->activeSelf() != shown) redPoint->SetActive(shown);
    }
    // Tested before the countdown, so a slot that is already ripe cannot run Growup again even
    // while it is still the growing one.
    if (ripe) {
        ShowImage(true);
        Frame(false, "");
        return;
    }
    if (CurIndex == record->growingDiamondCarrotIndex) {
        const double rest = WarHelper::GetCarrotGrowupRestTime_Diamond(record->lastHavestDiamondCarrotTime);
        if (rest <= 0) {
            Growup();
            return;
        }
        ShowImage(false);
        Frame(true, TimeUtils::GetTimeStr(rest));
        return;
    }
    ShowImage(false);
    Frame(false, "");
}

void UI_DiamondCarrot::Growup() {
    ShowImage(true);
    Frame(false, "");
    std::shared_ptr<WarData> record = SlotRecord();
    if (!record) return;
    record->diamondCarrot_state[CurTag] = true;
    // The countdown is worked out from this stamp, so the next slot starts growing from now.
    record->lastHavestDiamondCarrotTime = PlayerData::Stamp(UnbiasedTime::Now());
    GameManager::Save(true);
    UI_Farm* farm = UIMgr::HeldInstance() ? UIMgr::Instance()->FindUI<UI_Farm>() : nullptr;
    if (!farm) return;
    // The slot must already be ripe in the record here, because the search skips ripe slots.
    farm->CalcNextCarrotIndex_Diamond();
    auto it = record->diamondCarrot_trans.find(CurTag);
    // Comes last because the farm drops its carrot widgets in this call, this one among them.
    farm->RefreshDiamondCarrot(it != record->diamondCarrot_trans.end() ? it->second : -1);
}
