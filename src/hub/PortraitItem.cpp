/*
 * Drives a picker row in one of two roles. SetPortraitItem makes it a portrait row known by its
 * path, and CheckSelected then marks it against a path the caller supplies. RefreshDecorate makes
 * it a decoration row known by its id, and reads the worn id from the player's data itself.
 */
#include "hub/PortraitItem.h"

#include <algorithm>

#include "core/CustomExtension.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "engine/core/Resources.h"
#include "engine/ui/Sprite.h"
#include "hub/DecorateManager.h"
#include "hub/PortraitItem.h"

namespace {

PlayerData* ItemPlayer() {
    GameManager* root = GameManager::Instance();
    return root ? root->PlayerData.get() : nullptr;
}

bool ItemContains(const std::vector<int>& list, int id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

}  // namespace

void PortraitItem::Awake() {
    if (!select_btn) return;
    engine::Ref<PortraitItem> self(this);
    select_btn->onClick().RemoveAllListeners();
    select_btn->onClick().AddListener([self] {
        if (self && self->onPress) self->onPress(self.get());
    });
}

void PortraitItem::SetPortraitItem(const std::string& path) {
    resPath = path;
    CustomExtension::SetAvatar(portrait_img.get(), path, -1, "");
    if (objRed) objRed->SetActive(false);
}

void PortraitItem::CheckSelected(const std::string& currentPath) {
    if (resPath == currentPath)
        SetSelectState();
    else
        SetUnSelectState();
}

void PortraitItem::SetSelectState() {
    if (checkMark) checkMark->SetActive(true);
    // Copies the sprite the row holds right now, so the portrait has to be set before the row is
    // selected.
    if (showPortrait_img && portrait_img) showPortrait_img->sprite(portrait_img->sprite());
}

// Leaves the preview alone, so it keeps its image until a selected row replaces it.
void PortraitItem::SetUnSelectState() {
    if (checkMark) checkMark->SetActive(false);
}

void PortraitItem::RefreshDecorate(int id) {
    decorateId = id;
    PlayerData* player = ItemPlayer();
    if (checkMark) checkMark->SetActive(player && player->decorateId == id);
    std::optional<DecorateInfo> info = DecorateManager::Instance()->GetDecorateInfo(id);
    if (portrait_img) {
        // An id missing from the table hides the image, while the check mark and dot still follow
        // the player's data.
        portrait_img->gameObject()->SetActive(info.has_value());
        if (info) portrait_img->sprite(engine::Sprite::LoadOrPlaceholder(info->iconPath));
    }
    if (objRed) objRed->SetActive(player && ItemContains(player->newDecorate, id));
}
