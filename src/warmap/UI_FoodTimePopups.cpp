/*
 * Shows how many minutes of income a map tile gives and turns a claim into a pending coin grant.
 * Init stores the tile's position and the seconds that the claim reads later, so it has to run
 * before the claim button is pressed. The claim books and saves the grant before the icons fly;
 * their landing pays it and closes the step. Closing without a claim leaves the tile on the map.
 */
#include "warmap/UI_FoodTimePopups.h"

#include "core/SaveDataMgr.h"
#include "data/LocalizationHelper.h"
#include "economy/GameManager.h"
#include "economy/RewardH.h"
#include "engine/core/Resources.h"
#include "engine/ui/Sprite.h"
#include "platform/Counter.h"
#include "ui/UIMgr.h"
#include "warmap/UI_War.h"
#include "warmap/WarManager.h"
#include "warmap/WarPopupSteps.h"
#include "warmap/WarUtils.h"

void UI_FoodTimePopups::Awake() {
    engine::Ref<UI_FoodTimePopups> self(this);
    if (claim_btn)
        claim_btn->onClick().AddListener([self] {
            if (self) self->OnClaimButtonDown();
        });
    if (close_btn)
        close_btn->onClick().AddListener([self] {
            if (self) self->OnCloseButtonDown();
        });
}

void UI_FoodTimePopups::OnEnable() {
    WarPopupSteps::OnShown(this);
}

void UI_FoodTimePopups::Init(int row, int column, int seconds, int mapType) {
    curRow = row, curColumn = column, second = seconds;
    // Whole minutes, cut down: 150 seconds shows 2. The claim divides the same way, so the shown
    // and the granted minutes agree.
    if (txt) txt->text(LocalizationHelper::GetWord("可获得x分钟收益", seconds / 60));
    if (icon_img)
        icon_img->sprite(engine::Resources::Load<engine::Sprite>(WarUtils::GetVallageIcon(mapType)));
}

void UI_FoodTimePopups::OnClaimButtonDown() {
    Counter::AdButtonClick("抽奖_战争关卡收益", 1);
    const engine::Vector3 from = WarPopupSteps::TakeObject(ObjectType::FoodTime, curRow, curColumn);
    // The tile goes and its coins wait as pending in one commit: paid when they land, or at the
    // next start when a kill cut the flight short.
    const std::string grant =
        RewardH::GainOnLanding({RewardConfig(GameRewardType::Coin, second / 60)}, "Normal");
    GameManager::Save(true);
    SaveDataMgr::Instance()->WriteDirtyNow();
    if (UI_War* war = UIMgr::Instance()->FindUI<UI_War>()) war->UpdateVillageInfoText();
    // The callback holds its own copy of the grant string and not the pop-up, because Dispose
    // below runs without waiting for the landing.
    WarPopupSteps::FlyIcons(from, WarPopupSteps::Bar::Develop, "Prefabs/UI/UI_Coin", kIcons, [grant] {
        RewardH::Landed(grant);
        WarPopupSteps::CloseStep();
    });
    Dispose();
}

void UI_FoodTimePopups::OnCloseButtonDown() {
    WarPopupSteps::ShowMainMask(false);
    Dispose();
}
