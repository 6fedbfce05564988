/*
 * Fills the congratulation page each time it is enabled: it clears the old soldier icons, then
 * loads the current epoch's picture, name and soldiers. The icons are clones of one hidden
 * template under the same root, so clearing must spare the template. Both ways out hide the page
 * and close the main-mission screen, and OnConfirm then opens the gift offer.
 */
#include "economy/UI_EpochEvolve.h"

#include <string>
#include <vector>

#include "data/ConfigManager.h"
#include "data/LocalizationHelper.h"
#include "economy/GameManager.h"
#include "economy/MainMissionUtils.h"
#include "economy/UI_MainMission.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Sprite.h"
#include "hub/UI_Main.h"
#include "military/MilitaryManager.h"
#include "shop/Purchaser.h"
#include "ui/SoundMgr.h"
#include "ui/UIMgr.h"

void UI_EpochEvolve::Awake() {
    if (soldierTemplate) soldierTemplate->gameObject()->SetActive(false);
    engine::Ref<UI_EpochEvolve> self(this);
    if (btnConfirm) {
        btnConfirm->onClick().RemoveAllListeners();
        btnConfirm->onClick().AddListener([self] {
            if (self) self->OnConfirm();
        });
    }
}

void UI_EpochEvolve::OnEnable() {
    SoundMgr::PlaySound("slot_cheer");
    if (soldierRoot)
        for (int i = soldierRoot->childCount() - 1; i >= 0; --i) {
            engine::GameObject* icon = soldierRoot->GetChild(i)->gameObject();
            if (!soldierTemplate || icon != soldierTemplate->gameObject())
                engine::Object::DestroyImmediate(icon);
        }
    const int epoch = MainMissionUtils::CurEpoch();
    if (imgEpoch)
        imgEpoch->sprite(
            engine::Resources::Load<engine::Sprite>(UI_MainMission::kEpochPicture + std::to_string(epoch)));
    ConfigManager* tables = ConfigManager::Instance();
    std::string name;
    // Epochs count from 1 and the table from 0, so epoch 3 reads entry 2. An epoch outside the
    // table leaves the name empty instead of reading past the end.
    if (tables && epoch >= 1 && epoch <= static_cast<int>(tables->epochConfig.size()))
        name = LocalizationHelper::GetWord(tables->epochConfig[static_cast<size_t>(epoch - 1)].name);
    if (tvTitle) tvTitle->text(LocalizationHelper::GetWord("恭喜你进入x", name));
    if (!soldierRoot || !soldierTemplate) return;
    for (const std::string& id : MilitaryManager::Instance()->GetAllSoldierIdByEpoch(epoch)) {
        engine::Image* icon = engine::Instantiate(soldierTemplate.get(), soldierRoot.get());
        // The clone is taken from a template that Awake switched off, so it has to be switched on
        // itself.
        icon->gameObject()->SetActive(true);
        icon->sprite(LocalizationHelper::GetLocalizeRes<engine::Sprite>("Sprites/Soldier/" + id));
    }
}

void UI_EpochEvolve::OnConfirm() {
    gameObject()->SetActive(false);
    UIMgr::Instance()->CloseUI(UI_MainMission::kTypeName);
    const int epoch = MainMissionUtils::CurEpoch();
    // The first epoch has no offer. Epoch 2 asks for product 2 + 44 = 46, epoch 3 for 47.
    if (epoch >= 2) Purchaser::ShowGiftPop(static_cast<ShopProduct>(epoch + kGiftPackOffset));
}

void UI_EpochEvolve::OnClaim() {
    SoundMgr::PlaySound("Coin");
    GameManager* root = GameManager::Instance();
    UI_Main* main = UI_Main::Find();
    if (root && main && tvDiamond) {
        root->ShowAwardEffect(tvDiamond->transform()->position(), main->transform()->position(),
                              main->transform(), "Prefabs/UI/UI_Diamond", -1, 10, nullptr, 0.3f, true, false);
    }
    gameObject()->SetActive(false);
    UIMgr::Instance()->CloseUI(UI_MainMission::kTypeName);
}
