#include "hub/UI_Info.h"

#include "core/CustomExtension.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"

void UI_Info::RefreshUI() {
    UIBase::RefreshUI();
    RefreshPortrait();
    RefreshPortraitFrame();
}

void UI_Info::RefreshPortrait() {
    GameManager* root = GameManager::Instance();
    if (!portrait_btn || !root || !root->PlayerData) return;
    CustomExtension::SetAvatar(portrait_btn->GetComponent<engine::Image>(), root->PlayerData->portraitPath);
}

void UI_Info::RefreshPortraitFrame() {
    GameManager* root = GameManager::Instance();
    if (!portraitFrame_img || !root || !root->PlayerData) return;
    CustomExtension::SetAvatarFrame(portraitFrame_img.get(), root->PlayerData->GetCurAvatarFrame());
}
