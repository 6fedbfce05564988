/*
 * Draws one epoch title row; Refresh stores the epoch, which OnEnable then uses to look the name
 * up again.
 */
#include "military/UI_Military_PanelLock.h"

#include <string>

#include "data/ConfigManager.h"
#include "data/LocalizationHelper.h"
#include "engine/ui/Sprite.h"

void UI_Military_PanelLock::Refresh(int epochNumber, bool selected) {
    epoch = epochNumber;
    if (bg_img)
        bg_img->sprite(engine::Sprite::LoadOrPlaceholder("Sprites/Military/2/epoch" + std::to_string(epoch)));
    if (frame_img) frame_img->SetActive(!selected);
    RefreshName();
}

void UI_Military_PanelLock::OnEnable() {
    // The epoch is −1 until the first Refresh, so there is no name yet.
    if (epoch > 0) RefreshName();
}

void UI_Military_PanelLock::RefreshName() {
    ConfigManager* tables = ConfigManager::Instance();
    if (!epochName_txt || !tables || epoch < 1) return;
    tables->ReadEpochConfig();
    // Epoch 1 reads entry 0; an epoch past the table leaves the text unchanged.
    const size_t index = static_cast<size_t>(epoch - 1);
    if (index < tables->epochConfig.size())
        epochName_txt->text(LocalizationHelper::GetWord(tables->epochConfig[index].name));
}
