/*
 * Shows one avatar frame against the player's data and passes presses to onPress. Lock, check mark
 * and dot are worked out afresh on each SetPortraitFrameItem; without a player the frame appears
 * locked, unselected and without a dot.
 */
#include "hub/PortraitFrameItem.h"

#include <algorithm>

#include "core/CustomExtension.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "hub/PortraitFrameItem.h"

namespace {

PlayerData* FramePlayer() {
    GameManager* root = GameManager::Instance();
    return root ? root->PlayerData.get() : nullptr;
}

bool FrameContains(const std::vector<int>& list, int id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

}  // namespace

void PortraitFrameItem::Awake() {
    if (!select_btn) return;
    engine::Ref<PortraitFrameItem> self(this);
    // Cleared first so that a press is reported once, even if Awake runs again. The listener reads
    // onPress at press time, so it can be set after Awake.
    select_btn->onClick().RemoveAllListeners();
    select_btn->onClick().AddListener([self] {
        if (self && self->onPress) self->onPress(self.get());
    });
}

void PortraitFrameItem::SetPortraitFrameItem(const AvatarFrame& f) {
    frame = f;
    PlayerData* player = FramePlayer();
    // A snapshot: a frame unlocked later shows as owned only after SetPortraitFrameItem runs
    // again.
    owned = player && FrameContains(player->UnLockedAvatarFrame, f.id);
    CustomExtension::SetAvatarFrame(portraitFrame_img.get(), f.path);
    if (imgLock) imgLock->SetActive(!owned);
    if (imgMask) imgMask->SetActive(!owned);
    SetSelectState(player && player->CurAvatarFrameId == f.id);
    if (imgRedPoint) imgRedPoint->SetActive(player && FrameContains(player->newAvatarFrames, f.id));
}

void PortraitFrameItem::SetSelectState(bool selected) {
    if (checkMark) checkMark->SetActive(selected);
}
